/*
 * Plays pill games on a PillRound with no screen attached. The tests build a saved record by hand,
 * resume it and drive the round with press, release and frame, then compare the events, score,
 * pill count and position that result. The two flags passed to frame take the place of the
 * screen's word that shrinking cells and gliding pieces have finished. A long seeded run folds its
 * states into one hash, so a change in the rules, the order of draws or the piece ids shows up
 * there.
 */
#include "pills/PillRound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "PubRandom.h"
#include "RulesCheck.h"
#include "core/Classes/blocks/pills/SeededPillGame.h"

namespace {

using Kind = PillEvent::Kind;
using Arch = PillBoard::PillGameArch;

// A game in play as a saved record gives it: `pieces` on the board, `current` falling, a plain next pill.
Arch game(std::vector<PillPiece> pieces, PillPiece current, int pills) {
    Arch saved;
    saved.flag = 1;
    saved.pillsLeft = pills;
    saved.current = current;
    saved.next = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 1, 1);
    saved.board = std::move(pieces);
    return saved;
}

// Three red viruses in the bottom row with a pill resting on two of them, a green one aside so that the level goes
// on; the pill coming down column 2 is blue on the left and red on the right.
Arch lineAboutToGo(int pills) {
    // The falling pill covers columns 2 and 3, so its red half comes to rest in column 3 and makes
    // four reds in columns 3 to 6. The pill lying at row 1 over columns 5 and 6 then has nothing
    // under it and falls.
    return game({PillPiece::makeVirus(0, 4, 0), PillPiece::makeVirus(0, 5, 0), PillPiece::makeVirus(0, 6, 0),
                 PillPiece::pill(1, 5, 1, 2), PillPiece::makeVirus(0, 9, 1)},
                PillPiece::pill(PillBoard::kSpawnRow, 2, 2, 0), pills);
}

// Holds the down button and runs frames, the screen always ready, until the next pill comes in or the game ends.
std::vector<Kind> dropHeld(PillRound& round) {
    std::vector<Kind> seen;
    round.press(PillRound::kDown);
    for (int frame = 0; frame < 2000; ++frame) {
        for (const PillEvent& event : round.frame(1.0f / 60, true, true)) {
            // How many Moved events come depends on the height of the fall, so they are left out
            // and the lists compared hold just the steps of landing and clearing.
            if (event.kind != Kind::Moved && event.kind != Kind::Aimed) seen.push_back(event.kind);
        }
        // The check runs after the whole event list of a frame, so a Won that follows Dealt in the
        // same frame is still collected, while one in a later frame would be missed.
        if (round.over() || (!seen.empty() && seen.back() == Kind::Dealt)) break;
        if (!seen.empty() && seen.back() == Kind::Won) break;
    }
    return seen;
}

TEST(PillRound, EachPillGivesItsEventsScoreAndPills) {
    struct Case {
        const char* what;
        Arch saved;
        std::vector<Kind> events;
        int score;
        int pills;
    };
    const PillPiece spawn = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 0, 1);
    PillPiece standing = PillPiece::pill(19, 4, 2, 2);
    standing.turn();  // in column 5 with its upper half above the board
    std::vector<PillPiece> column;
    // The viruses alternate between colours 0 and 1 and the standing pill is colour 2, so no four
    // alike can form and clear the column.
    for (int row = 0; row < 19; ++row) column.push_back(PillPiece::makeVirus(row, 5, row % 2));
    // A landed pill costs one and each virus removed gives one back: 10 - 1 + 3 = 12 in the second
    // case, 3 - 1 + 3 = 5 in the third. The pill that loses the game is not charged, so 5 stays 5.
    const std::vector<Case> cases = {
        {"a pill that lands on nothing costs one",
         game({PillPiece::makeVirus(0, 9, 1)}, spawn, 5),
         {Kind::Landed, Kind::Dealt},
         0,
         4},
        {"a row of four goes, a pill back for each virus; what stood on it falls",
         lineAboutToGo(10),
         {Kind::Landed, Kind::Marked, Kind::Removed, Kind::Scored, Kind::Fell, Kind::Dealt},
         100,
         12},
        {"the last virus gone passes the level once the next pill is in",
         game({PillPiece::makeVirus(0, 4, 0), PillPiece::makeVirus(0, 5, 0), PillPiece::makeVirus(0, 6, 0)},
              PillPiece::pill(PillBoard::kSpawnRow, 2, 2, 0), 3),
         {Kind::Landed, Kind::Marked, Kind::Removed, Kind::Scored, Kind::Fell, Kind::Dealt, Kind::Won},
         100,
         5},
        {"a pill that lands with a cell above the board ends the game", game(column, standing, 5), {Kind::Lost}, 0, 5},
        {"with no pill left the game ends before the pill moves",
         game({PillPiece::makeVirus(0, 9, 1)}, spawn, 0),
         {Kind::UsedUp},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PillRound round;
        round.resume(c.saved, 1);
        EXPECT_EQ(dropHeld(round), c.events);
        EXPECT_EQ(round.score(), c.score);
        EXPECT_EQ(round.highest(), c.score);
        EXPECT_EQ(round.pills(), c.pills);
    }
}

TEST(PillRound, ControlsMoveTheFallingPillOnlyAsTheBoardAllows) {
    struct Case {
        const char* what;
        int col;
        PillRound::Control control;
        bool pressed;
        int colAfter;
        int orientation;
    };
    const std::vector<Case> cases = {
        {"right", 4, PillRound::kRight, true, 5, 0},
        {"left", 4, PillRound::kLeft, true, 3, 0},
        {"a release without its press shows the pill but moves it not", 4, PillRound::kRight, false, 4, 0},
        {"not through the left wall", 0, PillRound::kLeft, true, 0, 0},
        {"a turn", 4, PillRound::kRotate, true, 4, 1},
        {"down moves only while held", 4, PillRound::kDown, true, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PillRound round;
        round.resume(game({PillPiece::makeVirus(0, 9, 1)}, PillPiece::pill(10, c.col, 0, 1), 5), 1);
        // No frame runs between press and release, so any change comes from these two calls alone.
        // This is why the down case expects the pill still at row 10.
        if (c.pressed) round.press(c.control);
        round.release(c.control);
        ASSERT_TRUE(round.current());
        EXPECT_EQ(round.current()->col, c.colAfter);
        EXPECT_EQ(round.current()->orientation, c.orientation);
        EXPECT_EQ(round.current()->row, 10);
    }
}

TEST(PillRound, EachStepWaitsForTheScreenToShowTheOneBefore) {
    PillRound round;
    round.resume(lineAboutToGo(10), 1);
    round.press(PillRound::kDown);
    bool marked = false;
    // Stops at the frame that marks the cells, which leaves the round waiting with the removal as
    // its next step.
    for (int frame = 0; frame < 200 && !marked; ++frame) {
        for (const PillEvent& event : round.frame(1.0f / 60, true, true)) marked = marked || event.kind == Kind::Marked;
    }
    ASSERT_TRUE(marked);
    EXPECT_EQ(round.pendingStep(), 0);
    EXPECT_TRUE(round.frame(1.0f / 60, false, true).empty()) << "the cells still shrink";
    EXPECT_FALSE(round.frame(1.0f / 60, true, false).empty()) << "gliding pieces do not hold the removal back";
    EXPECT_EQ(round.pendingStep(), 1);
    EXPECT_TRUE(round.frame(1.0f / 60, true, false).empty()) << "the pieces still glide";
    round.frame(1.0f / 60, true, true);
    // A pending step of 0, not a negative value, shows that the round checks the board again after
    // a fall before it is done with the turn.
    EXPECT_EQ(round.pendingStep(), 0);
}

TEST(PillRound, TheOtherGravityDropsLoneCellsAroundTheFallingPill) {
    PillPiece lone = PillPiece::pill(6, 4, 2, 2);
    // What is left is a single cell at 6,4. The falling pill covers row 1 in columns 4 and 5, so
    // the cell stops at row 2; if the pill were ignored it would go on to row 0.
    lone.cells[1].reset();
    lone.cell(0, 0)->part = 0;
    PillPiece falling = PillPiece::pill(1, 4, 0, 1);
    PillRound round;
    round.resume(game({PillPiece::makeVirus(0, 9, 1), lone}, falling, 5), 1);
    round.setPaused(true);
    EXPECT_TRUE(round.ArrangeBroad().empty());
    round.setPaused(false);
    const PillEvents events = round.ArrangeBroad();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().kind, Kind::CellsFell);
    EXPECT_TRUE(round.board().cellAt(2, 4)) << "on the falling pill, not through it";
    EXPECT_FALSE(round.board().cellAt(6, 4));
    EXPECT_TRUE(round.ArrangeBroad().empty());
}

TEST(PillRound, ASeededRunEndsInTheStateTheRulesAlwaysGave) {
    // As on the screen: the level it opens with, then a replay; piece ids run on across games.
    PillRound round;
    // The level opened here uses up piece ids, and the hash mixes ids in, so leaving it out would
    // change the result even with the same draws.
    round.startLevel(1, false);
    round.restartGame();
    PUB_SeedRand(seededpill::kSeed);
    round.startLevel(1, false);
    uint64_t run = 0;
    int games = 0;
    auto state = [&] { return seededpill::hash(round.board(), round.current(), round.pills(), round.score()); };
    // Only turns that take a draw are counted; frames spent on clearing or dealing pass without a
    // draw.
    for (int frame = 0; frame < seededpill::kFrames;) {
        if (round.over()) {
            // Folded in before the restart, while the board and score of the lost game are still
            // there.
            run = seededpill::fold(run, state());
            ++games;
            round.restartGame();
            PUB_SeedRand(seededpill::kSeed);
            round.startLevel(1, false);
        }
        if (!round.current() && !round.over() && round.pendingStep() < 0) round.startLevel(round.storedLevel(), false);
        if (round.current() && round.pendingStep() < 0 && round.pills() > 0) {
            ++frame;
            // Rolls 0 to 3 press a control, 4 to 7 release one and 8 to 11 do nothing. A roll of 6
            // releases control 6 % 4 = 2.
            const int roll = PUB_Rand() % 12;
            const auto control = static_cast<PillRound::Control>(roll % 4);
            if (roll < 4) {
                round.press(control);
            } else if (roll < 8) {
                round.release(control);
            }
        }
        for (const PillEvent& event : round.frame(1.0f / 60, true, true)) {
            if (event.kind == Kind::Won) round.passLevel();
        }
    }
    run = seededpill::fold(run, state());
    EXPECT_GT(games, 3);
    EXPECT_EQ(run, seededpill::kHash);
}

TEST(PillRound, ACorruptedStateIsCaughtAtTheMoveThatMadeIt) {
    PillRound round;
    // EXPECT_DEATH runs its statement in a child process, so the abort does not end the test run.
    // The pill's left half shares cell 0,4 with the virus.
    EXPECT_DEATH(round.resume(game({PillPiece::makeVirus(0, 4, 0)}, PillPiece::pill(0, 4, 1, 1), 5), 1),
                 "the falling pill overlaps the board at 0,4");
    PillBoard board;
    // Row and column are valid here, so it is the colour 5 that is out of range.
    board.add(PillPiece::makeVirus(0, 0, 5));
    EXPECT_DEATH(rulecheck::afterMove("pills", board), "piece 1 has a cell out of range");
}

}  // namespace
