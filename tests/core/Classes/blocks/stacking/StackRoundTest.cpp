/*
 * Plays the stacking game's rules without any display: a StackRound is loaded from bytes or
 * started anew, advanced frame by frame and touched, and the events it returns are compared with
 * what is expected. Most setups come from savedGame, which builds a StackBoard by hand and encodes
 * it. A reloaded round is paused, so resume() has to come before any frame that should move the
 * piece. The seeded run instead condenses several games into one hash, which depends on the exact
 * order of random draws.
 */
#include "stacking/StackRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "PubRandom.h"
#include "RulesCheck.h"
#include "core/Classes/blocks/stacking/SeededStackGame.h"
#include "shared/GameSetMode.h"

namespace {

using Kind = StackEvent::Kind;

// A saved game with a vertical bar about to fall at the top: `fullRows` bottom rows full but for the bar's column,
// and that column filled `column` high. The next piece is a square.
std::vector<uint8_t> savedGame(int fullRows, int column) {
    StackBoard board;
    board.newGame();
    StackPiece bar;
    // The piece grid is four cells wide and stored row by row, so row * 4 is the first cell of
    // each row and the four together make an upright bar. The square below uses indexes 0, 1, 4
    // and 5 in the same way.
    for (int row = 0; row < 4; ++row) bar.grid[row * 4] = 1;
    bar.measure();
    // The bar must be made the falling piece before the square is set as next, because both pass
    // through the same next slot.
    board.setNext(bar);
    board.startNext();
    StackPiece square;
    square.grid = {2, 2, 0, 0, 2, 2};
    square.measure();
    board.setNext(square);
    for (int row = 0; row < fullRows; ++row) {
        for (int col = 0; col < StackBoard::kCols; ++col) {
            // The gap is left in the bar's own column, so the bar completes these rows when it
            // lands without being moved sideways.
            if (col != board.col()) board.set(col, row, 3);
        }
    }
    for (int row = 0; row < column; ++row) board.set(board.col(), row, 4);
    return board.encode();
}

// Frames until the piece lands or the game ends; answers that frame's events.
StackEvents untilLanded(StackRound& round) {
    // The limit turns a piece that never lands into a failed comparison instead of an endless
    // loop: the empty answer matches none of the expected event lists.
    for (int frame = 0; frame < 5000; ++frame) {
        StackEvents events = round.frame();
        for (const StackEvent& event : events) {
            if (event.kind == Kind::Saved || event.kind == Kind::Lost) return events;
        }
    }
    return {};
}

std::vector<Kind> kinds(const StackEvents& events) {
    std::vector<Kind> out;
    for (const StackEvent& event : events) out.push_back(event.kind);
    return out;
}

TEST(StackRound, EachLandingGivesItsEventsAndScore) {
    struct Case {
        const char* what;
        int fullRows;
        int column;
        int best;
        std::vector<Kind> landing;
        std::vector<int> rows;
        int score;
        bool record;
    };
    // Rows are numbered at the moment they are removed. With rows 0 and 1 full, the second has
    // already dropped to 0 when its turn comes, which gives {0, 0}. BestRaised is expected when
    // the score passes the old best: 20 passes 10, while 50 leaves 100 standing.
    const std::vector<Case> cases = {
        {"nothing cleared", 0, 0, 0, {Kind::Saved, Kind::Moved}, {}, 0, false},
        {"one row: 20, and a best beaten",
         1,
         0,
         10,
         {Kind::BestRaised, Kind::Cleared, Kind::Saved, Kind::Moved},
         {0},
         20,
         true},
        {"two rows at once: 50, the best standing",
         2,
         0,
         100,
         {Kind::Cleared, Kind::Saved, Kind::Moved},
         {0, 0},
         50,
         false},
        {"four rows: 140",
         4,
         0,
         0,
         {Kind::BestRaised, Kind::Cleared, Kind::Saved, Kind::Moved},
         {0, 0, 0, 0},
         140,
         true},
        {"a bar that cannot come down into the board ends the game", 0, 19, 0, {Kind::Moved, Kind::Lost}, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StackRound round(GAME_SET_MODE_STACK, c.best);
        ASSERT_TRUE(round.reload(savedGame(c.fullRows, c.column)));
        EXPECT_EQ(round.board().state(), StackBoard::Paused) << "a saved game comes back paused";
        EXPECT_TRUE(round.frame().empty()) << "nothing falls while paused";
        round.resume();
        const StackEvents landing = untilLanded(round);
        EXPECT_EQ(kinds(landing), c.landing);
        std::vector<int> rows;
        for (const StackEvent& event : landing) {
            if (event.kind == Kind::Cleared) rows = event.clear.rows;
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(round.board().score(), c.score);
        EXPECT_EQ(round.best(), std::max(c.best, c.score));
        EXPECT_EQ(round.newRecord(), c.record);
        EXPECT_EQ(round.board().isGameOver(), c.landing.back() == Kind::Lost);
    }
}

TEST(StackRound, TouchesMoveHoldAndDropThePiece) {
    StackRound round(GAME_SET_MODE_STACK, 0);
    ASSERT_TRUE(round.reload(savedGame(0, 0)));
    round.resume();
    const int col = round.board().col();
    EXPECT_EQ(kinds(round.touch(StackRound::kRight, StackRound::kBegan, true)),
              (std::vector<Kind>{Kind::Pressed, Kind::Moved}));
    EXPECT_EQ(round.board().col(), col + 1);
    EXPECT_EQ(round.board().held(), 1);
    EXPECT_TRUE(round.touch(StackRound::kRight, StackRound::kMoved, true).empty()) << "still on the button";
    EXPECT_EQ(round.board().held(), 1);
    round.touch(StackRound::kRight, StackRound::kMoved, false);
    EXPECT_EQ(round.board().held(), 6) << "a finger sliding off lets the hold go";

    round.touch(StackRound::kDrop, StackRound::kBegan, true);
    int shakes = 0;
    bool landed = false;
    for (int frame = 0; frame < 100 && !landed; ++frame) {
        for (const StackEvent& event : round.frame()) {
            // The comparison adds 1 or 0, so this counts the shakes over all frames up to the
            // landing.
            shakes += event.kind == Kind::Shook;
            landed = landed || event.kind == Kind::Saved;
        }
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(shakes, 1) << "a fast drop shakes the board once on the floor";
    // The bar was moved one column right and is four cells high, so its top cell rests in row 3 of
    // an empty board.
    EXPECT_EQ(round.board().at(col + 1, 3), 1);
}

TEST(StackRound, ASeededRunEndsInTheStateTheRulesAlwaysGave) {
    StackRound round(GAME_SET_MODE_STACK, 0);
    round.newGame();
    PUB_SeedRand(seededstack::kSeed);
    // The game is started again after the seeding, so that whatever it draws at random comes from
    // the seeded sequence.
    round.newGame();
    uint64_t run = 0;
    int games = 0;
    for (int frame = 0; frame < seededstack::kFrames; ++frame) {
        if (round.board().isGameOver()) {
            // The finished board has to be hashed before newGame() replaces it.
            run = seededstack::fold(run, seededstack::hash(round.board()));
            ++games;
            round.newGame();
        }
        // One number is drawn in each frame, whether or not it yields a touch. Drawing it under a
        // condition would shift the numbers that follow and change the final hash.
        const seededstack::Touch touch = seededstack::touchFor(PUB_Rand());
        if (touch.tag >= 0) {
            round.touch(static_cast<StackRound::Control>(touch.tag), static_cast<StackRound::Touch>(touch.type), false);
        }
        for (const StackEvent& event : round.frame()) {
            if (event.kind == Kind::Lost) round.over();
        }
    }
    // The game still under way at the last frame is folded in too, so a difference that appears
    // there is not missed.
    run = seededstack::fold(run, seededstack::hash(round.board()));
    EXPECT_GT(games, 3);
    EXPECT_EQ(run, seededstack::kHash);
}

TEST(StackRound, ACorruptedStateIsCaughtAtTheMoveThatMadeIt) {
    StackRound round(GAME_SET_MODE_STACK, 0);
    std::vector<uint8_t> bytes = savedGame(0, 0);
    ASSERT_TRUE(round.reload(bytes));
    round.resume();
    StackBoard broken;
    ASSERT_TRUE(broken.decode(bytes.data(), bytes.size()));
    broken.setState(StackBoard::Falling);
    // The bar fills the first column of its grid, so a settled cell at the piece's own column and
    // row overlaps it.
    broken.set(broken.col(), broken.row(), 5);
    // EXPECT_DEATH runs the check in a child process, so this test goes on afterwards with
    // `broken` unchanged.
    EXPECT_DEATH(rulecheck::afterMove("stacking", broken), "the falling piece stands in settled cells");
    // The overlap is still in place here, and the message about the negative cell has to appear
    // all the same.
    broken.set(0, 0, -1);
    EXPECT_DEATH(rulecheck::afterMove("stacking", broken), "a settled cell is negative");
}

}  // namespace
