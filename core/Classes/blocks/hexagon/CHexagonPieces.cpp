/*
 * Draws the hexagon game's cells, pieces and board as nodes. A piece builds its cells from the
 * shape table on its own grid, and a table of makers turns a type number into the class for it.
 * The map keeps pointers to the sprites of placed cells, while the colours that the rules read
 * live in the round, so a caller that places or takes a cell must update both. `round` must be set
 * before the map is asked about rules, snapping or lines. When lines clear, the round decides
 * which, and the map animates them away.
 */
#include "hexagon/CHexagonPieces.h"

#include <algorithm>

#include "AudioHelpers.h"
#include "PubText.h"
#include "actions/Actions.h"
#include "scene/Sprite.h"
#include "shared/BlocksConfig.h"

int g_hex_control = 0;

namespace {

// Turns a colour index into a picture path: 3 gives "hex/3_Light.png", and its shadow, 10, gives
// "hex/3_Dark.png" as 10 - 7 = 3.
std::string hexPicture(int colour) {
    if (colour <= 0) return "hex/broadColor.png";
    if (colour <= 7) return PUB_strformat("hex/%d_Light.png", colour);
    return PUB_strformat("hex/%d_Dark.png", colour - 7);
}

}  // namespace

// Old children go first, so a redraw replaces the picture instead of stacking a second one. The
// index is kept because the sprite check compares it with the board.
void CHexagon::DrawHex(int index) {
    colour = index;
    removeAllChildren();
    addChild(engine::Sprite::create(hexPicture(index)));
}

bool CHexagonGroup::init(int pieceType, int colourShift) {
    if (pieceType < 0 || pieceType >= kHexTypes) return false;
    type = pieceType;
    colour = hexPieceType(type).colour + colourShift;
    // Both matrices must exist before InitShape fills them, and this call comes first because it
    // sets gridSize, which InitMatrixShape reads.
    cellMatrix = InitMatrixHex(kHexPieceRows, true);
    shapeMatrix = InitMatrixShape();
    InitShape();
    return true;
}

// `grid` and `shape` are read in parallel: entry i of each describes the same cell. `cells` and
// `gridCells` also grow together, and IsInMap relies on their shared index.
void CHexagonGroup::InitShape() {
    const HexPieceType& shape = hexPieceType(type);
    for (size_t i = 0; i < shape.grid.size(); ++i) {
        const HexCell entry = shape.grid[i];
        CHexagon* cell = CHexagon::create();
        cell->DrawHex(colour);
        cell->setPosition(CalcPosBy(entry, kHexPieceRows));
        addChild(cell, 1);
        cells.push_back(cell);
        gridCells.push_back(entry);
        if (cellMatrix.inside(entry)) cellMatrix.at(entry) = cell;
        if (shapeMatrix.inside(shape.shape[i])) shapeMatrix.at(shape.shape[i]) = 1;
    }
}

void CHexagonGroup::Reset() {
    for (CHexagon* cell : cells) cell->removeFromParent();
    cells.clear();
    gridCells.clear();
    // The matrix still points to the cells just removed, so it is replaced by one of nulls at the
    // same size.
    UnintMatrixHex(cellMatrix);
    cellMatrix = InitMatrixHex(gridSize, true);
}

// Also changes gridSize to `n`. Cells made here go into the returned matrix only, not into
// `cells`, so GetCount and Reset do not cover them.
HexMatrix<CHexagon*> CHexagonGroup::InitMatrixHex(int n, bool empty) {
    gridSize = n;
    HexMatrix<CHexagon*> matrix(n);
    if (empty) return matrix;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < hexRowLength(row, n); ++col) {
            CHexagon* cell = CHexagon::create();
            cell->DrawHex(colour);
            cell->setPosition(CalcPosBy(row, col, n));
            addChild(cell);
            matrix.at({row, col}) = cell;
        }
    }
    return matrix;
}

engine::Vec2 CHexagonGroup::CalcPosBy(int row, int col, int n) {
    const HexPoint p = hexCellCentre(row, col, n);
    return {p.x, p.y};
}

// Row 4, column 8 gives "hex_4_8". Board names are this short, so the cut at 31 characters leaves
// them whole.
std::string CHexagonGroup::GenerateName(int row, int col) {
    return PUB_strformat("hex_%d_%d", row, col).substr(0, 31);
}

namespace {

using PieceMaker = CHexagonGroup* (*)();

// Wraps create, whose parameter and return type differ from piece to piece, in the one signature
// the table can hold.
template <class Piece>
CHexagonGroup* make() {
    return Piece::create();
}

// By type, the class that makes it.
constexpr PieceMaker kPieceMakers[kHexTypes] = {
    make<CHexagon_1>,          make<CHexgon_Bee_4_1>,     make<CHexgon_Bee_4_2>,     make<CHexgon_Bee_4_3>,
    make<CHexgon_Bar_4_1>,     make<CHexgon_Bar_4_2>,     make<CHexgon_Bar_4_3>,     make<CHexgon_Pistol_4_1>,
    make<CHexgon_Pistol_4_2>,  make<CHexgon_Pistol_4_3>,  make<CHexgon_Pistol_4_4>,  make<CHexgon_Pistol_4_5>,
    make<CHexgon_Pistol_4_6>,  make<CHexgon_Pistol_4_7>,  make<CHexgon_Pistol_4_8>,  make<CHexgon_Pistol_4_9>,
    make<CHexgon_Pistol_4_10>, make<CHexgon_Pistol_4_11>, make<CHexgon_Pistol_4_12>, make<CHexgon_Arch_4_1>,
    make<CHexgon_Arch_4_2>,    make<CHexgon_Arch_4_3>,    make<CHexgon_Arch_4_4>,    make<CHexgon_Arch_4_5>,
    make<CHexgon_Arch_4_6>,
};

}  // namespace

// The type is the index into the table, so its order must follow the classes' Type arguments:
// entry 7 makes CHexgon_Pistol_4_1, declared with 7.
CHexagonGroup* createHexPiece(int type) {
    return type >= 0 && type < kHexTypes ? kPieceMakers[type]() : nullptr;
}

bool CHexagonMap::IsInMap(const CHexagonGroup* piece, CHexagon* cell, int row, int col) const {
    // Piece and map positions must share one parent's coordinates. With the piece at (300, 500)
    // and scale 0.5, the cell at (40, 0) and the map at (320, 480), the point on the board is (0,
    // 20).
    const engine::Vec2 onBoard = piece->getPosition() + cell->getPosition() * piece->getScale() - getPosition();
    const std::optional<HexCell> hit = rules().snap({onBoard.x, onBoard.y});
    // A miss leaves the cell's earlier board entry in place, so the answer must be checked before
    // the entry is used.
    if (!hit) return false;
    cell->boardRow = hit->row;
    cell->boardCol = hit->col;
    if (auto* hint = piece->getChildByName<CHexagonGroup>(kHintName)) {
        for (size_t i = 0; i < hint->cells.size(); ++i) {
            if (hint->gridCells[i] != HexCell{row, col}) continue;
            // The shadow is a child of the moving piece, so the board cell's centre goes through
            // world space into the shadow's own coordinates.
            const engine::Vec2 world = convertToWorldSpace(CHexagonGroup::CalcPosBy(*hit, kHexBoardRows));
            hint->cells[i]->setPosition(hint->convertToNodeSpace(world));
        }
    }
    return true;
}

bool CHexagonMap::init() {
    setName("HexMapName");
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            CHexagon* cell = CHexagon::create();
            cell->DrawHex(0);
            cell->setPosition(CHexagonGroup::CalcPosBy({r, c}, kHexBoardRows));
            addChild(cell);
            background[r][c] = cell;
        }
    }
    return true;
}

// Sets the sprite only, not the round's colour. The entry should be free, as its pointer is
// overwritten and an earlier sprite would stay on screen.
CHexagon* CHexagonMap::placeCell(HexCell at, int colour) {
    CHexagon* cell = CHexagon::create();
    cell->DrawHex(colour);
    cell->boardRow = at.row;
    cell->boardCol = at.col;
    cell->setName(CHexagonGroup::GenerateName(at.row, at.col));
    cell->setPosition(CHexagonGroup::CalcPosBy(at, kHexBoardRows));
    addChild(cell, 1);
    placed[at.row][at.col] = cell;
    return cell;
}

// Null when the entry holds no sprite. The returned cell is still a child of the map.
CHexagon* CHexagonMap::takeCell(HexCell at) {
    CHexagon* cell = placed[at.row][at.col];
    placed[at.row][at.col] = nullptr;
    return cell;
}

// The round frees its entries first, then the sprites follow from the lines it reports.
int CHexagonMap::DestroyNew(int cells) {
    const HexEvent cleared = round->clearLines(cells);
    sweepLines(cleared.lines);
    return cleared.points;
}

void CHexagonMap::sweepLines(const std::vector<HexLine>& lines) {
    for (const HexLine& line : lines) {
        // Rows sweep left to right, left-leaning lines top to bottom, right-leaning lines bottom to top.
        const bool row = line.front().row == line.back().row;
        // Compares the x of the line's two ends: a front at 100 and a back at 20 lean left. Each
        // line needs at least one cell.
        const bool leftLeaning = !row && CHexagonGroup::CalcPosBy(line.back(), kHexBoardRows).x <
                                             CHexagonGroup::CalcPosBy(line.front(), kHexBoardRows).x;
        const char* picture = row           ? "main/ico_clean_row.png"
                              : leftLeaning ? "hex/ico_clean_down.png"
                                            : "hex/ico_clean_up.png";
        const HexCell from = leftLeaning ? line.back() : line.front();
        const HexCell to = leftLeaning ? line.front() : line.back();
        auto* sweep = engine::Sprite::create(picture);
        sweep->setPosition(CHexagonGroup::CalcPosBy(from, kHexBoardRows));
        addChild(sweep, 3);
        sweep->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.4f, CHexagonGroup::CalcPosBy(to, kHexBoardRows)), engine::RemoveSelf::create()));
    }
    const bool sound = BlocksConfig::instance().getSoundState() == 1;
    for (const HexLine& line : lines) {
        for (const HexCell& at : line) {
            CHexagon* cell = placed[at.row][at.col];
            // Crossing lines share a cell, which the first of them has already taken. Two lines of
            // 5 that cross shrink 9 cells, each once.
            if (!cell) continue;
            takeCell(at);
            if (sound) AudioPlaySound("sound/s_clean_11.mp3");
            cell->runAction(
                engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.3f), engine::RemoveSelf::create()));
        }
    }
}
