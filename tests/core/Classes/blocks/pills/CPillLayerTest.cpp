#include <gtest/gtest.h>

#include "CFileRD.h"
#include "input/EventDispatcher.h"
#include "pills/CPillLayer.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class PillGame : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setWritableFolder(dir.path().string() + "/");
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::KeyValueStore::instance().setBool("pillmodeguide", true);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        CurGameSet = GAME_SET_MODE_PILL;
    }
    void TearDown() override { engine::Director::instance().reset(); }

    void start() {
        auto& director = engine::Director::instance();
        if (director.getRunningScene()) {
            director.replaceScene(CPillScene::create());
        } else {
            director.runWithScene(CPillScene::create());
        }
        frames(1.0f / 60);
    }
    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().frame(1.0f / 60, false);
    }
    static engine::Scene* scene() { return engine::Director::instance().getRunningScene(); }
    static CPillLayer* layer() { return dynamic_cast<CPillLayer*>(scene()->getChildByName("PillLayerName")); }
    static engine::Node* over() {
        for (engine::Node* child : scene()->getChildren()) {
            if (child->getName() == "CStackOver") return child;
        }
        return nullptr;
    }
    static engine::AtlasLabel* findAtlas(engine::Node* node, const std::string& text) {
        if (auto* atlas = dynamic_cast<engine::AtlasLabel*>(node); atlas && atlas->getString() == text) return atlas;
        for (engine::Node* child : node->getChildren()) {
            if (engine::AtlasLabel* found = findAtlas(child, text)) return found;
        }
        return nullptr;
    }

    support::TempDir dir;
};

TEST_F(PillGame, ControlsWithoutAPillDoNothingAndGameOverPaysWhatItShows) {
    engine::KeyValueStore::instance().setInt("PillCurScoreTag", 2500);
    start();
    // The level screen is showing: there is no pill yet.
    for (CPillLayer::Control control :
         {CPillLayer::kRotate, CPillLayer::kRight, CPillLayer::kLeft, CPillLayer::kDown}) {
        layer()->controlDown(control);
        layer()->controlUp(control);
    }
    const int gold = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    for (int second = 0; second < 600 && !over(); ++second) frames(1);
    ASSERT_TRUE(over()) << "pills dropped straight down fill the middle columns";
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold() - gold, 2);
    EXPECT_TRUE(findAtlas(over(), "2"));
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("PillHurdleIdTag", 0), 1);
}

TEST_F(PillGame, AGameInPlayResumesAndAnImpossibleSaveStartsAnew) {
    start();
    frames(20);  // the first pill lands and the next comes in, which saves the level
    ASSERT_GT(layer()->pillsLeft(), 0);
    auto viruses = [] {
        std::vector<std::pair<int, int>> cells;
        for (const auto& [id, piece] : layer()->board().pieces()) {
            if (piece.virus) cells.emplace_back(piece.row, piece.col);
        }
        return cells;
    };
    const auto before = viruses();
    ASSERT_FALSE(before.empty());
    start();
    frames(1.0f / 60);
    EXPECT_EQ(viruses(), before) << "the level in play comes back";

    // A record of the right size whose pills are missing is not a game to resume.
    std::vector<uint8_t> empty(39208, 0);
    empty[0] = 1;
    empty[4] = 3;
    {
        CFileRD file("PillGame.data");
        file.Write(empty.data(), static_cast<int>(empty.size()), false);
    }
    engine::KeyValueStore::instance().setInt("PillHurdleIdTag", 20);
    start();
    frames(3);
    EXPECT_NE(layer()->pillsLeft(), 3);
    EXPECT_EQ(layer()->board().virusCount(), PillBoard::virusesFor(1));
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("PillHurdleIdTag", 0), 1) << "after the last level, the first";
}

}  // namespace
