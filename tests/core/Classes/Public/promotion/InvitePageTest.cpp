#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/Classes/Public/promotion/PromotionPageFixture.h"

#include "ICmdManager.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "player/MyUserHelper.h"
#include "promotion/CShareScene.h"
#include "scene/Director.h"
#include "ui/Layout.h"
#include "ui/TextAtlas.h"

using ns_common::CShareLayer;
using ns_common::MyUserHelper;

namespace {

/// A score server that knows only how many players named this one as referrer.
class Referrals : public promotiontest::QuietServer {
public:
    int count = 0;
    int failure = 0;
    int delayMs = 0;
    int SearchReferee(const SSearchReferee&, SSearchRefereeResult& result) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        result.code = count;
        return failure;
    }
};

class InvitePage : public promotiontest::PageFixture<Referrals> {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The store is new, but the player's cached balances outlive a test.
        player().SetUnclaimed(0);
        player().SetShareCount(0);
    }
    /// A page on the screen after its referral query has been answered.
    CShareLayer* open() {
        CShareLayer* page = CShareLayer::create("ShareScene/Bg.jpg");
        engine::Director::instance().getRunningScene()->addChild(page);
        engine::Director::instance().frame(0, false);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (page->waitingForReferrals() && std::chrono::steady_clock::now() < deadline)
            engine::Director::instance().frame(0, false);
        return page;
    }
    static MyUserHelper& player() { return *MyUserHelper::getInstance(); }
};

TEST_F(InvitePage, ReferralsAndShareCoinsArePaidOnce) {
    player().SetUnclaimed(40);
    player().setTotalUserGold(100);
    server.count = 3;
    CShareLayer* page = open();
    EXPECT_EQ(page->claimable(), 940);
    EXPECT_EQ(page->getTextAtlasCoin()->getString(), "940");
    page->HandleGain();
    page->HandleGain();
    EXPECT_EQ(player().getTotalUserGold(), 1040);
    EXPECT_EQ(player().GetUnclaimed(), 0);
    EXPECT_EQ(page->getTextAtlasCoin()->getString(), "0");

    // The next visit pays only what is new: one more referral and a share's coins.
    page->removeFromParent();
    server.count = 4;
    CShareLayer::OnShareRewardByPlat(23);
    EXPECT_EQ(player().GetShareCount(), 1);
    EXPECT_EQ(open()->claimable(), 50 + 300);
}

TEST_F(InvitePage, ShareCoinsAreClaimableWithoutReferralsOrServer) {
    CShareLayer::OnShareRewardByPlat(22);
    server.failure = 5;
    player().setTotalUserGold(0);
    CShareLayer* page = open();
    EXPECT_EQ(page->claimable(), 300);
    EXPECT_EQ(page->getTextAtlasId(), nullptr);                                   // no user id yet
    EXPECT_NE(page->getLayoutFrame()->getChildByName("IdPlaceholder"), nullptr);  // the row is not left blank
    CShareLayer::OnShareRewardByPlat(23);  // a share's reward arrives while the page is open
    page->HandleGain();                    // before the page has seen it
    EXPECT_EQ(player().getTotalUserGold(), 300);
    EXPECT_EQ(player().GetUnclaimed(), 50);  // kept, not wiped by the claim
    engine::Director::instance().frame(0.6f, false);
    EXPECT_EQ(page->getTextAtlasCoin()->getString(), "50");
    EXPECT_EQ(page->getTextAtlasCommend()->getString(), "2");
    page->HandleGain();
    EXPECT_EQ(player().getTotalUserGold(), 350);
    EXPECT_EQ(player().GetUnclaimed(), 0);
}

TEST_F(InvitePage, ShareTextCarriesTheIdOnlyWhenThereIsOne) {
    std::string plain = CShareLayer::shareText();
    EXPECT_EQ(plain.find("ID"), std::string::npos);
    CGameBaseInfo::SaveGameFlag(4321);
    EXPECT_NE(CShareLayer::shareText().find("4321"), std::string::npos);
    EXPECT_EQ(CShareLayer::shareText().rfind(plain, 0), 0u);
    CShareLayer* page = open();  // the id row shows the id in place of its dashes
    ASSERT_NE(page->getTextAtlasId(), nullptr);
    EXPECT_EQ(page->getTextAtlasId()->getString(), "4321");
    EXPECT_EQ(page->getLayoutFrame()->getChildByName("IdPlaceholder"), nullptr);
}

// A score server that takes its time holds no frame: the page draws on, and the coins follow the answer.
TEST_F(InvitePage, ASlowScoreServerHoldsNoFrame) {
    player().SetUnclaimed(0);
    server.count = 2;
    server.delayMs = 1500;
    CShareLayer* page = CShareLayer::create("ShareScene/Bg.jpg");
    engine::Director::instance().getRunningScene()->addChild(page);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) engine::Director::instance().frame(0, false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(page->waitingForReferrals());
    EXPECT_EQ(page->claimable(), 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (page->waitingForReferrals() && std::chrono::steady_clock::now() < deadline)
        engine::Director::instance().frame(0, false);
    EXPECT_EQ(page->claimable(), 600);
}

// The page may be gone before the answer comes; the answer then touches nothing.
TEST_F(InvitePage, AnAnswerAfterThePageIsGoneIsDropped) {
    server.count = 2;
    server.delayMs = 300;
    CShareLayer* page = CShareLayer::create("ShareScene/Bg.jpg");
    engine::Director::instance().getRunningScene()->addChild(page);
    engine::Director::instance().frame(0, false);
    page->removeFromParent();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    engine::Director::instance().frame(0, false);
    EXPECT_EQ(player().GetUnclaimed(), 0);
}

}  // namespace
