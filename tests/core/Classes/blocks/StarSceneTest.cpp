#include <gtest/gtest.h>

#include "input/EventDispatcher.h"
#include "player/MyUserHelper.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/GameSetMode.h"
#include "star/PlayScene.h"
#include "star/StarHelpers.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class StarGame : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setWritableFolder(dir.path().string() + "/");
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        CurGameSet = GAME_SET_MODE_CLEAN;
        // A player who has scored before is not shown the guide pages.
        engine::KeyValueStore::instance().setInt("starBestScore", 5);
        Is_Continue = false;
        Cur_Level = 1;
        ns_common::MyUserHelper::getInstance()->setTotalUserGold(100000);
    }
    void TearDown() override {
        PlayScene::clearCache();
        engine::Director::instance().reset();
    }

    // A fresh game, past its level banner and waiting for a tap.
    PlayScene* start() {
        PlayScene::clearCache();
        auto& director = engine::Director::instance();
        engine::Scene* scene = PlayScene::createScene();
        if (director.getRunningScene()) {
            director.replaceScene(scene);
        } else {
            director.runWithScene(scene);
        }
        frames(4.0f);
        PlayScene* game = PlayScene::getInstance();
        EXPECT_NE(game, nullptr);
        if (game) {
            EXPECT_EQ(game->getState(), kStateWaiting);
        }
        return game;
    }
    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().frame(1.0f / 60, false);
    }
    static void tap(StarCell c) {
        const engine::Vec2 at = PlayScene::getCellPosition(c.col, c.row);
        auto& events = engine::Director::instance().eventDispatcher();
        events.dispatchTouches(engine::TouchPhase::Began, {{0, at}});
        events.dispatchTouches(engine::TouchPhase::Ended, {{0, at}});
    }
    // The first star, in cell order, that belongs to a group.
    static StarCell movable(const StarBoard& board) {
        for (int i = 0; i < board.size(); ++i) {
            const StarCell c = board.cellOf(i);
            if (board.at(c) != StarBoard::kEmpty && board.group(c).size() >= 2) return c;
        }
        ADD_FAILURE() << "no move on the board";
        return {0, 0};
    }
    support::TempDir dir;
};

TEST_F(StarGame, UndoAfterTheFirstMoveBringsBackThatBoardAndScore) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    const StarBoard before = game->getBoard();
    const StarCell c = movable(before);
    const int n = static_cast<int>(before.group(c).size());
    tap(c);
    frames(0.1f * n + 1.0f);
    ASSERT_EQ(game->getTotalScore(), StarBoard::groupPoints(n));
    ASSERT_NE(game->getBoard().count(), before.count());

    game->doUndo();
    frames(1.0f);
    EXPECT_EQ(game->gameUses(PlayScene::kUndo), 1);
    EXPECT_EQ(game->getTotalScore(), 0);
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(game->getBoard().at(before.cellOf(i)), before.at(before.cellOf(i))) << "cell " << i;
    }
    EXPECT_TRUE(game->isTouchable());

    // Both board texts are now the same: a second undo is refused and costs nothing.
    const int gold = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    game->doUndo();
    frames(0.5f);
    EXPECT_EQ(game->gameUses(PlayScene::kUndo), 1);
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), gold);
}

TEST_F(StarGame, AFourthUseInOneGameIsRefusedAndItsButtonGreyed) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    auto* player = ns_common::MyUserHelper::getInstance();
    for (int use = 1; use <= 3; ++use) {
        const int gold = player->getTotalUserGold();
        game->doRefresh();
        frames(0.5f);
        EXPECT_EQ(game->gameUses(PlayScene::kRefresh), use);
        EXPECT_LT(player->getTotalUserGold(), gold) << "use " << use;
        EXPECT_TRUE(game->getBoard().hasMove());
    }
    const int gold = player->getTotalUserGold();
    const StarBoard before = game->getBoard();
    game->doRefresh();
    frames(0.5f);
    EXPECT_EQ(game->gameUses(PlayScene::kRefresh), 3);
    EXPECT_EQ(player->getTotalUserGold(), gold);
    for (int i = 0; i < before.size(); ++i) ASSERT_EQ(game->getBoard().at(before.cellOf(i)), before.at(before.cellOf(i)));
}

TEST_F(StarGame, ItemsWaitWhileAMoveIsUnderWay) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    const StarCell c = movable(game->getBoard());
    tap(c);
    frames(1.0f / 60);
    ASSERT_FALSE(game->isTouchable());
    const int gold = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    game->doRefresh();
    game->doLucky();
    EXPECT_EQ(game->gameUses(PlayScene::kRefresh), 0);
    EXPECT_EQ(game->gameUses(PlayScene::kLucky), 0);
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), gold);
    frames(3.0f);
    EXPECT_TRUE(game->isTouchable());
    EXPECT_EQ(game->getState(), kStateWaiting);
}

}  // namespace
