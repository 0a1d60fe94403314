#include <gtest/gtest.h>

#include <functional>

#include "falling/CFallSquareLayer.h"
#include "input/EventDispatcher.h"
#include "player/MyUserHelper.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/BlockDialog.h"
#include "shared/CFreeOver.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Button.h"

namespace {

class FallGame : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setWritableFolder(dir.path().string() + "/");
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::KeyValueStore::instance().setBool("colormodeguide", false);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        CurGameSet = GAME_SET_MODE_COLOR;
        engine::Director::instance().runWithScene(CFallSquareScene::create());
        frames(1.0f / 60);
    }
    void TearDown() override { engine::Director::instance().reset(); }

    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().frame(1.0f / 60, false);
    }
    static engine::Scene* scene() { return engine::Director::instance().getRunningScene(); }
    static CFallSquareLayer* layer() {
        return dynamic_cast<CFallSquareLayer*>(scene()->getChildByName("CFallSquareLayer"));
    }
    static CFreeOver* over() {
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* dialog = dynamic_cast<CFreeOver*>(child)) return dialog;
        }
        return nullptr;
    }
    // Drops each row as soon as the board lets it, until the game ends.
    static void dropUntilOver() {
        for (int tick = 0; tick < 60 * 600 && !over(); ++tick) {
            if (!layer()->busy()) {
                layer()->controlDown(CFallSquareLayer::kDrop);
                layer()->controlUp(CFallSquareLayer::kDrop);
            }
            frames(1.0f / 60);
        }
    }

    support::TempDir dir;
};

TEST_F(FallGame, DroppingToTheTopEndsTheGamePaysWhatItShowsAndReplayStartsAfresh) {
    ASSERT_TRUE(layer());
    auto* player = ns_common::MyUserHelper::getInstance();
    const int gold = player->getTotalUserGold();
    dropUntilOver();
    ASSERT_TRUE(over()) << "rows dropped without a turn fill the store";
    EXPECT_EQ(over()->getName(), "CFreeOver");
    const int score = layer()->score();
    EXPECT_EQ(player->getTotalUserGold() - gold, score / 1000);

    frames(1.5f);  // the panel slides in
    engine::Vec2 replay{-1, -1};
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        if (dynamic_cast<engine::ui::Button*>(node) && node->getTag() == CFreeOver::kReplay) {
            replay = node->getParent()->convertToWorldSpace(node->getPosition());
        }
        for (engine::Node* child : node->getChildren()) find(child);
    };
    find(over());
    auto& events = engine::Director::instance().eventDispatcher();
    events.dispatchTouches(engine::TouchPhase::Began, {{0, replay}});
    frames(1.0f / 60);
    events.dispatchTouches(engine::TouchPhase::Ended, {{0, replay}});
    frames(0.5f);
    EXPECT_FALSE(over());
    EXPECT_EQ(layer()->score(), 0);
    // The new game plays: it can be lost again.
    dropUntilOver();
    EXPECT_TRUE(over());
}

}  // namespace
