#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The pill-and-virus game's rules, apart from the screen. A board of 20 rows by 10 columns (row 0 at the bottom,
// row 20 the spawn row above it) holds viruses of three colours and the pills that landed; lines of four or more
// cells of one colour, across or down, go. Pills keep their two cells in a 2 by 2 box: lying in the bottom row,
// standing in the right column.

struct PillCell {
    /// 0 virus, 1 pill half, 2 single pill cell.
    int kind = 0;
    /// 0 red, 1 green, 2 blue.
    int colour = 0;
    /// 0 single, 1 left half, 2 right half.
    int part = 0;
    int row = 0;
    int col = 0;
    bool marked = false;
};

/// A pill or a virus: the board position of its box's cell (0, 0) and its cells, index i * 2 + j.
struct PillPiece {
    bool virus = false;
    int row = 0;
    int col = 0;
    int orientation = 0;
    std::array<std::optional<PillCell>, 4> cells{};

    std::optional<PillCell>& cell(int i, int j) { return cells[i * 2 + j]; }
    const std::optional<PillCell>& cell(int i, int j) const { return cells[i * 2 + j]; }
    int count() const;

    static PillPiece pill(int row, int col, int first, int second);
    static PillPiece makeVirus(int row, int col, int colour);
    /// A quarter turn: the first half goes from the left to the bottom, the right, the top and back.
    void turn();
    void moveBy(int rows, int cols);
};

class PillBoard {
public:
    static constexpr int kRows = 20;
    static constexpr int kCols = 10;
    static constexpr int kSpawnRow = 20;
    static constexpr int kSpawnCol = 4;
    static constexpr int kTopLevel = 19;
    static constexpr int kStartPills = 20;

    static int CalcVirusCountByHurdle(int level);
    /// Pills granted when the level before `level` is passed.
    static int CalcRewardByHurdle(int level) { return CalcVirusCountByHurdle(level) + 6; }
    /// Seconds between two gravity steps, by level / 2.
    static constexpr float ms_fSpeedLevel[6] = {0.65f, 0.6f, 0.55f, 0.5f, 0.45f, 0.42f};
    static float CalcSpeedByHurdle(int level);
    /// The level a stored one plays as: play goes on at level 1 after the last.
    static int playableLevel(int stored) { return stored < 1 || stored > kTopLevel ? 1 : stored; }

    bool occupied(int row, int col) const;
    const PillCell* cellAt(int row, int col) const;
    const std::map<int, PillPiece>& pieces() const { return _pieces; }
    int virusCount() const;
    void clear();

    /// Enters a piece's cells on the board; answers its id.
    int add(const PillPiece& piece);

    /// `count` viruses of random colours at random free cells of rows 0 to min(level + 3, 17), with no run of four;
    /// no more than those rows have room for.
    void CreateVirusByCount(int level, int count);
    /// A free cell of the board.
    bool CheckXY(int row, int col) const {
        return row >= 0 && row < kRows && col >= 0 && col < kCols && !occupied(row, col);
    }
    /// Recolours every cell of a run of four or more; true when it changed any.
    bool IsRight();

    bool IsDrugDown(const PillPiece& pill) const;
    bool IsDrugLeft(const PillPiece& pill) const;
    bool IsDrugRight(const PillPiece& pill) const;
    /// Whether the pill may turn, and by how many columns it must first move right.
    bool IsDrugTrans(const PillPiece& pill, int& shift) const;
    /// The row at which the shade of a pill is shown.
    int ForeShow(const PillPiece& pill) const;

    /// Marks every run of four or more; true when there was one.
    bool markLines();
    struct Removal {
        std::vector<PillCell> cells;
        /// Where each removed cell was: its piece's id and its index in the piece's box.
        std::vector<std::pair<int, int>> where;
        int points = 0;
        int viruses = 0;
    };
    /// Takes the marked cells away: a piece left empty goes, a pill left with one cell turns it into a single.
    Removal removeMarked();
    /// Lets pills fall as whole pieces until none can; answers the ids of those that moved.
    std::vector<int> fall();
    /// The other gravity, which play does not use: pills left with one cell drop straight down onto what lies under
    /// them, the lowest first; whole pills and viruses stay. The cells of `falling` count as taken. Answers the ids
    /// of those that moved.
    std::vector<int> ArrangeBroad(const PillPiece* falling = nullptr);

    static constexpr size_t kSaveBytes = 39208;
    static constexpr int kMaxRecords = 200;
    struct PillGameArch {
        int flag = 0;
        int pillsLeft = 0;
        PillPiece current;
        PillPiece next;
        /// Pills and viruses lying on the board.
        std::vector<PillPiece> board;
    };
    static std::vector<uint8_t> encode(int flag, int pillsLeft, const PillPiece* current, const PillPiece* next,
                                       const PillBoard& board);
    /// Null for a record of another length, without its two pills, or with values play cannot produce.
    static std::optional<PillGameArch> decode(const void* bytes, size_t size);
    /// Puts a saved game's board pieces on an empty board.
    bool restore(const PillGameArch& saved);

    /// Empty while the board holds: every cell a kind, colour and part in range, every cell on the board standing in
    /// its own place and every place naming a cell that stands there. Else what broke.
    std::string validate() const;
    /// The board row by row from the top: 'v' or 'p' and the colour digit for each cell, '.' for an empty place.
    std::string describe() const;

private:
    struct Slot {
        int piece = -1;
        int index = -1;
    };
    void enter(int id);
    void leave(int id);
    bool blocked(int row, int col) const;
    /// Marks the runs of four or more through every cell; `visit` sees each run's cells.
    template <typename Visit>
    void forEachRun(Visit visit);

    std::map<int, PillPiece> _pieces;
    std::array<std::array<Slot, kCols>, kRows> _grid{};
    int _nextId = 1;
};
