/*
 * Checks the rules of the stacking board without a screen. The tests put a chosen shape at the top
 * with falling, lay settled cells with set or fillRow, and then move the piece by direct calls or
 * let tick apply gravity. Row 0 is the floor and row 19 the top, and a piece's position is its
 * left column and lowest row, so a tall piece can reach above the board. Saving is tested by
 * changing single bytes of a good record, and random play checks that no overlap or full row is
 * left behind.
 */
#include "stacking/StackBoard.h"

#include <gtest/gtest.h>

#include <vector>

#include "PubRandom.h"
#include "shared/GameSetMode.h"

namespace {

// The order matters: newGame empties the board, setNext chooses the shape and startNext brings it
// into play. No new next piece is made, so a test that needs one calls makeNext itself.
StackBoard falling(int shapeId) {
    StackBoard board;
    board.newGame();
    board.setNext(StackPiece::fromShape(shapeId));
    board.startNext();
    return board;
}

// The default gap of -1 matches no column, which leaves the row full.
void fillRow(StackBoard& board, int row, int gapCol = -1) {
    for (int col = 0; col < StackBoard::kCols; ++col) {
        if (col != gapCol) board.set(col, row, 1);
    }
}

// Runs gravity until the piece lands or the game ends.
StackBoard::Tick drop(StackBoard& board) {
    for (int frame = 0; frame < 5000; ++frame) {
        StackBoard::Tick tick = board.tick(GAME_SET_MODE_STACK);
        if (tick.landed || tick.over) return tick;
    }
    // ADD_FAILURE records the failure without ending the test, so the caller goes on with an empty
    // Tick.
    ADD_FAILURE() << "the piece never landed";
    return {};
}

TEST(StackBoard, PiecesStartCentredInTheTopRow) {
    struct Case {
        int shape;
        int col;
        int width;
    };
    // On ten columns a width of 4 starts at (10 - 4) / 2 = 3 and a width of 2 at 4. A width of 3
    // would start at 3.5 and goes to the right, to 4.
    for (Case c : {Case{11, 3, 4}, Case{10, 4, 2}, Case{27, 4, 3}}) {
        StackBoard board = falling(c.shape);
        EXPECT_EQ(board.col(), c.col) << "shape " << c.shape;
        EXPECT_EQ(board.row(), 19);
        EXPECT_EQ(board.piece().width, c.width);
    }
    // The valid draws are 0 to 131. The checks take the first and the last of them, and 20, which
    // already belongs to the second shape.
    EXPECT_EQ(StackBoard::totalWeight(GAME_SET_MODE_STACK), 132);
    EXPECT_EQ(StackBoard::shapeFor(GAME_SET_MODE_STACK, 0), 10);
    EXPECT_EQ(StackBoard::shapeFor(GAME_SET_MODE_STACK, 20), 11);
    EXPECT_EQ(StackBoard::shapeFor(GAME_SET_MODE_STACK, 131), 27);
}

TEST(StackBoard, RotationTurnsClockwiseAndKeepsToTheWalls) {
    StackBoard bar = falling(11);
    ASSERT_TRUE(bar.moveLeft(3));
    EXPECT_FALSE(bar.moveLeft(1));
    // The lying bar over columns 0 to 3 stands up in its third column, 0 + 2 = 2.
    ASSERT_TRUE(bar.rotate());
    EXPECT_EQ(bar.col(), 2);
    EXPECT_EQ(bar.piece().width, 1);
    EXPECT_EQ(bar.piece().height, 4);

    ASSERT_TRUE(bar.moveRight(7));
    EXPECT_FALSE(bar.moveRight(1));
    // The bar stands in column 9, the last one. Lying down it needs four columns, so it is pushed
    // back to column 6 and covers 6 to 9.
    ASSERT_TRUE(bar.rotate());
    EXPECT_EQ(bar.col(), 6);
    EXPECT_EQ(bar.piece().width, 4);

    // Settled cells where the turned piece would go refuse the turn.
    StackBoard blocked = falling(11);
    // The row is filled on both sides of the bar but not under its own columns 3 to 6. It stands
    // up in column 5, where nothing is in the way.
    for (int col = 0; col < 10; ++col) {
        if (col < 3 || col > 6) blocked.set(col, 18, 2);
    }
    blocked.moveDown(1);
    EXPECT_TRUE(blocked.rotate());
    StackBoard refused = falling(11);
    refused.moveDown(3);
    // The bar lies at row 16 and would stand in column 5 over rows 16 to 19, so the cell at row 17
    // is hit by the turned piece alone. After the refusal the piece must still be the lying one.
    refused.set(5, 17, 2);
    EXPECT_FALSE(refused.rotate());
    EXPECT_EQ(refused.piece().width, 4);
}

TEST(StackBoard, LandingHighOnSettledCellsEndsTheGameButTheFloorNever) {
    StackBoard top = falling(10);
    // The column reaches row 17, so the square comes to rest on rows 18 and 19.
    for (int row = 0; row < 18; ++row) top.set(4, row, 3);
    top.moveDown(1);  // the square's top row is now 19 and it rests on column 4
    StackBoard::Tick tick = drop(top);
    EXPECT_TRUE(tick.over);
    EXPECT_TRUE(top.isGameOver());

    StackBoard floor = falling(10);
    tick = drop(floor);
    EXPECT_TRUE(tick.landed);
    EXPECT_FALSE(tick.over);
    EXPECT_EQ(floor.at(4, 0), 4);
    EXPECT_EQ(floor.at(5, 1), 4);
}

TEST(StackBoard, ClearingScoresByRowsAndRaisesTheLevel) {
    StackBoard four;
    four.newGame();
    for (int row = 0; row < 4; ++row) fillRow(four, row);
    // A loose cell above the four full rows; it has to come down four rows, from row 4 to row 0.
    four.set(0, 4, 5);
    StackBoard::Clear clear = four.popRowAddPoint(0, 4);
    EXPECT_EQ(clear.gain, 140);
    // Each full row is found where the test stands: the rows above come down into it.
    EXPECT_EQ(clear.rows, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(four.at(0, 0), 5);

    StackBoard two;
    two.newGame();
    fillRow(two, 0);
    // The gap keeps row 1 from being cleared. It drops to row 0 with the gap still in column 3, as
    // the last two checks show.
    fillRow(two, 1, 3);
    fillRow(two, 2);
    clear = two.popRowAddPoint(0, 3);
    EXPECT_EQ(clear.gain, 50);
    EXPECT_EQ(clear.rows, (std::vector<int>{0, 1})) << "row 2 has come down to row 1 when it goes";
    EXPECT_EQ(two.at(3, 0), 0);
    EXPECT_EQ(two.at(2, 0), 1);

    StackBoard levels;
    levels.newGame();
    // Nineteen cleared rows leave the level at 1, and the twentieth, cleared below, raises it.
    for (int k = 0; k < 19; ++k) {
        fillRow(levels, 0);
        levels.popRowAddPoint(0, 0);
    }
    EXPECT_EQ(levels.level(), 1);
    fillRow(levels, 0);
    levels.popRowAddPoint(0, 0);
    EXPECT_EQ(levels.level(), 2);
    EXPECT_EQ(levels.period(), 39);
    levels.setGameLevel(40);
    EXPECT_EQ(levels.period(), 7);
}

TEST(StackBoard, AFastDropShakesOnceOnTheFloorAndOnceForEveryCellComingToRest) {
    struct Case {
        const char* what;
        int shape;
        int underCols;  // settled cells in row 0 from column 0; -1 for none
        bool fast;
        int shakes;
    };
    // Shape 10 is the square (columns 4 and 5), shape 11 the lying bar (columns 3 to 6).
    const Case cases[] = {
        {"square onto the floor", 10, -1, true, 1},
        {"square onto a full-width step", 10, 10, true, 2},
        {"bar onto a step under two of its cells", 11, 5, true, 2},
        {"square by gravity", 10, 10, false, 0},
    };
    for (const Case& c : cases) {
        StackBoard board = falling(c.shape);
        for (int col = 0; col < c.underCols; ++col) board.set(col, 0, 1);
        // A step across all ten columns would be a full row, so column 9 is opened; the square
        // over columns 4 and 5 still rests on two cells.
        if (c.underCols >= StackBoard::kCols) board.set(9, 0, 0);  // no full row
        if (c.fast) board.fastDrop();
        int shakes = 0;
        // The loop below ends on reaching this row, so the shakes are those that moveDown reports
        // for the step in which the piece comes to rest. The bar over columns 3 to 6 meets a step
        // in columns 0 to 4 with two cells, hence 2.
        const int restRow = c.underCols > 0 ? 1 : 0;
        while (board.row() > restRow) shakes += board.moveDown(1);
        EXPECT_EQ(shakes, c.shakes) << c.what;
    }
}

TEST(StackBoard, HeldButtonsRepeatAndTheLandingRowIsFound) {
    StackBoard board = falling(10);
    board.hold(2);
    int moves = 0;
    for (int frame = 0; frame < 15; ++frame) moves += board.tick(GAME_SET_MODE_STACK).repeatedLeft;
    EXPECT_EQ(moves, 3);  // after 8 frames, then every third
    // One cell under the left half of the square is enough to hold it: its lowest row stops at 6,
    // just above, although the other column is open down to the floor.
    board.set(board.col(), 5, 1);
    EXPECT_EQ(board.landingRow(), 6);
}

TEST(StackBoard, SavedGamesRestorePausedAndImpossibleOnesAreRefused) {
    StackBoard board = falling(27);
    board.makeNext(GAME_SET_MODE_STACK);
    board.set(0, 0, 3);
    board.set(1, 0, 7);
    // Four rows down from 19 is the row 15 expected after decoding.
    board.moveDown(4);
    std::vector<uint8_t> bytes = board.encode();
    ASSERT_EQ(bytes.size(), StackBoard::kSaveBytes);

    StackBoard restored;
    ASSERT_TRUE(restored.decode(bytes.data(), bytes.size()));
    EXPECT_EQ(restored.state(), StackBoard::Paused);
    EXPECT_EQ(restored.row(), 15);
    EXPECT_EQ(restored.piece().width, 3);
    EXPECT_EQ(restored.at(1, 0), 3);  // 7 folds into 1..5
    EXPECT_FALSE(restored.next().empty());

    struct Bad {
        const char* why;
        size_t offset;
        int8_t value;
    };
    // Each case spoils one byte. Cells are stored one byte each as row * 10 + column, so offset 10
    // is column 0 of row 1, and 15 * 10 + 5 lies inside the piece, which is three wide from column
    // 4 at row 15. From column 9 that piece would run off the right side.
    for (Bad bad : {Bad{"negative cell", 10, -1}, Bad{"column off the board", 200, 9}, Bad{"no level", 248, 0},
                    Bad{"piece inside settled cells", 15 * 10 + 5, 2}}) {
        std::vector<uint8_t> broken = bytes;
        broken[bad.offset] = static_cast<uint8_t>(bad.value);
        StackBoard refused;
        EXPECT_FALSE(refused.decode(broken.data(), broken.size())) << bad.why;
    }
    std::vector<uint8_t> noPiece = bytes;
    std::fill(noPiece.begin() + 208, noPiece.begin() + 224, 0);
    EXPECT_FALSE(restored.decode(noPiece.data(), noPiece.size()));
    EXPECT_FALSE(restored.decode(bytes.data(), 1));
}

TEST(StackBoard, LongRandomGamesNeverLeaveFullRowsOrOverlaps) {
    // Seeded once for all twenty games, so each game goes on with the sequence where the last one
    // stopped and plays differently, yet the whole test repeats exactly.
    PUB_SeedRand(11);
    for (int game = 0; game < 20; ++game) {
        StackBoard board;
        board.newGame();
        board.makeNext(GAME_SET_MODE_STACK);
        board.startNext();
        // startNext has used up the first piece made, so another must be waiting before play
        // begins.
        board.makeNext(GAME_SET_MODE_STACK);
        for (int frame = 0; frame < 40000 && !board.isGameOver(); ++frame) {
            switch (PUB_Rand() % 8) {
                case 0:
                    board.moveLeft(1);
                    break;
                case 1:
                    board.moveRight(1);
                    break;
                case 2:
                    board.rotate();
                    break;
                case 3:
                    // Half of the draws do nothing and a fast drop comes on about one frame in
                    // 160, so pieces mostly fall by gravity and have time to be moved and turned.
                    if (PUB_Rand() % 20 == 0) board.fastDrop();
                    break;
                default:
                    break;
            }
            const StackBoard::Tick tick = board.tick(GAME_SET_MODE_STACK);
            ASSERT_FALSE(board.collides(board.piece(), board.col(), board.row()));
            ASSERT_GE(board.col(), 0);
            ASSERT_LE(board.col() + board.piece().width, StackBoard::kCols);
            // Rows can fill up only when a piece lands, so the full scan is left out on other
            // frames.
            if (!tick.landed) continue;
            for (int row = 0; row < StackBoard::kRows; ++row) {
                int filled = 0;
                for (int col = 0; col < StackBoard::kCols; ++col) filled += board.at(col, row) != 0;
                ASSERT_LT(filled, StackBoard::kCols);
            }
        }
    }
}

}  // namespace
