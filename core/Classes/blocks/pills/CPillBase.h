#pragma once

#include <vector>

#include "math/Geometry.h"
#include "scene/Node.h"

class CPillRes;

/// The size of one cell of the pill game; cells stand 2 apart.
inline const engine::Size g_PillResSize{42, 42};

/// A small matrix of cells standing at a board position: the board cell of its entry (0, 0) is (row, col), entry
/// (i, j) lies i rows up and j columns right of it. The cells are the node's children; the matrix only points at them
/// and is null where a cell is empty.
class CPillBase : public engine::Node {
public:
    using Matrix = std::vector<std::vector<CPillRes*>>;

    static CPillBase* create(int row, int col) { return engine::make<CPillBase>(row, col); }

    using engine::Node::init;
    virtual bool init(int row, int col);
    /// A quarter turn; only a pill turns.
    virtual void Trans(bool) {}
    /// Where cell (i, j) stands inside the container: the middle of a 42 point cell on a 44 point pitch.
    virtual engine::Vec2 CalcPosBy(int i, int j);

    /// A rows by cols matrix with every entry empty, in place of the one held.
    void InitMatrix(int rows, int cols);
    static void UninitMatrix(Matrix& matrix);
    /// A colour from 0 to 2, both ends included.
    static int CreateColorByRand();

    const Matrix& matrix() const { return _matrix; }
    /// Null when (i, j) is empty or outside the matrix.
    CPillRes* cellAt(int i, int j) const;
    /// Points entry (i, j) at a cell, or empties it; the caller adds or removes the node.
    void setCellAt(int i, int j, CPillRes* cell);
    int rows() const { return _rows; }
    int cols() const { return _cols; }
    int row() const { return _row; }
    int col() const { return _col; }
    void setBoardCell(int row, int col) {
        _row = row;
        _col = col;
    }
    int orientation() const { return _orientation; }
    void setOrientation(int orientation) { _orientation = orientation & 3; }

protected:
    bool inside(int i, int j) const { return i >= 0 && i < _rows && j >= 0 && j < _cols; }
    /// Makes cell (i, j) of the container: a child at its place, on the board cell under it.
    CPillRes* addCell(int i, int j, int kind, int colour, int part);

    Matrix _matrix;
    int _rows = 0;
    int _cols = 0;
    int _row = 0;
    int _col = 0;
    /// 0 to 3, pills only.
    int _orientation = 0;
};
