/*
 * Turns rows of the shape table into counted piece objects, one by id or a weighted list from the
 * current game settings.
 */
#include "shared/Shapes.h"

#include <algorithm>

#include "scene/Sprite.h"
#include "shared/GameSetMode.h"
#include "shared/ShapeTable.h"

Shapes* Shapes::initShape(int id) {
    if (id < 1 || id > kShapeCount) return nullptr;
    const ShapeRow& row = Myshape[id - 1];
    auto* shape = new Shapes();
    shape->id = row.id;
    shape->family = row.family;
    shape->indexInFamily = row.index;
    shape->colour = row.colour;
    for (const ShapeCell& cell : parseShapeCells(row.cells)) {
        shape->cells.push_back({static_cast<float>(cell.row), static_cast<float>(cell.col)});
        shape->maxRow = std::max(shape->maxRow, cell.row);
        shape->maxCol = std::max(shape->maxCol, cell.col);
    }
    for (const ShapeRow& other : Myshape) {
        if (other.family == row.family) shape->familyIds.push_back(other.id);
    }
    return shape;
}

Shapes::~Shapes() = default;

int Shapes::getNextShapeId() const {
    // Relies on a family's ids being consecutive and in index order: in a family 5, 6, 7, id 5
    // steps to 6, and id 7 at index 3 gives 7 - 3 + 1 = 5.
    if (indexInFamily < static_cast<int>(familyIds.size())) return id + 1;
    return id - indexInFamily + 1;
}

std::list<Shapes*> ShapeFromat(int& total) {
    std::list<Shapes*> shapes;
    total = 0;
    for (const ShapePair& pair : CurGameSet.shapePairs) {
        if (pair.shapeId == 0) continue;
        Shapes* shape = Shapes::initShape(pair.shapeId);
        // A pair without a table row adds neither a shape nor its weight, so `total` matches the
        // list.
        if (!shape) continue;
        shape->weight = pair.weight;
        total += pair.weight;
        shapes.push_back(shape);
    }
    return shapes;
}
