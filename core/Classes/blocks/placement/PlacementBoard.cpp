/*
 * Answers the grid questions of the game: where a piece may lie, which lines are full and whether
 * a move is left. Pieces are built from the shape table by id and tested by their offsets from an
 * origin. The tests change nothing; only place and clear write cells, and cells above a cleared
 * row do not fall.
 */
#include "placement/PlacementBoard.h"

#include <algorithm>

PlacementPiece PlacementPiece::ofShape(int shapeId) {
    PlacementPiece piece;
    // Ids count from 1, the table from 0. An id outside it, such as 0 for an empty slot, gives a
    // piece without cells, which fits and fitsAnywhere refuse.
    if (shapeId < 1 || shapeId > kShapeCount) return piece;
    const ShapeRow& row = Myshape[shapeId - 1];
    piece.cells = parseShapeCells(row.cells);
    piece.colour = row.colour;
    for (const ShapeCell& cell : piece.cells) {
        piece.maxRow = std::max(piece.maxRow, cell.row);
        piece.maxCol = std::max(piece.maxCol, cell.col);
    }
    return piece;
}

bool PlacementBoard::empty() const {
    return std::all_of(_cells.begin(), _cells.end(), [](int c) { return c == 0; });
}

bool PlacementBoard::fits(const PlacementPiece& piece, ShapeCell origin) const {
    if (piece.cells.empty() || origin.row < 0 || origin.col < 0) return false;
    // This must precede the cell test, because at() does not check its range. On 10 rows a piece
    // with maxRow 2 may start at row 7 (7 + 2 = 9) but not at row 8.
    if (origin.row + piece.maxRow >= _rows || origin.col + piece.maxCol >= _cols) return false;
    return std::none_of(piece.cells.begin(), piece.cells.end(),
                        [&](const ShapeCell& cell) { return at(origin.row + cell.row, origin.col + cell.col) >= 1; });
}

void PlacementBoard::place(const PlacementPiece& piece, ShapeCell origin) {
    for (const ShapeCell& cell : piece.cells) set(origin.row + cell.row, origin.col + cell.col, piece.colour);
}

FullLines PlacementBoard::fullLines() const {
    FullLines lines;
    for (int r = 0; r < _rows; ++r) {
        bool full = true;
        for (int c = 0; c < _cols && full; ++c) full = filled(r, c);
        if (full) lines.rows.push_back(r);
    }
    for (int c = 0; c < _cols; ++c) {
        bool full = true;
        for (int r = 0; r < _rows && full; ++r) full = filled(r, c);
        if (full) lines.cols.push_back(c);
    }
    return lines;
}

void PlacementBoard::clear(const FullLines& lines) {
    for (int r : lines.rows) {
        for (int c = 0; c < _cols; ++c) set(r, c, 0);
    }
    for (int c : lines.cols) {
        for (int r = 0; r < _rows; ++r) set(r, c, 0);
    }
}

bool PlacementBoard::fitsAnywhere(const PlacementPiece& piece) const {
    if (piece.cells.empty()) return false;
    const ShapeCell first = piece.first();
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _cols; ++c) {
            if (filled(r, c)) continue;
            // No placement is missed: wherever the piece fits, its first cell lies on an empty
            // cell, and the try for that cell gives exactly that origin.
            if (fits(piece, {std::max(0, r - first.row), std::max(0, c - first.col)})) return true;
        }
    }
    return false;
}

// Checks edges only, not whether the cells are empty. With first.row 1 and maxRow 2 on 10 rows,
// row 8 gives origin row 7, row 9 gives (-1, -1), and row 0 is moved up to origin row 0. The piece
// must have cells.
ShapeCell PlacementBoard::landingOrigin(const PlacementPiece& piece, int row, int col) const {
    const ShapeCell first = piece.first();
    if (row - first.row + piece.maxRow < _rows && col - first.col + piece.maxCol < _cols) {
        return {std::max(0, row - first.row), std::max(0, col - first.col)};
    }
    return {-1, -1};
}

int weightedPick(const std::vector<int>& weights, int r) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // Index i owns as many values of r as its weight. With weights 2, 0, 3, r of 0 or 1 gives
        // index 0, r of 2 to 4 gives index 2, and weight 0 is never picked.
        if (sum - r > 0 && sum - r <= weights[i]) return static_cast<int>(i);
    }
    return -1;
}
