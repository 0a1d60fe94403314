/*
 * Runs the ranking scene against a server that never replies and plays the replies by hand. The
 * fixture hands the silent server to the shared CNetOper; the scene sends its query there and
 * looks for rows in the result list as frames pass. answer() puts rows into that list, and the
 * tests then search the node tree for texts and images. The scene moves from the loading text to
 * either rows or a notice, and a late answer can still replace the notice.
 */
#include <mutex>

#include "BlockScreenTest.h"

#include "ICmdManager.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "shared/BlocksText.h"
#include "shared/RankScene.h"
#include "storage/KeyValueStore.h"
#include "ui/TextField.h"

namespace {

/// A score server that takes every command and never answers: no worker runs them here.
class SilentServer : public ICmdManager {
public:
    // Every override fails without touching its output parameters, so the rows in these tests come
    // from answer() alone.
    int CreateUser(SUserCreateParam&) override { return kCmdNetError; }
    int ModifyUserName(SUserInfo&) override { return kCmdNetError; }
    int SetMissionPoints(SPointSetParam&, std::vector<eErrCode>&) override { return kCmdNetError; }
    int SearchRankOnce(SRankParam&, SRankResult&) override { return kCmdNetError; }
    int SearchUserRank(SPointSearchRankParam&, std::vector<SPointSearchRankResult>&) override { return kCmdNetError; }
    int SearchMultiPoints(SPointSearchNtoMParam&, std::vector<SPointSearchNtoMResult>&) override {
        return kCmdNetError;
    }
    int SearchUserNearByPoints(SPointSearchNearByParam&, std::vector<SPointSearchNearByResult>&) override {
        return kCmdNetError;
    }
    int ChaptRequest(SChaptReqParam&, std::vector<SChaptID>&) override { return kCmdNetError; }
    int ChaptURL(SChaptURLParam&, SChaptURLResult&) override { return kCmdNetError; }
    int SearchMyPostion(const SPointSearchMyPostion&, std::vector<SPointSearchMyPostionResult>&) override {
        return kCmdNetError;
    }
    int FixReferee(const SFixReferee&, SFixRefereeResult&) override { return kCmdNetError; }
    int SearchReferee(const SSearchReferee&, SSearchRefereeResult&) override { return kCmdNetError; }
    int setCustomData(const char*, int, int) override { return kCmdNetError; }
    int getCustomData(char*, int, char*, int, int&, int) override { return kCmdNetError; }
};

class Ranking : public BlockScreenTest {
protected:
    Ranking() : BlockScreenTest(GAME_SET_MODE_FREE) {}
    void SetUp() override {
        BlockScreenTest::SetUp();
        initBlocksDict();
        // CNetOper is shared by the whole process, so each test puts its own server in before a
        // scene is created.
        CNetOper::GetInstance()->StartWith(&server, false);
    }
    void TearDown() override {
        // The queued commands go with the stand-in server.
        CNetOper::GetInstance()->Stop();
        // The server is a member of the fixture and dies with it; without this the shared object
        // would keep a pointer to it after the test.
        CNetOper::GetInstance()->StartWith(nullptr, false);
        BlockScreenTest::TearDown();
    }
    // Searches the whole running scene for a label with exactly this text. Visibility is not
    // considered, so a label that is merely hidden still counts as shown.
    static bool shows(const std::string& text) {
        bool found = false;
        // Held in a std::function so that the lambda can call itself for the children.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) found = true;
            for (engine::Node* child : node->getChildren()) walk(child);
        };
        walk(engine::Director::instance().getRunningScene());
        return found;
    }
    static RankScene* layer() {
        // Relies on the ranking layer being the first child of the running scene; any other type
        // there gives null. The scene is looked up on each call, so the result follows a change of
        // scene.
        return dynamic_cast<RankScene*>(engine::Director::instance().getRunningScene()->getChildren().front());
    }
    // Finds the first node below `root` that shows `image`.
    static engine::Node* withImage(engine::Node* root, const std::string& image) {
        // The root itself is tested first, then each child's subtree in order, so the first match
        // is the one nearest the front of the tree.
        if (root->describedImage() == image) return root;
        for (engine::Node* child : root->getChildren()) {
            if (engine::Node* found = withImage(child, image)) return found;
        }
        return nullptr;
    }
    static void answer(std::initializer_list<_cmd_res_my_position> rows) {
        CNetOper* net = CNetOper::GetInstance();
        // The result list is guarded by this mutex, and it is held for the whole batch so that a
        // reader cannot take half an answer. A row is user id, points, name and rank.
        std::lock_guard<std::mutex> lock(net->m_mtxResult);
        for (const _cmd_res_my_position& row : rows) net->m_lstMyPosition.push_back(row);
    }
    SilentServer server;
};

TEST_F(Ranking, WithoutAServerTheLoadingTextGivesWayToTheNoticeAtOnce) {
    // Replaces the silent server from SetUp: with no server there is nothing to wait for, and the
    // notice must come within 0.05 seconds instead of after kAnswerWait.
    CNetOper::GetInstance()->StartWith(nullptr, false);
    engine::Director::instance().runWithScene(RankScene::createScene());
    frames(0.05f);
    // Guards the checks below: an unloaded text would match any blank label.
    ASSERT_STRNE(Ln_RankUnavailable, "");
    EXPECT_TRUE(shows(Ln_RankUnavailable));
    EXPECT_FALSE(shows(Ln_Loading));
}

TEST_F(Ranking, ASilentServerEndsInTheNoticeAndALateAnswerStillReplacesIt) {
    engine::Director::instance().runWithScene(RankScene::createScene());
    // Stops one second before the wait ends; the 1.1 seconds below then pass the limit by a tenth.
    frames(RankScene::kAnswerWait - 1);
    EXPECT_TRUE(shows(Ln_Loading));
    frames(1.1f);
    EXPECT_FALSE(shows(Ln_Loading));
    EXPECT_TRUE(shows(Ln_RankUnavailable));
    // The scene goes on looking for rows after it has given up waiting.
    answer({{7, 900, "Ada", 1}});
    frames(0.1f);
    EXPECT_TRUE(shows("Ada"));
    EXPECT_FALSE(shows(Ln_RankUnavailable));
}

TEST_F(Ranking, AQueryWaitingForTheUserIdIsAnsweredOnceAndTheLoadingTextGoes) {
    ASSERT_EQ(CGameBaseInfo::GetGameFlag(), 0);  // the query goes behind a new user id
    engine::Director::instance().runWithScene(RankScene::createScene());
    frames(0.2f);
    ASSERT_STRNE(Ln_Loading, "");
    EXPECT_TRUE(shows(Ln_Loading));
    answer({{7, 900, "Ada", 1}, {8, 700, "Bo", 2}});
    frames(0.1f);
    EXPECT_FALSE(shows(Ln_Loading));
    EXPECT_TRUE(shows("Bo"));
    // The reply was taken whole, so the next visit starts from its own.
    EXPECT_TRUE(CNetOper::GetInstance()->m_lstMyPosition.empty());
}

TEST_F(Ranking, AnAnswerOfUnrankedRowsAloneEndsInTheNoticeNotABlankPanel) {
    engine::Director::instance().runWithScene(RankScene::createScene());
    frames(0.1f);
    // Both rows have rank 0 and are skipped. With no row left to draw, the scene treats the answer
    // like none at all, but still takes the rows from the list.
    answer({{11, 0, "Ada", 0}, {0, 0, "Me", 0}});
    frames(0.1f);
    EXPECT_FALSE(shows(Ln_Loading));
    EXPECT_TRUE(shows(Ln_RankUnavailable));
    EXPECT_FALSE(shows("Ada"));
    EXPECT_TRUE(CNetOper::GetInstance()->m_lstMyPosition.empty());
}

TEST_F(Ranking, RowsStandInAnswerOrderWithMedalsAndThePlayersOwnRow) {
    engine::Director::instance().runWithScene(RankScene::createScene());
    frames(0.1f);
    // The player has user id 0 here; a row of rank 0 is no row but keeps its place in the order.
    answer({{11, 950, "Ada", 1}, {12, 900, "Bo", 2}, {0, 0, "Nobody", 0}, {13, 800, "Cy", 3}, {0, 700, "Me", 4}});
    frames(0.1f);
    std::vector<float> rows;
    for (engine::Node* child : layer()->getChildren()) {
        // The row nodes are recognised by their z-order of 12 in the layer, so a change of that
        // number in the scene must be followed here.
        if (child->getLocalZOrder() == 12) rows.push_back(child->getPosition().y);
    }
    // Row i stands at 800 - 80 * i. The skipped row has index 2, which leaves a gap at 640, and
    // the player's row at index 4 stands at 480.
    EXPECT_EQ(rows, (std::vector<float>{800, 720, 560, 480}));
    EXPECT_NE(withImage(layer(), "rank/ico_no_2.png"), nullptr);
    // Rank 4 has no medal image; its number is looked for as text further down.
    EXPECT_EQ(withImage(layer(), "rank/ico_no_4.png"), nullptr);
    EXPECT_FALSE(shows("Nobody"));
    // The highlighted background marks the row whose user id equals the player's, here 0. The row
    // of rank 0 has that id too, but it is not drawn.
    engine::Node* mine = withImage(layer(), "rank/ico_list_hight_bg.png");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getPosition().y, 480);
    EXPECT_TRUE(shows("4"));    // the rank beside the name and in the row
    EXPECT_TRUE(shows("700"));  // the player's score
    EXPECT_TRUE(shows("Me"));
}

TEST_F(Ranking, TheNameFieldTakesAtMost24BytesAndTheRenameButtonGoesOnceTheServerAccepts) {
    engine::Director::instance().runWithScene(RankScene::createScene());
    frames(0.1f);
    ASSERT_NE(withImage(layer(), "rank/ico_btn_modify_name.png"), nullptr);
    CTextFieldMyTTF* field = nullptr;
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        if (auto* f = dynamic_cast<CTextFieldMyTTF*>(node)) field = f;
        for (engine::Node* child : node->getChildren()) find(child);
    };
    find(layer());
    ASSERT_NE(field, nullptr);
    field->setString(std::string(24, 'a'));
    // One byte too many is refused as a whole, not cut to 24: the field keeps its earlier text of
    // a's.
    field->setString(std::string(25, 'b'));
    EXPECT_EQ(field->getString(), std::string(24, 'a'));

    // Calls the confirm handler directly, with the event type that a finished touch would bring.
    layer()->sureCallBack(nullptr, engine::ui::TouchEventType::Ended);
    EXPECT_TRUE(shows(std::string(24, 'a')));
    frames(0.3f);
    EXPECT_NE(withImage(layer(), "rank/ico_btn_modify_name.png"), nullptr);  // no answer yet
    // Stands for the server accepting the name. The scene watches the stored name, so the button
    // goes on a later frame and not on the confirm itself.
    engine::KeyValueStore::instance().setString("GameUserName", "Ada");
    frames(0.12f);
    EXPECT_EQ(withImage(layer(), "rank/ico_btn_modify_name.png"), nullptr);

    // A player who has a name opens the scene without the button.
    engine::Director::instance().replaceScene(RankScene::createScene());
    frames(0.1f);
    EXPECT_EQ(withImage(layer(), "rank/ico_btn_modify_name.png"), nullptr);
    EXPECT_TRUE(shows("Ada"));
}

}  // namespace
