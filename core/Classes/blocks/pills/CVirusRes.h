#pragma once

#include "pills/CPillBase.h"

/// A virus: one cell at (row, col).
class CVirusRes : public CPillBase {
public:
    /// A virus of a random colour.
    static CVirusRes* create(int row, int col) { return engine::make<CVirusRes>(row, col); }
    static CVirusRes* create(int row, int col, int colour) { return engine::make<CVirusRes>(row, col, colour); }

    bool init(int row, int col) override;
    virtual bool init(int row, int col, int colour);

    bool FillMatrixByRand(int colour);
};
