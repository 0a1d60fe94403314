#pragma once

#include <list>
#include <vector>

#include "base/Ref.h"
#include "math/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// One dealt piece: a row of the shape table with its cells parsed, and what a game draws it with.
class Shapes : public engine::Ref {
public:
    /// A new shape of table row `id` (1 to 45) holding one reference for its caller, outside the release pool. Null
    /// for an id outside the table.
    static Shapes* initShape(int id);
    ~Shapes() override;

    /// The id of the next rotation in the family, back to the first after the last.
    int getNextShapeId() const;

    int id = 0;
    int family = 0;
    int indexInFamily = 0;
    /// (row, column) per cell, in table order; the first is the piece's first cell.
    std::vector<engine::Vec2> cells;
    /// The sprites a game drew the cells with; the list holds a reference to each.
    std::vector<engine::Handle<engine::Sprite>> cellSprites;
    /// The invisible layer that carries the cell pictures on screen; set by the game that deals it.
    engine::Node* holder = nullptr;
    int maxRow = 0;
    int maxCol = 0;
    /// Offer slot 1 to 3, 0 once used.
    int slot = 0;
    int colour = 0;
    int weight = 0;
    std::vector<int> familyIds;
};

/// The shapes that `CurGameSet` deals, each with its weight and one reference held by the list; `total` becomes the
/// sum of their weights.
std::list<Shapes*> ShapeFromat(int& total);
