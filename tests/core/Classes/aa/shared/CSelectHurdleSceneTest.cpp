/*
 * Builds level select over a generated AA set and checks its pages, its open levels, the variant
 * chooser and the entry to the download dialog. Each test first puts levels or progress into
 * shared state (the CAAHurdle singleton, the settings store and the play mode globals) and only
 * then creates the layer, because the layer is laid out from that state. Most tests ask the layer
 * directly; the heart test runs it in a scene and sends real touches.
 */
#include "aa/shared/CSelectHurdleScene.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../../StoreFixture.h"
#include "aa/shared/CSelectMsgLayer.h"
#include "aa/shared/CUserDefaultCfg.h"
#include "aa/shared/LevelDatabase.h"
#include "aa/shared/ShooterNames.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "online/CCheckUpdateLevels.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Layout.h"
#include "ui/PageView.h"

namespace {

/// Level select over an AA set 0 of a chosen size.
class LevelSelect : public shelltest::StoreFixture {
protected:
    // The play mode globals outlive a test, so the AA set 0 is chosen again here.
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::KeepAspect);
        g_iPlayMode = 0;
        cfg().SetMode(0);
    }
    // The director is a singleton, and the heart test leaves a scene running in it; the reset
    // keeps that scene from reaching the next test.
    void TearDown() override { engine::Director::instance().reset(); }
    static CUserDefaultCfg& cfg() { return *CUserDefaultCfg::GetInstance(); }

    /// Installs a set of `count` levels as a pack would.
    void levels(int count) {
        // The count is part of the file name, so a test that installs several sizes creates its
        // table in a new file each time.
        const std::string path = (dir.path() / ("pack" + std::to_string(count) + ".db")).string();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "create table MyHurdle(MyId,b,balls,gap,angles,program,shadows,MyPass);", nullptr, nullptr,
                     nullptr);
        for (int id = 1; id <= count; ++id) {
            // Rows differ only in their id, which runs from 1 to count without gaps.
            const std::string row =
                "insert into MyHurdle values(" + std::to_string(id) + ",0,3,100,'0','1,2,90','',0);";
            sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
        ASSERT_EQ(CAAHurdle::GetInstance()->InitByUpdate(path.c_str(), "Hurdle.db"), 0);
        // The set is replaced rather than extended: after 120 levels, installing 81 must leave 81.
        ASSERT_EQ(CAAHurdle::GetInstance()->count(), count);
    }

    static int openButtons(engine::ui::Layout* page) {
        int open = 0;
        // A level that is still closed stands on the page too but takes no taps, so this counts
        // the open ones alone.
        for (engine::Node* child : page->getChildren()) open += child->takesTaps() ? 1 : 0;
        return open;
    }
};

TEST_F(LevelSelect, PagesHoldFortyLevelsAndOpenOnePastTheHighestPassed) {
    struct Case {
        int levels, finished, current, pages, startPage, openOnStart;
    };
    // For 81 levels with 45 finished and 41 current there are three pages (40, 40 and 1). Level 41
    // is the first of page index 1, and levels up to 46 are open, so that page has six open
    // buttons, 41 to 46. In the last case the current level 13 is itself the one open past the
    // twelve finished.
    for (const Case& c : {Case{120, 0, 1, 3, 0, 1}, Case{81, 45, 41, 3, 1, 6}, Case{40, 12, 40, 1, 0, 13},
                          Case{55, 12, 13, 2, 0, 13}}) {
        levels(c.levels);
        store().setInt("TagFinishedCount", c.finished);
        cfg().SetCurHurdle(c.current);
        CSelectHurdleLayer* layer = CSelectHurdleLayer::create(0);
        engine::ui::PageView* pages = layer->getPageView();
        ASSERT_EQ(static_cast<int>(pages->getPageCount()), c.pages) << c.levels;
        EXPECT_EQ(pages->getCurrentPageIndex(), c.startPage) << c.levels;
        engine::ui::Layout* start = pages->getPage(c.startPage);
        EXPECT_EQ(openButtons(start), c.openOnStart) << c.levels;
        // Closed levels are counted here as well: page 1 of 81 levels holds min(40, 81 - 40) = 40
        // children.
        EXPECT_EQ(start->getChildrenCount(), static_cast<size_t>(std::min(40, c.levels - 40 * c.startPage)));
        EXPECT_EQ(layer->getChildByName("LightDot") != nullptr, c.pages > 1);
    }
}

TEST_F(LevelSelect, TheOlderAppsProgressRaisesTheFinishedCount) {
    levels(60);
    store().setInt("TagOldFinished", 30);
    store().setInt("TagFinishedCount", 5);
    // The larger of 30 and 5 wins and is stored; the returned 31 is one more, the level opened
    // next.
    EXPECT_EQ(AACalcPassed(), 31);
    EXPECT_EQ(cfg().GetFinishedCount(), 30);
}

TEST_F(LevelSelect, OnlyOpenLevelsBecomeCurrent) {
    levels(20);
    store().setInt("TagFinishedCount", 4);
    CSelectHurdleLayer* layer = CSelectHurdleLayer::create(0);
    // With four finished, level 5 is the highest open one. The touch on 9 leaves the current level
    // at its default of 1.
    layer->TouchEventBtn(9);
    EXPECT_EQ(cfg().GetCurHurdle(), 1);
    layer->TouchEventBtn(5);
    EXPECT_EQ(cfg().GetCurHurdle(), 5);
}

TEST_F(LevelSelect, TheChooserStoresTheVariantAndSet) {
    struct Case {
        int tag, mode, aaSet, ddSet;
    };
    for (const Case& c : {Case{1, 0, 0, 0}, Case{6, 0, 1, 0}, Case{2, 3, 0, 0}, Case{3, 2, 0, 0}, Case{4, 2, 0, 1},
                          Case{5, 2, 0, 2}, Case{7, 1, 0, 0}}) {
        // Tags 6, 4 and 5 leave a set number other than 0 behind, which would hide whether the
        // next choice sets its own.
        g_iPlayMode = 0;
        g_iDDPlayMode = 0;
        CSelectMsgLayer::create()->touchItemBtn(c.tag);
        EXPECT_EQ(cfg().GetMode(), c.mode) << c.tag;
        EXPECT_EQ(g_iPlayMode, c.aaSet) << c.tag;
        EXPECT_EQ(g_iDDPlayMode, c.ddSet) << c.tag;
    }
    // Mode 2 is not the default, so an unknown tag that fell back to mode 0 would be noticed.
    cfg().SetMode(2);
    CSelectMsgLayer::create()->touchItemBtn(9);
    EXPECT_EQ(cfg().GetMode(), 2);
}

// New levels put the heart at the top right, with a tag beside it that says so; a fingertip beside the heart's
// small art, or a tap on the tag, opens the download dialog. Without them there is neither.
TEST_F(LevelSelect, TheHeartOfNewLevelsOpensTheDownloadDialog) {
    ns_common::CCheckUpdateLevels::withoutWorker();
    levels(20);
    // Finds pictures by the image they describe, among the layer's direct children only.
    auto pictures = [](engine::Node* layer, const char* image) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer->getChildren()) {
            if (child->describedImage() == std::optional<std::string>(image)) found.push_back(child);
        }
        return found;
    };
    CSelectHurdleLayer* plain = CSelectHurdleLayer::create(0);
    EXPECT_TRUE(pictures(plain, "Alive/Xin.png").empty());
    EXPECT_TRUE(pictures(plain, "SelectHurdle/NewLevels.png").empty());

    // The prepared answer is used up by the next layer created, so it has to come after the plain
    // layer and right before this one.
    ns_common::CCheckUpdateLevels::answerNextCheck(2);
    auto& director = engine::Director::instance();
    auto* scene = engine::Scene::create();
    CSelectHurdleLayer* layer = CSelectHurdleLayer::create(0);
    scene->addChild(layer);
    director.runWithScene(scene);
    director.frame(0, false);
    const std::vector<engine::Node*> heart = pictures(layer, "Alive/Xin.png");
    ASSERT_EQ(heart.size(), 1u);
    EXPECT_EQ(heart[0]->getPosition(), engine::Vec2(620, 1200));
    const std::vector<engine::Node*> tag = pictures(layer, "SelectHurdle/NewLevels.png");
    ASSERT_EQ(tag.size(), 1u);
    // The tag stands on the screen, on the heart's line, clear of the heart's square of 100.
    const engine::Rect box = tag[0]->getBoundingBox();
    EXPECT_GE(box.minX(), 0.f);
    // Half of the heart's square of 100 reaches 50 to the left of its centre at 620, so the tag
    // must end by 570.
    EXPECT_LE(box.maxX(), 620.f - 50);
    EXPECT_EQ(box.midY(), 1200.f);
    EXPECT_EQ(layer->getChildByName("CUpdateLevels"), nullptr);

    auto tapOpens = [&](engine::Vec2 at) {
        director.eventDispatcher().dispatchTouches(engine::TouchPhase::Began, {{0, at}});
        director.eventDispatcher().dispatchTouches(engine::TouchPhase::Ended, {{0, at}});
        director.frame(0, false);
        engine::Node* dialog = layer->getChildByName("CUpdateLevels");
        // Removing the dialog lets the second tap prove that it opens one by itself. The removal
        // may free the node, so afterwards the pointer is only compared with null.
        if (dialog) dialog->removeFromParent();
        return dialog != nullptr;
    };
    EXPECT_TRUE(tapOpens({620 + 46, 1200}));  // outside the heart's art, inside a fingertip's square
    EXPECT_TRUE(tapOpens({box.minX() + 20, 1200}));

    // The answer was for one check only.
    EXPECT_TRUE(pictures(CSelectHurdleLayer::create(0), "Alive/Xin.png").empty());
}

}  // namespace
