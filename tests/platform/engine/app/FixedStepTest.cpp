#include "app/FixedStep.h"

#include <gtest/gtest.h>

namespace {

// Steps taken over one simulated second of display frames.
int stepsInASecond(double displayHz, double updateHz, double jitter = 0) {
    engine::FixedStep step;
    int total = 0;
    for (int frame = 0; frame < int(displayHz); ++frame) {
        double length = 1 / displayHz + (frame % 2 ? jitter : -jitter);
        total += step.advance(length, 1 / updateHz);
    }
    return total;
}

TEST(FixedStep, UpdatesKeepTheirRateWhateverTheDisplayDoes) {
    struct Case {
        double display, update, jitter;
        int expected;
    };
    const Case cases[] = {
        {60, 120, 0, 120},      // the circle shooters on an ordinary screen
        {60, 60, 0, 60},        // exactly one a frame, never zero then two
        {144, 60, 0, 60},       // a fast screen waits between updates
        {60, 120, 0.004, 120},  // uneven frames still add up
        {30, 120, 0, 120},      // a slow screen catches up within the bound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display << " Hz display, " << c.update << " updates");
        EXPECT_NEAR(stepsInASecond(c.display, c.update, c.jitter), c.expected, 1);
    }
}

TEST(FixedStep, AStallIsMadeUpOnlyWithinTheBound) {
    engine::FixedStep step(8);
    EXPECT_EQ(step.advance(2.0, 1 / 60.0), 8);
    EXPECT_EQ(step.owed(), 0);
    EXPECT_EQ(step.advance(1 / 60.0, 1 / 60.0), 1);
}

}  // namespace
