/*
 * Computes the rules of a hexagonal board: row lengths, cell centres, piece placement, full lines,
 * points and the saved record. The loops and checks are bounded by hexRowLength, which keeps them
 * out of the spare entries of the 9 by 9 colour array. Placement adds shape offsets in axial
 * coordinates, where they are the same in both halves of the board, then converts back to row and
 * column. fullLines only reports, so its result is scored with movePoints and freed with clear.
 */
#include "hexagon/HexBoard.h"

#include <algorithm>
#include <cmath>

#include "ByteReader.h"

// The length grows from n / 2 + 1 until t reaches n, then the remainder counts the rows past the
// middle. For n = 9, row 4 gives 9 - 0 = 9 and row 6 gives 9 - 2 = 7. Expects 0 <= row < n.
int hexRowLength(int row, int n) {
    const int t = n / 2 + 1 + row;
    return t < n ? t : n - (t % n);
}

// Rows are centred on x = 0 and lie 67.5 apart. For n = 9, row 4 lands at -270 + 270 = 0 and row 5
// at -202.5 + 270 = 67.5. For n = 7 the integer division cuts 4.5 to 4, which puts middle row 3 at
// 22.5.
HexPoint hexCellCentre(int row, int col, int n) {
    const double x = (col - (hexRowLength(row, n) - 1) / 2.0) * kHexPitch;
    const int h = n / 2;
    double y;
    if (row % 2 == 0) {
        y = 45.0 * ((-3 * h) / 2) + 135.0 * (row / 2);
    } else {
        y = -45.0 * ((3 * h) / 2 - 1.5) + 135.0 * ((row - 1) / 2);
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

namespace {

using C = HexCell;

// Shape cells and grid entries per type, in the order the pieces create them.
const HexPieceType kTypes[kHexTypes] = {
    {1, {{0, 0}}, {{3, 3}}},
    {2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{3, 3}, {3, 4}, {4, 2}, {4, 3}}},
    {3, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{3, 3}, {4, 2}, {4, 3}, {5, 2}}},
    {4, {{0, 0}, {1, 2}, {1, 1}, {0, 1}}, {{3, 3}, {4, 4}, {4, 3}, {3, 4}}},
    {5, {{0, 0}, {0, 2}, {0, 3}, {0, 1}}, {{3, 2}, {3, 4}, {3, 5}, {3, 3}}},
    {7, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}},
    {1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{3, 3}, {4, 2}, {5, 1}, {6, 0}}},
    {2, {{1, 0}, {1, 1}, {1, 2}, {0, 1}}, {{4, 2}, {4, 3}, {4, 4}, {3, 4}}},
    {3, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, {{3, 3}, {3, 4}, {3, 5}, {4, 4}}},
    {4, {{0, 0}, {1, 1}, {2, 2}, {1, 2}}, {{3, 3}, {4, 3}, {5, 3}, {4, 4}}},
    {5, {{0, 0}, {1, 1}, {2, 2}, {2, 1}}, {{3, 3}, {4, 3}, {5, 3}, {5, 2}}},
    {6, {{0, 1}, {1, 1}, {2, 1}, {1, 0}}, {{3, 4}, {4, 3}, {5, 2}, {4, 2}}},
    {7, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, {{3, 3}, {4, 2}, {5, 1}, {5, 2}}},
    {7, {{1, 0}, {1, 1}, {1, 2}, {0, 0}}, {{4, 2}, {4, 3}, {4, 4}, {3, 3}}},
    {1, {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, {{3, 3}, {3, 4}, {3, 5}, {4, 3}}},
    {2, {{0, 0}, {1, 1}, {2, 2}, {1, 0}}, {{3, 3}, {4, 3}, {5, 3}, {4, 2}}},
    {3, {{0, 0}, {1, 1}, {2, 2}, {0, 1}}, {{3, 3}, {4, 3}, {5, 3}, {3, 4}}},
    {4, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{3, 3}, {4, 2}, {5, 1}, {4, 3}}},
    {5, {{0, 1}, {1, 1}, {2, 1}, {0, 0}}, {{3, 4}, {4, 3}, {5, 2}, {3, 3}}},
    {1, {{0, 0}, {0, 1}, {1, 2}, {2, 2}}, {{3, 3}, {3, 4}, {4, 4}, {5, 3}}},
    {2, {{0, 0}, {1, 0}, {2, 1}, {2, 2}}, {{3, 3}, {4, 2}, {5, 2}, {5, 3}}},
    {3, {{0, 0}, {1, 1}, {2, 1}, {2, 0}}, {{3, 3}, {4, 3}, {5, 2}, {5, 1}}},
    {4, {{0, 1}, {0, 0}, {1, 0}, {2, 1}}, {{3, 4}, {3, 3}, {4, 2}, {5, 2}}},
    {5, {{0, 0}, {1, 1}, {1, 2}, {0, 2}}, {{3, 3}, {4, 3}, {4, 4}, {3, 5}}},
    {6, {{1, 0}, {0, 0}, {0, 1}, {1, 2}}, {{4, 2}, {3, 3}, {3, 4}, {4, 4}}},
};

double distance(HexPoint a, HexPoint b) {
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Clamps the type, so the -1 of an empty slot would come back as type 0; test for an empty slot
// first.
const HexPieceType& hexPieceType(int type) {
    return kTypes[std::clamp(type, 0, kHexTypes - 1)];
}

// Each band of 20 in r picks a family and the remainder picks inside it: r = 65 and within = 14
// give 7 + 2 = 9. A negative within would land below the family's first type.
int hexTypeFor(int r, int within) {
    switch (r / 20) {
        case 0:
            return 0;
        case 1:
            return 1 + within % 3;
        case 2:
            return 4 + within % 3;
        case 3:
            return 7 + within % 12;
        default:
            return 19 + within % 6;
    }
}

HexBoard::HexBoard() = default;

bool HexBoard::inside(HexCell cell) const {
    return cell.row >= 0 && cell.row < kHexBoardRows && cell.col >= 0 &&
           cell.col < hexRowLength(cell.row, kHexBoardRows);
}

bool HexBoard::empty() const {
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            if (_colours[r][c] != 0) return false;
        }
    }
    return true;
}

// The offset is the q of the row's first cell: 0 in row 0, falling to -4 at the middle row and
// staying there above it. Cell (2, 3) has r = -2 and q = 3 - 2 = 1.
std::pair<int, int> HexBoard::toAxial(HexCell cell) {
    const int r = cell.row - 4;
    return {cell.col + std::max(-4, -4 - r), r};
}

HexCell HexBoard::fromAxial(int q, int r) {
    return {r + 4, q - std::max(-4, -4 - r)};
}

std::optional<std::vector<HexCell>> HexBoard::placeAt(int type, int q, int r) const {
    std::vector<HexCell> cells;
    for (const HexCell& s : hexPieceType(type).shape) {
        // Along a row is one step of q; up and to the left is one step of r and one back in q.
        const HexCell cell = fromAxial(q + s.col - s.row, r + s.row);
        // inside has to come first: the conversion can give a cell off the board, and at indexes
        // the array unchecked.
        if (!inside(cell) || at(cell) != 0) return std::nullopt;
        cells.push_back(cell);
    }
    return cells;
}

std::optional<std::vector<HexCell>> HexBoard::placeAt(int type, HexCell anchor) const {
    auto [q, r] = toAxial(anchor);
    return placeAt(type, q, r);
}

bool HexBoard::fitsAnywhere(int type) const {
    // Every anchor from which the piece's cells can reach the board.
    for (int r = -7; r <= 4; ++r) {
        for (int q = -7; q <= 7; ++q) {
            if (placeAt(type, q, r)) return true;
        }
    }
    return false;
}

std::vector<HexLine> HexBoard::fullLines() const {
    std::vector<HexLine> lines;
    // Nothing is freed while lines are collected, so two full lines that cross both count.
    auto keepIfFull = [&](HexLine line) {
        if (std::all_of(line.begin(), line.end(), [&](const HexCell& c) { return at(c) != 0; })) {
            lines.push_back(std::move(line));
        }
    };
    for (int r = 0; r < kHexBoardRows; ++r) {
        HexLine line;
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) line.push_back({r, c});
        keepIfFull(std::move(line));
    }
    // d is the column where the line meets the middle row. The column stays at d up to row 4, then
    // drops by one a row: d = 6 runs (2,6), (3,6), (4,6), (5,5) and on to (8,2).
    for (int d = 0; d < kHexBoardRows; ++d) {
        HexLine line;
        for (int r = std::max(0, d - 4); r <= std::min(8, d + 4); ++r) line.push_back({r, r <= 4 ? d : d - (r - 4)});
        keepIfFull(std::move(line));
    }
    for (int k = 4; k >= 0; --k) {
        HexLine line;
        for (int r = k; r <= 3; ++r) line.push_back({r, r - k});
        for (int r = 4; r <= 8; ++r) line.push_back({r, 4 - k});
        keepIfFull(std::move(line));
    }
    // These lines start in row 0, right of its first cell, and k is their column in the middle
    // row: k = 5 runs from (0,1) through (4,5) to (7,5).
    for (int k = 5; k <= 8; ++k) {
        HexLine line;
        for (int r = 0; r <= 3; ++r) line.push_back({r, k - 4 + r});
        for (int r = 4; r <= 12 - k; ++r) line.push_back({r, k});
        keepIfFull(std::move(line));
    }
    return lines;
}

// Four cells that fill two lines of 5 and 8 earn 4 + 5 * 2 * 3 + 2 * 8 = 50; without a line only
// the 4 cells count.
int HexBoard::movePoints(int cells, const std::vector<HexLine>& lines) {
    const int n = static_cast<int>(lines.size());
    size_t longest = 0;
    for (const HexLine& line : lines) longest = std::max(longest, line.size());
    return cells + 5 * n * (n + 1) + n * static_cast<int>(longest);
}

void HexBoard::clear(const std::vector<HexLine>& lines) {
    for (const HexLine& line : lines) {
        for (const HexCell& cell : line) set(cell, 0);
    }
}

// The radius is half the pitch, so the circles of neighbouring cells only touch, and a point in
// the gap between three cells finds nothing. A taken cell is passed over and the search goes on.
std::optional<HexCell> HexBoard::snap(HexPoint point) const {
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            if (distance(point, hexCellCentre(r, c, kHexBoardRows)) <= kHexSnap && _colours[r][c] == 0) {
                return HexCell{r, c};
            }
        }
    }
    return std::nullopt;
}

std::optional<HexCell> HexBoard::cellNear(HexPoint point) const {
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            if (distance(point, hexCellCentre(r, c, kHexBoardRows)) < kHexSnap) return HexCell{r, c};
        }
    }
    return std::nullopt;
}

// Writes 2 + 3 * 2 + 61 * 3 = 191 integers, the 764 bytes that decode insists on. decode reads
// them in the same order, so the two must change together.
std::vector<unsigned char> HexData::encode() const {
    tovalin::sdk::ByteWriter writer;
    writer.i32(flag);
    writer.i32(score);
    for (const Offer& offer : offers) {
        writer.i32(offer.type);
        writer.i32(offer.slot);
    }
    for (const Placed& cell : cells) {
        writer.i32(cell.row);
        writer.i32(cell.col);
        writer.i32(cell.colour);
    }
    return writer.data();
}

std::optional<HexData> HexData::decode(const void* bytes, size_t size) {
    if (size != kBytes) return std::nullopt;
    tovalin::sdk::ByteReader reader(bytes, size);
    HexData data;
    data.flag = reader.i32();
    data.score = reader.i32();
    for (Offer& offer : data.offers) {
        offer.type = reader.i32();
        offer.slot = reader.i32();
        // A -1 in either number marks the offer as empty, and the other one is then not checked.
        const bool empty = offer.type == -1 || offer.slot == -1;
        if (!empty && (offer.type < 0 || offer.type >= kHexTypes || offer.slot < 0 || offer.slot > 2)) {
            return std::nullopt;
        }
    }
    for (Placed& cell : data.cells) {
        cell.row = reader.i32();
        cell.col = reader.i32();
        cell.colour = reader.i32();
        // All three numbers are read before a free cell is skipped, which keeps the reader in step
        // with the record.
        if (cell.colour == 0) continue;
        if (cell.colour < 1 || cell.colour > 7 || cell.row < 0 || cell.row >= kHexBoardRows || cell.col < 0 ||
            cell.col >= hexRowLength(cell.row, kHexBoardRows)) {
            return std::nullopt;
        }
    }
    if (!reader.ok()) return std::nullopt;
    return data;
}
