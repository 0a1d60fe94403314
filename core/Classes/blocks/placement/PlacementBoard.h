#pragma once

#include <vector>

#include "shared/ShapeTable.h"

/// A piece as the rules see it: its cells from its own origin, the first cell first.
struct PlacementPiece {
    std::vector<ShapeCell> cells;
    int maxRow = 0;
    int maxCol = 0;
    int colour = 0;

    static PlacementPiece ofShape(int shapeId);
    const ShapeCell& first() const { return cells.front(); }
};

/// The lines that a placement filled, found before any is emptied.
struct FullLines {
    std::vector<int> rows;
    std::vector<int> cols;
    int count() const { return static_cast<int>(rows.size() + cols.size()); }
};

/// The placement grid. Row 0 is at the bottom and column 0 at the left; a cell holds 0 when empty or a colour 1 to 5.
class PlacementBoard {
public:
    PlacementBoard(int rows = 10, int cols = 10) : _rows(rows), _cols(cols), _cells(rows * cols, 0) {}

    int rows() const { return _rows; }
    int cols() const { return _cols; }
    int at(int row, int col) const { return _cells[row * _cols + col]; }
    void set(int row, int col, int colour) { _cells[row * _cols + col] = colour; }
    bool filled(int row, int col) const { return at(row, col) != 0; }
    bool empty() const;
    const std::vector<int>& cells() const { return _cells; }

    /// Whether the piece at `origin` stays inside the board and lands on empty cells only.
    bool fits(const PlacementPiece& piece, ShapeCell origin) const;
    /// Colours the piece's cells; the caller has checked `fits`.
    void place(const PlacementPiece& piece, ShapeCell origin);
    /// Full rows bottom to top, then full columns left to right. A cell on a crossing counts for both.
    FullLines fullLines() const;
    /// Empties the given lines.
    void clear(const FullLines& lines);
    /// Whether the piece fits somewhere: for each empty cell in board order, the origin that puts the piece's first
    /// cell on it (moved back inside at the bottom and left edges) is tried.
    bool fitsAnywhere(const PlacementPiece& piece) const;

    /// The origin for a drop whose first cell is over board cell (row, col), or (-1, -1) when the piece would stick
    /// out of the top or right edge.
    ShapeCell landingOrigin(const PlacementPiece& piece, int row, int col) const;

private:
    int _rows;
    int _cols;
    std::vector<int> _cells;
};

/// The bonus for clearing `lines` lines at once: 10, 30, 60, 100, ...
constexpr int lineBonus(int lines) {
    return lines > 0 ? 5 * lines * (lines + 1) : 0;
}

/// The index of the shape that a weighted draw `r` (0 to total weight - 1) lands on, or -1 when none does.
int weightedPick(const std::vector<int>& weights, int r);

/// Coins for a finished game.
constexpr int rewardGold(int score) {
    return score / 100;
}
