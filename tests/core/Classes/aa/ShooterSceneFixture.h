#pragma once

#include <string>

#include "../StoreFixture.h"
#include "LevelFile.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterNames.h"
#include "storage/Files.h"

namespace shootertest {

/// A game scene over the shipped level sets, stepped frame by frame at the games' rate, with music, sound and the
/// guides out of the way.
class ShooterScene : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Files& files = engine::Files::instance();
        files.setResourceRoot(std::string(PIKE_BUILD_DIR) + "/res/");
        files.setSearchPaths({"multiColorAA/aa/pub/", "multiColorAA/aa/en/"});
        OpenLevelDatabases();
        cfg().SetGuide(1);
        cfg().SetGuideBB(1);
        cfg().SetAudio(0);
        cfg().SetSound(0);
        director().setDesignSize(720, 1280, engine::FitRule::KeepAspect);
        director().setFrameInterval(kShooterFrameInterval);
    }
    void TearDown() override { director().reset(); }

    static engine::Director& director() { return engine::Director::instance(); }
    static CUserDefaultCfg& cfg() { return *CUserDefaultCfg::GetInstance(); }
    static void frame() { director().frame(static_cast<float>(kShooterFrameInterval), false); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static void tap(engine::Vec2 at = {360, 400}) {
        director().eventDispatcher().dispatchTouches(engine::TouchPhase::Began, {{1, at}});
        director().eventDispatcher().dispatchTouches(engine::TouchPhase::Ended, {{1, at}});
    }
    /// Runs `scene` and draws its first frame.
    template <typename Scene>
    static Scene* start(Scene* scene) {
        director().runWithScene(scene);
        frame();
        return scene;
    }
    /// Over a lost level, a tap and the guide opening and closing neither play it on nor fail it twice: the one
    /// failure dialog stands over the layer, and a watched video takes it away with the round ready to play.
    template <typename Layer>
    static void expectLostLevelWaitsForTheVideo(engine::Scene* scene, Layer* layer) {
        const int steps = layer->stepsPlayed();
        tap();
        layer->GuideCallback(false);
        frames(300);
        EXPECT_EQ(layer->stepsPlayed(), steps);
        EXPECT_NE(scene->getChildByName<CFailLayer>(g_pOverLayerName), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), 2u);
        g_iWatchVideoFlag = 1;
        frame();
        EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
        EXPECT_TRUE(layer->round()->ready());
    }
    static levels::LevelTaps keptTaps(const char* set) {
        return levels::ReadTapsFile(std::string(PIKE_BUILD_DIR) + "/levels/" + set + ".taps");
    }

    /// Taps at the kept frames of the level now started; true when the level was won with every tap used.
    template <typename Layer>
    static bool replay(Layer* layer, const std::vector<int>& taps) {
        size_t next = 0;
        for (int guard = 0; guard < 120 * 120 && !layer->round()->won(); ++guard) {
            if (lost(*layer->round())) return false;
            if (next < taps.size() && layer->stepsPlayed() == taps[next]) {
                tap();
                ++next;
            }
            frame();
        }
        return layer->round()->won() && next == taps.size();
    }

private:
    template <typename Round>
    static bool lost(const Round& round) {
        if constexpr (requires { round.lost(); }) {
            return round.lost();
        } else {
            return round.failed();
        }
    }
};

}  // namespace shootertest
