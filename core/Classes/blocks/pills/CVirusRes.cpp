/*
 * Builds a virus as a piece with a 1 by 1 matrix, its colour given or drawn at random.
 */
#include "pills/CVirusRes.h"

bool CVirusRes::init(int row, int col) {
    return init(row, col, CreateColorByRand());
}

bool CVirusRes::init(int row, int col, int colour) {
    if (!CPillBase::init(row, col)) return false;
    setName("PillVirusName");
    InitMatrix(1, 1);
    return FillMatrixByRand(colour);
}

bool CVirusRes::FillMatrixByRand(int colour) {
    return addCell(0, 0, 0, colour, 0) != nullptr;
}
