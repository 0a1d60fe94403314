#include <gtest/gtest.h>

#include <string>

#include "GameApp.h"
#include "base/EngineThread.h"
#include "player/MyUserHelper.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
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

// The colouring book's cell pictures are for later screens: the start leaves the processor to the first frame.
TEST(FirstRun, TheCellPicturesAreAskedForOnlyAfterTheStart) {
    support::TempDir dir;
    auto& files = engine::Files::instance();
    files.setWritableFolder(dir.path().string() + "/");
    files.setResourceRoot(std::string(PIKE_RES) + "/");
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    auto& textures = engine::TextureCache::instance();
    auto& director = engine::Director::instance();
    {
        GameApp app;
        for (int i = 0; i < 10; ++i) {
            director.frame(0, false);
            engine::drainEngineThread();
        }
        EXPECT_EQ(textures.pendingLoads(), 0);
        // A run that draws nothing asks for them after about a second of frames.
        for (int i = 0; i < 60; ++i) {
            director.frame(0, false);
            engine::drainEngineThread();
        }
        EXPECT_EQ(textures.pendingLoads(), 23);
        textures.finishPendingLoads();
        EXPECT_NE(textures.find("cell/flower14.png"), nullptr);
    }
    // Asked for after the application has gone, they are not.
    textures.clear();
    director.reset();
    { GameApp gone; }
    for (int i = 0; i < 70; ++i) {
        director.frame(0, false);
        engine::drainEngineThread();
    }
    EXPECT_EQ(textures.pendingLoads(), 0);
}

}  // namespace
