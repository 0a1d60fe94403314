#include "base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::Clock;

TEST(Clock, DrivenTimeMovesOnlyBySteppingAndTakesTheWallClockAlong) {
    Clock::setDriven(true);
    double start = Clock::seconds();
    double wall = Clock::wallSeconds();
    // Like a phone's tick count, it does not start from nothing, so a stored zero never looks recent.
    EXPECT_GT(Clock::tickMillis(), 0);
    Clock::advance(2.5);
    EXPECT_DOUBLE_EQ(Clock::seconds() - start, 2.5);
    EXPECT_NEAR(Clock::wallSeconds() - wall, 2.5, 0.5);
    Clock::moveWallClock(86400);
    EXPECT_DOUBLE_EQ(Clock::seconds() - start, 2.5);
    EXPECT_NEAR(Clock::wallSeconds() - wall, 86402.5, 0.5);
    // Back to real time, it carries on from where it stood.
    Clock::setDriven(false);
    EXPECT_GE(Clock::seconds() - start, 2.5);
    EXPECT_LT(Clock::seconds() - start, 3.5);
}

}  // namespace
