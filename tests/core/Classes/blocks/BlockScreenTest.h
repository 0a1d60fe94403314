#pragma once

#include <gtest/gtest.h>

#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

// A block-game screen on the packaged pictures, with a writable folder and settings of its own, stepped frame by frame.
class BlockScreenTest : public ::testing::Test {
protected:
    explicit BlockScreenTest(const GameSetMode& mode) : _mode(mode) {}
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setWritableFolder(dir.path().string() + "/");
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        CurGameSet = _mode;
    }
    void TearDown() override { engine::Director::instance().reset(); }
    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().frame(1.0f / 60, false);
    }
    /// Puts `scene` in place of the running one, or runs it first, and lets `settle` seconds of frames pass.
    static void show(engine::Scene* scene, float settle) {
        auto& director = engine::Director::instance();
        if (director.getRunningScene()) {
            director.replaceScene(scene);
        } else {
            director.runWithScene(scene);
        }
        frames(settle);
    }
    static engine::Scene* scene() { return engine::Director::instance().getRunningScene(); }
    support::TempDir dir;

private:
    GameSetMode _mode;
};
