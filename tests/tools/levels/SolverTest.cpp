#include "Solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Proof.h"

using namespace levels;

TEST(Solver, EveryTapHasAWindowOfFiftyMilliseconds) {
    // One needle going round: it passes the bottom within reach of a rising ball for 11.7 degrees of its turn.
    struct Case {
        float degreesPerSecond;
        bool winnable;
    };
    const Case cases[] = {{120, true}, {200, true}, {320, false}};
    for (const Case& c : cases) {
        FFLevel level{{90}, {{1, 10, c.degreesPerSecond * 10}}, 0};
        auto taps = Solver<FFRound>().solve(FFRound(level));
        ASSERT_EQ(taps.has_value(), c.winnable) << c.degreesPerSecond;
        if (!taps) continue;
        // Three frames early or two late still wins.
        for (int shift = -3; shift <= 2; ++shift) {
            EXPECT_TRUE(Replay(FFRound(level), {taps->front() + shift})) << c.degreesPerSecond << " " << shift;
        }
    }
}

TEST(Solver, FindsTheWayThroughACrowdedDiscAndNoneThroughAStillOne) {
    AALevel crowded{8, 150, {0, 45, 100, 160, 200}, {{1, 1.5, 180}, {0, 1, 90}}, {}};
    auto taps = Solver<AARound>().solve(AARound(crowded, 0));
    ASSERT_TRUE(taps);
    EXPECT_EQ(taps->size(), 8u);
    EXPECT_TRUE(std::is_sorted(taps->begin(), taps->end()));
    EXPECT_TRUE(Replay(AARound(crowded, 0), *taps));

    AALevel still{2, 150, {}, {}, {}};  // the second ball always lands on the first
    EXPECT_FALSE(Solver<AARound>().solve(AARound(still, 0)));
}

TEST(Solver, AnAALevelMustBeWonWhateverTheStepClockHolds) {
    // From a fresh clock the needle waits at the top long enough for a shot; a clock left near the end of the first
    // step brings the needle down to the entry point for longer than anyone waits.
    std::vector<std::string> row{"1", "0", "1", "150", "90", "1,0.5,0;1,0.1,180;1,12,0;", "", "0"};
    EXPECT_TRUE(Replay(AARound(*MakeAALevel({1, 0, 1, 150, "90", row[5], "", 0}), 0), {45}));
    Proof proof = ProveLevel(Game::AA, row, false);
    EXPECT_FALSE(proof.won);
    EXPECT_NE(proof.why.find("step clock"), std::string::npos) << proof.why;

    // A short first step, and the wait at the top after it, give every start a window.
    row[5] = "1,0.05,0;1,0.6,0;1,0.1,180;1,12,0;";
    EXPECT_TRUE(ProveLevel(Game::AA, row, false).won) << ProveLevel(Game::AA, row, false).why;
}

TEST(Solver, ATapAtTheEdgeOfItsWindowMustLeaveTheLevelWinnable) {
    // The disc turns for a moment after it has slid in and then stands still: the second ball sticks only if the first
    // stuck early enough to be carried clear of the entry point.
    auto level = [](float turnSeconds) {
        return AALevel{2, 150, {}, {{1, turnSeconds, 90 * turnSeconds}, {1, 100, 0}}, {}};
    };
    Solver<AARound> tight;
    auto taps = tight.solve(AARound(level(0.53f), 0));
    ASSERT_TRUE(taps);  // a tap in the middle of the first window works...
    EXPECT_FALSE(tight.forgivesWindows(AARound(level(0.53f), 0), *taps));  // ...one at its end does not

    Solver<AARound> loose;
    taps = loose.solve(AARound(level(0.8f), 0));
    ASSERT_TRUE(taps);
    EXPECT_TRUE(loose.forgivesWindows(AARound(level(0.8f), 0), *taps));
}
