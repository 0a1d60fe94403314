/*
 * Plays whole rounds without a screen and compares the events, score and board they leave. The
 * colours come from a script or a seeded random source, so each run repeats exactly. A drop starts
 * on the release of its control, and after that the turn advances only through frame(), whose two
 * flags say whether the screen and the store's blocks have come to rest. The helpers gather the
 * events of many frames into one list, which the tests then search or compare in order.
 */
#include "falling/FallRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "PubRandom.h"
#include "RulesCheck.h"
#include "core/Classes/blocks/falling/SeededFallGame.h"

namespace {

using Kind = FallEvent::Kind;
using Row = std::array<int, FallBoard::kCols>;

// Colours for a round that drops `rows` in turn, as they come: a new game draws the next row, then the current one,
// and each turn's end the row after.
FallRound::ColourPick scripted(std::vector<Row> rows) {
    // Stands in for the second row when the script has only one, because a new game draws two rows
    // before the first drop.
    const Row filler{0, 1, 2, 3, 4, 5};
    std::vector<int> picks;
    for (size_t k = 0; k < std::max<size_t>(rows.size(), 2); ++k) {
        // Swaps the first two rows to suit the draw order. With rows A, B and C the picks are laid
        // out as B, A, C, and the round still drops A, B, C.
        const size_t from = k < 2 ? 1 - k : k;
        const Row& row = from < rows.size() ? rows[from] : filler;
        picks.insert(picks.end(), row.begin(), row.end());
    }
    // The lambda owns its picks and its position, so it outlives this function. Past the script it
    // goes on with the position modulo 6; as rows are six picks long, each further row reads 0 to
    // 5.
    return [picks, at = size_t{0}]() mutable { return at < picks.size() ? picks[at++] : static_cast<int>(at++ % 6); };
}

FallEvents settle(FallRound& round) {
    FallEvents all;
    // The limit of 1000 frames makes a turn that never ends show up as a failed expectation
    // instead of a hanging test. If the round is not busy, no frame is run and the list is empty.
    for (int frame = 0; frame < 1000 && round.busy(); ++frame) {
        for (FallEvent& event : round.frame(true, true)) all.push_back(std::move(event));
    }
    return all;
}

FallEvents dropAndSettle(FallRound& round) {
    round.press(FallRound::kDrop);
    // The events of the release, such as Dropped, come before those of the frames, so the joined
    // list keeps the order in which things happened.
    FallEvents all = round.release(FallRound::kDrop);
    for (FallEvent& event : settle(round)) all.push_back(std::move(event));
    return all;
}

std::vector<Kind> kinds(const FallEvents& events) {
    std::vector<Kind> out;
    for (const FallEvent& event : events) out.push_back(event.kind);
    return out;
}

// Returns the first event of the kind, or null. The pointer leads into the caller's list, so it
// holds only while that list lives and does not grow.
const FallEvent* find(const FallEvents& events, Kind kind) {
    for (const FallEvent& event : events) {
        if (event.kind == kind) return &event;
    }
    return nullptr;
}

// Rows of which no two touching blocks share a colour.
std::vector<Row> plainRows(int count) {
    std::vector<Row> rows;
    for (int k = 0; k < count; ++k) {
        Row row;
        // Neighbours in a row differ by 1 and neighbours in a column by 2, modulo 6. Row 0 is 0 1
        // 2 3 4 5 and row 1 is 2 3 4 5 0 1, so dropping these rows forms no group and just piles
        // them up.
        for (int col = 0; col < FallBoard::kCols; ++col) row[col] = (2 * k + col) % 6;
        rows.push_back(row);
    }
    return rows;
}

TEST(FallRound, EachTurnGivesItsEventsAndScore) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<Kind> lastTurn;
        int score;
        int value;  // of the last turn's Removed, or its TurnEnded when nothing went
    };
    // TurnEnded carries the number of stored rows: after 6 plain rows 6 - 5 = 1, after 14 it is 14
    // - 5 = 9. Those 14 turns also reach the sixteenth row, since two rows are dealt at the start
    // and one at each turn's end. The seventeenth row finds 5 shown and 11 stored, so nothing more
    // can be put away and the value stays 11.
    const std::vector<Case> cases = {
        {"no group", {{0, 1, 2, 3, 4, 5}}, {Kind::Dropped, Kind::TurnEnded, Kind::Dealt}, 0, 0},
        {"two groups in the row dropped: scored 15 each, the gain counts all six",
         {{0, 0, 0, 1, 1, 1}},
         {Kind::Dropped, Kind::Marked, Kind::Scored, Kind::Removed, Kind::Cleared, Kind::TurnEnded, Kind::Dealt},
         30,
         35},
        {"an L of three: the block above one of them comes down",
         {{0, 0, 1, 2, 3, 4}, {0, 5, 4, 3, 2, 1}},
         {Kind::Dropped, Kind::Marked, Kind::Scored, Kind::Removed, Kind::Moved, Kind::Cleared, Kind::TurnEnded,
          Kind::Dealt},
         15,
         15},
        {"a column of three goes and its neighbour's top block slides into the hole",
         {{0, 1, 2, 3, 4, 5}, {0, 2, 3, 4, 5, 1}, {0, 3, 4, 5, 1, 2}},
         {Kind::Dropped, Kind::Marked, Kind::Scored, Kind::Removed, Kind::Cleared, Kind::Slid, Kind::TurnEnded,
          Kind::Dealt},
         15,
         15},
        {"a sixth row sends the bottom row into the store",
         plainRows(6),
         {Kind::Dropped, Kind::StoredAway, Kind::TurnEnded, Kind::Dealt},
         0,
         1},
        {"the level rises with the sixteenth row dealt",
         plainRows(14),
         {Kind::Dropped, Kind::StoredAway, Kind::TurnEnded, Kind::Dealt, Kind::Levelled},
         0,
         9},
        {"a row more than five shown and eleven stored ends the game",
         plainRows(17),
         {Kind::Dropped, Kind::Lost, Kind::TurnEnded},
         0,
         11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FallRound round(0, scripted(c.rows));
        round.newGame();
        FallEvents last;
        for (size_t k = 0; k < c.rows.size(); ++k) {
            const FallRound::Group before = round.group();
            // Checks the waiting row before each drop, so a change in the order of draws fails
            // here and not later as a puzzling list of events.
            for (int col = 0; col < FallBoard::kCols; ++col) ASSERT_EQ(before[col].colour, c.rows[k][col]);
            round.press(FallRound::kDrop);
            last = round.release(FallRound::kDrop);
            // The second drop is tried only while the turn runs. On an idle round it would be
            // accepted and use up the next scripted row.
            if (round.busy()) {
                round.press(FallRound::kDrop);
                EXPECT_TRUE(round.release(FallRound::kDrop).empty()) << "a drop while the turn runs is refused";
            }
            for (FallEvent& event : settle(round)) last.push_back(std::move(event));
        }
        EXPECT_EQ(kinds(last), c.lastTurn);
        EXPECT_EQ(round.score(), c.score);
        EXPECT_EQ(round.best(), c.score);
        const FallEvent* removed = find(last, Kind::Removed);
        // A turn without a removal is judged by its TurnEnded value instead, which is why the one
        // column of the table holds either a gain or a count of stored rows.
        EXPECT_EQ(removed ? removed->value : find(last, Kind::TurnEnded)->value, c.value);
    }
}

TEST(FallRound, ASlideGoesToTheLowerNeighbourAndIsShownAlongItsPath) {
    FallRound round(0, scripted({{0, 1, 2, 3, 4, 5}, {0, 2, 3, 4, 5, 1}, {0, 3, 4, 5, 1, 2}}));
    round.newGame();
    dropAndSettle(round);
    dropAndSettle(round);
    const FallEvents turn = dropAndSettle(round);
    const FallEvent* slid = find(turn, Kind::Slid);
    ASSERT_TRUE(slid);
    // The left column has lost its three blocks, so the top of column 1, colour 3 from the third
    // row, drops from row 2 to row 0. The path lists the start first and the landing cell last.
    EXPECT_EQ(slid->cells, (std::vector<FallCell>{{2, 1}, {0, 0}}));
    ASSERT_TRUE(round.board().at(0, 0));
    EXPECT_EQ(round.board().at(0, 0)->colour, 3);
    EXPECT_FALSE(round.board().at(2, 1));
}

TEST(FallRound, TheTurnWaitsForTheScreenAndTheStoreForItsOwnBlocks) {
    FallRound round(0, scripted({{0, 0, 0, 1, 2, 3}}));
    round.newGame();
    round.press(FallRound::kDrop);
    round.release(FallRound::kDrop);
    // While the first flag is false the turn stands still, however many frames pass. The first
    // frame with both flags true then marks and scores together.
    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(round.frame(false, true).empty());
    EXPECT_EQ(kinds(round.frame(true, true)), (std::vector<Kind>{Kind::Marked, Kind::Scored}));

    // Rows that come up from the store hold the next drop back until they have moved: three rows alike clear three
    // rows at once, over one row stored.
    FallRound refill(0, scripted([] {
                         std::vector<Row> rows = plainRows(4);
                         rows.insert(rows.end(), 3, Row{1, 2, 3, 4, 5, 0});
                         return rows;
                     }()));
    refill.newGame();
    // After six drops five rows are shown and one is stored. The seventh completes three equal
    // rows, their removal leaves three shown, and the stored row comes up as the fourth.
    for (int k = 0; k < 6; ++k) dropAndSettle(refill);
    ASSERT_EQ(refill.board().hiddenCount(), 1);
    refill.press(FallRound::kDrop);
    refill.release(FallRound::kDrop);
    FallEvents turn;
    for (int frame = 0; frame < 100 && !find(turn, Kind::BroughtUp); ++frame) {
        for (FallEvent& event : refill.frame(true, true)) turn.push_back(std::move(event));
    }
    ASSERT_TRUE(find(turn, Kind::BroughtUp));
    EXPECT_TRUE(refill.busy());
    // The screen is at rest here but the store's blocks are not, and that alone keeps the round
    // busy. Both flags must be true in the same frame to free it for the next drop.
    refill.frame(true, false);
    EXPECT_TRUE(refill.busy()) << "the store's blocks still move";
    refill.frame(true, true);
    EXPECT_FALSE(refill.busy());
}

TEST(FallRound, MarkMatchesUntilNothingIsFoundAndMark2SlidesToo) {
    // Each board is left in the middle of its last turn, as a frame of the screen could leave it.
    struct Case {
        const char* what;
        std::vector<Row> rows;
        Kind stopAfter;
        int markGain;
        int mark2Gain;
    };
    // In the first case the colour 1 block from row 3 lands on row 2 above a pair of its colour,
    // so 15 + 15 is gained without a slide. In the second, the first group has already been scored
    // at the stopping point. The top of column 1 must slide to row 1 of column 0 to join two more
    // of colour 1 for another 15.
    const std::vector<Case> cases = {
        {"an L of three goes, and the block that comes down on the pair below makes a second group",
         {{2, 3, 4, 5, 4, 5}, {1, 1, 5, 4, 5, 4}, {0, 0, 4, 5, 4, 5}, {0, 1, 5, 4, 5, 4}},
         Kind::Dropped,
         30,
         30},
        {"three go from the left column; only the slide of the next column's top block makes the next group",
         {{2, 1, 4, 5, 4, 5}, {0, 1, 5, 4, 5, 4}, {0, 3, 4, 5, 4, 5}, {0, 1, 5, 4, 5, 4}},
         Kind::Cleared,
         0,
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FallRound plain(0, scripted(c.rows));
        plain.newGame();
        for (size_t k = 1; k < c.rows.size(); ++k) dropAndSettle(plain);
        plain.press(FallRound::kDrop);
        FallEvents seen = plain.release(FallRound::kDrop);
        // The list is replaced on each frame, not extended, so the loop halts right after the
        // frame that gave the wanted event. For Dropped the release already holds it and no frame
        // runs.
        for (int frame = 0; frame < 100 && !find(seen, c.stopAfter); ++frame) seen = plain.frame(true, true);
        ASSERT_TRUE(find(seen, c.stopAfter));
        ASSERT_TRUE(plain.busy());

        // Copies taken in mid-turn let Mark(), Mark2() and plain frames all start from the same
        // state, with the original as the yardstick.
        FallRound marked = plain;
        FallRound marked2 = plain;
        const int before = plain.score();
        const FallEvents byMark = marked.Mark();
        EXPECT_EQ(marked.score() - before, c.markGain);
        EXPECT_FALSE(find(byMark, Kind::Slid)) << "Mark never slides a block";
        const FallEvents byMark2 = marked2.Mark2();
        EXPECT_EQ(marked2.score() - before, c.mark2Gain);
        const FallEvent* removed = find(byMark2, Kind::Removed);
        ASSERT_TRUE(removed);
        if (c.markGain == 0) {
            EXPECT_TRUE(byMark.empty()) << "nothing to do without a slide";
            // Both pointers lead into the same list, so subtracting its start turns them into
            // positions that can be compared.
            EXPECT_LT(find(byMark2, Kind::Slid) - byMark2.data(), removed - byMark2.data()) << "the slide came first";
        }

        // Whatever the controls did at once, the turn goes on and ends as it would have without them.
        settle(plain);
        settle(marked);
        settle(marked2);
        for (const FallRound* round : {&marked, &marked2}) {
            EXPECT_FALSE(round->busy());
            EXPECT_EQ(round->score(), plain.score());
            EXPECT_EQ(round->board().describe(), plain.board().describe());
        }
    }
}

TEST(FallRound, TheHandControlsWaitForTheirTurn) {
    FallRound round(0, scripted({{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}}));
    round.newGame();
    const int dealt = round.rowsDealt();
    EXPECT_EQ(kinds(round.ResetColorGroup()), (std::vector<Kind>{Kind::Dealt}));
    EXPECT_EQ(round.rowsDealt(), dealt + 1);
    EXPECT_EQ(round.rowCounter(), FallBoard::kRows);
    // The row is kept before Attach(), because the end of the turn deals another one and group()
    // would then give different colours.
    const FallRound::Group row = round.group();

    const FallEvents landed = round.Attach();
    ASSERT_EQ(kinds(landed), (std::vector<Kind>{Kind::Dropped}));
    EXPECT_EQ(landed.front().cells.size(), size_t{FallBoard::kCols});
    for (int col = 0; col < FallBoard::kCols; ++col) EXPECT_EQ(round.board().at(0, col)->colour, row[col].colour);
    EXPECT_TRUE(round.busy()) << "the turn runs as after a drop";
    EXPECT_TRUE(round.Attach().empty()) << "no second row while the turn runs";
    settle(round);
    EXPECT_FALSE(round.busy());

    round.setPaused(true);
    // A pause makes all four hand controls return no events. Mark2() is tried again after the
    // pause ends, so its empty answer there comes from the settled board.
    EXPECT_TRUE(round.ResetColorGroup().empty());
    EXPECT_TRUE(round.Attach().empty());
    EXPECT_TRUE(round.Mark().empty());
    EXPECT_TRUE(round.Mark2().empty());
    round.setPaused(false);
    EXPECT_TRUE(round.Mark2().empty()) << "between turns nothing is left to find";
    EXPECT_FALSE(round.busy());
}

TEST(FallRound, ASeededRunEndsInTheStateTheRulesAlwaysGave) {
    PUB_SeedRand(seededfall::kSeed);
    FallRound round;
    round.newGame();
    int moves = 0;
    int games = 0;
    uint64_t run = 0;
    auto press = [&](FallRound::Control control) {
        round.press(control);
        round.release(control);
    };
    while (moves < seededfall::kMoves) {
        if (round.over()) {
            run =
                seededfall::fold(run, seededfall::hash(round.board(), round.group(), round.score(), round.rowsDealt()));
            ++games;
            round.newGame();
        }
        const int turns = PUB_Rand() % 7;
        const bool left = turns > 3;
        // Values 0 to 3 mean that many turns right, and 4 to 6 mean one to three turns left, so 5
        // gives two left. With six columns this reaches every rotation of the row.
        for (int k = left ? turns - 3 : turns; k > 0; --k, ++moves)
            press(left ? FallRound::kTurnLeft : FallRound::kTurnRight);
        press(FallRound::kDrop);
        ++moves;
        settle(round);
    }
    // The last state is folded in even if its game is not over. Folding depends on order, so the
    // same states met in another order give another result.
    run = seededfall::fold(run, seededfall::hash(round.board(), round.group(), round.score(), round.rowsDealt()));
    // Makes sure that the compared value covers many lost games and restarts, not just one long
    // game.
    EXPECT_GT(games, 10);
    EXPECT_EQ(run, seededfall::kHash);
}

TEST(FallRound, RandomPlayWithChecksOnStaysSound) {
    // Every move is checked as it is made; a frame that finds the screen still moving is a frame the turn waits.
    ASSERT_TRUE(rulecheck::enabled());
    PUB_SeedRand(77);
    FallRound round(0);
    round.start();
    int games = 0;
    int level = round.level();
    for (int step = 0; step < 60000 && games < 30; ++step) {
        if (round.over()) {
            ++games;
            round.newGame();
            level = round.level();
        }
        const int roll = PUB_Rand() % 20;
        // The remainder picks one of three controls, so rolls 0 to 5 press each of them twice and
        // rolls 6 to 11 release each twice. Presses and releases need not pair up. Of the frames,
        // roll 14 holds back the screen, roll 15 the store, and 16 to 19 let both go on.
        const auto control = static_cast<FallRound::Control>(roll % 3);
        FallEvents events;
        if (roll < 6) {
            round.press(control);
        } else if (roll < 12) {
            events = round.release(control);
        } else if (roll == 12) {
            events = round.lower();
        } else if (roll == 13) {
            round.cancel();
        } else {
            events = round.frame(roll != 14, roll != 15);
        }
        for (const FallEvent& event : events) {
            if (event.kind != Kind::Levelled) continue;
            // Levels may rise only one step at a time. The tracked value must also match level()
            // after every step, so a rise without its event fails too.
            EXPECT_EQ(event.value, level + 1);
            level = event.value;
        }
        EXPECT_EQ(round.level(), level);
    }
    EXPECT_GE(games, 3);
}

// The death checks run their statement in a child process and compare its error output, so the
// abort does not end this test. The last board, with a block in row 1 over an empty cell, must
// pass validate(), because blocks hang like that until they fall.
TEST(FallRound, ACorruptedStateIsCaughtAtTheMoveThatMadeIt) {
    EXPECT_DEATH(
        {
            FallRound round(0, [] { return 6; });
            round.start();
        },
        "the waiting row holds a block not in play");
    FallBoard badColour;
    badColour.set(0, 0, FallBlock{7, 0, false});
    EXPECT_DEATH(rulecheck::afterMove("falling", badColour), "colour or a property out of range");
    FallBoard badScore;
    badScore.setScore(7);
    EXPECT_DEATH(rulecheck::afterMove("falling", badScore), "the score 7 is no sum of gains");
    FallBoard gap;
    gap.set(1, 0, FallBlock{1, 0, false});
    EXPECT_EQ(gap.validate(), "") << "mid-turn a board may hold gaps";
}

}  // namespace
