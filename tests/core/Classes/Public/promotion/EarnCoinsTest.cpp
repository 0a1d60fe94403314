#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Classes/StoreFixture.h"

#include "ICmdManager.h"
#include "coin_games/CChooseGift.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "player/MyUserHelper.h"
#include "promotion/CGainCoinScene.h"
#include "promotion/CShareScene.h"
#include "scene/Director.h"
#include "ui/Layout.h"

using ns_common::CGainCoinLayer;

namespace {

/// A score server that records renames and referrers and accepts them.
class Names : public ICmdManager {
public:
    std::vector<std::string> names, referrers;
    int CreateUser(SUserCreateParam&) override { return 0; }
    int ModifyUserName(SUserInfo& info) override {
        names.emplace_back(info.userName);
        return 0;
    }
    int SetMissionPoints(SPointSetParam&, std::vector<eErrCode>&) override { return 0; }
    int SearchRankOnce(SRankParam&, SRankResult&) override { return 0; }
    int SearchUserRank(SPointSearchRankParam&, std::vector<SPointSearchRankResult>&) override { return 0; }
    int SearchMultiPoints(SPointSearchNtoMParam&, std::vector<SPointSearchNtoMResult>&) override { return 0; }
    int SearchUserNearByPoints(SPointSearchNearByParam&, std::vector<SPointSearchNearByResult>&) override { return 0; }
    int ChaptRequest(SChaptReqParam&, std::vector<SChaptID>&) override { return 0; }
    int ChaptURL(SChaptURLParam&, SChaptURLResult&) override { return 0; }
    int SearchMyPostion(const SPointSearchMyPostion&, std::vector<SPointSearchMyPostionResult>&) override { return 0; }
    int FixReferee(const SFixReferee& param, SFixRefereeResult& result) override {
        referrers.emplace_back(param.refereeName);
        result.code = 0;
        return 0;
    }
    int SearchReferee(const SSearchReferee&, SSearchRefereeResult&) override { return 0; }
    int setCustomData(const char*, int, int) override { return 0; }
    int getCustomData(char*, int, char*, int, int&, int) override { return 0; }
};

class EarnCoins : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        CNetOper::GetInstance()->StartWith(&server, false);
        ns_common::MyUserHelper::getInstance()->setTotalUserGold(0);
        engine::Director::instance().runWithScene(engine::Scene::create());
        engine::Director::instance().frame(0, false);
    }
    void TearDown() override { engine::Director::instance().reset(); }
    static int coins() { return ns_common::MyUserHelper::getInstance()->getTotalUserGold(); }

    Names server;
};

TEST_F(EarnCoins, ANameAndAReferrerEachPayOnce) {
    CGainCoinLayer* page = CGainCoinLayer::create("ShareScene/Bg.jpg");
    EXPECT_FALSE(page->isDone(CGainCoinLayer::kName));
    page->ModifyNameCb("Pike", "rename");
    page->ModifyNameCb("Again", "rename");
    EXPECT_EQ(server.names, std::vector<std::string>{"Pike"});
    EXPECT_EQ(CGameBaseInfo::GetGameUserName(), "Pike");
    EXPECT_TRUE(page->isDone(CGainCoinLayer::kName));

    for (const char* text : {"", "12a4", " 12"}) page->FixReferrerCb(text, "referee");
    EXPECT_TRUE(server.referrers.empty());
    page->FixReferrerCb("1234", "referee");
    page->FixReferrerCb("5678", "referee");
    EXPECT_EQ(server.referrers, std::vector<std::string>{"1234"});
    EXPECT_EQ(coins(), CGainCoinLayer::kNameCoins + CGainCoinLayer::kReferrerCoins);

    // A page built afterwards shows both as done.
    CGainCoinLayer* later = CGainCoinLayer::create("ShareScene/Bg.jpg");
    EXPECT_NE(later->getLayoutBg()->getChildByTag(CGainCoinLayer::kName)->getChildByName("Finish"), nullptr);
    EXPECT_NE(later->getLayoutBg()->getChildByTag(CGainCoinLayer::kReferrer)->getChildByName("Finish"), nullptr);
}

TEST_F(EarnCoins, TheLuckyDrawOpensTheCoinGamesAndTheInviteButtonTheInvitePage) {
    auto& director = engine::Director::instance();
    CGainCoinLayer* page = CGainCoinLayer::create("ShareScene/Bg.jpg");
    director.getRunningScene()->addChild(page);
    page->HandleGroupBtn(CGainCoinLayer::kLuckDraw);
    director.frame(0, false);
    EXPECT_NE(dynamic_cast<ns_common::CNewChooseScene*>(director.getRunningScene()), nullptr);
    director.popScene();
    director.frame(0, false);
    page->HandleGroupBtn(CGainCoinLayer::kInvite);
    director.frame(0, false);
    EXPECT_NE(dynamic_cast<ns_common::CShareScene*>(director.getRunningScene()), nullptr);
}

}  // namespace
