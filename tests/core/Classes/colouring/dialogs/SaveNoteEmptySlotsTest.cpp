/*
 * Builds the save dialog for picture 1_7 with the real resources and an empty work folder, and
 * checks that the engine's count of missing assets does not move.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "dialogs/SaveNote.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

// The save menu on a picture with no works yet: both slots are empty, which is no missing asset.
TEST(SaveNoteEmptySlots, ShowFramesWithoutAFailedLoad) {
    support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    engine::Files::instance().setResourceRoot(std::string(PIKE_RES) + "/");
    engine::Files::instance().setSearchPaths({"vorn_family_coloring/en", "vorn_family_coloring/pub"});
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    engine::Clock::setDriven(true);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().frame(0.016f, false);
    // The counter is a running total, so it is read once the scene stands and compared afterwards:
    // only what the dialog adds can make the two differ.
    const int missing = engine::missingAssetCount();
    std::string name = "1_7";
    auto* dialog = SaveNote::create(10, name, 1, 1);
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    EXPECT_EQ(engine::missingAssetCount(), missing);
    engine::Director::instance().reset();
}
