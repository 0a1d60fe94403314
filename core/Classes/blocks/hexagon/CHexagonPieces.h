#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "hexagon/HexBoard.h"
#include "hexagon/HexRound.h"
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

/// The name of an offered piece's placement shadow, its dark clone.
inline const std::string kHintName = "NodeHintName";

/// An offered piece of one of the 25 types: its cells drawn on its own 7-row grid around its origin.
class CHexagonGroup : public engine::Node {
public:
    static CHexagonGroup* create(int type, int colourShift = 0) {
        return engine::make<CHexagonGroup>(type, colourShift);
    }
    bool init(int type, int colourShift);
    /// Draws the type's cells from the shape table, each at its entry of the piece's grid.
    virtual void InitShape();
    /// The same piece in the dark pictures of its colour, as the placement shadow shows it; null for a plain group.
    virtual CHexagonGroup* clone() const { return nullptr; }
    int GetShapeId() const { return type; }
    /// The centre of the entry `row`, `col` of an `n`-row grid (7 for a piece, 9 for the board) around the origin.
    static engine::Vec2 CalcPosBy(int row, int col, int n = kHexPieceRows);
    static engine::Vec2 CalcPosBy(HexCell cell, int n) { return CalcPosBy(cell.row, cell.col, n); }
    int GetCount() const { return static_cast<int>(cells.size()); }
    bool IsNull() const { return cells.empty(); }
    /// Takes every cell off the screen and out of the piece.
    void Reset();
    /// A new matrix of the piece's grid size (`n` rows, kept as that size). Unless `empty`, every entry is a new cell
    /// drawn in the piece's colour at its place and added as a child.
    HexMatrix<CHexagon*> InitMatrixHex(int n, bool empty);
    /// A new matrix of shape marks, all 0, as big as the piece's grid.
    HexMatrix<int> InitMatrixShape() const { return HexMatrix<int>(gridSize); }
    /// Free such matrices; the cells they name stay where they are.
    static void UnintMatrixHex(HexMatrix<CHexagon*>& matrix) { matrix.clear(); }
    static void UninitMatrixShape(HexMatrix<int>& matrix) { matrix.clear(); }
    /// The node name of a placed cell at a board entry.
    static std::string GenerateName(int row, int col);

    int type = 0;
    int slot = 0;
    int colour = 0;
    engine::Vec2 home;
    bool fits = false;
    /// The drawn cells with their entries of the piece's grid, in creation order.
    std::vector<CHexagon*> cells;
    std::vector<HexCell> gridCells;
    int gridSize = kHexPieceRows;
    /// The drawn cells at their entries of the piece's grid, null where there is none.
    HexMatrix<CHexagon*> cellMatrix;
    /// 1 at each shape cell of the piece (rows up, cells along), 0 elsewhere.
    HexMatrix<int> shapeMatrix;
};

/// A piece of one fixed type, made and cloned as its own class `Self`. The 25 types of piece are named by the
/// classes below, all over the one shape table.
template <class Self, int Type>
class CHexagonPiece : public CHexagonGroup {
    static_assert(Type >= 0 && Type < kHexTypes);

public:
    static Self* create(int colourShift = 0) { return engine::make<Self>(Type, colourShift); }
    CHexagonGroup* clone() const override { return create(kShadowShift); }
    /// Colour indices 8 to 14 are the dark pictures of colours 1 to 7.
    static constexpr int kShadowShift = 7;
};

class CHexagon_1 final : public CHexagonPiece<CHexagon_1, 0> {};
class CHexgon_Bee_4_1 final : public CHexagonPiece<CHexgon_Bee_4_1, 1> {};
class CHexgon_Bee_4_2 final : public CHexagonPiece<CHexgon_Bee_4_2, 2> {};
class CHexgon_Bee_4_3 final : public CHexagonPiece<CHexgon_Bee_4_3, 3> {};
class CHexgon_Bar_4_1 final : public CHexagonPiece<CHexgon_Bar_4_1, 4> {};
class CHexgon_Bar_4_2 final : public CHexagonPiece<CHexgon_Bar_4_2, 5> {};
class CHexgon_Bar_4_3 final : public CHexagonPiece<CHexgon_Bar_4_3, 6> {};
class CHexgon_Pistol_4_1 final : public CHexagonPiece<CHexgon_Pistol_4_1, 7> {};
class CHexgon_Pistol_4_2 final : public CHexagonPiece<CHexgon_Pistol_4_2, 8> {};
class CHexgon_Pistol_4_3 final : public CHexagonPiece<CHexgon_Pistol_4_3, 9> {};
class CHexgon_Pistol_4_4 final : public CHexagonPiece<CHexgon_Pistol_4_4, 10> {};
class CHexgon_Pistol_4_5 final : public CHexagonPiece<CHexgon_Pistol_4_5, 11> {};
class CHexgon_Pistol_4_6 final : public CHexagonPiece<CHexgon_Pistol_4_6, 12> {};
class CHexgon_Pistol_4_7 final : public CHexagonPiece<CHexgon_Pistol_4_7, 13> {};
class CHexgon_Pistol_4_8 final : public CHexagonPiece<CHexgon_Pistol_4_8, 14> {};
class CHexgon_Pistol_4_9 final : public CHexagonPiece<CHexgon_Pistol_4_9, 15> {};
class CHexgon_Pistol_4_10 final : public CHexagonPiece<CHexgon_Pistol_4_10, 16> {};
class CHexgon_Pistol_4_11 final : public CHexagonPiece<CHexgon_Pistol_4_11, 17> {};
class CHexgon_Pistol_4_12 final : public CHexagonPiece<CHexgon_Pistol_4_12, 18> {};
class CHexgon_Arch_4_1 final : public CHexagonPiece<CHexgon_Arch_4_1, 19> {};
class CHexgon_Arch_4_2 final : public CHexagonPiece<CHexgon_Arch_4_2, 20> {};
class CHexgon_Arch_4_3 final : public CHexagonPiece<CHexgon_Arch_4_3, 21> {};
class CHexgon_Arch_4_4 final : public CHexagonPiece<CHexgon_Arch_4_4, 22> {};
class CHexgon_Arch_4_5 final : public CHexagonPiece<CHexgon_Arch_4_5, 23> {};
class CHexgon_Arch_4_6 final : public CHexagonPiece<CHexgon_Arch_4_6, 24> {};

/// The piece of `type` made by its class, or null for a type outside 0 to 24.
CHexagonGroup* createHexPiece(int type);

/// The board: 61 empty cells around its origin, the placed cells over them, and the rules' view of both.
class CHexagonMap : public engine::Node {
public:
    static CHexagonMap* create() { return engine::make<CHexagonMap>(); }
    bool init() override;
    bool IsEmpty() const { return rules().empty(); }
    /// Whether a piece of this type fits anywhere.
    bool IsPadding(const CHexagonGroup* piece) const { return rules().fitsAnywhere(piece->type); }
    /// The same search over the piece's drawn cells, which are its shape's cells.
    bool IsPadding2(const CHexagonGroup* piece) const { return IsPadding(piece); }
    /// The snapping test: whether `cell` of the held piece (at its entry `row`, `col` of the piece's grid) lies within
    /// the snapping radius of a free board cell; when it does, that board entry is kept in the cell and the cell at the
    /// same entry of the piece's shadow is moved over the board cell.
    bool IsInMap(const CHexagonGroup* piece, CHexagon* cell, int row, int col) const;
    /// Shows a placed cell of `colour` at the entry.
    CHexagon* placeCell(HexCell cell, int colour);
    /// Forgets the placed cell at the entry (the caller removes or animates it).
    CHexagon* takeCell(HexCell cell);
    /// Takes the placed cell at the entry off the screen and frees the entry.
    void MyAction(int row, int col) {
        if (CHexagon* cell = takeCell({row, col})) cell->removeFromParent();
    }
    /// Clears the full lines with their sweeps and answers the points of a move of `cells` cells.
    int DestroyNew(int cells);
    /// The sweeps of freed lines, and their cells shrinking away.
    void sweepLines(const std::vector<HexLine>& lines);

    /// The game the board shows; its board is the rules' view of the cells.
    HexRound* round = nullptr;
    const HexBoard& rules() const { return round->board(); }
    std::array<std::array<CHexagon*, 9>, 9> placed{};
    std::array<std::array<CHexagon*, 9>, 9> background{};
};

/// 1 while a finger holds a piece.
extern int g_hex_control;
