#include <gtest/gtest.h>

#include "CFileRD.h"
#include "hexagon/CHexagonLayer.h"
#include "hexagon/CHexagonPieces.h"
#include "input/EventDispatcher.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class HexGame : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setWritableFolder(dir.path().string() + "/");
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::KeyValueStore::instance().setBool("hexmodeguide", false);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        CurGameSet = GAME_SET_MODE_HEX;
    }
    void TearDown() override { engine::Director::instance().reset(); }
    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().frame(1.0f / 60, false);
    }
    static void show(engine::Scene* scene) {
        auto& director = engine::Director::instance();
        if (director.getRunningScene()) {
            director.replaceScene(scene);
        } else {
            director.runWithScene(scene);
        }
        frames(0.2f);
    }
    static void touch(engine::TouchPhase phase, engine::Vec2 at) {
        engine::Director::instance().eventDispatcher().dispatchTouches(phase, {{0, at}});
        frames(1.0f / 60);
    }
    static CHexagonMap* board() {
        engine::Node* layer = engine::Director::instance().getRunningScene()->getChildByName("CHexagonLayer");
        return layer ? dynamic_cast<CHexagonMap*>(layer->getChildByName("HexMapName")) : nullptr;
    }
    support::TempDir dir;
};

TEST_F(HexGame, APieceInHandWhenTheScreenGoesDoesNotLockTheNextGame) {
    show(CHexagonScene::create());
    touch(engine::TouchPhase::Began, {360, 170});  // the middle slot's piece
    ASSERT_EQ(g_hex_control, 1);
    show(engine::Scene::create());
    EXPECT_EQ(g_hex_control, 0);
    show(CHexagonScene::create());
    touch(engine::TouchPhase::Began, {360, 170});
    EXPECT_EQ(g_hex_control, 1);
}

TEST_F(HexGame, ADropOnTheBoardIsSavedAndResumed) {
    show(CHexagonScene::create());
    touch(engine::TouchPhase::Began, {360, 170});
    touch(engine::TouchPhase::Moved, {360, 400});
    touch(engine::TouchPhase::Moved, {360, 560});
    touch(engine::TouchPhase::Ended, {360, 560});
    frames(0.5f);
    ASSERT_NE(board(), nullptr);
    ASSERT_FALSE(board()->IsEmpty());
    const HexBoard placed = board()->rules;
    show(engine::Scene::create());  // the layer goes and its file writes what is pending
    show(CHexagonScene::create());
    ASSERT_NE(board(), nullptr);
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            EXPECT_EQ(board()->rules.at({r, c}), placed.at({r, c})) << r << " " << c;
        }
    }
}

TEST_F(HexGame, ASaveOfAnotherLengthStartsFresh) {
    std::vector<unsigned char> bytes = HexData{}.encode();
    bytes[0] = 1;       // flag: goes on
    bytes[32 + 8] = 3;  // a cell at (0, 0) of colour 3
    bytes.resize(bytes.size() - 12);
    CFileRD("hex.data").Write(bytes.data(), static_cast<int>(bytes.size()), false);
    show(CHexagonScene::create());
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->IsEmpty());
}

}  // namespace
