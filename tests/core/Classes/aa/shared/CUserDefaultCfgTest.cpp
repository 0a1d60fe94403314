/*
 * Checks the defaults, the limits and the store keys of the player's progress, and the props
 * granted for passed levels. Values are often written through one accessor and read through
 * another or straight from the store, since several names share one key. A change to a key
 * therefore affects more than the method that uses it.
 */
#include "aa/shared/CUserDefaultCfg.h"

#include <gtest/gtest.h>

#include "../../StoreFixture.h"

namespace {

using ProgressStore = shelltest::StoreFixture;

CUserDefaultCfg& cfg() {
    return *CUserDefaultCfg::GetInstance();
}

TEST_F(ProgressStore, AFreshInstallStartsEverySetAtLevelOneWithSwitchesOn) {
    EXPECT_EQ(cfg().GetCurHurdle(), 1);
    EXPECT_EQ(cfg().GetCurHurdle22(), 1);
    EXPECT_EQ(cfg().GetCurHurdelBB(), 1);
    EXPECT_EQ(cfg().GetCurHurdleDD2(), 1);
    EXPECT_EQ(cfg().GetCurHurdleFF(), 1);
    EXPECT_EQ(cfg().GetFinishedCount(), 0);
    EXPECT_EQ(cfg().GetAudio(), 1);
    EXPECT_EQ(cfg().GetSound(), 1);
    EXPECT_EQ(cfg().GetMode(), 0);
    EXPECT_EQ(cfg().GetAllReward(), 0);
}

TEST_F(ProgressStore, FinishedCountsOnlyRiseAndPropsShowCapped) {
    cfg().SetFinishedCount(7);
    cfg().SetFinishedCount(5);
    EXPECT_EQ(cfg().GetFinishedCount(), 7);
    cfg().SetAllReward(1234);
    // The cap is for display only; the stored number stays whole.
    EXPECT_EQ(cfg().GetShowReward(), 999);
    EXPECT_EQ(cfg().GetAllReward(), 1234);
}

TEST_F(ProgressStore, KeysAreSharedWhereTheyMustBe) {
    SetOldFinishedCount(12);
    EXPECT_EQ(store().getInt("TagOldFinished", 0), 12);
    // Setting the older count also moves the current level, to 12 itself and not to the one after
    // it.
    EXPECT_EQ(cfg().GetCurHurdle(), 12);
    // The player data store reads the same sound switch.
    cfg().SetSound(0);
    EXPECT_EQ(store().getInt("TagSound", 1), 0);
    cfg().SetBBHurdlePass(1, 5, 1);
    EXPECT_EQ(store().getInt("TagHurdle_1_5", 0), 1);
    // BB and FF share the pass flag of the same set and level.
    EXPECT_EQ(cfg().GetFFHurdlePass(1, 5), 1);
    cfg().SetDD2HurdlePass(2, 9, 1);
    EXPECT_EQ(store().getInt("TagDD2Hurdle_2_9", 0), 1);
}

TEST_F(ProgressStore, PassedLevelsGrantPropsAlongTheTiers) {
    struct Step {
        int passed;
        int props;
    };
    // Props held after each count of passed levels: every grant is the step to the next tier.
    const Step steps[] = {{9, 0},   {10, 3},  {14, 3},  {15, 5},  {20, 8},  {25, 14}, {35, 20},
                          {45, 30}, {59, 30}, {60, 50}, {69, 50}, {70, 70}, {80, 90}};
    int passed = 0;
    for (const Step& step : steps) {
        // The count carries over between steps, and the grant is asked for after every single
        // pass, so no tier is jumped over.
        for (; passed < step.passed; ++passed) {
            // Passes alternate between two games because the tiers go by their sum.
            Alive_AddFinish(passed % 2 ? "ddPlayed" : "aaPlayed", 1);
            Alive_AddRewardToAll();
        }
        EXPECT_EQ(cfg().GetAllReward(), step.props) << "after " << step.passed;
    }
}

TEST_F(ProgressStore, TheNextGrantIsCountedFromThePassedLevels) {
    struct Case {
        int passed, need, gain;
    };
    // With 12 passed the next tier is 15: three more to play, and props go from 3 to 5, a gain of
    // 2.
    for (const Case& c : {Case{0, 10, 3}, Case{9, 1, 3}, Case{12, 3, 2}, Case{44, 1, 10}, Case{63, 7, 20}}) {
        store().setInt("ffPlayed", c.passed);
        int need = -1, gain = -1;
        Alive_DayNeedPlay(need, gain);
        EXPECT_EQ(need, c.need) << c.passed;
        EXPECT_EQ(gain, c.gain) << c.passed;
    }
}

}  // namespace
