#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace support {

/// A save on a disk that fails its nth step of each kind, for every n that the save reaches. `prepare` lays down the
/// old data, `save` tries the new and says whether it succeeded, `oldSurvives` checks what is left. One sound run
/// counts the steps of a kind; then each of them fails in turn. `failNth(step, 0)` turns failing off. Gives the
/// number of failed steps tried.
template <class Step>
int sweepSteps(std::initializer_list<Step> steps, const std::function<void(Step, int)>& failNth,
               const std::function<int(Step)>& taken, const std::function<void()>& prepare,
               const std::function<bool()>& save, const std::function<void()>& oldSurvives) {
    int cases = 0;
    for (Step step : steps) {
        failNth(step, 0);
        prepare();
        failNth(step, 0);
        EXPECT_TRUE(save()) << "the save fails on a sound disk";
        const int count = taken(step);
        EXPECT_GT(count, 0);
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(testing::Message() << "step kind " << static_cast<int>(step) << ", number " << n);
            failNth(step, 0);
            prepare();
            failNth(step, n);
            EXPECT_FALSE(save()) << "a failed save reported success";
            failNth(step, 0);
            oldSurvives();
            cases++;
        }
    }
    return cases;
}

}  // namespace support
