#include "aa/rules/AARound.h"

#include <gtest/gtest.h>

namespace {

AALevel level(int balls, std::vector<float> angles = {}, std::vector<MyAction> program = {}) {
    AALevel l;
    l.ballCount = balls;
    l.gap = 100;
    l.angles = std::move(angles);
    l.program = std::move(program);
    return l;
}

// Steps until the disc has slid in and a ball can be shot.
void untilReady(AARound& round) {
    for (int f = 0; f < 200 && !round.ready(); ++f) round.step(kFrameInterval);
    ASSERT_TRUE(round.ready());
}

AARound::Event shoot(AARound& round) {
    untilReady(round);
    EXPECT_TRUE(round.tap());
    for (int f = 0; f < 20; ++f) {
        AARound::Event event = round.step(kFrameInterval);
        if (event != AARound::Event::None) return event;
    }
    return AARound::Event::None;
}

}  // namespace

TEST(AARound, AShotFailsWithinReachOfANeedleBall) {
    // Needle balls 8 degrees from the bottom end 39.1 from the shot ball, 9 degrees 44.0.
    struct Case {
        float angle;
        AARound::Event first;
    };
    const Case cases[] = {{278, AARound::Event::Failed},
                          {262, AARound::Event::Failed},
                          {279, AARound::Event::Landed},
                          {261, AARound::Event::Landed}};
    for (const Case& c : cases) {
        AARound round(level(2, {c.angle}), 0);
        EXPECT_EQ(shoot(round), c.first) << c.angle;
    }
}

TEST(AARound, TheDiscCountsDownAndTheLastStuckBallWins) {
    AARound round(level(3, {}, {{1, 1, 120}}), 0);
    EXPECT_EQ(round.discNumber(), 3);
    EXPECT_FALSE(round.tap());  // the disc is still sliding in
    for (int shot = 0; shot < 2; ++shot) {
        untilReady(round);
        ASSERT_TRUE(round.tap());
        EXPECT_FALSE(round.tap());  // one ball at a time
        while (round.step(kFrameInterval) != AARound::Event::Landed) {
        }
        for (int f = 0; f < 40; ++f) round.step(kFrameInterval);  // let the needle turn away
    }
    EXPECT_EQ(round.discNumber(), 1);
    EXPECT_EQ(round.needles().size(), 2u);
    EXPECT_EQ(round.needles()[1].number, 2);
    untilReady(round);
    round.tap();
    AARound::Event event = AARound::Event::None;
    for (int f = 0; f < 20 && event != AARound::Event::Won; ++f) event = round.step(kFrameInterval);
    EXPECT_EQ(event, AARound::Event::Won);
    EXPECT_EQ(round.discNumber(), -1);
    EXPECT_FALSE(round.tap());
}

TEST(AARound, ARevivePutsBackTheDiscBeforeTheFailingShot) {
    AARound round(level(6, {278, 90}, {{1, 2, 90}}), 0);
    // Shoot the first ball once the needle at 278 has turned away, then wait for it to come round to the bottom.
    untilReady(round);
    for (int f = 0; f < 30; ++f) round.step(kFrameInterval);
    ASSERT_EQ(shoot(round), AARound::Event::Landed);
    // Shooting as fast as it goes fails soon; the disc is saved as it stood when the failing shot met a needle.
    std::vector<AACircleInfo> before;
    AARound::Event event = AARound::Event::None;
    for (int f = 0; f < 2000 && event != AARound::Event::Failed; ++f) {
        if (round.ready()) round.tap();
        before = round.needles();
        event = round.step(kFrameInterval);
    }
    ASSERT_EQ(event, AARound::Event::Failed);
    // The failed ball is off the queue and the balls below it have moved up to where the next shot starts.
    const int left = round.queueSize();
    ASSERT_GE(left, 2);
    ASSERT_EQ(static_cast<int>(round.queue().size()), left - 1);
    EXPECT_EQ(round.queue().back().number, left - 1);
    EXPECT_FLOAT_EQ(round.queueTop(), -280 - 40 - 130);
    EXPECT_FALSE(round.flying());
    float clock = round.stepClock();
    round.revive();
    EXPECT_FALSE(round.failed());
    EXPECT_EQ(round.discNumber(), left);
    EXPECT_EQ(static_cast<int>(round.queue().size()), left);
    EXPECT_EQ(round.queue().back().number, left);
    ASSERT_EQ(round.needles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(round.needles()[i].rotation, before[i].rotation);
        EXPECT_EQ(round.needles()[i].number, before[i].number);
    }
    EXPECT_FLOAT_EQ(round.stepClock(), clock);
    EXPECT_TRUE(round.sliding());
}

TEST(AARound, RotationStepsTurnByTheirShareEachFrameAndTheStepClockCarriesOver) {
    // (1, 2.0, 90): clockwise by 0.375 degrees a frame for two seconds.
    AARound round(level(1, {0}, {{1, 2, 90}, {0, 1, 30}}), 0);
    round.step(kFrameInterval);
    EXPECT_NEAR(round.needles()[0].rotation, 0.375f, 1e-4);
    for (int f = 1; f < 240; ++f) round.step(kFrameInterval);
    EXPECT_NEAR(round.needles()[0].rotation, 90, 0.4);  // the last frame may fall just past the end

    // A clock left past the first step's time ends that step at once: no turn on the first frame.
    AARound late(level(1, {0}, {{1, 2, 90}, {0, 1, 30}}), 5);
    late.step(kFrameInterval);
    EXPECT_FLOAT_EQ(late.needles()[0].rotation, 0);
    EXPECT_FLOAT_EQ(late.stepClock(), 0);
    late.step(kFrameInterval);
    EXPECT_NEAR(late.needles()[0].rotation, 360 - 0.25f, 1e-3);  // the second step, counter-clockwise
}

TEST(AARound, AnEmptiedSlotLeavesTheOtherBallsInTheirOrder) {
    AARound round(level(3), 0);
    round.SetArrBallNullByIndex(1);
    round.SetArrBallNullByIndex(7);  // no such ball
    ASSERT_EQ(round.queue().size(), 2u);
    EXPECT_EQ(round.queue()[0].number, 1);
    EXPECT_EQ(round.queue()[1].number, 3);
}

TEST(AARound, LevelsOutOfRangeAreMissing) {
    HurdleInfo record{1, 0, 3, 100, "0;90", "1,2,90;", "", 0};
    EXPECT_TRUE(MakeAALevel(record));
    record.ballCount = -1;
    EXPECT_FALSE(MakeAALevel(record));
    record.ballCount = 100000;
    EXPECT_FALSE(MakeAALevel(record));
}

TEST(RotationProgram, WrapsByWholeTurns) {
    EXPECT_FLOAT_EQ(WrapDegrees(350 + 20), 10);
    EXPECT_FLOAT_EQ(WrapDegrees(0 - 30), 330);
    EXPECT_FLOAT_EQ(WrapDegrees(-720.5f), 359.5f);
}
