#pragma once

#include "pills/CPillBase.h"

/// The falling pill: two halves in a 2 by 2 box, lying in (0, 0) and (0, 1) (orientation 0 or 2) or standing in
/// (0, 1) and (1, 1) (orientation 1 or 3). Each quarter turn takes the first half from the left to the bottom, the
/// right, the top and back. The moves check nothing: the rules decide first whether the pill may go.
class CDrugRes : public CPillBase {
public:
    /// A pill of two random colours lying at (row, col).
    static CDrugRes* create(int row, int col) { return engine::make<CDrugRes>(row, col); }
    /// An empty pill at (row, col) with that orientation; the caller adds its cells.
    static CDrugRes* create(int row, int col, int orientation) { return engine::make<CDrugRes>(row, col, orientation); }

    bool init(int row, int col) override;
    void Trans(bool) override;
    virtual void MoveDown();
    virtual void MoveLeft();
    virtual void MoveRight();
    /// Turns both halves' pictures to the orientation: 0, -90, 180 or 90 degrees (positive is clockwise). Leaves them
    /// as they are unless both cells of the orientation's layout are there.
    virtual void TransByShape(int orientation);
    virtual void SetDrugOpacity(int opacity);
    virtual bool init(int row, int col, int orientation);

    /// Lays the two halves in the bottom row, the left one of `colour1`, then turns the pill `turns` times.
    bool FillMatrixByRand(int colour1, int colour2, int turns);
    /// The same halves, pictures turned alike, at the same place and orientation.
    CDrugRes* clone() const;

private:
    void moveBy(int rows, int cols);
    /// Moves the cell at `from` to `to`, on the board cell under its new place.
    void place(int fromI, int fromJ, int toI, int toJ);
};
