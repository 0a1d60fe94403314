#include "bb/CBBScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../ShooterSceneFixture.h"
#include "aa/CAAScene.h"
#include "bb/CBBLayer.h"
#include "dialogs/CGuideUI.h"
#include "input/EventDispatcher.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterShapes.h"
#include "storage/Files.h"

namespace {

class BBScene : public shootertest::ShooterScene {
protected:
    void SetUp() override {
        ShooterScene::SetUp();
        cfg().SetMode(1);
    }
    /// Level 40, lost by a tap at once and one every 30 frames after it.
    CBBScene* loseLevel40() {
        cfg().SetCurHurdelBB(40);
        CBBScene* scene = CBBScene::create();
        director().runWithScene(scene);
        frame();
        CBBLayer* layer = scene->layer();
        for (int i = 0; i < 4000 && !layer->round()->lost(); ++i) {
            if (i % 30 == 0) tap();
            frame();
        }
        return scene;
    }
};

TEST_F(BBScene, KeptTapsWinLevelsUpToTheLast) {
    const levels::LevelTaps taps = keptTaps("bbHurdle");
    const int last = CBBHurdle::GetInstance()->count();
    for (int level : {1, 2, 30, last}) {
        cfg().SetCurHurdelBB(level);
        CBBScene* scene = CBBScene::create();
        director().runWithScene(scene);
        frame();
        CBBLayer* layer = scene->layer();
        ASSERT_NE(layer->round(), nullptr) << level;
        ASSERT_TRUE(replay(layer, taps.at(level))) << level;
        // The rings on screen are the rules' rings: the hit arcs gone, the others turned as far.
        for (int ring = 0; ring < 3; ++ring) {
            ASSERT_EQ(layer->circle()->Arcs(ring).size(), layer->round()->arcs(ring).size()) << level;
            for (const CMyArcNode* arc : layer->circle()->Arcs(ring)) {
                const float apart = std::fmod(std::fabs(arc->getRotation() - layer->round()->rotation(ring)), 360.0f);
                EXPECT_LT(std::min(apart, 360 - apart), 0.01f) << level;
            }
        }
        EXPECT_TRUE(layer->circleCopy()->isVisible());
        frames(240);  // the star burst runs before the dialog opens
        EXPECT_FALSE(layer->circleCopy()->isVisible());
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
    CBBScene* scene = loseLevel40();
    CBBLayer* layer = scene->layer();
    ASSERT_TRUE(layer->round()->lost());
    for (int i = 0; i < 150; ++i) frame();
    auto* dialog = scene->getChildByName<COverLayer2>(g_pOverLayerName);
    ASSERT_NE(dialog, nullptr);
    dialog->HandleItem(3);
    frame();
    EXPECT_EQ(layer->level(), 40);
    EXPECT_FALSE(layer->round()->lost());
}

TEST_F(BBScene, AShareDuringTheLossPassesTheLevelAndNoLossDialogFollows) {
    CBBScene* scene = loseLevel40();
    CBBLayer* layer = scene->layer();
    ASSERT_TRUE(layer->round()->lost());
    frames(30);  // inside the second before the dialog
    g_stShareData = 1;
    frame();
    EXPECT_EQ(layer->level(), 41);
    frames(240);
    EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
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
    tap({720 / 2.0f - 242 + 121 * 4, 1280 - 95 + 35});
    frame();
    EXPECT_TRUE(scene->layer()->HasGuide());
    // The back key closes the guide first and only then leaves.
    scene->onKeyReleased(6, nullptr);
    frame();
    EXPECT_FALSE(scene->layer()->HasGuide());
    EXPECT_EQ(director().getRunningScene(), scene);
}

// The ground is the layer's only sprite at draw order 0.
engine::Node* ground(engine::Node* layer) {
    for (engine::Node* child : layer->getChildren()) {
        if (child->getLocalZOrder() == 0 && dynamic_cast<engine::Sprite*>(child)) return child;
    }
    return nullptr;
}

TEST_F(BBScene, OnA34FrameTheGroundStretchesSidewaysOnlyWhileAAScalesItWhole) {
    struct Case {
        float width, height, bbX, bbY, aaScale;
    };
    for (const Case& c : {Case{768, 1024, 4.0f / 3, 1, 4.0f / 3}, Case{720, 1280, 1, 1, 1}}) {
        director().setDesignSize(c.width, c.height, engine::FitRule::KeepAspect);
        CBBScene* bb = CBBScene::create();
        director().runWithScene(bb);
        frame();
        engine::Node* bbGround = ground(bb->layer());
        ASSERT_NE(bbGround, nullptr);
        EXPECT_FLOAT_EQ(bbGround->getScaleX(), c.bbX) << c.width;
        EXPECT_FLOAT_EQ(bbGround->getScaleY(), c.bbY) << c.width;

        g_iPlayMode = 0;
        CAAScene* aa = CAAScene::create(0);
        director().runWithScene(aa);
        frame();
        engine::Node* aaGround = ground(aa->getChildByName(g_pAALayerName));
        ASSERT_NE(aaGround, nullptr);
        EXPECT_FLOAT_EQ(aaGround->getScaleX(), c.aaScale) << c.width;
        EXPECT_FLOAT_EQ(aaGround->getScaleY(), c.aaScale) << c.width;
    }
}

TEST_F(BBScene, TheGuideShowsItsJpegPages) {
    cfg().SetGuideBB(0);
    CBBScene* scene = CBBScene::create();
    director().runWithScene(scene);
    frame();
    ASSERT_TRUE(scene->layer()->HasGuide());
    CGuideUI* guide = nullptr;
    for (engine::Node* child : scene->layer()->getChildren()) {
        if (auto* found = dynamic_cast<CGuideUI*>(child)) guide = found;
    }
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->pageCount(), 2);
    EXPECT_EQ(guide->closePicture(), "GuideBB/CloseNormal.jpg");
}

}  // namespace
