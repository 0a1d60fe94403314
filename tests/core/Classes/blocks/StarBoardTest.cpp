/*
 * Checks the star board's rules: which stars form a group, what they score, how stars fall and
 * columns close, and how a board is turned into text, reshuffled or given lucky stars. Small
 * boards written out by hand fix exact results, and random games compare StarBoard with Naive, a
 * model that works the rules out in its own way. A move in those games has a fixed order: find the
 * group, empty its cells, let the stars fall, then close the empty columns. Random numbers come
 * from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "star/StarBoard.h"

namespace {

constexpr int E = StarBoard::kEmpty;

// Columns from the left, each listed from the bottom row up.
StarBoard boardOf(const std::vector<std::vector<int>>& columns, int rows) {
    StarBoard b(static_cast<int>(columns.size()), rows);
    for (size_t c = 0; c < columns.size(); ++c) {
        for (size_t r = 0; r < columns[c].size(); ++r) b.set(static_cast<int>(c), static_cast<int>(r), columns[c][r]);
    }
    return b;
}

// A second, plain model of the rules: flood fill by recursion, gravity by rebuilding each column, closing by
// dropping empty columns.
struct Naive {
    int cols, rows;
    // cols and rows must stay declared before col: members are built in declaration order, and col
    // takes its size from them.
    std::vector<std::vector<int>> col;  // col[c][r]
    explicit Naive(const StarBoard& b) : cols(b.cols()), rows(b.rows()), col(cols, std::vector<int>(rows)) {
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r) col[c][r] = b.at(c, r);
    }
    void fill(int c, int r, int colour, std::set<std::pair<int, int>>& seen) const {
        // The bounds are tested before the colour, so col is not indexed outside the board, and
        // the seen test ends the recursion where cells lead back to each other.
        if (c < 0 || c >= cols || r < 0 || r >= rows || col[c][r] != colour || seen.count({c, r})) return;
        seen.insert({c, r});
        fill(c + 1, r, colour, seen);
        fill(c - 1, r, colour, seen);
        fill(c, r + 1, colour, seen);
        fill(c, r - 1, colour, seen);
    }
    std::set<std::pair<int, int>> group(int c, int r) const {
        std::set<std::pair<int, int>> seen;
        // An empty cell gives an empty set; a star without equal neighbours gives a set of one,
        // which hasMove does not count as a move.
        if (col[c][r] != E) fill(c, r, col[c][r], seen);
        return seen;
    }
    void take(const std::set<std::pair<int, int>>& cells) {
        for (auto [c, r] : cells) col[c][r] = E;
        // Fall and close happen in one rebuild: {E, 1, E, 2} keeps 1 and 2 and is padded to {1, 2,
        // E, E}, while a column with no stars is left out, so those to its right move over.
        std::vector<std::vector<int>> kept;
        for (auto& column : col) {
            std::vector<int> stars;
            for (int v : column)
                if (v != E) stars.push_back(v);
            if (stars.empty()) continue;
            stars.resize(rows, E);
            kept.push_back(stars);
        }
        kept.resize(cols, std::vector<int>(rows, E));
        col = kept;
    }
    bool hasMove() const {
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                if (col[c][r] != E && group(c, r).size() >= 2) return true;
        return false;
    }
};

TEST(StarBoard, GroupsAreFourConnectedAndBreadthFirstFromTheTap) {
    // 1 1 0      a corner touch (2,1)-(1,0)... is no link
    // 0 1 1
    const StarBoard b = boardOf({{0, 1}, {1, 1}, {1, 0}}, 2);
    const auto g = b.group({1, 1});
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0], (StarCell{1, 1}));
    EXPECT_EQ(g[1], (StarCell{1, 0}));  // below comes before left and right
    EXPECT_EQ(g[2], (StarCell{0, 1}));
    EXPECT_EQ(g[3], (StarCell{2, 0}));

    const StarBoard diagonal = boardOf({{2, 3}, {3, 2}}, 2);
    EXPECT_EQ(diagonal.group({0, 0}).size(), 1u);
    EXPECT_FALSE(diagonal.hasMove());
    // The 0 in the corner has a 1 above it and a 1 to its right, so it stands alone although the
    // board has a move.
    EXPECT_TRUE(b.group({0, 0}).size() == 1 && b.hasMove());
    EXPECT_TRUE(StarBoard(2, 2).group({0, 0}).empty());
}

TEST(StarBoard, PointsGrowWithTheSquareOfTheGroup) {
    for (int n : {2, 7, 10}) {
        int sum = 0;
        for (int k = 0; k < n; ++k) sum += StarBoard::starPoints(k);
        EXPECT_EQ(sum, StarBoard::groupPoints(n));
    }
    // Both values fit 5 times the square of the size: 5 * 4 is 20 and 5 * 100 is 500.
    EXPECT_EQ(StarBoard::groupPoints(2), 20);
    EXPECT_EQ(StarBoard::groupPoints(10), 500);
}

TEST(StarBoard, EmptyColumnsCloseLeftwardsInOnePass) {
    // Columns 1 and 2 are empty, column 4 too: 0, 3, 5 end side by side.
    StarBoard b = boardOf({{0, 1}, {E, E}, {E, E}, {3, E}, {E, E}, {4, 4}}, 2);
    b.closeColumns();
    EXPECT_EQ(b.at(0, 0), 0);
    EXPECT_EQ(b.at(1, 0), 3);
    EXPECT_EQ(b.at(2, 0), 4);
    EXPECT_EQ(b.at(2, 1), 4);
    for (int c = 3; c < 6; ++c) EXPECT_EQ(b.at(c, 0), E);
}

TEST(StarBoard, StarsFallIntoTheGapsBelowThem) {
    StarBoard b = boardOf({{E, 1, E, 2}}, 4);
    const auto shifts = b.fall();
    EXPECT_EQ(b.at(0, 0), 1);
    EXPECT_EQ(b.at(0, 1), 2);
    EXPECT_EQ(b.at(0, 2), E);
    ASSERT_EQ(shifts.size(), 2u);
    EXPECT_EQ(shifts[1].from, (StarCell{0, 3}));
    EXPECT_EQ(shifts[1].to, (StarCell{0, 1}));
}

TEST(StarBoard, AgreesWithAPlainModelOverRandomGames) {
    std::mt19937 rng(20261229);
    for (int game = 0; game < 300; ++game) {
        StarBoard b;
        for (int i = 0; i < b.size(); ++i) b.set(b.cellOf(i), static_cast<int>(rng() % 5));
        Naive model(b);
        while (b.hasMove()) {
            ASSERT_EQ(b.hasMove(), model.hasMove());
            std::vector<StarCell> taps;
            for (int i = 0; i < b.size(); ++i)
                if (b.group(b.cellOf(i)).size() >= 2) taps.push_back(b.cellOf(i));
            // taps must not be empty here, or the modulo would divide by zero. The loop runs while
            // hasMove is true, which means that some cell has a group of two or more.
            const StarCell tap = taps[rng() % taps.size()];
            const auto g = b.group(tap);
            const auto expected = model.group(tap.col, tap.row);
            ASSERT_EQ(g.size(), expected.size());
            for (StarCell c : g) {
                ASSERT_TRUE(expected.count({c.col, c.row}));
                b.set(c, E);
            }
            b.fall();
            b.closeColumns();
            model.take(expected);
            for (int c = 0; c < b.cols(); ++c)
                for (int r = 0; r < b.rows(); ++r) ASSERT_EQ(b.at(c, r), model.col[c][r]) << game;
        }
        EXPECT_FALSE(model.hasMove());
    }
}

TEST(StarBoard, TextRoundTripsAndDamageIsTold) {
    StarBoard b(10, 10);
    b.set(0, 0, 4);
    b.set(9, 9, 2);
    StarBoard back;
    EXPECT_EQ(back.parse(b.text()), StarBoard::Parse::Ok);
    EXPECT_EQ(back.cells(), b.cells());

    std::string five;
    // The right number of elements, but 5 lies outside the colours 0 to 4.
    for (int i = 0; i < 100; ++i) five += i ? ",5" : "5";
    std::string shortText = "1,2,3";
    std::string garbled = b.text();
    garbled.replace(0, 1, "x");  // an unreadable element is only an empty cell
    struct Case {
        std::string text;
        StarBoard::Parse expected;
    } cases[] = {{"", StarBoard::Parse::Empty},
                 {five, StarBoard::Parse::Damaged},
                 {shortText, StarBoard::Parse::Damaged},
                 {b.text() + ",1", StarBoard::Parse::Damaged},
                 {garbled, StarBoard::Parse::Ok}};
    for (const Case& c : cases) {
        EXPECT_EQ(back.parse(c.text), c.expected) << c.text.substr(0, 20);
        if (c.expected != StarBoard::Parse::Ok) {
            // At the first case back still holds the two stars parsed above, so a text that is not
            // Ok has to clear the board and not leave the old one.
            EXPECT_EQ(back.count(), 0);
        }
    }
}

TEST(StarBoard, ReformKeepsTheColoursAndLeavesAMove) {
    std::mt19937 rng(7);
    // Both ends are included: lo 0 and hi 4 give rng() % 5, so 0 to 4.
    const StarBoard::Draw draw = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    for (int trial = 0; trial < 200; ++trial) {
        StarBoard b;
        // A settled board: columns of falling heights packed to the left.
        const int used = 1 + static_cast<int>(rng() % 10);
        for (int c = 0; c < used; ++c) {
            const int h = 1 + static_cast<int>(rng() % 10);
            for (int r = 0; r < h; ++r) b.set(c, r, static_cast<int>(rng() % 5));
        }
        // The multiset holds the empty cells too, so comparing it finds a lost, added or
        // recoloured star while ignoring where each one went.
        std::multiset<int> before(b.cells().begin(), b.cells().end());
        StarBoard after = b;
        for (auto [i, colour] : b.reform(draw)) after.set(after.cellOf(i), colour);
        EXPECT_EQ(std::multiset<int>(after.cells().begin(), after.cells().end()), before);
        bool pair = false;
        for (int c = 0; c < 5; ++c) pair = pair || b.countOf(c) >= 2;
        // Two stars of one colour are enough for reform to make a move, and without such a pair
        // there can be none.
        EXPECT_EQ(after.hasMove(), pair || b.hasMove()) << trial;
    }
    // Every colour once: nothing to do.
    EXPECT_TRUE(boardOf({{0, 1, 2, 3, 4}}, 5).reform(draw).empty());
}

TEST(StarBoard, LuckyTakesAtMostFiveAndStopsWhenOthersRunOut) {
    const StarBoard::Draw first = [](int lo, int) { return lo; };
    StarBoard full;
    // Apart from the three stars set below, the board is all colour 2, so no more than three can
    // change and the answer stops short of five.
    for (int i = 0; i < full.size(); ++i) full.set(full.cellOf(i), 2);
    full.set(0, 0, 0);
    full.set(4, 4, 1);
    full.set(9, 9, 3);
    const auto few = full.lucky(first);
    EXPECT_EQ(few.size(), 3u);
    for (auto [i, colour] : few) EXPECT_EQ(colour, 2);

    StarBoard mixed;
    // i % 5 deals the colours out in turn, so their counts are equal and the tie has to be broken.
    for (int i = 0; i < mixed.size(); ++i) mixed.set(mixed.cellOf(i), i % 5);
    const auto five = mixed.lucky(first);
    ASSERT_EQ(five.size(), 5u);
    std::set<int> cells;
    for (auto [i, colour] : five) {
        EXPECT_EQ(colour, 0);  // equal counts: the lowest index
        EXPECT_NE(mixed.cells()[i], 0);
        cells.insert(i);
    }
    EXPECT_EQ(cells.size(), 5u);
}

}  // namespace
