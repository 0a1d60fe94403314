/*
 * Plays small FF levels frame by frame and checks where a ball lands, what a revive restores and
 * when the rotation changes sign. rise() taps once and steps until something happens, while turn()
 * measures the movement of needle 0 over one frame. Both advance the round they are given, so
 * their order inside a test is part of the scenario.
 */
#include "aa/rules/FFRound.h"

#include <gtest/gtest.h>

namespace {

FFLevel level(std::vector<float> angles, std::vector<MyAction> program = {}, int reverse = 0) {
    return {std::move(angles), std::move(program), reverse};
}

// Gives up after 20 frames and returns None, so a ball that never arrives fails the caller's
// comparison instead of looping forever.
FFRound::Event rise(FFRound& round) {
    EXPECT_TRUE(round.tap());
    for (int f = 0; f < 20; ++f) {
        FFRound::Event event = round.step(kFrameInterval);
        if (event != FFRound::Event::None) return event;
    }
    return FFRound::Event::None;
}

float turn(FFRound& round) {
    float before = round.needles()[0].angle;
    round.step(kFrameInterval);
    float d = round.needles()[0].angle - before;
    // Angles wrap at 360: a needle going from 355 to 5 gives a raw -350, which becomes 10.
    return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
}

}  // namespace

TEST(FFRound, BallsStayOnEmptyTipsAndLoseOnFullOnesOrNone) {
    FFRound round(level({270, 90}));
    EXPECT_EQ(round.waiting(), 2);
    EXPECT_EQ(rise(round), FFRound::Event::Landed);
    EXPECT_TRUE(round.needles()[0].hasBall);
    EXPECT_EQ(round.needles()[0].number, 2);
    EXPECT_EQ(round.waiting(), 1);
    EXPECT_EQ(rise(round), FFRound::Event::Failed);  // the needle at the bottom carries a ball now

    FFRound miss(level({90}));
    EXPECT_EQ(rise(miss), FFRound::Event::Failed);
    EXPECT_GT(miss.frontY(), FFRound::kPassedY);

    FFRound none(level({}));
    EXPECT_FALSE(none.tap());
    EXPECT_EQ(none.step(kFrameInterval), FFRound::Event::Won);
}

TEST(FFRound, AReviveGivesBackEveryWaitingBallAndEveryPlacedOne) {
    FFRound round(level({270, 90, 180}));
    ASSERT_EQ(rise(round), FFRound::Event::Landed);
    ASSERT_EQ(rise(round), FFRound::Event::Failed);
    round.revive();
    EXPECT_FALSE(round.failed());
    EXPECT_EQ(round.waiting(), 2);
    EXPECT_TRUE(round.needles()[0].hasBall);
    EXPECT_FALSE(round.needles()[1].hasBall);
    EXPECT_FLOAT_EQ(round.frontY(), FFRound::kFrontY);
}

TEST(FFRound, ReverseModesTurnTheProgramOnTapsOrOnLandings) {
    // Mode 1 turns back on every tap, also while a ball rises.
    FFRound taps(level({0, 120, 240}, {{1, 10, 600}}, 1));
    float forward = turn(taps);
    taps.tap();
    taps.tap();
    EXPECT_FLOAT_EQ(turn(taps), forward);
    taps.tap();
    EXPECT_FLOAT_EQ(turn(taps), -forward);

    // At 6 degrees over a time of 10, the needle is still near 270 when the ball arrives.
    FFRound landings(level({270}, {{1, 10, 6}}, 2));
    float before = turn(landings);
    ASSERT_EQ(rise(landings), FFRound::Event::Landed);
    // A second reversal, from the tap inside rise(), would have restored the forward turn.
    EXPECT_NEAR(turn(landings), -before, 1e-4);
}
