#include "bb/CBBScene.h"

#include <gtest/gtest.h>

#include "../../StoreFixture.h"
#include "LevelFile.h"
#include "bb/CBBLayer.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterNames.h"
#include "storage/Files.h"

namespace {

class BBScene : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Files& files = engine::Files::instance();
        files.setResourceRoot(std::string(PIKE_BUILD_DIR) + "/res/");
        files.setSearchPaths({"multiColorAA/aa/pub/", "multiColorAA/aa/en/"});
        OpenLevelDatabases();
        cfg().SetGuideBB(1);
        cfg().SetAudio(0);
        cfg().SetSound(0);
        cfg().SetMode(1);
        director().setDesignSize(720, 1280, engine::FitRule::KeepAspect);
        director().setFrameInterval(kShooterFrameInterval);
    }
    void TearDown() override { director().reset(); }
    static engine::Director& director() { return engine::Director::instance(); }
    static CUserDefaultCfg& cfg() { return *CUserDefaultCfg::GetInstance(); }
    static void frame() { director().frame(static_cast<float>(kShooterFrameInterval), false); }
    static void tap() {
        director().eventDispatcher().dispatchTouches(engine::TouchPhase::Began, {{1, {360, 400}}});
        director().eventDispatcher().dispatchTouches(engine::TouchPhase::Ended, {{1, {360, 400}}});
    }
};

TEST_F(BBScene, KeptTapsWinLevelsUpToTheLast) {
    const levels::LevelTaps taps = levels::ReadTapsFile(std::string(PIKE_BUILD_DIR) + "/levels/bbHurdle.taps");
    const int last = CBBHurdle::GetInstance()->count();
    for (int level : {1, 2, 30, last}) {
        cfg().SetCurHurdelBB(level);
        CBBScene* scene = CBBScene::create();
        director().runWithScene(scene);
        frame();
        CBBLayer* layer = scene->layer();
        ASSERT_NE(layer->round(), nullptr) << level;
        const std::vector<int>& kept = taps.at(level);
        size_t next = 0;
        for (int guard = 0; guard < 120 * 120 && !layer->round()->won(); ++guard) {
            ASSERT_FALSE(layer->round()->lost()) << level;
            if (next < kept.size() && layer->stepsPlayed() == kept[next]) {
                tap();
                ++next;
            }
            frame();
        }
        ASSERT_TRUE(layer->round()->won()) << level;
        for (int i = 0; i < 120; ++i) frame();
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
    for (int i = 0; i < 4000 && !layer->round()->lost(); ++i) {
        if (i % 30 == 0) tap();
        frame();
    }
    ASSERT_TRUE(layer->round()->lost());
    for (int i = 0; i < 150; ++i) frame();
    auto* dialog = scene->getChildByName<COverLayer2>(g_pOverLayerName);
    ASSERT_NE(dialog, nullptr);
    dialog->HandleItem(3);
    frame();
    EXPECT_EQ(layer->level(), 40);
    EXPECT_FALSE(layer->round()->lost());
}

}  // namespace
