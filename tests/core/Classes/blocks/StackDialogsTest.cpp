/*
 * Runs the pause and game-over dialogs of the stack mode inside a scene and checks what they
 * store, report and show. The fixture builds the scene, a test puts a dialog on it and calls its
 * handlers directly, and the results are read from BlocksConfig, from the codes an Owner collected
 * or from the node tree. The game-over tests walk that tree to find labels and buttons, because
 * they compare positions on the panel. After a change of the video status, frames have to run
 * before the row is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "TovalinAd.h"
#include "core/Classes/blocks/BlockScreenTest.h"
#include "dialogs/CGuideUI.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "shared/BlocksConfig.h"
#include "shared/CFreeOver.h"
#include "shared/StackDialogs.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"

namespace {

class StackPause : public BlockScreenTest {
protected:
    StackPause() : BlockScreenTest(GAME_SET_MODE_STACK) {}
    void SetUp() override {
        BlockScreenTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }

    // Each owner report, in order.
    struct Owner : engine::Ref {
        std::vector<int> codes;
        void heard(engine::Node*, void* code) { codes.push_back(*static_cast<int*>(code)); }
    };

    CStackPause* open(Owner* owner) {
        CStackPause* pause = CStackPause::create(10);
        pause->setCallbackFunc(owner, static_cast<BlockDialogHandler>(&Owner::heard));
        scene->addChild(pause);
        return pause;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(StackPause, EachReleaseStoresTheSettingsAsTheyStoodBeforeIt) {
    BlocksConfig& config = BlocksConfig::instance();
    config.setSoundState(1);
    config.setPlayMode(0);
    Owner owner;
    CStackPause* pause = open(&owner);
    // This release writes the settings first and flips the switch after, so the store still holds
    // 1. The flipped value 0 gets there with the next release, kContinue.
    pause->onTag(CStackPause::kSound);
    EXPECT_EQ(config.getSoundState(), 1) << "the sound release stores the old switch";
    pause->onLayout(CStackPause::kLayoutBoth, true);
    pause->onLayout(CStackPause::kLayoutBoth, false);  // unticking the chosen box keeps it chosen
    EXPECT_EQ(pause->playMode(), 2);
    pause->onTag(CStackPause::kContinue);
    EXPECT_EQ(config.getSoundState(), 0);
    EXPECT_EQ(config.getPlayMode(), 2);
    // The sound and layout changes send nothing to the owner; the single code comes from
    // kContinue, which also removes the dialog.
    EXPECT_EQ(owner.codes, std::vector<int>{kStackContinue});
    EXPECT_FALSE(scene->getChildByName("CStackPause"));
}

TEST_F(StackPause, AnUnknownLayoutShowsBothSidesAndIsStoredUnchanged) {
    BlocksConfig& config = BlocksConfig::instance();
    config.setPlayMode(7);
    Owner owner;
    CStackPause* pause = open(&owner);
    EXPECT_EQ(pause->playMode(), 7);
    pause->onTag(CStackPause::kReplay);
    EXPECT_EQ(config.getPlayMode(), 7);
    EXPECT_EQ(owner.codes, std::vector<int>{kStackReplay});
}

TEST_F(StackPause, HelpShowsTheRunningGamesGuideAndClosingItTakesItAway) {
    struct Case {
        int sceneTag;
        bool guide;
    };
    engine::Director::instance().frame(1.0f / 60, false);  // the scene starts running
    for (Case c : {Case{1, true}, Case{2, true}, Case{5, true}, Case{3, false}}) {
        scene->setTag(c.sceneTag);
        Owner owner;
        CStackPause* pause = open(&owner);
        pause->onTag(CStackPause::kHelp);
        // Searches the children anew at each call, because closing the guide takes it out of the
        // tree and the earlier pointer must not be used after that.
        auto guideOf = [&]() -> CGuideUI* {
            for (engine::Node* child : pause->getChildren()) {
                if (auto* guide = dynamic_cast<CGuideUI*>(child)) return guide;
            }
            return nullptr;
        };
        CGuideUI* guide = guideOf();
        ASSERT_EQ(guide != nullptr, c.guide) << "scene tag " << c.sceneTag;
        if (guide) {
            EXPECT_EQ(guide->pageCount(), 2) << CStackPause::guideFor(c.sceneTag);
            guide->MenuItemCallBack();
            EXPECT_FALSE(guideOf());
        }
        // The owner is a local of this loop pass, so its pause leaves the scene before the owner
        // goes, and the next case starts without an old dialog.
        pause->removeFromParent();
    }
}

}  // namespace

namespace {

// The share-of-players label sits over the defeat picture, at y 200 on the panel.
float japaneseShareX(CFreeOver* over) {
    float x = -1;
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        if (dynamic_cast<engine::Label*>(node) && node->getPosition().y == 200) x = node->getPosition().x;
        for (engine::Node* child : node->getChildren()) find(child);
    };
    find(over);
    return x;
}

TEST_F(StackPause, TheGameOverDialogsDifferOnlyByTheirTable) {
    const char* lcAll = std::getenv("LC_ALL");
    // Copied into a string because the setenv call below may invalidate the pointer getenv
    // returned.
    const std::string savedLcAll = lcAll ? lcAll : "";
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    CFreeOver* free = CFreeOver::create(10);
    CStackOver* stack = CStackOver::create(10);
    scene->addChild(free);
    scene->addChild(stack);
    // The locale goes back as soon as both dialogs are built, so later tests do not run in
    // Japanese. A variable that was unset is unset again and not left as an empty one.
    if (lcAll)
        setenv("LC_ALL", savedLcAll.c_str(), 1);
    else
        unsetenv("LC_ALL");

    struct Case {
        CFreeOver* over;
        const char* name;
        float shareX;
    };
    for (const Case& c : {Case{free, "CFreeOver", 110}, Case{stack, "CStackOver", 120}}) {
        EXPECT_EQ(c.over->getName(), c.name);
        EXPECT_EQ(japaneseShareX(c.over), c.shareX) << c.name;
    }
}

// The shown buttons of the game-over row, by x.
std::vector<engine::Node*> shownRow(CStackOver* over) {
    std::vector<engine::Node*> row;
    for (engine::Node* child : over->getChildren().front()->getChildren()) {
        // The video button is known by its name, the others by a tag from 0 to kShare, which keeps
        // other children of the panel out of the row.
        const bool rowButton =
            child->getName() == "VideoBtn" ||
            (dynamic_cast<engine::ui::Button*>(child) && child->getTag() >= 0 && child->getTag() <= CFreeOver::kShare);
        if (rowButton && child->isVisible()) row.push_back(child);
    }
    std::sort(row.begin(), row.end(),
              [](engine::Node* a, engine::Node* b) { return a->getPosition().x < b->getPosition().x; });
    return row;
}

// Evenly spaced about the middle of the whole row (x 90 to 500) when short, at 90, 220, 360, 500 when whole, and
// never two buttons over each other.
void expectRowLaidOut(const std::vector<engine::Node*>& row, const char* when) {
    SCOPED_TRACE(when);
    // A failure here leaves this helper but not the calling test. The spacing checks below need
    // xs[1] - xs[0] to exist.
    ASSERT_GE(row.size(), 2u);
    std::vector<float> xs;
    for (engine::Node* button : row) xs.push_back(button->getPosition().x);
    for (size_t k = 1; k < xs.size(); ++k) {
        EXPECT_GE(xs[k] - xs[k - 1], row[k]->getContentSize().width) << "button " << k << " overlaps its neighbour";
    }
    if (xs.size() == 4) {
        EXPECT_EQ(xs, (std::vector<float>{90, 220, 360, 500}));
        return;
    }
    for (size_t k = 2; k < xs.size(); ++k) EXPECT_FLOAT_EQ(xs[k] - xs[k - 1], xs[1] - xs[0]);
    // A row of three therefore has its middle button at x 295, half of 590, with the outer two
    // equally far from it.
    EXPECT_FLOAT_EQ(xs.front() + xs.back(), 90 + 500);
}

TEST_F(StackPause, TheGameOverRowFollowsTheVideoButtonShowingAndHiding) {
    CStackOver* over = CStackOver::create(10);
    scene->addChild(over);
    const auto frame = [] { frames(2.0f / 60); };
    frame();
    const std::vector<engine::Node*> without = shownRow(over);
    ASSERT_LT(without.size(), 4u) << "without the video the row has a button less";
    expectRowLaidOut(without, "video hidden when the dialog opens");

    TovalinAd::setVideoButtonStatus(2);
    frame();
    const std::vector<engine::Node*> with = shownRow(over);
    EXPECT_EQ(with.size(), without.size() + 1);
    expectRowLaidOut(with, "video shown afterwards");
    // In a row of four the video is third, at x 360, with one button after it; in a shorter row it
    // is the last.
    EXPECT_EQ(with[with.size() == 4 ? 2 : with.size() - 1]->getName(), "VideoBtn") << "the video stands after home";

    TovalinAd::setVideoButtonStatus(0);
    frame();
    const std::vector<engine::Node*> again = shownRow(over);
    ASSERT_EQ(again.size(), without.size());
    expectRowLaidOut(again, "video hidden again");
    // Compares pointers: hiding the video must bring back the same button nodes in the same order,
    // not new ones.
    for (size_t k = 0; k < again.size(); ++k) EXPECT_EQ(again[k], without[k]);
}

}  // namespace
