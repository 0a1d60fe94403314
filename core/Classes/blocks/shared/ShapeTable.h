#pragma once

#include <vector>

/// One row of the table of block shapes that the placement and stacking games deal.
struct ShapeRow {
    int id;
    /// Rotation family: the shapes of one family are the rotations of one piece.
    int family;
    /// Place in the family, from 1.
    int index;
    /// For each cell "row_column" from the piece's own origin, cells separated by ",".
    char cells[40];
    /// Cell picture number 1 to 5.
    int colour;
};

constexpr int kShapeCount = 45;

/// All 45 shapes; row k - 1 holds the shape with id k.
extern const ShapeRow Myshape[kShapeCount];

struct ShapeCell {
    int row;
    int col;
    bool operator==(const ShapeCell&) const = default;
};

/// The cells of a table text, in text order. Numbers alternate row, column; "_" and "," both separate.
std::vector<ShapeCell> parseShapeCells(const char* text);
