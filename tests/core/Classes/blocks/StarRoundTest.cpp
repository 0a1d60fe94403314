/*
 * Plays star rounds step by step and checks the events, scores, timing, undo texts and level end
 * that come out. An accepted tap starts a move, repeated step calls carry it through, and the last
 * event says whether the board is ready for another move or stuck. The play helper drives those
 * steps and runs the board check after each one, so a rule broken in the middle of a move shows at
 * that frame. A long seeded game pins the behaviour to one hash, and the death tests show that the
 * check itself notices a spoiled board.
 */
#include <gtest/gtest.h>

#include <random>

#include "RulesCheck.h"
#include "star/StarHelpers.h"
#include "star/StarRound.h"

namespace {

using Kind = StarEvent::Kind;
constexpr int E = StarBoard::kEmpty;
constexpr float kFrame = 1.0f / 60;

// Columns from the left, each listed from the bottom row up.
StarRound roundOf(const std::vector<std::vector<int>>& columns, int rows) {
    StarRound round(static_cast<int>(columns.size()), rows);
    for (size_t c = 0; c < columns.size(); ++c) {
        for (size_t r = 0; r < columns[c].size(); ++r) {
            // setStar also keeps the count per colour, which afterMove compares with the stars on
            // the board.
            round.setStar({static_cast<int>(c), static_cast<int>(r)}, columns[c][r]);
        }
    }
    return round;
}

// Steps frames until the move is over; every event, in order, with the check after each frame.
std::vector<StarEvent> play(StarRound& round, float dt = kFrame) {
    std::vector<StarEvent> all;
    // A refused tap yields no events, so the limit ends the loop and the result is empty; a move
    // that runs its course ends it with Ready or Stuck.
    for (int frame = 0; frame < 10000; ++frame) {
        std::vector<StarEvent> events = round.step(dt);
        rulecheck::afterMove("star", round);
        for (StarEvent& e : events) all.push_back(std::move(e));
        if (!all.empty() && (all.back().kind == Kind::Ready || all.back().kind == Kind::Stuck)) break;
    }
    return all;
}

std::string kinds(const std::vector<StarEvent>& events) {
    std::string out;
    // The letters follow the order of Kind's values, so a change in that order needs the same
    // change here.
    for (const StarEvent& e : events) out += "RFCTAS"[static_cast<int>(e.kind)];
    return out;
}

TEST(StarRound, TapsAgainstTheirEventsAndScores) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> columns;
        StarCell tap;
        int target;
        int group;
        const char* events;  // R removed, F fell, C closed, T target reached, A ready, S stuck
        int total;
        int left;
    };
    // In the target case four stars give 80, above the target of 45, yet T is told after the fall
    // and the close, not with the star that passed it. In the "pair, then stuck" case column 0
    // empties and closes, leaving 1 under 2 with no move.
    const Case cases[] = {
        {"lone star", {{0, 1}, {1, 0}}, {0, 0}, 1000, 1, "", 0, 4},
        {"empty cell", {{0, E}, {1, E}}, {0, 1}, 1000, 0, "", 0, 2},
        {"pair, then stuck", {{0, 0}, {1, 2}}, {0, 1}, 1000, 2, "RRFCS", 20, 2},
        {"pair with a move left", {{0, 0, 1}, {2, 1, 1}}, {0, 0}, 1000, 2, "RRFCA", 20, 4},
        {"corner touch is no group", {{0, 1}, {1, 0}}, {0, 1}, 1000, 1, "", 0, 4},
        {"group reaches the target", {{3, 3, 3}, {3, 4, 2}}, {0, 0}, 45, 4, "RRRRFCTS", 80, 2},
        {"emptied middle column closes", {{1, 2}, {0, 0}, {2, 1}}, {1, 0}, 1000, 2, "RRFCS", 20, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarRound round = roundOf(c.columns, static_cast<int>(c.columns[0].size()));
        round.setTarget(c.target);
        // tap returns the size of the group even when it is too small to remove: 1 for a lone
        // star, 0 for an empty cell.
        EXPECT_EQ(round.tap(c.tap), c.group);
        const std::vector<StarEvent> events = play(round);
        EXPECT_EQ(kinds(events), c.events);
        EXPECT_EQ(round.total(), c.total);
        EXPECT_EQ(round.board().count(), c.left);
        int points = 0;
        for (const StarEvent& e : events) points += e.points;
        EXPECT_EQ(points, c.total);
        if (!events.empty() && events.back().kind == Kind::Stuck) {
            EXPECT_EQ(events.back().left, c.left);
        }
    }
}

TEST(StarRound, AGroupGoesStarByStarAndTheBoardThenSettlesOnTime) {
    // Three blues in the bottom row of three columns; the stars above them fall, and nothing closes.
    StarRound round = roundOf({{0, 2}, {0, 2}, {0, 1}}, 2);
    round.setTarget(1000);
    ASSERT_EQ(round.tap({0, 0}), 3);
    // The cell holds a 2 beside another 2, so it would be a group if no move were running.
    EXPECT_EQ(round.tap({1, 1}), 0) << "a move is under way";
    std::vector<float> at;
    std::vector<StarEvent> events;
    float clock = 0;
    while (events.empty() || events.back().kind != Kind::Ready) {
        clock += 0.01f;
        for (StarEvent& e : round.step(0.01f)) {
            at.push_back(clock);
            events.push_back(std::move(e));
        }
        ASSERT_LT(clock, 2);
    }
    ASSERT_EQ(kinds(events), "RRRFCA");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(events[k].points, StarBoard::starPoints(k));
        // The first star goes in the first step and the others follow 0.1 seconds apart; the
        // tolerance is one step of 0.01 plus a little for rounding.
        EXPECT_NEAR(at[k], 0.01f + 0.1f * k, 0.011f) << k;
    }
    // The fall and the closing each wait for the next step before their time runs.
    EXPECT_NEAR(at[3], at[2] + 0.01f + StarRound::kFallDelay, 0.011f);
    EXPECT_NEAR(at[4], at[3] + 0.01f + StarRound::kCloseDelay, 0.011f);
    EXPECT_EQ(events[3].shifts.size(), 3u);
    EXPECT_TRUE(events[4].shifts.empty());
    EXPECT_EQ(round.total(), 45);
    EXPECT_EQ(round.board().text(), "2,-1,2,-1,1,-1");
}

TEST(StarRound, BestFollowsTheTotalAndIgnoresAValueNoAwardCouldGive) {
    StarRound round = roundOf({{0, 0}, {1, 1}}, 2);
    round.setBest(21);
    // 21 is refused and leaves best at 0, while 10 is taken. The first star of the pair does not
    // lift the total above 10; the second brings it to 20.
    EXPECT_EQ(round.best(), 0);
    round.setBest(10);
    round.tap({0, 0});
    const std::vector<StarEvent> events = play(round);
    ASSERT_GE(events.size(), 2u);
    EXPECT_FALSE(events[0].best);
    EXPECT_TRUE(events[1].best);
    EXPECT_EQ(round.best(), 20);
    bool best = false;
    EXPECT_EQ(round.endLevel(best), 800);  // two stars left
    EXPECT_TRUE(best);
    EXPECT_EQ(round.total(), 820);
}

TEST(StarRound, TheHammerTakesOneStarAndUndoGoesBackToTheBoardBeforeTheMove) {
    StarRound round = roundOf({{0, 1, 0}, {2, 2, 3}}, 3);
    round.setTarget(15);
    EXPECT_FALSE(round.canUndo());
    // Records the settled board; the next recording turns this text into the previous one, which
    // is what undo returns.
    round.recordBoard(false);
    const std::string before = round.boardText();
    EXPECT_EQ(kinds(round.breakStar({0, 1})), "R");
    EXPECT_EQ(round.total(), StarRound::kBreakPoints);
    EXPECT_EQ(kinds(play(round)), "FCA");
    round.recordBoard(false);
    EXPECT_EQ(round.prevBoardText(), before);
    EXPECT_EQ(round.scoreBeforeMove(), 0);
    ASSERT_EQ(round.tap({1, 0}), 2);
    EXPECT_EQ(kinds(play(round)), "RRFCTA");
    round.recordBoard(false);
    EXPECT_TRUE(round.targetReached());
    EXPECT_EQ(round.total(), 30);
    ASSERT_TRUE(round.canUndo());
    const std::string back = round.prevBoardText();
    EXPECT_EQ(round.undo(), back);
    // 30 less the pair's 20 leaves the hammer's 10, below the target of 15.
    EXPECT_EQ(round.total(), 10);
    EXPECT_FALSE(round.targetReached()) << "the total no longer reaches the target";
    EXPECT_FALSE(round.canUndo()) << "a second undo waits for a new move";
    EXPECT_TRUE(round.breakStar({5, 5}).empty());
    EXPECT_EQ(kinds(round.breakStar({0, 0}, true)), "R");
    EXPECT_EQ(round.hp(), -1) << "a broken star costs hp";
    round.recordBoard(true);
    EXPECT_TRUE(round.boardText().empty() && round.prevBoardText().empty());
}

// Plays `moves` taps on seeded random boards: a level ends when no move is left, passes with its target reached and
// otherwise starts the game again.
StarRound seededGame(unsigned seed, int moves) {
    std::mt19937 rng(seed);
    StarRound round;
    int level = 1;
    auto deal = [&] {
        round.stop();
        round.clearBoard();
        for (int i = 0; i < round.board().size(); ++i) {
            round.setStar(round.board().cellOf(i), static_cast<int>(rng() % StarBoard::kColours));
        }
        round.setTarget(getLevelScore(level));
        round.setTargetReached(false);
        // Forgetting the texts before recording leaves the new level without a previous board, so
        // undo cannot return to the old one.
        round.forgetTexts();
        round.recordBoard(false);
    };
    deal();
    for (int move = 0; move < moves; ++move) {
        std::vector<StarCell> playable;
        for (int i = 0; i < round.board().size(); ++i) {
            const StarCell c = round.board().cellOf(i);
            if (round.board().at(c) != E && round.board().neighbours(c).size() > 0) playable.push_back(c);
        }
        EXPECT_FALSE(playable.empty());
        EXPECT_GE(round.tap(playable[rng() % playable.size()]), 2);
        const std::vector<StarEvent> events = play(round, 1.0f / 30);
        round.recordBoard(false);
        if (events.back().kind == Kind::Stuck) {
            bool best = false;
            round.endLevel(best);
            if (round.targetReached()) {
                ++level;
            } else {
                level = 1;
                // A passed level keeps its total, since the targets are cumulative; a failed one
                // starts again from 0.
                round.setTotal(0);
            }
            deal();
        }
    }
    return round;
}

TEST(StarRound, ASeededRunOfThreeThousandMovesStaysSoundAndGivesTheSameRound) {
    const StarRound round = seededGame(20240611, 3000);
    EXPECT_EQ(round.hash(), seededGame(20240611, 3000).hash());
    // Equal runs show that the game repeats; the fixed hash also notices a change in the rules or
    // in the order of the random draws.
    EXPECT_EQ(round.hash(), 0x3dea23c96f248898ULL) << std::hex << round.hash();
}

TEST(StarRoundDeathTest, ACorruptedBoardIsCaughtAtTheMove) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StarRound colour = roundOf({{0, 0}, {1, 2}}, 2);
    colour.setStar({1, 1}, 9);
    EXPECT_DEATH(rulecheck::afterMove("star", colour), "holds colour 9");
    StarRound floating = roundOf({{0, 0}, {E, 2}}, 2);
    EXPECT_DEATH(rulecheck::afterMove("star", floating), "floats at column 1");
    StarRound gap = roundOf({{E, E}, {1, 1}}, 2);
    EXPECT_DEATH(rulecheck::afterMove("star", gap), "right of an empty column");
    StarRound counted = roundOf({{0, 0}, {1, 2}}, 2);
    // Raises the count of colour 1 to 2 without touching the board, which has one such star.
    counted.updateStarCount(1, 1);
    EXPECT_DEATH(rulecheck::afterMove("star", counted), "colour 1 counted 2, on the board 1");
}

}  // namespace
