#pragma once

#include <functional>
#include <string>
#include <vector>

/// A cell of the star board: column from the left, row from the bottom.
struct StarCell {
    int col = 0;
    int row = 0;
    bool operator==(const StarCell&) const = default;
};

/// A star that went from one cell to another while the board settled.
struct StarShift {
    StarCell from;
    StarCell to;
};

/// The rules of the star board, apart from any drawing: cells of colour indices (-1 empty) kept column by column,
/// the group a tap takes, the fall, the closing of empty columns, the no-move test and the board's text form.
class StarBoard {
public:
    static constexpr int kEmpty = -1;
    static constexpr int kColours = 5;

    explicit StarBoard(int cols = 10, int rows = 10);

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    int size() const { return _cols * _rows; }
    bool inside(int col, int row) const { return col >= 0 && col < _cols && row >= 0 && row < _rows; }
    int index(int col, int row) const { return col * _rows + row; }
    StarCell cellOf(int index) const { return {index / _rows, index % _rows}; }
    int at(int col, int row) const { return inside(col, row) ? _cells[index(col, row)] : kEmpty; }
    int at(StarCell c) const { return at(c.col, c.row); }
    void set(int col, int row, int colour) { _cells[index(col, row)] = colour; }
    void set(StarCell c, int colour) { set(c.col, c.row, colour); }
    const std::vector<int>& cells() const { return _cells; }
    void clear();

    int count() const;
    int countOf(int colour) const;
    bool full() const { return count() == size(); }

    /// The same-coloured neighbours of a star, looked at above, below, left, right.
    std::vector<StarCell> neighbours(StarCell c) const;
    /// The 4-connected group of the star at `c`, breadth first from it; empty for an empty cell.
    std::vector<StarCell> group(StarCell c) const;
    /// Whether any two same-coloured stars touch.
    bool hasMove() const;

    /// Points for the k-th star (from 0) of a group, and for a whole group of n: 5 n^2.
    static int starPoints(int k) { return 10 * k + 5; }
    static int groupPoints(int n) { return 5 * n * n; }

    /// Stars drop into the empty cells below them; each shift is reported.
    std::vector<StarShift> fall();
    /// Empty columns close to the left; the columns on their right move over whole.
    std::vector<StarShift> closeColumns();
    /// The first column from `from` on, short of the last, whose bottom cell is empty; -1 when there is none.
    int firstEmptyColumn(int from) const;

    /// The cells in order joined by ",", each a colour index or -1.
    std::string text() const;
    enum class Parse { Ok, Empty, Damaged };
    /// Reads a board text. An empty text leaves the board empty; a text of the wrong length or with a colour outside
    /// 0 .. colours - 1 is damaged and leaves the board empty too.
    Parse parse(const std::string& text, int colours = kColours);

    /// The colour with the most stars, the lowest index among equals; -1 on an empty board.
    int mostCommonColour(int colours = kColours) const;

    /// Colour changes that bring a move back: the colours are shuffled among the stars so that the first two stars in
    /// cell order end alike. Each returned pair is (cell index, new colour). Nothing changes when no colour has two
    /// stars. `draw(lo, hi)` gives a random int in [lo, hi].
    using Draw = std::function<int(int, int)>;
    std::vector<std::pair<int, int>> reform(const Draw& draw, int colours = kColours) const;
    /// Up to five stars of other colours that take the most common colour; fewer when the board has fewer.
    std::vector<std::pair<int, int>> lucky(const Draw& draw, int colours = kColours) const;

private:
    int _cols;
    int _rows;
    std::vector<int> _cells;
};
