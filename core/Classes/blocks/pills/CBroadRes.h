#pragma once

#include "pills/CPillBase.h"

/// The board, 20 rows by 10 columns from row 0 at the bottom: its matrix points at the cells lying on it (viruses
/// and landed pills), never at the falling pill. The cells themselves belong to the pieces placed on the board.
class CBroadRes : public CPillBase {
public:
    static constexpr int kRows = 20;
    static constexpr int kCols = 10;

    static CBroadRes* create(int row, int col) { return engine::make<CBroadRes>(row, col); }

    bool init(int row, int col) override;
    /// Where a piece whose cell (0, 0) lies at board (row, col) stands on the board.
    engine::Vec2 CalcPos2(int row, int col) const;
    /// Whether any cell on the board still runs an action.
    bool IsMatrixRunAction() const;
};
