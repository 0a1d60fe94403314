/*
 * Checks the board of falling blocks alone, with no round or screen around it. Small boards are
 * set up block by block and one rule is called on them, while the store and random tests also run
 * whole turns. The calls build on each other: match() marks and scores groups, removeMarked() then
 * takes the marked blocks away and returns their count, and KeepMatrix() trades rows with the
 * hidden store once attach() and resolve() have settled a row.
 */
#include "falling/FallBoard.h"

#include <gtest/gtest.h>

#include <random>

namespace {

void put(FallBoard& board, int row, int col, int colour) {
    board.set(row, col, FallBlock{colour, 0, false});
}

// Scans the whole column and keeps the topmost block rather than stopping at the first empty cell.
// A hole therefore stays below the returned height, where the random games can find it.
int height(const FallBoard& board, int col) {
    int h = 0;
    for (int row = 0; row < FallBoard::kRows; ++row) {
        if (board.at(row, col)) h = row + 1;
    }
    return h;
}

TEST(FallBoard, GroupsScoreOnceAndTheGainCountsAllRemovedBlocks) {
    FallBoard lShape;
    put(lShape, 0, 0, 0);
    put(lShape, 1, 0, 0);
    put(lShape, 0, 1, 0);
    put(lShape, 0, 2, 1);
    EXPECT_TRUE(lShape.match());
    EXPECT_EQ(lShape.score(), 15);
    EXPECT_EQ(FallBoard::removalGain(lShape.removeMarked()), 15);
    EXPECT_TRUE(lShape.at(0, 2));

    FallBoard line;
    for (int col = 0; col < 4; ++col) put(line, 0, col, 2);
    line.match();
    EXPECT_EQ(line.score(), 25);

    FallBoard two;
    for (int col = 0; col < 3; ++col) put(two, 0, col, 3);
    for (int col = 3; col < 6; ++col) put(two, 0, col, 4);
    // Each group is scored alone, 15 + 15 = 30, while removalGain() gets all six removed blocks at
    // once and gives 35. The two figures agree only when a single group goes.
    two.match();
    EXPECT_EQ(two.score(), 30);
    EXPECT_EQ(FallBoard::removalGain(two.removeMarked()), 35);

    FallBoard pair;
    put(pair, 0, 0, 1);
    put(pair, 0, 1, 1);
    EXPECT_FALSE(pair.match());
    EXPECT_EQ(pair.removeMarked(), 0);
}

TEST(FallBoard, MarkedPropertiesSpreadTheirMark) {
    FallBoard board;
    for (int col = 0; col < 3; ++col) put(board, 0, col, 0);
    board.set(0, 2, FallBlock{0, 2, false});  // clears its column
    put(board, 1, 2, 4);
    put(board, 2, 2, 5);
    put(board, 1, 4, 1);
    board.match();
    // Three blocks match in the bottom row, and the marked one with property 2 adds the two above
    // it in column 2, which makes five. The block in column 4 is neither matched nor in that
    // column.
    EXPECT_EQ(board.removeMarked(), 5);
    EXPECT_TRUE(board.at(1, 4));
}

TEST(FallBoard, BlocksSlideToTheLowerNeighbourAndLeftOnATie) {
    FallBoard board;
    put(board, 0, 1, 0);
    put(board, 1, 1, 1);
    put(board, 2, 1, 2);
    put(board, 0, 2, 3);
    // Column 1 is three high, with heights 0 and 1 beside it, so its top block goes to the empty
    // column 0 and lands in row 0.
    EXPECT_EQ(board.IsTinkerUpXY(2, 1), (FallCell{0, 0}));

    FallBoard tie;
    put(tie, 0, 1, 0);
    put(tie, 1, 1, 1);
    EXPECT_EQ(tie.IsTinkerUpXY(1, 1), (FallCell{0, 0}));

    // A block keeps sliding while a lower neighbour exists: from column 0 over 1 down to 2.
    FallBoard stairs;
    put(stairs, 0, 0, 0);
    put(stairs, 1, 0, 1);
    put(stairs, 2, 0, 2);
    put(stairs, 0, 1, 3);
    // The heights are 3, 1 and 0. The top block would rest in row 1 of column 1, but column 2 is
    // lower still, so one call carries it on to row 0 there.
    std::vector<FallCell> path = stairs.slumpOnce();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), (FallCell{2, 0}));
    EXPECT_EQ(path.back(), (FallCell{0, 2}));
}

TEST(FallBoard, TurningTheRowIsCyclic) {
    std::array<FallBlock, 6> group{};
    for (int k = 0; k < 6; ++k) group[k].colour = k;
    std::array<FallBlock, 6> turned = group;
    FallBoard::turnLeft(turned);
    EXPECT_EQ(turned[0].colour, 1);
    EXPECT_EQ(turned[5].colour, 0);
    for (int k = 0; k < 5; ++k) FallBoard::turnLeft(turned);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(turned[k].colour, group[k].colour);
    FallBoard::turnRight(turned);
    EXPECT_EQ(turned[0].colour, 5);
    EXPECT_EQ(turned[1].colour, 0);
}

TEST(FallBoard, TheStoreKeepsFiveRowsAndAFullStoreEndsTheGame) {
    FallBoard board;
    std::array<FallBlock, 6> group{};
    for (int k = 0; k < 6; ++k) group[k].colour = k;
    board.attach(group);
    board.resolve();
    EXPECT_EQ(board.CalcMatrixRowCount(), 1);
    FallBoard::Keep keep = board.KeepMatrix();
    EXPECT_FALSE(keep.over);
    EXPECT_EQ(keep.broughtUp, 0);

    FallBoard::Row row{};
    for (int col = 0; col < 6; ++col) row[col] = FallBlock{col, 0, false};
    for (int k = 0; k < 3; ++k) board.pushHidden(row);
    // One row is shown and three are hidden. All three fit under the limit of five, so the store
    // empties and four rows are shown.
    keep = board.KeepMatrix();
    EXPECT_EQ(keep.broughtUp, 3);
    EXPECT_EQ(board.CalcMatrixRowCount(), 4);
    EXPECT_EQ(board.hiddenCount(), 0);

    FallBoard full;
    for (int k = 0; k < FallBoard::kHiddenRows; ++k) full.pushHidden(row);
    for (int r = 0; r < 6; ++r) {
        for (int col = 0; col < 6; ++col) put(full, r, col, (col + r) % 6);
    }
    EXPECT_TRUE(full.KeepMatrix().over);

    FallBoard six;
    for (int r = 0; r < 6; ++r) {
        for (int col = 0; col < 6; ++col) put(six, r, col, (col + r) % 6);
    }
    // Six rows are one too many. The bottom row, which starts with colour 0, goes into the store,
    // and the row above it, starting with colour 1, becomes the new row 0.
    keep = six.KeepMatrix();
    EXPECT_EQ(keep.storedAway, 1);
    EXPECT_EQ(six.CalcMatrixRowCount(), 5);
    EXPECT_EQ(six.hiddenCount(), 1);
    EXPECT_EQ(six.hiddenRow(0)[0]->colour, 0);
    EXPECT_EQ(six.at(0, 0)->colour, 1);
}

TEST(FallBoard, LevelsAndCoins) {
    EXPECT_EQ(FallBoard::CalcLevel(1), 1);
    EXPECT_EQ(FallBoard::CalcLevel(16), 2);
    EXPECT_EQ(FallBoard::CalcLevel(500), 6);
    EXPECT_EQ(FallBoard::AddCoin(2500), 2);
}

TEST(FallBoard, LongRandomGamesKeepTheStackSound) {
    std::mt19937 random(7);
    for (int game = 0; game < 40; ++game) {
        FallBoard board;
        for (int turn = 0; turn < 400; ++turn) {
            std::array<FallBlock, 6> group{};
            for (FallBlock& block : group) block.colour = static_cast<int>(random() % 6);
            const int before = board.score();
            board.attach(group);
            board.resolve();
            ASSERT_GE(board.score(), before);
            // The shape is checked after resolve() and before KeepMatrix(): no column has a hole,
            // and neighbouring columns differ in height by one block at most.
            for (int col = 0; col < 6; ++col) {
                const int h = height(board, col);
                for (int row = 0; row < h; ++row) {
                    ASSERT_TRUE(board.at(row, col)) << "gap in column " << col;
                }
                if (col > 0) {
                    ASSERT_LE(std::abs(h - height(board, col - 1)), 1);
                }
            }
            if (board.KeepMatrix().over) break;
            ASSERT_LE(board.CalcMatrixRowCount(), FallBoard::kKeptRows);
            ASSERT_LE(board.hiddenCount(), FallBoard::kHiddenRows);
        }
    }
}

}  // namespace
