/*
 * Checks the board rules on their own: where a piece fits or lands, which lines are full, what
 * they pay and how a weighted draw picks. Cells are given as row and column on a ten by ten grid,
 * and colour 0 is an empty cell. A move runs as fits, place, fullLines, clear; place leaves full
 * lines standing, so the tests can read them before clear empties them.
 */
#include <gtest/gtest.h>

#include "placement/PlacementBoard.h"
#include "placement/PlacementSave.h"

namespace {

PlacementBoard boardOf(const SAVE_DATA_VALUE& save) {
    PlacementBoard board;
    // Cell i lies in row i / 10 and column i % 10, so cell 95 is (9, 5). shownColour folds the
    // stored colour first.
    for (int i = 0; i < 100; ++i) board.set(i / 10, i % 10, shownColour(save.cellColours[i]));
    return board;
}

TEST(PlacementBoard, APieceFitsOnlyInsideOnEmptyCells) {
    PlacementBoard board;
    const PlacementPiece bar = PlacementPiece::ofShape(29);  // five across
    EXPECT_TRUE(board.fits(bar, {9, 5}));
    // From column 5 the bar ends on column 9; from column 6 it would need a column 10.
    EXPECT_FALSE(board.fits(bar, {9, 6}));
    EXPECT_FALSE(board.fits(bar, {-1, 0}));
    // (0, 4) is the far end of the bar laid from (0, 0), so a single filled cell refuses the whole
    // piece.
    board.set(0, 4, 2);
    EXPECT_FALSE(board.fits(bar, {0, 0}));
    EXPECT_TRUE(board.fits(bar, {1, 0}));
}

TEST(PlacementBoard, ACrossingOfARowAndAColumnClearsBoth) {
    PlacementBoard board;
    for (int c = 0; c < 10; ++c) board.set(3, c, 1);
    for (int r = 0; r < 10; ++r) board.set(r, 7, 1);
    board.set(3, 6, 0);
    board.set(3, 7, 0);
    board.set(4, 7, 0);
    const PlacementPiece corner = PlacementPiece::ofShape(9);  // (0,0), (0,1), (1,1)
    ASSERT_TRUE(board.fits(corner, {3, 6}));
    board.place(corner, {3, 6});
    const FullLines lines = board.fullLines();
    EXPECT_EQ(lines.rows, std::vector<int>{3});
    EXPECT_EQ(lines.cols, std::vector<int>{7});
    // Three cells plus 30 for two lines. The crossing (3, 7) counts towards both, because the
    // lines are found before either is cleared.
    EXPECT_EQ(static_cast<int>(corner.cells.size()) + lineBonus(lines.count()), 33);
    board.clear(lines);
    EXPECT_TRUE(board.empty());
}

TEST(PlacementBoard, LineBonusGrowsWithTheLinesAtOnce) {
    // n lines at once pay 5 * n * (n + 1): 3 lines give 60, against 30 for three single lines.
    const int bonus[] = {0, 10, 30, 60, 100, 150, 210};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(lineBonus(n), bonus[n]) << n;
    // One gold for a full hundred points, with the rest dropped.
    EXPECT_EQ(rewardGold(1234), 12);
    EXPECT_EQ(rewardGold(99), 0);
}

TEST(PlacementBoard, LandingKeepsThePieceOnTheBoard) {
    PlacementBoard board;
    // Shape 8's first cell is (0, 1): dropped with it over column 0, the piece starts at column 0.
    EXPECT_EQ(board.landingOrigin(PlacementPiece::ofShape(8), 0, 0), (ShapeCell{0, 0}));
    // The origin is the aimed column less the first cell's own offset, 5 - 1 = 4. Over column 0
    // that would be -1, which is moved back to 0; an overhang on the right is refused with (-1,
    // -1) instead.
    EXPECT_EQ(board.landingOrigin(PlacementPiece::ofShape(8), 4, 5), (ShapeCell{4, 4}));
    // A five-cell bar whose first cell is over column 6 would stick out on the right.
    EXPECT_EQ(board.landingOrigin(PlacementPiece::ofShape(29), 2, 6), (ShapeCell{-1, -1}));
    EXPECT_EQ(board.landingOrigin(PlacementPiece::ofShape(30), 6, 0), (ShapeCell{-1, -1}));
}

TEST(PlacementBoard, TheFitSearchFindsTheLastHole) {
    PlacementBoard board;
    for (int i = 0; i < 100; ++i) board.set(i / 10, i % 10, 3);
    board.set(9, 9, 0);
    EXPECT_TRUE(board.fitsAnywhere(PlacementPiece::ofShape(1)));
    EXPECT_FALSE(board.fitsAnywhere(PlacementPiece::ofShape(2)));
    board.set(9, 8, 0);
    EXPECT_TRUE(board.fitsAnywhere(PlacementPiece::ofShape(2)));
    EXPECT_FALSE(board.fitsAnywhere(PlacementPiece::ofShape(3)));
    // A piece whose first cell is not its lower-left one still finds the hole at the left edge.
    PlacementBoard left;
    for (int i = 0; i < 100; ++i) left.set(i / 10, i % 10, 3);
    left.set(0, 0, 0);
    left.set(1, 0, 0);
    left.set(1, 1, 0);
    EXPECT_TRUE(left.fitsAnywhere(PlacementPiece::ofShape(7)));
    EXPECT_FALSE(left.fitsAnywhere(PlacementPiece::ofShape(8)));
}

TEST(PlacementBoard, AWeightedDrawPicksByRunningSums) {
    std::vector<int> weights(19, 10);
    // Index i owns the draws from 10 * i to 10 * i + 9, so 120 falls to 12 and 189 is the last
    // valid draw.
    const std::pair<int, int> draws[] = {{0, 0}, {9, 0}, {10, 1}, {120, 12}, {189, 18}};
    for (auto [r, index] : draws) EXPECT_EQ(weightedPick(weights, r), index) << r;
    EXPECT_EQ(weightedPick(weights, 190), -1);
    // A weight of 0 owns no draw, so even draw 0 passes over it.
    EXPECT_EQ(weightedPick({0, 5}, 0), 1);
}

TEST(PlacementBoard, TheGuideBoardClearsWhatItsStepsPromise) {
    PlacementBoard board = boardOf(SAVE_DATA_VALUE::guideStart());
    EXPECT_EQ(board.at(0, 0), 3);  // stored 7
    EXPECT_EQ(board.at(9, 5), 2);  // stored 6
    struct Step {
        int shape;
        ShapeCell origin;
        std::vector<int> rows, cols;
    };
    // The order matters. Row 0 is full and cleared in the first step, which frees (0, 5) for the
    // second; that one clears column 5 and so frees (2, 5) for the third.
    const Step steps[] = {{2, {0, 1}, {0}, {}}, {10, {0, 5}, {}, {5}}, {4, {2, 5}, {2}, {6}}};
    for (const Step& step : steps) {
        const PlacementPiece piece = PlacementPiece::ofShape(step.shape);
        ASSERT_TRUE(board.fits(piece, step.origin)) << step.shape;
        board.place(piece, step.origin);
        const FullLines lines = board.fullLines();
        EXPECT_EQ(lines.rows, step.rows) << step.shape;
        EXPECT_EQ(lines.cols, step.cols) << step.shape;
        board.clear(lines);
    }
}

}  // namespace
