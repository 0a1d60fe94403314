#pragma once

#include <array>
#include <optional>
#include <vector>

#include "hexagon/HexBoard.h"
#include "scene/Node.h"

/// One hexagonal cell on screen: its picture, and the board entry it is over while dragged (-1 until then).
class CHexagon : public engine::Node {
public:
    static CHexagon* create() { return engine::make<CHexagon>(); }
    /// Shows the picture of colour index `colour`: 0 an empty board cell, 1 to 7 the pieces, 8 to 14 their shadows.
    void DrawHex(int colour);
    int boardRow = -1;
    int boardCol = -1;
    int clearMark = 0;
    int colour = 0;
};

/// An offered piece of one of the 25 types: its cells drawn on its own 7-row grid around its origin.
class CHexagonGroup : public engine::Node {
public:
    static CHexagonGroup* create(int type, int colourShift = 0) {
        return engine::make<CHexagonGroup>(type, colourShift);
    }
    bool init(int type, int colourShift);
    int GetShapeId() const { return type; }
    int GetCount() const { return static_cast<int>(cells.size()); }

    int type = 0;
    int slot = 0;
    int colour = 0;
    engine::Vec2 home;
    bool fits = false;
    /// The drawn cells with their entries of the piece's grid, in creation order.
    std::vector<CHexagon*> cells;
    std::vector<HexCell> gridCells;
};

/// The board: 61 empty cells around its origin, the placed cells over them, and the rules' view of both.
class CHexagonMap : public engine::Node {
public:
    static CHexagonMap* create() { return engine::make<CHexagonMap>(); }
    bool init() override;
    bool IsEmpty() const { return rules.empty(); }
    /// Whether a piece of this type fits anywhere.
    bool IsPadding(const CHexagonGroup* piece) const { return rules.fitsAnywhere(piece->type); }
    /// Puts a placed cell of `colour` at the entry.
    CHexagon* placeCell(HexCell cell, int colour);
    /// Frees the entry and forgets its cell (the caller removes or animates it).
    CHexagon* takeCell(HexCell cell);
    /// Clears the full lines with their sweeps and answers the points of a move of `cells` cells.
    int DestroyNew(int cells);

    HexBoard rules;
    std::array<std::array<CHexagon*, 9>, 9> placed{};
    std::array<std::array<CHexagon*, 9>, 9> background{};
};

/// 1 while a finger holds a piece.
extern int g_hex_control;
