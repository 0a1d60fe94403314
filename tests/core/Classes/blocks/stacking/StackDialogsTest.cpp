/*
 * Opens a pause dialog inside a running scene and drives it by calling onTag and onLayout
 * directly, with no touches involved. What the dialog stores is read back from BlocksConfig, and
 * what it reports is collected by an Owner that the dialog calls. BlocksConfig is one shared
 * instance, so each test sets the values it depends on before opening the dialog.
 */
#include <gtest/gtest.h>

#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/BlocksConfig.h"
#include "stacking/StackDialogs.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/CheckBox.h"

namespace {

class StackPause : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setWritableFolder(dir.path().string() + "/");
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override { engine::Director::instance().reset(); }

    // Each owner report, in order.
    struct Owner : engine::Ref {
        std::vector<int> codes;
        // The code arrives as a pointer and is copied at once, so the list does not depend on how
        // long the sender keeps the int.
        void heard(engine::Node*, void* code) { codes.push_back(*static_cast<int*>(code)); }
    };

    CStackPause* open(Owner* owner) {
        CStackPause* pause = CStackPause::create(10);
        pause->setCallbackFunc(owner, static_cast<BlockDialogHandler>(&Owner::heard));
        scene->addChild(pause);
        return pause;
    }

    support::TempDir dir;
    engine::Scene* scene = nullptr;
};

TEST_F(StackPause, EachReleaseStoresTheSettingsAsTheyStoodBeforeIt) {
    BlocksConfig& config = BlocksConfig::instance();
    config.setSoundState(1);
    config.setPlayMode(0);
    Owner owner;
    CStackPause* pause = open(&owner);
    pause->onTag(CStackPause::kSound);
    EXPECT_EQ(config.getSoundState(), 1) << "the sound release stores the old switch";
    pause->onLayout(CStackPause::kLayoutBoth, true);
    pause->onLayout(CStackPause::kLayoutBoth, false);  // unticking the chosen box keeps it chosen
    EXPECT_EQ(pause->playMode(), 2);
    // The sound release stored 1 and then flipped the switch to 0, so the 0 reaches the config
    // with this release, together with layout 2.
    pause->onTag(CStackPause::kContinue);
    EXPECT_EQ(config.getSoundState(), 0);
    EXPECT_EQ(config.getPlayMode(), 2);
    EXPECT_EQ(owner.codes, std::vector<int>{kStackContinue});
    EXPECT_FALSE(scene->getChildByName("CStackPause"));
}

TEST_F(StackPause, AnUnknownLayoutShowsBothSidesAndIsStoredUnchanged) {
    BlocksConfig& config = BlocksConfig::instance();
    // The dialog has to carry 7 through as it is. Clamping it on opening would make the replay
    // release overwrite the stored value.
    config.setPlayMode(7);
    Owner owner;
    CStackPause* pause = open(&owner);
    EXPECT_EQ(pause->playMode(), 7);
    pause->onTag(CStackPause::kReplay);
    EXPECT_EQ(config.getPlayMode(), 7);
    EXPECT_EQ(owner.codes, std::vector<int>{kStackReplay});
}

}  // namespace
