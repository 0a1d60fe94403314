/*
 * Plays the BB scene through the director frame by frame and checks what a win, a loss and a
 * missing level do to the dialog, the stored progress and the bar. Each test stores its level in
 * the configuration before creating the scene, then reads the outcome from the layer's round and
 * from the same configuration. Frames have to run between an action and its check, because dialogs
 * open some frames after the event that causes them.
 */
#include "bb/CBBScene.h"

#include <gtest/gtest.h>

#include "../ShooterSceneFixture.h"
#include "bb/CBBLayer.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterNames.h"
#include "storage/Files.h"

namespace {

class BBScene : public shootertest::ShooterScene {
protected:
    void SetUp() override {
        ShooterScene::SetUp();
        cfg().SetMode(1);
    }
};

TEST_F(BBScene, KeptTapsWinLevelsUpToTheLast) {
    const levels::LevelTaps taps = keptTaps("bbHurdle");
    const int last = CBBHurdle::GetInstance()->count();
    // Progress carries over from one pass of the loop to the next, so the levels must rise. The
    // finish count follows the level passed, not the number of wins: after 1, 2 and 30 it is 30,
    // and winning the last level has to leave it there.
    for (int level : {1, 2, 30, last}) {
        cfg().SetCurHurdelBB(level);
        CBBScene* scene = CBBScene::create();
        director().runWithScene(scene);
        frame();
        CBBLayer* layer = scene->layer();
        ASSERT_NE(layer->round(), nullptr) << level;
        ASSERT_TRUE(replay(layer, taps.at(level))) << level;
        frames(240);  // the star burst runs before the dialog opens
        if (level == last) {
            // The last level opens the all-cleared dialog, starts the set again and records no pass.
            EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
            EXPECT_EQ(cfg().GetCurHurdelBB(), 1);
            EXPECT_EQ(cfg().GetBBFinishCount(), 30);
        } else {
            EXPECT_NE(scene->getChildByName(g_pOverLayerName), nullptr) << level;
            EXPECT_EQ(cfg().GetCurHurdelBB(), level + 1);
            EXPECT_EQ(cfg().GetBBFinishCount(), level);
        }
    }
    // BB passes count toward no daily reward.
    EXPECT_EQ(Alive_DayFinish(), 0);
}

TEST_F(BBScene, ATapAtOnceMissesAndTheDialogReplaysTheSameLevel) {
    cfg().SetCurHurdelBB(40);
    CBBScene* scene = CBBScene::create();
    director().runWithScene(scene);
    frame();
    CBBLayer* layer = scene->layer();
    // The first tap falls on frame 0 and later ones every 30 frames; the limit of 4000 ends the
    // loop if no ball ever misses.
    for (int i = 0; i < 4000 && !layer->round()->lost(); ++i) {
        if (i % 30 == 0) tap();
        frame();
    }
    ASSERT_TRUE(layer->round()->lost());
    for (int i = 0; i < 150; ++i) frame();
    auto* dialog = scene->getChildByName<COverLayer2>(g_pOverLayerName);
    ASSERT_NE(dialog, nullptr);
    // Item 3 must start level 40 afresh: the same level number, but a round that is no longer
    // lost.
    dialog->HandleItem(3);
    frame();
    EXPECT_EQ(layer->level(), 40);
    EXPECT_FALSE(layer->round()->lost());
}

TEST_F(BBScene, AMissingLevelIsNeverWonAndItsFiveButtonBarStillWorks) {
    cfg().SetCurHurdelBB(9999);
    CBBScene* scene = CBBScene::create();
    director().runWithScene(scene);
    frame();
    EXPECT_EQ(scene->layer()->round(), nullptr);
    tap();
    frames(300);
    EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
    EXPECT_EQ(cfg().GetCurHurdelBB(), 9999);
    EXPECT_EQ(cfg().GetBBFinishCount(), 0);

    // BB has no revive props: five buttons, 121 apart, the sound switch fourth and help fifth.
    tap({720 / 2.0f - 242 + 121 * 3, 1280 - 95 + 35});
    frame();
    EXPECT_EQ(cfg().GetSound(), 1);
    EXPECT_EQ(scene->getChildByName(g_pAliveTipNameAA), nullptr);
    // Button indexes start at 0, so the fifth is index 4: x = 360 - 242 + 484 = 602, y = 1220.
    tap({720 / 2.0f - 242 + 121 * 4, 1280 - 95 + 35});
    frame();
    EXPECT_TRUE(scene->layer()->HasGuide());
    // The back key closes the guide first and only then leaves.
    scene->onKeyReleased(6, nullptr);
    frame();
    EXPECT_FALSE(scene->layer()->HasGuide());
    EXPECT_EQ(director().getRunningScene(), scene);
}

}  // namespace
