#include "shared/CPauseAA.h"

#include <gtest/gtest.h>

#include "../ShooterSceneFixture.h"
#include "aa/CAALayer.h"
#include "aa/CAAScene.h"
#include "shared/CRewardTipLayer.h"
#include "shared/CScanQRCodeLayer.h"
#include "shared/ShooterNames.h"

namespace {

class ShooterDialogs : public shootertest::ShooterScene {
protected:
    CAAScene* openGame() {
        g_iPlayMode = 0;
        cfg().SetMode(0);
        cfg().SetCurHurdle(3);
        CAAScene* scene = CAAScene::create(0);
        director().runWithScene(scene);
        frame();
        return scene;
    }
    // The middle of the pause menu's cell `k`, in reading order.
    static engine::Vec2 cell(int k) {
        const engine::Size size = director().getVisibleSize();
        return {size.width / 2 - 200 + 200.0f * static_cast<float>(k % 3),
                size.height * 3 / 5 + 100 - 200.0f * static_cast<float>(k / 3)};
    }
};

TEST_F(ShooterDialogs, ThePauseMenuSwitchesMusicContinuesAndOpensTheGuideOverItself) {
    CAAScene* scene = openGame();
    CAALayer* layer = scene->layer();
    layer->PauseGame(true);
    auto* pause = CPauseAA::create(10);
    scene->addChild(pause, pause->getLocalZOrder());
    frame();
    ASSERT_EQ(scene->getChildByName(g_pPauseLayerAA), pause);

    // A touch below the menu's cells reaches nothing of the game.
    const int steps = layer->stepsPlayed();
    tap({360, 200});
    frames(5);
    EXPECT_EQ(layer->stepsPlayed(), steps);

    cfg().SetAudio(1);
    tap(cell(3));
    EXPECT_EQ(cfg().GetAudio(), 0);
    tap(cell(3));
    EXPECT_EQ(cfg().GetAudio(), 1);

    // Help: the guide stands over the menu, and closing it leaves the game paused under the open menu.
    tap(cell(5));
    frame();
    ASSERT_TRUE(layer->HasGuide());
    layer->GuideCallback(true);
    frame();
    EXPECT_TRUE(layer->IsPaused());
    EXPECT_EQ(scene->getChildByName(g_pPauseLayerAA), pause);

    tap(cell(2));
    frame();
    EXPECT_EQ(scene->getChildByName(g_pPauseLayerAA), nullptr);
    EXPECT_FALSE(layer->IsPaused());
}

TEST_F(ShooterDialogs, TheScanCardAndTheRewardTipCloseOnTheirButtons) {
    struct Case {
        engine::Node* (*make)();
        const char* name;
        engine::Vec2 button;
    };
    CAAScene* scene = openGame();
    const float x = director().getVisibleSize().width / 2;
    // The scan card's close button stands on its top-right corner; the tip's OK near its foot.
    for (const Case& c : {Case{[]() -> engine::Node* { return CScanQRCodeLayer::create(); },
                               g_pScanQRCodeLayerName,
                               {x + 220, 635 + 260}},
                          Case{[]() -> engine::Node* { return CRewardTipLayer::create(); },
                               g_pRewardTipLayerName,
                               {x, director().getVisibleSize().height / 2 - 160 + 82}}}) {
        engine::Node* dialog = c.make();
        scene->addChild(dialog, 100);
        frame();
        tap({x, 150});
        ASSERT_EQ(scene->getChildByName(c.name), dialog) << c.name;
        tap(c.button);
        frame();
        EXPECT_EQ(scene->getChildByName(c.name), nullptr) << c.name;
    }
}

}  // namespace
