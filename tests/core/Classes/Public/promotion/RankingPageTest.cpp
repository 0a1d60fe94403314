#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/Classes/Public/promotion/PromotionPageFixture.h"
#include "core/Classes/StoreFixture.h"

#include "ICmdManager.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "promotion/ComRankScene.h"
#include "promotion/PageTexts.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {

/// A score server that hands out one user id, answers the position query with its rows and accepts every name.
class Positions : public promotiontest::QuietServer {
public:
    std::vector<SPointListEntry> rows;
    std::vector<std::string> names;
    int queries = 0;
    int CreateUser(SUserCreateParam&) override { return 42; }
    int ModifyUserName(SUserInfo& info) override {
        names.emplace_back(info.userName);
        return 0;
    }
    int SearchMyPostion(const SPointSearchMyPostion&, std::vector<SPointSearchMyPostionResult>& out) override {
        ++queries;
        out = rows;
        return 0;
    }
};

SPointListEntry entry(int user, int value, const char* name, int position) {
    SPointListEntry e;
    e.userId = user;
    e.value = value;
    std::strncpy(e.userName, name, sizeof e.userName - 1);
    e.position = position;
    return e;
}

class RankingPage : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Files::instance().setResourceRoot(std::string(PIKE_RES) + "/");
        engine::Files::instance().addSearchPath("PublicRes/pub");
        engine::Files::instance().addSearchPath("PublicRes/en");
        CGameBaseInfo::SaveGameFlag(0);
        CNetOper::GetInstance()->StartWith(&server, false);
        director().runWithScene(engine::Scene::create());
        director().frame(0, false);
    }
    void TearDown() override {
        director().reset();
        CGameBaseInfo::SaveGameFlag(0);
    }
    static engine::Director& director() { return engine::Director::instance(); }
    static void runWorker() {
        while (CNetOper::GetInstance()->RunOnce()) {
        }
    }
    ComRankScene* open() {
        engine::Scene* scene = ComRankScene::createScene("best", 3, 0, {}, {});
        director().pushScene(scene);
        director().frame(0, false);
        return ComRankScene::getInstance();
    }
    static std::vector<engine::Sprite*> rows(ComRankScene* page) {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : page->listPanel()->getChildren()) {
            if (auto* row = dynamic_cast<engine::Sprite*>(child)) found.push_back(row);
        }
        return found;
    }
    static engine::ui::TouchEventType ended() { return engine::ui::TouchEventType::Ended; }
    /// The one line that stands in the list instead of rows, or empty.
    static std::string status(ComRankScene* page) {
        auto* label = dynamic_cast<engine::Label*>(page->listPanel()->getChildByName("RankStatus"));
        return label && page->listPanel()->getChildrenCount() == 1 ? label->getString() : std::string();
    }

    Positions server;
};

TEST_F(RankingPage, AQueryThatWaitsForTheUserIdIsDrawnWhenItsAnswerComes) {
    server.rows = {entry(7, 900, "Pike", 1), entry(9, 800, "zero", 0), entry(42, 700, "Pike", 2),
                   entry(11, 500, "Moss", 4)};
    ComRankScene* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->queryResult(), -1);  // queued behind the request for an id
    EXPECT_TRUE(page->isPolling());
    ASSERT_EQ(page->listPanel()->getChildrenCount(), 1u);  // the loading text

    runWorker();
    director().frame(0.016f, false);
    EXPECT_EQ(server.queries, 1);
    EXPECT_FALSE(page->isPolling());
    EXPECT_EQ(page->queryResult(), ComRankScene::kNoQuery);
    std::vector<engine::Sprite*> drawn = rows(page);
    ASSERT_EQ(drawn.size(), 3u);  // the rank-0 record draws nothing but keeps its place
    const float h = drawn[0]->getContentSize().height;
    EXPECT_FLOAT_EQ(drawn[0]->getPosition().y - drawn[1]->getPosition().y, 2 * (h + 20));

    // The own row is found by the id that came late, not by the name it shares with the first row.
    EXPECT_EQ(drawn[0]->describedImage().value_or(""), "ranking/ico_list_item_bg.png");
    EXPECT_EQ(drawn[1]->describedImage().value_or(""), "ranking/ico_list_myItem_bg.png");
    EXPECT_EQ(page->myRankText()->getString(), "2");
    EXPECT_EQ(page->myScoreText()->getString(), "700");
    // Second place shows its medal, fourth a number from the atlas.
    EXPECT_NE(dynamic_cast<engine::Sprite*>(drawn[1]->getChildren().front()), nullptr);
    EXPECT_NE(dynamic_cast<engine::AtlasLabel*>(drawn[2]->getChildren().front()), nullptr);
    EXPECT_TRUE(CNetOper::GetInstance()->m_lstMyPosition.empty());
}

TEST_F(RankingPage, OnlyRankZeroRecordsClearTheLoadingTextAndStopPolling) {
    CGameBaseInfo::SaveGameFlag(42);
    server.rows = {entry(7, 900, "a", 0), entry(8, 800, "b", 0)};
    ComRankScene* page = open();
    EXPECT_EQ(page->queryResult(), 0);
    runWorker();
    director().frame(0.016f, false);
    EXPECT_FALSE(page->isPolling());
    // No row to show: the page says there is no ranking rather than stand blank.
    EXPECT_EQ(status(page), ns_common::pageText(ns_common::PageText::NoRanking));
}

// Offline is the default: no server ends the wait at once, a silent one after a wait a player accepts, and both
// end in the page's own failure text.
TEST_F(RankingPage, NoServerOrASilentOneEndsInTheFailureText) {
    CGameBaseInfo::SaveGameFlag(42);
    ComRankScene* page = open();
    EXPECT_EQ(status(page), Ln_Rank_Loading);
    for (int i = 0; i < 9; ++i) director().frame(1, false);
    EXPECT_TRUE(page->isPolling());
    director().frame(1.1f, false);
    EXPECT_FALSE(page->isPolling());
    EXPECT_EQ(status(page), ns_common::pageText(ns_common::PageText::NoRanking));
    // An answer after the page gave up is not drawn over its text.
    server.rows = {entry(42, 10, "me", 1)};
    runWorker();
    director().frame(0.016f, false);
    EXPECT_EQ(status(page), ns_common::pageText(ns_common::PageText::NoRanking));
    director().popScene();
    director().frame(0, false);

    CNetOper::GetInstance()->StartWith(nullptr, false);
    page = open();
    EXPECT_FALSE(page->isPolling());
    EXPECT_EQ(status(page), ns_common::pageText(ns_common::PageText::NoRanking));
}

TEST_F(RankingPage, ARenameShowsAtOnceAndTheButtonGoesOnceTheServerTookIt) {
    CGameBaseInfo::SaveGameFlag(42);
    server.rows = {entry(42, 700, "old", 3)};
    ComRankScene* page = open();
    runWorker();
    director().frame(0.016f, false);
    ASSERT_NE(page->modifyNameButton(), nullptr);

    page->rankModifyNameCallback(nullptr, ended());
    EXPECT_TRUE(page->modifyNamePanel()->isVisible());
    EXPECT_TRUE(page->isInputAttached());
    page->sureModifyNameCallback(nullptr, ended());  // an empty name keeps the dialog
    EXPECT_TRUE(page->modifyNamePanel()->isVisible());
    EXPECT_TRUE(server.names.empty());

    page->nameField()->setString("Heron");
    page->sureModifyNameCallback(nullptr, ended());
    EXPECT_FALSE(page->isInputAttached());
    EXPECT_EQ(page->myNameText()->getString(), "Heron");
    auto* ownName = dynamic_cast<engine::Label*>(rows(page)[0]->getChildren()[1]);
    ASSERT_NE(ownName, nullptr);
    EXPECT_EQ(ownName->getString(), "Heron");
    for (int i = 0; i < 40; ++i) director().frame(0.016f, false);
    EXPECT_FALSE(page->modifyNamePanel()->isVisible());
    EXPECT_NE(page->modifyNameButton(), nullptr);  // not yet accepted

    runWorker();
    ASSERT_EQ(server.names, std::vector<std::string>{"Heron"});
    for (int i = 0; i < 10; ++i) director().frame(0.016f, false);
    EXPECT_EQ(page->modifyNameButton(), nullptr);
}

TEST_F(RankingPage, TheSceneIsMadeOnceAndEachEntryQueriesAgain) {
    CGameBaseInfo::SaveGameFlag(42);
    server.rows = {entry(42, 10, "me", 1)};
    ComRankScene* page = open();
    engine::Scene* scene = ComRankScene::createScene("other", 9, 9, {}, {});
    EXPECT_EQ(scene->getChildByTag(ComRankScene::kPageTag), page);
    EXPECT_EQ(page->getRankCaterogy(), 3);
    runWorker();
    director().frame(0.016f, false);
    EXPECT_FALSE(page->isPolling());

    director().pushScene(engine::Scene::create());
    director().frame(0, false);
    director().popScene();
    director().frame(0, false);
    EXPECT_TRUE(page->isPolling());
    EXPECT_EQ(page->listPanel()->getChildrenCount(), 1u);
    runWorker();
    EXPECT_EQ(server.queries, 2);

    // Leaving before the answer is drawn drops it; leaving destroys the page and forgets the scene.
    director().popScene();
    director().frame(0, false);
    director().frame(0, false);
    EXPECT_TRUE(CNetOper::GetInstance()->m_lstMyPosition.empty());
    EXPECT_EQ(ComRankScene::getInstance(), nullptr);
}

}  // namespace
