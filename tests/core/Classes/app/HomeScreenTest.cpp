#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Classes/StoreFixture.h"

#include "CStartLayer.h"
#include "CStartScene.h"
#include "GameApp.h"
#include "GameEntries.h"
#include "base/Clock.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Button.h"

using ns_common::BlockGame;
using ns_common::gameEntries;

namespace {

int s_hubs = 0;
// -1 means that the star game was never asked, which keeps a missing call apart from a call with
// false (0).
int s_starResumes = -1;
BlockGame s_lastMode = BlockGame::Free;

// Empties the table and the notes before each case, so a case that skips joinGames() sees a home
// screen without games.
class HomeScreen : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // With a driven clock the time between taps is set by advance() and not by the speed of
        // the machine.
        engine::Clock::setDriven(true);
        // The areas linked into the library fill theirs in at load; later cases of the program get them back.
        _joined = gameEntries();
        gameEntries() = {};
        s_hubs = 0;
        s_starResumes = -1;
        s_lastMode = BlockGame::Free;
    }
    void TearDown() override {
        engine::Director::instance().reset();
        gameEntries() = _joined;
    }

    static void joinGames() {
        auto& entries = gameEntries();
        entries.useBlockMode = [](BlockGame game) { s_lastMode = game; };
        entries.createBlockScene = [](BlockGame) -> engine::Scene* { return CBaseScene::create(); };
        entries.setStarContinue = [](bool resume) { s_starResumes = resume ? 1 : 0; };
        entries.createVariantChooser = []() -> engine::Node* { return engine::Node::create(); };
        entries.createSettingLayer = []() -> engine::Node* { return engine::Node::create(); };
        entries.createCategoryScene = [](int, int, bool) -> engine::Scene* {
            ++s_hubs;
            return CBaseScene::create();
        };
    }

    // Gives back a scene that is running and complete. With the first frame alone the bottom row
    // would still be missing.
    CStartScene* show() {
        CStartScene* scene = CStartScene::create();
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().frame(0, false);
        engine::Director::instance().frame(0, false);  // the bottom row comes one frame later
        return scene;
    }
    // Null if the child is absent or of another type; button() relies on it being there.
    static CStartLayer* layerOf(CStartScene* scene) {
        return dynamic_cast<CStartLayer*>(scene->getChildByName("DrawStart"));
    }
    static engine::Node* button(CStartScene* scene, int tag) { return layerOf(scene)->getChildByTag(tag); }

private:
    ns_common::GameEntries _joined;
};

TEST_F(HomeScreen, GamesThatHaveNotJoinedLeaveTheColouringBookAloneInTheMiddle) {
    CStartScene* scene = show();
    engine::Size visible = engine::Director::instance().getVisibleSize();
    EXPECT_EQ(button(scene, CStartLayer::kColouring)->getPosition().y, visible.height / 2);
    // The buttons of absent games exist but are hidden, unlike the settings button below, which is
    // not made at all.
    for (int tag : {11, 12, 13, 15}) EXPECT_FALSE(button(scene, tag)->isVisible()) << tag;
    EXPECT_EQ(button(scene, CStartLayer::kSettings), nullptr);  // the settings layer belongs to the colouring book
}

// Decoded ahead while the app launches, so the first frame waits for none of them.
TEST_F(HomeScreen, EveryPictureOfTheFirstFrameIsDecodedAhead) {
    joinGames();
    auto& files = engine::Files::instance();
    files.setResourceRoot(std::string(PIKE_RES) + "/");
    files.setSearchPaths(GameApp::searchPathsFor("en"));
    CStartScene* scene = show();
    const std::vector<std::string> ahead = CStartLayer::pictures();
    int pictures = 0;
    // Walks the whole tree; a std::function is used because the lambda has to call itself by name.
    std::function<void(engine::Node*)> check = [&](engine::Node* node) {
        if (auto image = node->describedImage()) {
            ++pictures;
            EXPECT_NE(std::find(ahead.begin(), ahead.end(), *image), ahead.end()) << *image;
        }
        for (engine::Node* child : node->getChildren()) check(child);
    };
    check(scene);
    // Without a lower limit the walk would also pass on a screen that shows no pictures.
    EXPECT_GE(pictures, 8);
}

TEST_F(HomeScreen, JoinedGamesStandInTheColumn) {
    joinGames();
    CStartScene* scene = show();
    EXPECT_EQ(button(scene, CStartLayer::kColouring)->getPosition().y, 860);
    EXPECT_EQ(button(scene, CStartLayer::kBallGames)->getPosition().y, 300);
    for (int tag : {11, 12, 13, 15}) EXPECT_TRUE(button(scene, tag)->isVisible()) << tag;
}

TEST_F(HomeScreen, TheStarGameWaitsForItsSavedGameChoice) {
    joinGames();
    // Taken out before show(), so the screen is built with a star game that can be started but not
    // told whether to resume.
    gameEntries().setStarContinue = nullptr;
    CStartScene* scene = show();
    EXPECT_FALSE(button(scene, CStartLayer::kStarGame)->isVisible());
    EXPECT_TRUE(button(scene, CStartLayer::kFreeGame)->isVisible());
    layerOf(scene)->touchEventItem(CStartLayer::kStarGame);  // a tap that cannot start it starts nothing
    // SetUp leaves the mode at Free, so Star could come only from this tap.
    EXPECT_NE(s_lastMode, BlockGame::Star);
}

TEST_F(HomeScreen, BackClosesTheSettingsLayerFirst) {
    joinGames();
    CStartScene* scene = show();
    layerOf(scene)->touchEventItem(CStartLayer::kSettings);
    ASSERT_NE(scene->getChildByName(CStartLayer::kSettingLayerName), nullptr);
    // Key 6 with no event is how the host's back key arrives.
    scene->onKeyReleased(6, nullptr);
    EXPECT_EQ(scene->getChildByName(CStartLayer::kSettingLayerName), nullptr);
    scene->onKeyReleased(6, nullptr);  // now the host is asked to show its exit dialog
    EXPECT_EQ(engine::Director::instance().sceneStackSize(), 1u);
}

TEST_F(HomeScreen, TheStarGameResumesASavedGame) {
    joinGames();
    struct Case {
        int saveLevel;
        int resumes;
    };
    // A SaveLevel of 3 resumes and 0 starts afresh. The second round expects 0 where the first
    // left 1, so a value left over cannot satisfy it.
    for (Case c : {Case{3, 1}, Case{0, 0}}) {
        engine::KeyValueStore::instance().setInt("SaveLevel", c.saveLevel);
        layerOf(show())->touchEventItem(CStartLayer::kStarGame);
        EXPECT_EQ(s_starResumes, c.resumes);
        EXPECT_EQ(s_lastMode, BlockGame::Star);
    }
}

TEST_F(HomeScreen, GoingHomeFromTheHexagonGameLeavesOneScene) {
    joinGames();
    layerOf(show())->touchEventItem(CStartLayer::kHexGame);
    // The scene change takes effect with a frame, so one is run after each change before the stack
    // is counted. A game pushed on top of the home screen would leave two scenes.
    engine::Director::instance().frame(0, false);
    EXPECT_EQ(s_lastMode, BlockGame::Hexagon);
    engine::Director::instance().replaceScene(CStartScene::create());  // the game's way home
    engine::Director::instance().frame(0, false);
    EXPECT_EQ(engine::Director::instance().sceneStackSize(), 1u);
}

TEST_F(HomeScreen, TwoColouringTapsHalfASecondApartOpenTheHubOnce) {
    joinGames();
    s_hubs = 0;
    CStartLayer* layer = layerOf(show());
    // Holds the layer for the later taps, even if the hub takes the place of its scene.
    engine::Handle<CStartLayer> keep(layer);
    layer->touchEventItem(CStartLayer::kColouring);
    engine::Clock::advance(0.5);
    layer->touchEventItem(CStartLayer::kColouring);
    EXPECT_EQ(s_hubs, 1);
    // 1.1 seconds after the first tap but only 0.6 after the refused one: a refused tap must not
    // start the wait again.
    engine::Clock::advance(0.6);
    layer->touchEventItem(CStartLayer::kColouring);
    EXPECT_EQ(s_hubs, 2);
}

TEST_F(HomeScreen, TheBallGamesRunAt120FramesASecond) {
    joinGames();
    CStartScene* scene = show();
    layerOf(scene)->touchEventItem(CStartLayer::kBallGames);
    EXPECT_DOUBLE_EQ(engine::Director::instance().getFrameInterval(), 1.0 / 120);
    layerOf(scene)->touchEventItem(CStartLayer::kFreeGame);
    // The faster rate must not outlast the ball games, so starting another game sets 60 again.
    EXPECT_DOUBLE_EQ(engine::Director::instance().getFrameInterval(), 1.0 / 60);
}

}  // namespace
