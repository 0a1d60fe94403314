#include <gtest/gtest.h>

#include "GameApp.h"
#include "player/MyUserHelper.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

TEST(FirstRun, ThreeHundredCoinsOnceAndTheSearchPathsInstalled) {
    support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    {
        GameApp first;
        EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), 300);
        auto paths = engine::Files::instance().searchPaths();
        ASSERT_FALSE(paths.empty());
        EXPECT_NE(paths.front().find("vorn_family_coloring/pub"), std::string::npos);
    }
    GameApp second;
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), 300);
    EXPECT_TRUE(engine::KeyValueStore::instance().getBool("giveGold"));
}

}  // namespace
