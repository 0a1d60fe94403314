/*
 * Sizes the board's cell matrix at creation, turns board rows and columns into positions 44 apart,
 * and scans that matrix for running actions, skipping empty entries.
 */
#include "pills/CBroadRes.h"

#include "pills/CPillRes.h"

namespace {
constexpr float kPitch = 44;
}

bool CBroadRes::init(int row, int col) {
    if (!CPillBase::init(row, col)) return false;
    InitMatrix(kRows, kCols);
    return true;
}

engine::Vec2 CBroadRes::CalcPos2(int row, int col) const {
    return {kPitch * col, kPitch * row};
}

bool CBroadRes::IsMatrixRunAction() const {
    for (const auto& line : _matrix) {
        for (const CPillRes* cell : line) {
            if (cell && cell->getNumberOfRunningActions() > 0) return true;
        }
    }
    return false;
}
