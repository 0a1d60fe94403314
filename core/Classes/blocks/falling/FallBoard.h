#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The falling colour-blocks game's rules, apart from the screen. A row of six coloured blocks waits above a board of
// 6 columns; dropped, each block falls into its own column. Groups of three or more touching blocks of one colour go,
// blocks hanging over a lower neighbouring column slide into it, and the stack is kept at five rows by a store of
// rows below the board. Row 0 is the bottom row.

struct FallBlock {
    /// 0 to 5, one picture each.
    int colour = 0;
    /// 0 plain; when removed, 1 clears its row, 2 its column, 3 the eight cells around it.
    int property = 0;
    bool marked = false;
};

struct FallCell {
    int row;
    int col;
    bool operator==(const FallCell&) const = default;
};

/// A block moving from one cell to another, for the screen to animate.
struct FallMove {
    FallCell from;
    FallCell to;
};

class FallBoard {
public:
    static constexpr int kRows = 12;
    static constexpr int kCols = 6;
    static constexpr int kHiddenRows = 11;
    static constexpr int kKeptRows = 5;
    /// Rows dealt per level.
    static constexpr int sc_level = 16;
    static constexpr int kTopLevel = 6;

    using Row = std::array<std::optional<FallBlock>, kCols>;

    const std::optional<FallBlock>& at(int row, int col) const { return _cells[row][col]; }
    void set(int row, int col, std::optional<FallBlock> block) { _cells[row][col] = block; }
    static bool CheckXY(int row, int col, int rows = kRows, int cols = kCols) {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    }
    /// Every block has a colour 0 to 5 and a property 0 to 3; the gravity, matching and store steps do nothing
    /// on a board that fails this.
    bool CheckMatrix() const;

    /// Rows in the store below the board; row `hiddenCount() - 1` lies just under row 0.
    int hiddenCount() const { return static_cast<int>(_hidden.size()); }
    const Row& hiddenRow(int index) const { return _hidden[index]; }
    void pushHidden(const Row& row) { _hidden.push_back(row); }

    void clear();

    /// The waiting row: turning it moves colours and properties cyclically.
    static void turnLeft(std::array<FallBlock, kCols>& group);
    static void turnRight(std::array<FallBlock, kCols>& group);

    /// The lowest free cell of a column, or nullopt when it is full to the top.
    std::optional<int> landingRow(int col) const;
    /// Puts each group block on the lowest free cell of its column. A full column keeps its block in the group;
    /// the result marks which columns took one.
    std::array<bool, kCols> attach(const std::array<FallBlock, kCols>& group);

    /// Closes gaps in every column, lowest first, and answers the blocks that moved.
    std::vector<FallMove> settle();

    /// Marks every group of three or more, scores each once, then lets marked blocks with a property mark their
    /// row, column or surroundings. True when a group was marked.
    bool match();
    /// Removes the marked blocks and answers how many went.
    int removeMarked();

    /// Where the block at (row, col) would slide: the lower neighbouring column first, the left on a tie.
    std::optional<FallCell> IsTinkerUpXY(int row, int col) const;
    /// Slides the first block (from the top down, then from the left) that hangs over a lower neighbour, again and
    /// again while it still does. Answers the cells it passed through, starting where it was, or empty.
    std::vector<FallCell> slumpOnce();

    /// The steps after a drop, all at once: gravity and matching until nothing is found, and after any removal the
    /// slides, each followed by gravity and matching, until nothing slides. Answers the blocks removed.
    int resolve();

    /// Rows from the bottom that hold a block, up to the first empty one.
    int CalcMatrixRowCount() const;

    /// What keeping the stack at five rows did.
    struct Keep {
        bool over = false;
        /// Visible rows moved up (rows came from the store) or down (rows went to it).
        int shift = 0;
        int broughtUp = 0;
        int storedAway = 0;
    };
    Keep KeepMatrix();
    /// Fewer than five rows: brings rows up from the store, as many as it holds up to five.
    Keep MakeUp();
    /// More than five rows: the rows over five go into the store, or the game is over when it cannot take them.
    Keep GoDown();

    int score() const { return _score; }
    void setScore(int score) { _score = score; }
    void AddScore(int size);
    static int groupPoints(int size);
    /// The gain a removal shows: 15 for three blocks, 5 for each block and 5 more for more.
    static int removalGain(int removed);
    static int CalcLevel(int rowsDealt);
    static int AddCoin(int score) { return score / 1000; }

    /// Empty while the board holds: every block a colour 0 to 5 and a property 0 to 3, no more than 11 rows in the
    /// store, and a score made of whole gains (a multiple of 5). Else what broke.
    std::string validate() const;
    /// The board row by row from the top (colour digits, '.' for empty, '*' after a marked block), the store's row
    /// count and the score.
    std::string describe() const;

private:
    /// Gathers the group of one colour through (row, col), looking left, right, below and above.
    void Recursion(int row, int col, int colour, std::vector<FallCell>& group,
                   std::array<std::array<bool, kCols>, kRows>& seen) const;
    /// Marks a group for removal.
    void Destroy(const std::vector<FallCell>& group);
    /// The property sweep: a marked block clears its row, its column or the eight cells around it.
    void AddDestroyXY(int row, int col);
    void AddDestroyRow(int row);
    void AddDestroyCol(int col);
    void AddDestroy33(int row, int col);
    void MoveUpMatrix(int rows);
    void MoveDownMatrix(int rows);
    /// The store's top `count` rows become board rows 0 to count - 1.
    void CopyFromHideMatrix(int count);
    /// Board rows 0 to count - 1 go on top of the store.
    void CopyToHideMatrix(int count);

    std::array<Row, kRows> _cells{};
    std::vector<Row> _hidden;
    int _score = 0;
};
