/*
 * Checks the hexagon board's geometry, piece tables, line finding, scoring and saved record. The
 * board rules work on rows and columns, so the tests hold them against a second model in cube
 * coordinates, reached only through drawn cell centres; a mistake in the matrix layout therefore
 * can't hide in both. Random games run board and model side by side and compare fits and full
 * lines at each move. The record test damages one field at a time in a good encoding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "hexagon/HexBoard.h"

namespace {

// An independent model of the board in cube coordinates (x + y + z = 0, every coordinate from -4 to 4). Pieces are
// given by their own drawn centres, so the model never sees the matrix layout the rules use.
struct Cube {
    int x, y, z;
    // The generated ordering is what lets a cell be a map key and a set member.
    auto operator<=>(const Cube&) const = default;
};

class CubeBoard {
public:
    CubeBoard() {
        // Of the 81 pairs of x and y, 20 give a z beyond 4 and are skipped, which leaves the
        // board's 61 cells.
        for (int x = -4; x <= 4; ++x) {
            for (int y = -4; y <= 4; ++y) {
                const int z = -x - y;
                if (std::abs(z) <= 4) cells[{x, y, z}] = 0;
            }
        }
    }
    // Centre of a cube cell, in units of the horizontal pitch and of 67.5 vertically, y growing up.
    static Cube fromCentre(double px, double py) {
        // Rounding absorbs float error in the drawn centres. Each row up shifts a cell half a
        // pitch right, so that share is taken off: px 0, py 2 gives row 2, q = 0 - 1 = -1 and the
        // cube (-1, 2, -1).
        const int rows = static_cast<int>(std::lround(py));
        const int q = static_cast<int>(std::lround(px - rows / 2.0));
        return {q, rows, -q - rows};
    }
    static std::pair<double, double> centre(Cube c) { return {c.x + c.y / 2.0, double(c.y)}; }

    bool fits(const std::vector<Cube>& piece, Cube at) const {
        for (const Cube& c : piece) {
            auto it = cells.find({c.x + at.x, c.y + at.y, c.z + at.z});
            // A cell missing from the map is off the board, which counts the same as a filled one.
            if (it == cells.end() || it->second != 0) return false;
        }
        return true;
    }
    bool fitsAnywhere(const std::vector<Cube>& piece) const {
        // Two coordinates between -4 and 4 differ by at most 8, so this range covers the shifts
        // that can bring such a piece cell onto the board.
        for (int x = -8; x <= 8; ++x) {
            for (int y = -8; y <= 8; ++y) {
                if (fits(piece, {x, y, -x - y})) return true;
            }
        }
        return false;
    }
    // Full lines as sets of cells: every cell sharing one coordinate value.
    std::set<std::set<Cube>> fullLines() const {
        // Sets make the comparison independent of the order in which lines and their cells are
        // found.
        std::set<std::set<Cube>> lines;
        // Three axes with nine values each give 27 lines.
        for (int axis = 0; axis < 3; ++axis) {
            for (int v = -4; v <= 4; ++v) {
                std::set<Cube> line;
                bool full = true;
                for (const auto& [c, colour] : cells) {
                    const int coordinate = axis == 0 ? c.x : axis == 1 ? c.y : c.z;
                    if (coordinate != v) continue;
                    line.insert(c);
                    full = full && colour != 0;
                }
                if (full) lines.insert(line);
            }
        }
        return lines;
    }
    std::map<Cube, int> cells;
};

Cube cubeOf(HexCell cell) {
    // Cell (0, 0) is drawn at y -270 and two pitches left of the middle: row -270 / 67.5 = -4, q =
    // -2 + 2 = 0, so its cube is (0, -4, 4).
    const HexPoint p = hexCellCentre(cell.row, cell.col, kHexBoardRows);
    return CubeBoard::fromCentre(p.x / kHexPitch, p.y / 67.5);
}

// A piece as the model sees it: the drawn centres of its cells on the piece's own grid, made relative to the first.
std::vector<Cube> cubePiece(int type) {
    std::vector<Cube> cells;
    for (const HexCell& entry : hexPieceType(type).grid) {
        const HexPoint p = hexCellCentre(entry.row, entry.col, kHexPieceRows);
        // Centres on the piece grid sit 22.5 too high, a third of a row; taking that off brings
        // them onto whole rows.
        cells.push_back(CubeBoard::fromCentre(p.x / kHexPitch, (p.y - 22.5) / 67.5));
    }
    return cells;
}

TEST(HexBoard, RowsAndCentresFollowTheHexagon) {
    int total = 0;
    const int lengths[] = {5, 6, 7, 8, 9, 8, 7, 6, 5};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(hexRowLength(r, 9), lengths[r]);
        total += hexRowLength(r, 9);
    }
    EXPECT_EQ(total, 61);
    HexMatrix<int> board(9);
    EXPECT_EQ(board.entries(), 61);
    EXPECT_EQ(HexMatrix<int>(7).entries(), 37);
    EXPECT_TRUE(board.inside({4, 8}));
    // One past the end of the short first and last rows, one row past each end of the board, and a
    // negative column.
    for (HexCell outside : {HexCell{0, 5}, HexCell{8, 5}, HexCell{9, 0}, HexCell{-1, 0}, HexCell{3, -1}}) {
        EXPECT_FALSE(board.inside(outside)) << outside.row << "," << outside.col;
    }
    board.clear();
    // Clearing the matrix drops its entries and doesn't just zero them, so even (0, 0) is outside
    // afterwards.
    EXPECT_EQ(board.entries(), 0);
    EXPECT_FALSE(board.inside({0, 0}));
    EXPECT_EQ(hexCellCentre(4, 4, 9).x, 0);
    EXPECT_EQ(hexCellCentre(4, 4, 9).y, 0);
    EXPECT_FLOAT_EQ(hexCellCentre(0, 0, 9).x, static_cast<float>(-155.88457268119896));
    EXPECT_EQ(hexCellCentre(0, 0, 9).y, -270);
    EXPECT_EQ(hexCellCentre(8, 0, 9).y, 270);
    EXPECT_EQ(hexCellCentre(3, 3, 7).y, 22.5f);
    EXPECT_EQ(hexCellCentre(3, 3, 7).x, 0);
}

TEST(HexBoard, ShapeCellsAndDrawnCellsAreOnePiece) {
    for (int type = 0; type < kHexTypes; ++type) {
        const HexPieceType& kind = hexPieceType(type);
        ASSERT_EQ(kind.shape.size(), kind.grid.size());
        const std::vector<Cube> drawn = cubePiece(type);
        // The drawn cells must keep the shape cells' offsets: along a row one step, up-left one row.
        for (size_t i = 1; i < kind.shape.size(); ++i) {
            // One row up in the same column is a step up-left, since the shape's columns lean: dm
            // 1, dk 0 gives x -1, y +1. With dk 1 as well, x stays and the step goes up-right.
            const int dm = kind.shape[i].row - kind.shape[0].row;
            const int dk = kind.shape[i].col - kind.shape[0].col;
            EXPECT_EQ(drawn[i].y - drawn[0].y, dm) << type;
            EXPECT_EQ(drawn[i].x - drawn[0].x, dk - dm) << type;
        }
    }
}

TEST(HexBoard, LinesAndFitsAgreeWithACubeModelOverRandomGames) {
    // The standard fixes this generator's sequence for a given seed, so a failing game and move
    // can be played again.
    std::mt19937 chance(20261229);
    for (int game = 0; game < 300; ++game) {
        HexBoard board;
        CubeBoard model;
        for (int move = 0; move < 40; ++move) {
            for (int type = 0; type < kHexTypes; ++type) {
                ASSERT_EQ(board.fitsAnywhere(type), model.fitsAnywhere(cubePiece(type))) << game << " " << type;
            }
            // Play a random fitting piece at a random fitting place, as a player would.
            std::vector<std::vector<HexCell>> options;
            const int type = static_cast<int>(chance() % kHexTypes);
            for (int r = -7; r <= 4; ++r) {
                for (int q = -7; q <= 7; ++q) {
                    if (auto cells = board.placeAt(type, q, r)) options.push_back(*cells);
                }
            }
            // Only the drawn type has no place; the board stays as it is and the next move may
            // draw one that fits.
            if (options.empty()) continue;
            for (const HexCell& cell : options[chance() % options.size()]) {
                board.set(cell, 1 + static_cast<int>(chance() % 7));
                // The model only tells empty from filled, so the board's colour, 1 to 7, isn't
                // carried over.
                model.cells[cubeOf(cell)] = 1;
            }
            const std::vector<HexLine> lines = board.fullLines();
            std::set<std::set<Cube>> found;
            for (const HexLine& line : lines) {
                std::set<Cube> cubes;
                for (const HexCell& cell : line) cubes.insert(cubeOf(cell));
                // Fails if a line names the same cell twice, which the set would otherwise hide.
                ASSERT_EQ(cubes.size(), line.size());
                found.insert(cubes);
            }
            ASSERT_EQ(found, model.fullLines()) << game << " " << move;
            board.clear(lines);
            for (const auto& line : found) {
                // Lines may cross, and a shared cell is simply zeroed twice. Both sides are
                // emptied only after all lines were collected, as a crossing line would otherwise
                // look broken.
                for (const Cube& c : line) model.cells[c] = 0;
            }
        }
    }
}

TEST(HexBoard, PointsCountCellsLinesAndTheLongestLine) {
    const HexLine five(5, HexCell{0, 0});
    const HexLine nine(9, HexCell{0, 0});
    const HexLine seven(7, HexCell{0, 0});
    EXPECT_EQ(HexBoard::movePoints(4, {five}), 19);
    EXPECT_EQ(HexBoard::movePoints(4, {nine, seven}), 52);
    EXPECT_EQ(HexBoard::movePoints(1, {five}), 16);
    EXPECT_EQ(HexBoard::movePoints(3, {}), 3);
}

TEST(HexData, ARecordComesBackAndADamagedOneIsRefused) {
    HexData data;
    data.flag = 1;
    data.score = 321;
    data.offers = {{{4, 0}, {-1, -1}, {24, 2}}};
    data.cells[0] = {0, 0, 3};
    data.cells[1] = {8, 4, 7};
    const std::vector<unsigned char> bytes = data.encode();
    ASSERT_EQ(bytes.size(), HexData::kBytes);
    std::optional<HexData> back = HexData::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->score, 321);
    EXPECT_EQ(back->offers[2].type, 24);
    EXPECT_EQ(back->cells[1].colour, 7);

    EXPECT_FALSE(HexData::decode(bytes.data(), bytes.size() - 4));
    // Offers start at byte 8 with two ints each, so three of them end at byte 31, and the first
    // cell's row, column and colour lie at 32, 36 and 40.
    struct Damage {
        size_t offset;
        int value;
    };
    // type 25; slot 3; row 9; column 5 of row 0 (5 cells); colour 8.
    const Damage damages[] = {{8, 25}, {12, 3}, {32, 9}, {36, 5}, {40, 8}};
    for (const Damage& d : damages) {
        std::vector<unsigned char> broken = bytes;
        for (int i = 0; i < 4; ++i) broken[d.offset + i] = static_cast<unsigned char>(d.value >> (8 * i));
        EXPECT_FALSE(HexData::decode(broken.data(), broken.size())) << d.offset;
    }
}

TEST(HexBoard, RandomTypesComeByFamily) {
    // The first number picks a family and the second a member counted from its start: 70 picks the
    // family starting at 7, and 11 further on is 18.
    EXPECT_EQ(hexTypeFor(0, 5), 0);
    EXPECT_EQ(hexTypeFor(25, 5), 3);
    EXPECT_EQ(hexTypeFor(45, 0), 4);
    EXPECT_EQ(hexTypeFor(70, 11), 18);
    EXPECT_EQ(hexTypeFor(99, 5), 24);
}

}  // namespace
