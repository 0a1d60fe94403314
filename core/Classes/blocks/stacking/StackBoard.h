#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GameSetMode;

// The stacking-blocks game's rules, apart from the screen: a board of 10 columns by 20 rows (row 0 at the bottom),
// the falling piece and the next one in 4 by 4 grids, moves, gravity in frames, clearing, scoring and levels, and
// the saved game.

/// A piece's cells: index row * 4 + column from its lower-left corner, 0 empty, else the colour code.
struct StackPiece {
    std::array<int8_t, 16> grid{};
    int width = 0;
    int height = 0;

    int8_t at(int row, int col) const { return grid[row * 4 + col]; }
    bool empty() const;
    /// Width and height from the occupied cells.
    void measure();
    static StackPiece fromShape(int shapeId);
};

class StackBoard {
public:
    static constexpr int kCols = 10;
    static constexpr int kRows = 20;
    static constexpr int kTopLevel = 10;

    enum State { NotStarted = 0, Falling = 2, Settled = 3, Paused = 4, Over = 5 };

    int8_t at(int col, int row) const { return _cells[row * kCols + col]; }
    void set(int col, int row, int8_t value) { _cells[row * kCols + col] = value; }

    /// Cells at row 20 and above never collide.
    bool collides(const StackPiece& piece, int col, int row) const;

    /// The shape id the weights give for a draw `r` below their total.
    static int shapeFor(const GameSetMode& mode, long r);
    static int totalWeight(const GameSetMode& mode);

    void newGame();
    /// Makes a next piece when there is none, from a draw of the seeded generator.
    bool makeNext(const GameSetMode& mode);
    void setNext(const StackPiece& piece) { _next = piece; }
    /// The next piece starts falling from row 19, centred.
    bool startNext();

    bool moveLeft(int n = 1);
    bool moveRight(int n = 1);
    bool rotate();
    /// Lowers the piece. In a fast drop, answers how often the board shakes: once when the piece reaches the floor,
    /// else once for every cell of it that now rests on a settled cell.
    int moveDown(int n = 1);
    /// Cells of the falling piece that stand right on a settled cell.
    int restingCells() const;
    /// Writes the falling piece into the board.
    void settle();

    struct Clear {
        /// The rows found full, each where the test stood when it went (rows above a cleared one have come down).
        std::vector<int> rows;
        int gain = 0;
        /// The last row tested, for placing the gain.
        int to = 0;
    };
    /// Clears the full rows from `from` up to `to` and scores them.
    Clear popRowAddPoint(int from, int to);
    static int pointsFor(int rows) { return rows > 0 ? ((rows - 1) * 5 + 20) * rows : 0; }

    /// The row the falling piece would land at.
    int landingRow() const;

    /// What one frame's gravity did.
    struct Tick {
        bool landed = false;
        bool over = false;
        bool moved = false;
        bool repeatedRight = false;
        bool repeatedLeft = false;
        /// Shakes of a fast drop as the piece came down.
        int shakes = 0;
        Clear clear;
    };
    /// One frame: the held button's repeat and, when the counter reaches the period, gravity.
    Tick tick(const GameSetMode& mode);
    /// A fast drop: gravity fires at once and the board shakes where the piece lands.
    void fastDrop() { _frames = period() + 10; }
    bool fastDropping() const { return _frames > period() + 5; }
    void endFastDrop() { _frames = 0; }

    void setGameLevel(int level);
    int level() const { return _level; }
    int period() const { return 47 - 4 * _level; }
    int score() const { return _score; }
    int clearedRows() const { return _cleared; }
    int state() const { return _state; }
    void setState(int state) { _state = state; }
    bool isGameOver() const { return _state == Over; }

    /// Held button: 6 none, 1 right, 2 left.
    void hold(int code) {
        _held = code;
        _repeat = 0;
    }
    int held() const { return _held; }

    const StackPiece& piece() const { return _piece; }
    const StackPiece& next() const { return _next; }
    int col() const { return _col; }
    int row() const { return _row; }

    static constexpr size_t kSaveBytes = 252;
    std::vector<uint8_t> encode() const;
    /// Restores a saved game, paused. False, changing nothing, for a record of another length or one that play
    /// cannot produce: no falling or next piece, a negative cell, or a piece off the board or inside settled cells.
    bool decode(const void* bytes, size_t size);

    /// Empty while the board holds: no negative cell, a state play knows, a level in range, no negative count, and a
    /// falling piece clear of settled cells. Else what broke.
    std::string validate() const;
    /// The board row by row from the top ('.' empty, else the colour code as a letter), then its numbers.
    std::string describe() const;

private:
    std::array<int8_t, kCols * kRows> _cells{};
    StackPiece _piece;
    StackPiece _next;
    int _col = 0;
    int _row = 0;
    int _state = NotStarted;
    int _level = 1;
    int _score = 0;
    int _cleared = 0;
    int _frames = 0;
    int _held = 6;
    int _repeat = 0;
    int _repeatDelay = 8;
};
