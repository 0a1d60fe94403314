/*
 * Drives the coin page through its callbacks against a score server that records what reaches it.
 * Renames run off the frame, so a test starts one, draws frames until the page has its answer, and
 * then compares the recorded calls with the player's gold. The last test leaves the page out and
 * calls the network object from its own thread, to check the order in which a reset and a running
 * call end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/Classes/Public/promotion/PromotionPageFixture.h"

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
class Names : public promotiontest::QuietServer {
public:
    // Neither list has a lock, and a call can fill one from another thread. Read them once the
    // call has ended, after answered() or Reset().
    std::vector<std::string> names, referrers;
    int delayMs = 0;
    bool accept = true;
    // Atomic because the reset test polls it from its own thread while the call is still sleeping
    // in another.
    std::atomic<bool> renaming{false};
    int ModifyUserName(SUserInfo& info) override {
        // The flag goes up before the delay and the name is stored after it. So a raised flag with
        // no name yet means the call is in progress, and a refused name is recorded as well.
        renaming = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        names.emplace_back(info.userName);
        return accept ? 0 : 3;
    }
    int FixReferee(const SFixReferee& param, SFixRefereeResult& result) override {
        referrers.emplace_back(param.refereeName);
        result.code = 0;
        return 0;
    }
};

class EarnCoins : public promotiontest::PageFixture<Names> {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The helper is shared by all tests and the payouts are compared as absolute sums, so each
        // test has to start at 0.
        ns_common::MyUserHelper::getInstance()->setTotalUserGold(0);
    }
    static int coins() { return ns_common::MyUserHelper::getInstance()->getTotalUserGold(); }
    /// Frames until the page has the server's answers.
    static void answered(CGainCoinLayer* page) {
        // The deadline turns a lost answer into failed checks instead of a test that hangs.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (page->waitingForServer() && std::chrono::steady_clock::now() < deadline)
            engine::Director::instance().frame(0, false);
        engine::Director::instance().frame(0, false);
    }
};

TEST_F(EarnCoins, ANameAndAReferrerEachPayOnce) {
    CGainCoinLayer* page = CGainCoinLayer::create("ShareScene/Bg.jpg");
    engine::Director::instance().getRunningScene()->addChild(page);
    EXPECT_FALSE(page->isDone(CGainCoinLayer::kName));
    page->ModifyNameCb("Pike", "rename");
    page->ModifyNameCb("Again", "rename");  // while the first is with the server
    answered(page);
    page->ModifyNameCb("Again", "rename");  // after it was accepted
    answered(page);
    // Three calls leave one name: the second was dropped while the first was under way, the third
    // because the name had already been accepted.
    EXPECT_EQ(server.names, std::vector<std::string>{"Pike"});
    EXPECT_EQ(CGameBaseInfo::GetGameUserName(), "Pike");
    EXPECT_TRUE(page->isDone(CGainCoinLayer::kName));

    // An empty text, a letter among the digits and a leading blank are turned down before the
    // server is asked. 1234 goes through, and 5678 is then held back because a referrer is already
    // set.
    for (const char* text : {"", "12a4", " 12"}) page->FixReferrerCb(text, "referee");
    EXPECT_TRUE(server.referrers.empty());
    page->FixReferrerCb("1234", "referee");
    answered(page);
    page->FixReferrerCb("5678", "referee");
    answered(page);
    EXPECT_EQ(server.referrers, std::vector<std::string>{"1234"});
    EXPECT_EQ(coins(), CGainCoinLayer::kNameCoins + CGainCoinLayer::kReferrerCoins);

    // A page built afterwards shows both as done.
    CGainCoinLayer* later = CGainCoinLayer::create("ShareScene/Bg.jpg");
    // The new page shares no state with the first object, so the marks must come from what was
    // kept outside it. Each entry is found by its tag and carries a child named Finish once done.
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
    // The first scene has to be back on top before the next button is tried, and a scene change is
    // looked at only after a frame has run.
    director.popScene();
    director.frame(0, false);
    page->HandleGroupBtn(CGainCoinLayer::kInvite);
    director.frame(0, false);
    EXPECT_NE(dynamic_cast<ns_common::CShareScene*>(director.getRunningScene()), nullptr);
}

// A slow score server holds no frame, and a rename it refuses pays nothing.
TEST_F(EarnCoins, ASlowServerHoldsNoFrameAndARefusalPaysNothing) {
    CGainCoinLayer* page = CGainCoinLayer::create("ShareScene/Bg.jpg");
    engine::Director::instance().getRunningScene()->addChild(page);
    server.delayMs = 1500;
    server.accept = false;
    auto start = std::chrono::steady_clock::now();
    page->ModifyNameCb("Pike", "rename");
    for (int i = 0; i < 3; ++i) engine::Director::instance().frame(0, false);
    // A frame that waited for the server would take at least the 1500 ms delay, so a limit of 500
    // ms tells the two apart and leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(page->waitingForServer());
    answered(page);
    EXPECT_EQ(server.names, std::vector<std::string>{"Pike"});
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(page->isDone(CGainCoinLayer::kName));
}

// A reset (a test's end, a new start) waits for a page's rename still with the server, which keeps the server's
// interface until it is done.
TEST_F(EarnCoins, AResetWaitsForADirectCallStillWithTheServer) {
    server.delayMs = 300;
    std::thread page([] {
        SUserInfo info;
        std::snprintf(info.userName, sizeof info.userName, "%s", "Slow");
        CNetOper::GetInstance()->ModifyUserNameNow(info);
    });
    // Waits up to 500 times 2 ms, about a second, until the call is inside the server. A reset
    // made earlier could find nothing to wait for and would prove nothing.
    for (int i = 0; i < 500 && !server.renaming; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(server.renaming);
    CNetOper::GetInstance()->Reset();
    // Checked before join(), which itself waits for the call and would hide a reset that came back
    // too early.
    EXPECT_EQ(server.names, std::vector<std::string>{"Slow"}) << "the call ended before the reset did";
    EXPECT_EQ(CNetOper::GetInstance()->commandInterface(), nullptr);
    page.join();
}

}  // namespace
