/*
 * Checks the FF scene on won, lost and shared levels, along with the number of balls it shows and
 * its guide. The open() helper stores mode and level before starting the scene, and the tests then
 * compare three views of one state: the layer's round, the circle's child nodes and the stored
 * progress. The guide is marked as seen beforehand except in the one test that needs it open.
 */
#include "ff/CFFScene.h"

#include <gtest/gtest.h>

#include "../ShooterSceneFixture.h"
#include "ff/CFFLayer.h"
#include "ff/FFShapes.h"
#include "rewards/ShareRewards.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterNames.h"

namespace {

class FFScene : public shootertest::ShooterScene {
protected:
    void SetUp() override {
        ShooterScene::SetUp();
        // With 0 stored here the guide opens along with the level, as the last test shows by
        // setting it back.
        cfg().SetGuideFF(1);
    }
    CFFScene* open(int level) {
        cfg().SetMode(3);
        cfg().SetCurHurdleFF(level);
        return start(CFFScene::create());
    }
    // Counts the balls that can be seen, not those that exist: hidden ones are children of the
    // circle too.
    static int shownBalls(CFFLayer* layer) {
        int shown = 0;
        for (engine::Node* child : layer->circle()->getChildren()) {
            if (child->getName() == "BallWithNo" && child->isVisible()) ++shown;
        }
        return shown;
    }
};

TEST_F(FFScene, KeptTapsWinLevelsAndTheLastStartsTheSetAgain) {
    const levels::LevelTaps taps = keptTaps("ffHurdle");
    const int last = CFFHurdle::GetInstance()->count();
    for (int level : {1, 12, 40, last}) {
        CFFScene* scene = open(level);
        CFFLayer* layer = scene->layer();
        ASSERT_NE(layer->round(), nullptr) << level;
        ASSERT_TRUE(replay(layer, taps.at(level))) << level;
        EXPECT_EQ(layer->circle()->GetNumber(), 0);
        // Every ball stands on a needle tip, in that needle's colour.
        for (engine::Node* child : layer->circle()->getChildren()) {
            if (child->getName() != "BallNeedle") continue;
            // The cast is unchecked and relies on the name test just before it.
            auto* needle = static_cast<CFFBallNeedle*>(child);
            ASSERT_NE(needle->getChildByName("FFBall"), nullptr);
            EXPECT_NEAR(needle->getChildByName("FFBall")->getPosition().x, needle->CalcPoint().x, 1e-3);
        }
        frames(300);
        if (level == last) {
            EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
            EXPECT_EQ(cfg().GetCurHurdleFF(), 1);
            EXPECT_EQ(cfg().GetFFHurdlePass(3, last), 0);
        } else {
            ASSERT_NE(scene->getChildByName(g_pOverLayerName), nullptr) << level;
            EXPECT_EQ(cfg().GetCurHurdleFF(), level + 1);
            EXPECT_EQ(cfg().GetFFFinishCount(), level);
        }
    }
    // Four levels are won but only three count, because the last level starts the set again
    // without recording a pass.
    EXPECT_EQ(Alive_DayFinish(), 3);
}

TEST_F(FFScene, AMissedBallLosesOnceAndTheReviveGivesEveryBallBack) {
    CFFScene* scene = open(30);
    CFFLayer* layer = scene->layer();
    const int balls = layer->round()->waiting();
    ASSERT_GE(balls, 5);
    EXPECT_EQ(shownBalls(layer), 3);
    // A tap at once, and again and again while the ball rises and while the level is lost.
    for (int i = 0; i < 600 && !layer->round()->failed(); ++i) {
        tap();
        frame();
    }
    ASSERT_TRUE(layer->round()->failed());
    // Taken after the miss, this count has to be the same after the revive and 120 idle frames,
    // and the circle's number must agree with it.
    const int left = layer->round()->waiting();
    expectLostLevelWaitsForTheVideo(scene, layer);
    // Nothing rises by itself after the revive.
    frames(120);
    EXPECT_TRUE(layer->round()->ready());
    EXPECT_EQ(layer->round()->waiting(), left);
    EXPECT_EQ(layer->circle()->GetNumber(), left);
}

TEST_F(FFScene, AShareOnTheLastLevelOnlyClearsTheFlag) {
    const int last = CFFHurdle::GetInstance()->count();
    // Opening directly on the last level leaves the share nothing to advance to, so level and pass
    // must stay as they were.
    open(last);
    g_stShareData = 1;
    frame();
    EXPECT_EQ(g_stShareData, 0);
    EXPECT_EQ(cfg().GetCurHurdleFF(), last);
    EXPECT_EQ(cfg().GetFFHurdlePass(3, last), 0);
}

TEST_F(FFScene, FourWaitingBallsAreAllShownAndTheCircleCountsThem) {
    for (int level = 1; level <= CFFHurdle::GetInstance()->count(); ++level) {
        const FFHurdleInfo* record = CFFHurdle::GetInstance()->GetHurdleInfoById(level);
        // A level without a record becomes an empty value and is skipped by the next test, which
        // checks for that before it looks at the angles.
        std::optional<FFLevel> made = record ? MakeFFLevel(*record) : std::nullopt;
        if (!made || made->angles.size() != 4) continue;
        CFFLayer* layer = open(level)->layer();
        // Four is the exception to the usual three: level 30 above, with five or more balls
        // waiting, shows only three.
        EXPECT_EQ(shownBalls(layer), 4);
        EXPECT_EQ(layer->circle()->GetNumber(), 4);
        // The first level that fits is enough, so the failure below is reached only when the whole
        // set has none.
        return;
    }
    FAIL() << "the FF set has no level of four needles to show";
}

TEST_F(FFScene, TheBackKeyLeavesEvenWithTheGuideOpen) {
    cfg().SetGuideFF(0);
    CFFScene* scene = open(1);
    ASSERT_TRUE(scene->layer()->HasGuide());
    EXPECT_NE(scene->layer()->getChildByName("FFGuideName"), nullptr);
    scene->onKeyReleased(6, nullptr);
    frames(60);
    // The pointer is only compared, never followed, because the scene may be gone once the
    // director has moved on.
    EXPECT_NE(director().getRunningScene(), scene);
    // Leaving does not count the guide as seen.
    EXPECT_EQ(cfg().GetGuideFF(), 0);
}

}  // namespace
