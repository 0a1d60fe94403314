/*
 * Tests the DD rules without a scene, by building small levels and stepping the round one frame at
 * a time. A tap sends a volley, stepping reports when it lands or fails, and the needles and
 * queues are then compared with the expected state, including after a revive. The remaining tests
 * cover the pulsing of a single needle and the reading of level records.
 */
#include "aa/rules/DDRound.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The parameters are ordered for short calls, not as the circle stores them: there the balls come
// after the reverse mode. In a ball entry such as {0, 2} the first number is the side and the
// second the count.
DDLevel oneCircle(std::vector<DDBallInfo> balls, std::vector<float> angles = {}, std::vector<MyAction> program = {},
                  int reverse = 0, int pulse = 0) {
    DDLevel level;
    level.circles.push_back({std::move(angles), std::move(program), reverse, std::move(balls), pulse});
    return level;
}

// Returns the first event after the tap, or None if 20 frames bring nothing, so a stuck ball fails
// the caller's check instead of hanging the test.
DDRound::Event volley(DDRound& round) {
    EXPECT_TRUE(round.tap());
    for (int f = 0; f < 20; ++f) {
        DDRound::Event event = round.step(kFrameInterval);
        if (event != DDRound::Event::None) return event;
    }
    return DDRound::Event::None;
}

// The program's direction, read from which way the first needle turns in one frame.
float turn(DDRound& round) {
    // Each call moves the round on by one frame and needs a needle on circle 0. The difference is
    // corrected for passing 0: from 0 to 359.5 it is 359.5, which becomes -0.5, a small clockwise
    // turn.
    float before = round.needles(0)[0].angle;
    round.step(kFrameInterval);
    float d = round.needles(0)[0].angle - before;
    return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
}

}  // namespace

TEST(DDRound, OneTapFiresEverySideAndEachBallBecomesANeedle) {
    // Side 0 lands at 90 degrees, the top, and side 2 at 180, the left. Side 0 has a second ball,
    // which shows how its queue moves up, while side 2 runs empty.
    DDRound round(oneCircle({{0, 2}, {2, 1}}));
    ASSERT_TRUE(round.tap());
    EXPECT_FALSE(round.tap());  // a volley is in flight
    DDRound::Event event = DDRound::Event::None;
    while (event == DDRound::Event::None) event = round.step(kFrameInterval);
    EXPECT_EQ(event, DDRound::Event::Landed);
    ASSERT_EQ(round.needles(0).size(), 2u);
    EXPECT_FLOAT_EQ(round.needles(0)[0].angle, 90);
    EXPECT_FLOAT_EQ(round.needles(0)[0].tipY(), 220);
    EXPECT_EQ(round.needles(0)[0].number, 2);  // the front ball carries the count
    EXPECT_FLOAT_EQ(round.needles(0)[1].angle, 180);
    EXPECT_NEAR(round.needles(0)[1].tipX(), -220, 1e-3);
    // The next ball has moved up to the front.
    ASSERT_EQ(round.queue(0, 0).size(), 1u);
    EXPECT_FLOAT_EQ(round.queue(0, 0).back().y, 300);
    EXPECT_TRUE(round.queue(0, 2).empty());
}

TEST(DDRound, ReverseModesTurnTheProgramOnTapsOrOnLandings) {
    // Mode 1 reverses at the tap, so the turn is already positive during the flight; mode 2 waits
    // for the landing. After it both have reversed. The program is one ten-second step, so it
    // causes no change of direction itself.
    for (int mode : {1, 2}) {
        DDRound round(oneCircle({{0, 3}}, {0}, {{1, 10, 600}}, mode));
        EXPECT_LT(turn(round), 0);  // clockwise: angles fall
        ASSERT_TRUE(round.tap());
        float during = turn(round);
        while (!round.ready()) round.step(kFrameInterval);
        float after = turn(round);
        EXPECT_EQ(during > 0, mode == 1) << mode;
        EXPECT_GT(after, 0) << mode;
    }
}

TEST(DDRound, ABallMeetingANeedleFailsAndTheReviveGivesItBack) {
    // The level's needle stands at 90 degrees, exactly where a ball from side 0 lands.
    DDRound round(oneCircle({{0, 2}}, {90}));
    EXPECT_EQ(volley(round), DDRound::Event::Failed);
    EXPECT_TRUE(round.failed());
    EXPECT_TRUE(round.failedByBall());
    round.revive();
    EXPECT_FALSE(round.failed());
    ASSERT_EQ(round.needles(0).size(), 1u);
    // Number 0 marks a needle that belongs to the level, so the one left is not the failed ball.
    EXPECT_EQ(round.needles(0)[0].number, 0);
    EXPECT_EQ(round.queue(0, 0).size(), 2u);
}

TEST(DDRound, CollidingNeedlesRewindToBeforeTheOffendingBall) {
    // A level needle 20 degrees from the top with a pulsing ball: a needle shot from above lands clear of it, and the
    // growing ball reaches it some frames later.
    DDRound round(oneCircle({{0, 2}, {1, 2}}, {70}, {}, 0, 2));
    ASSERT_EQ(volley(round), DDRound::Event::Landed);
    EXPECT_EQ(round.needles(0).size(), 3u);
    DDRound::Event event = DDRound::Event::None;
    // With both needles 220 long, tips 20 degrees apart are 2 * 220 * sin(10) = 76.4 from each
    // other. That clears two balls of radius 20, but not one grown to 60 beside one of 20.
    for (int f = 0; f < 600 && event == DDRound::Event::None; ++f) event = round.step(kFrameInterval);
    ASSERT_EQ(event, DDRound::Event::Failed);
    EXPECT_FALSE(round.failedByBall());
    round.revive();
    // The offender came with the first volley: every side has all its balls again and only the level's needle stands.
    ASSERT_EQ(round.needles(0).size(), 1u);
    EXPECT_EQ(round.needles(0)[0].number, 0);
    // The rewind has to restore the size too; a ball still swollen could collide again at once.
    EXPECT_FLOAT_EQ(round.needles(0)[0].radius, DDRound::kBallRadius);
    EXPECT_EQ(round.queue(0, 0).size(), 2u);
    EXPECT_EQ(round.queue(0, 1).size(), 2u);
}

TEST(DDRound, PulsesSwingBetweenTheirBounds) {
    DDNeedle needle{0, 220, 20, 0, 0, 3, -1, 220, 20, false, true};
    // The starting values lie outside the range on the wrong side, so the first step replaces all
    // four.
    float longest = 0, shortest = 1000, largest = 0, smallest = 1000;
    for (int f = 0; f < 3000; ++f) {
        needle.pulseStep();
        longest = std::max(longest, needle.length);
        shortest = std::min(shortest, needle.length);
        largest = std::max(largest, needle.radius);
        smallest = std::min(smallest, needle.radius);
    }
    // Length swings between 220 and its half, radius between three times 20 and a third of it. A
    // swing turns round only after reaching its bound, so each extreme may pass it by less than
    // one step.
    EXPECT_LT(shortest, 110);
    EXPECT_GT(shortest, 109);
    EXPECT_GT(longest, 220);
    EXPECT_LT(longest, 220.7f);
    EXPECT_GT(largest, 60);
    EXPECT_LT(largest, 60.2f);
    EXPECT_LE(smallest, 20.0f / 3);
    EXPECT_GT(smallest, 6.4f);
}

TEST(DDRound, LevelsOutOfRangeAreMissing) {
    // Colons separate the circles within each field: "0:90" gives the first circle a needle at 0
    // and the second one at 90, and "0,2;:1,3;" gives the second three balls on side 1.
    DDHurdleInfo good{1, "0:90", "1,2,90;:0,1,10;", "", "1:2", "0,2;:1,3;", "0:2"};
    auto level = MakeDDLevel(good);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->circles.size(), 2u);
    EXPECT_EQ(level->circles[1].reverseMode, 2);
    EXPECT_EQ(level->circles[1].pulse, 2);
    EXPECT_EQ(level->circles[1].balls[0].count, 3);

    DDHurdleInfo three = good;
    three.angles = "0:90:180";
    EXPECT_FALSE(MakeDDLevel(three));
    DDHurdleInfo side = good;
    // Sides run from 0 to 3, so 4 names none.
    side.balls = "4,2;";
    EXPECT_FALSE(MakeDDLevel(side));
    DDHurdleInfo many = good;
    many.balls = "0,5000;";
    EXPECT_FALSE(MakeDDLevel(many));
}
