/*
 * Builds, turns, shifts and copies a two-cell pill held in a 2 by 2 matrix. A turn moves the cell
 * pointers through place, then advances _orientation, then rotates the pictures, and the last step
 * relies on the first two. A shift changes the board coordinates of the pill and its cells but
 * sets no node's position.
 */
#include "pills/CDrugRes.h"

#include "pills/CPillRes.h"

bool CDrugRes::init(int row, int col) {
    if (!init(row, col, 0)) return false;
    const int first = CreateColorByRand();
    const int second = CreateColorByRand();
    return FillMatrixByRand(first, second, 0);
}

bool CDrugRes::init(int row, int col, int orientation) {
    if (!CPillBase::init(row, col)) return false;
    setName("PillDrugName");
    InitMatrix(2, 2);
    _orientation = orientation & 3;
    return true;
}

bool CDrugRes::FillMatrixByRand(int colour1, int colour2, int turns) {
    if (!addCell(0, 0, 1, colour1, 1) || !addCell(0, 1, 1, colour2, 2)) return false;
    // Turned from lying, so that the layout always matches the orientation it ends in.
    _orientation = 0;
    for (int k = 0; k < (turns & 3); ++k) Trans(true);
    return true;
}

// The pointer is read before the source is emptied, so a move onto itself, as Trans does with (0,
// 1), just refreshes the cell's position and board coordinates.
void CDrugRes::place(int fromI, int fromJ, int toI, int toJ) {
    CPillRes* cell = cellAt(fromI, fromJ);
    setCellAt(fromI, fromJ, nullptr);
    setCellAt(toI, toJ, cell);
    if (!cell) return;
    cell->setPosition(CalcPosBy(toI, toJ));
    cell->setCell(_row + toI, _col + toJ);
}

void CDrugRes::Trans(bool) {
    if (_orientation % 2 == 0) {
        // Lying to standing: the right half goes up the right column, the left half takes its place.
        place(0, 1, 1, 1);
        // Only now is (0, 1) vacant; in the other order the left half would overwrite the right
        // one.
        place(0, 0, 0, 1);
    } else {
        // Standing to lying: the top half goes to the left, the bottom one stays in (0, 1).
        place(1, 1, 0, 0);
        place(0, 1, 0, 1);
    }
    _orientation = (_orientation + 1) % 4;
    TransByShape(_orientation);
}

void CDrugRes::TransByShape(int orientation) {
    static const float kDegrees[4] = {0, -90, 180, 90};
    const int o = orientation & 3;
    // Picks the half that isn't in (0, 1), the one place both layouts use, so the matrix must
    // already match the orientation.
    CPillRes* a = o % 2 == 0 ? cellAt(0, 0) : cellAt(1, 1);
    CPillRes* b = cellAt(0, 1);
    if (!a || !b) return;
    a->setRotation(kDegrees[o]);
    b->setRotation(kDegrees[o]);
}

void CDrugRes::moveBy(int rows, int cols) {
    _row += rows;
    _col += cols;
    for (const auto& line : _matrix) {
        for (CPillRes* cell : line) {
            if (cell) cell->setCell(cell->row() + rows, cell->col() + cols);
        }
    }
}

void CDrugRes::MoveDown() {
    moveBy(-1, 0);
}

void CDrugRes::MoveLeft() {
    moveBy(0, -1);
}

void CDrugRes::MoveRight() {
    moveBy(0, 1);
}

void CDrugRes::SetDrugOpacity(int opacity) {
    // Clamped before the cast, which would otherwise wrap: 300 would become 44.
    const auto value = static_cast<unsigned char>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
    for (const auto& line : _matrix) {
        for (CPillRes* cell : line) {
            if (cell) cell->setOpacity(value);
        }
    }
}

CDrugRes* CDrugRes::clone() const {
    // Starts from an empty pill that already has the final orientation; the loop puts each twin at
    // its half's current place, so no turn is replayed.
    CDrugRes* copy = create(_row, _col, _orientation);
    if (!copy) return nullptr;
    for (int i = 0; i < _rows; ++i) {
        for (int j = 0; j < _cols; ++j) {
            const CPillRes* cell = cellAt(i, j);
            if (!cell) continue;
            CPillRes* twin = cell->clone();
            if (!twin) return nullptr;
            twin->setPosition(copy->CalcPosBy(i, j));
            twin->setRotation(cell->getRotation());
            copy->addChild(twin);
            copy->setCellAt(i, j, twin);
        }
    }
    return copy;
}
