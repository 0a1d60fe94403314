#pragma once

#include <array>
#include <optional>
#include <vector>

// The hexagon game's rules. Board and pieces keep their cells in a hexagonal matrix of N rows (N odd): the board has
// 9 rows of 5, 6, 7, 8, 9, 8, 7, 6 and 5 cells, a piece a local grid of 7 rows. Row 0 is at the bottom. Below the
// middle row the next row up is one cell longer; from the middle up it is one shorter.

struct HexCell {
    int row;
    int col;
    bool operator==(const HexCell&) const = default;
};

/// Entries in row `row` of an N-row hexagonal matrix.
int hexRowLength(int row, int n);

/// An N-row hexagonal matrix: row r holds hexRowLength(r, n) entries, each `T{}` at first.
template <class T>
class HexMatrix {
public:
    HexMatrix() = default;
    explicit HexMatrix(int n) : _n(n) {
        for (int row = 0; row < n; ++row) _rows.emplace_back(static_cast<size_t>(hexRowLength(row, n)), T{});
    }
    int rows() const { return _n; }
    int entries() const {
        int total = 0;
        for (const auto& row : _rows) total += static_cast<int>(row.size());
        return total;
    }
    bool inside(HexCell c) const {
        return c.row >= 0 && c.row < _n && c.col >= 0 && c.col < static_cast<int>(_rows[c.row].size());
    }
    T& at(HexCell c) { return _rows[c.row][c.col]; }
    const T& at(HexCell c) const { return _rows[c.row][c.col]; }
    /// Forgets every entry and the rows themselves.
    void clear() {
        _rows.clear();
        _n = 0;
    }

private:
    int _n = 0;
    std::vector<std::vector<T>> _rows;
};

struct HexPoint {
    float x;
    float y;
};

/// The centre of an entry in its owner's node space.
HexPoint hexCellCentre(int row, int col, int n);

/// Horizontal pitch of the cells, and the radius within which a point snaps to a cell.
constexpr double kHexPitch = 77.94228634059948;
constexpr double kHexSnap = 38.97114317029974;
constexpr int kHexBoardRows = 9;
constexpr int kHexPieceRows = 7;
constexpr int kHexBoardCells = 61;
constexpr int kHexTypes = 25;

/// One of the 25 piece types: its colour and its cells, each as a shape cell (m rows up, k along the row) and the
/// entry of the piece's 7-row grid it is drawn at, in creation order.
struct HexPieceType {
    int colour;
    std::vector<HexCell> shape;
    std::vector<HexCell> grid;
};

const HexPieceType& hexPieceType(int type);

/// A random type: each family (single, rhombus, bar, pistol, arch) one fifth of the time. `r` is 0 to 99 and
/// `within` picks inside the family.
int hexTypeFor(int r, int within);

/// One full line: its cells from one end to the other.
using HexLine = std::vector<HexCell>;

/// The board: which of the 61 cells hold a placed colour (1 to 7), 0 for free.
class HexBoard {
public:
    HexBoard();
    int at(HexCell cell) const { return _colours[cell.row][cell.col]; }
    void set(HexCell cell, int colour) { _colours[cell.row][cell.col] = colour; }
    bool inside(HexCell cell) const;
    bool empty() const;

    /// The board cells a piece of `type` takes with its shape cell (0, 0) at axial position (q, r), when they are
    /// all inside and free.
    std::optional<std::vector<HexCell>> placeAt(int type, int q, int r) const;
    std::optional<std::vector<HexCell>> placeAt(int type, HexCell anchor) const;
    /// Whether a piece of `type` fits anywhere.
    bool fitsAnywhere(int type) const;

    /// Axial position of a board cell: r counts rows from the middle one, q runs along the row, and one row up at the
    /// same q lies half a cell to the right.
    static std::pair<int, int> toAxial(HexCell cell);
    static HexCell fromAxial(int q, int r);

    /// The full rows, then the full left-leaning lines (each step up half a cell left), then the right-leaning ones.
    std::vector<HexLine> fullLines() const;
    /// Frees the cells of the lines and answers the points of a move of `cells` cells that completed them: the
    /// cells, 5 n (n + 1) for n lines and n times the longest line.
    static int movePoints(int cells, const std::vector<HexLine>& lines);
    void clear(const std::vector<HexLine>& lines);

    /// The free board cell whose centre is within the snapping radius of `point` (board space), if any.
    std::optional<HexCell> snap(HexPoint point) const;
    /// The board cell whose centre is nearer than the snapping radius, free or not.
    std::optional<HexCell> cellNear(HexPoint point) const;

private:
    std::array<std::array<int, 9>, 9> _colours{};
};

/// The saved hexagon game, "hex.data": 764 bytes of little-endian 32-bit integers.
struct HexData {
    int flag = 0;
    int score = 0;
    struct Offer {
        int type = -1;
        int slot = -1;
    };
    std::array<Offer, 3> offers{};
    struct Placed {
        int row = 0;
        int col = 0;
        int colour = 0;
    };
    std::array<Placed, kHexBoardCells> cells{};

    static constexpr size_t kBytes = 764;
    std::vector<unsigned char> encode() const;
    /// Null for a record of another length or with a row, column, type, slot or colour out of range.
    static std::optional<HexData> decode(const void* bytes, size_t size);
};
