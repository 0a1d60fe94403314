/*
 * Gives the board and the falling pill their common base: a node with a board position and a
 * matrix of pointers to cell nodes. InitMatrix has to run before addCell, which creates a cell,
 * makes it a child and records it in the matrix.
 */
#include "pills/CPillBase.h"

#include "PubRandom.h"
#include "pills/CPillRes.h"

namespace {
constexpr float kGap = 2;
const float kPitch = g_PillResSize.width + kGap;
}  // namespace

bool CPillBase::init(int row, int col) {
    if (!Node::init()) return false;
    _row = row;
    _col = col;
    _orientation = 0;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// kGap counts once as a margin before the first cell and again inside kPitch between cells. Rows
// step by the width-based pitch too.
engine::Vec2 CPillBase::CalcPosBy(int i, int j) {
    return {g_PillResSize.width / 2 + j * kPitch + kGap, g_PillResSize.height / 2 + i * kPitch + kGap};
}

void CPillBase::InitMatrix(int rows, int cols) {
    _rows = rows > 0 ? rows : 0;
    _cols = cols > 0 ? cols : 0;
    _matrix.assign(_rows, std::vector<CPillRes*>(_cols, nullptr));
}

void CPillBase::UninitMatrix(Matrix& matrix) {
    matrix.clear();
}

int CPillBase::CreateColorByRand() {
    return static_cast<int>(PUB_GetRandWithRange(0, 2));
}

CPillRes* CPillBase::cellAt(int i, int j) const {
    return inside(i, j) ? _matrix[i][j] : nullptr;
}

void CPillBase::setCellAt(int i, int j, CPillRes* cell) {
    if (inside(i, j)) _matrix[i][j] = cell;
}

CPillRes* CPillBase::addCell(int i, int j, int kind, int colour, int part) {
    CPillRes* cell = CPillRes::create(kind, colour, part);
    if (!cell) return nullptr;
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(CalcPosBy(i, j));
    cell->setCell(_row + i, _col + j);
    addChild(cell);
    setCellAt(i, j, cell);
    return cell;
}
