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
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::KeepAspect);
        g_iPlayMode = 0;
        cfg().SetMode(0);
    }
    void TearDown() override { engine::Director::instance().reset(); }
    static CUserDefaultCfg& cfg() { return *CUserDefaultCfg::GetInstance(); }

    /// Installs a set of `count` levels as a pack would.
    void levels(int count) {
        const std::string path = (dir.path() / ("pack" + std::to_string(count) + ".db")).string();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "create table MyHurdle(MyId,b,balls,gap,angles,program,shadows,MyPass);", nullptr, nullptr,
                     nullptr);
        for (int id = 1; id <= count; ++id) {
            const std::string row =
                "insert into MyHurdle values(" + std::to_string(id) + ",0,3,100,'0','1,2,90','',0);";
            sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
        ASSERT_EQ(CAAHurdle::GetInstance()->InitByUpdate(path.c_str(), "Hurdle.db"), 0);
        ASSERT_EQ(CAAHurdle::GetInstance()->count(), count);
    }

    static int openButtons(engine::ui::Layout* page) {
        int open = 0;
        for (engine::Node* child : page->getChildren()) open += child->takesTaps() ? 1 : 0;
        return open;
    }
};

TEST_F(LevelSelect, PagesHoldFortyLevelsAndOpenOnePastTheHighestPassed) {
    struct Case {
        int levels, finished, current, pages, startPage, openOnStart;
    };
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
        EXPECT_EQ(start->getChildrenCount(), static_cast<size_t>(std::min(40, c.levels - 40 * c.startPage)));
        EXPECT_EQ(layer->getChildByName("LightDot") != nullptr, c.pages > 1);
    }
}

TEST_F(LevelSelect, TheOlderAppsProgressRaisesTheFinishedCount) {
    levels(60);
    store().setInt("TagOldFinished", 30);
    store().setInt("TagFinishedCount", 5);
    EXPECT_EQ(AACalcPassed(), 31);
    EXPECT_EQ(cfg().GetFinishedCount(), 30);
}

TEST_F(LevelSelect, OnlyOpenLevelsBecomeCurrent) {
    levels(20);
    store().setInt("TagFinishedCount", 4);
    CSelectHurdleLayer* layer = CSelectHurdleLayer::create(0);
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
        g_iPlayMode = 0;
        g_iDDPlayMode = 0;
        CSelectMsgLayer::create()->touchItemBtn(c.tag);
        EXPECT_EQ(cfg().GetMode(), c.mode) << c.tag;
        EXPECT_EQ(g_iPlayMode, c.aaSet) << c.tag;
        EXPECT_EQ(g_iDDPlayMode, c.ddSet) << c.tag;
    }
    cfg().SetMode(2);
    CSelectMsgLayer::create()->touchItemBtn(9);
    EXPECT_EQ(cfg().GetMode(), 2);
}

// New levels put the heart at the top right; a fingertip beside its small art opens the download dialog. Without
// them there is no heart.
TEST_F(LevelSelect, TheHeartOfNewLevelsOpensTheDownloadDialog) {
    ns_common::CCheckUpdateLevels::withoutWorker();
    levels(20);
    auto hearts = [](engine::Node* layer) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer->getChildren()) {
            if (child->describedImage() == std::optional<std::string>("Alive/Xin.png")) found.push_back(child);
        }
        return found;
    };
    EXPECT_TRUE(hearts(CSelectHurdleLayer::create(0)).empty());

    ns_common::CCheckUpdateLevels::answerNextCheck(2);
    auto& director = engine::Director::instance();
    auto* scene = engine::Scene::create();
    CSelectHurdleLayer* layer = CSelectHurdleLayer::create(0);
    scene->addChild(layer);
    director.runWithScene(scene);
    director.frame(0, false);
    const std::vector<engine::Node*> heart = hearts(layer);
    ASSERT_EQ(heart.size(), 1u);
    EXPECT_EQ(heart[0]->getPosition(), engine::Vec2(620, 1200));
    EXPECT_EQ(layer->getChildByName("CUpdateLevels"), nullptr);
    const engine::Vec2 beside{620 + 46, 1200};  // outside the art, inside a fingertip's square
    director.eventDispatcher().dispatchTouches(engine::TouchPhase::Began, {{0, beside}});
    director.eventDispatcher().dispatchTouches(engine::TouchPhase::Ended, {{0, beside}});
    director.frame(0, false);
    EXPECT_NE(layer->getChildByName("CUpdateLevels"), nullptr);

    // The answer was for one check only.
    EXPECT_TRUE(hearts(CSelectHurdleLayer::create(0)).empty());
}

}  // namespace
