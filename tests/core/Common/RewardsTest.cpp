/*
 * Checks when rating and share rewards are paid and what a share sends to the host. The store
 * keeps the state between calls, while the host's settings choose special cases. The engine clock
 * is driven by hand, so minutes and days pass through calls to pass. Share tests search the
 * recorded host calls as JSON text.
 */
#include <gtest/gtest.h>

#include <thread>

#include "BaseHelper.h"
#include "HostJvm.h"
#include "HostSettings.h"
#include "PubTime.h"
#include "base/Clock.h"
#include "base/EngineThread.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

namespace common = tovalin::common;
constexpr int kDay = 86400;

class RewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        jvm = std::make_unique<support::HostJvm>(std::vector<std::string>{"--data", dir.path().string()});
        ASSERT_NE(jvm->env(), nullptr);
        // Opened on a file of this test's own, so no earlier reward or date counts.
        store().open(dir.file("settings.json"));
        engine::Clock::setDriven(true);
        // HostSettings is one shared instance, so flags set by an earlier test are cleared here.
        setVersionType("");
        jvm->takeCalls();
    }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
    static void setVersionType(const std::string& flags) { host::HostSettings::instance().set("host.version_type", flags); }
    static void pass(double seconds) { engine::Clock::advance(seconds); }

    support::TempDir dir;
    std::unique_ptr<support::HostJvm> jvm;
};

TEST_F(RewardsTest, RatingRewardIsDecidedOnceAfterItsDelay) {
    // A flag of 2 earns the reward and 1 doesn't, but both close the decision.
    for (int flag : {2, 1}) {
        // Without the last rating the second round is undecided again. The rating count isn't
        // removed, which is why it reaches 2 at the end.
        store().remove("user_lastComment");
        int rewards = 0;
        common::afterComment();
        store().setInt("user_commentFlag", flag);
        // No time has passed of the required 360 seconds, so nothing is paid or decided yet.
        common::checkComment([&] { ++rewards; }, 360);
        EXPECT_EQ(rewards, 0);
        EXPECT_FALSE(common::isRewardComment());
        pass(400);
        common::checkComment([&] { ++rewards; }, 360);
        // 400 seconds are over and the check before has decided, so this one must not pay again.
        common::checkComment([&] { ++rewards; }, 360);
        EXPECT_EQ(rewards, flag == 2 ? 1 : 0) << flag;
        EXPECT_TRUE(common::isRewardComment());
    }
    EXPECT_EQ(store().getInt("user_commentCount"), 2);
}

TEST_F(RewardsTest, HiddenRatingByVersionFlags) {
    store().setInt("user_firstPlayTime", static_cast<int>(PUB_GetCurrentTime()));
    // Days count from the first play time stored above. HIDDEN_COMMENT hides on day 0 only, and
    // HIDDEN_COMMENT2 still hides on day 1 but not on day 2. On day 500 it has long run out, so
    // HIDDEN_COMMENT0 is what hides.
    struct Case {
        const char* flags;
        double daysLater;
        bool hidden;
    } cases[] = {
        {"", 0, false},
        {"HIDDEN_COMMENT", 0, true},
        {"HIDDEN_COMMENT", 1, false},
        {"HIDDEN_COMMENT2", 1, true},
        {"HIDDEN_COMMENT2", 2, false},
        {"HIDDEN_COMMENT2,HIDDEN_COMMENT0", 500, true},
    };
    double passed = 0;
    for (const auto& c : cases) {
        // The clock moves by the difference to the row before, from day 2 to day 500 by 498 days.
        // The rows therefore stand in rising order.
        pass((c.daysLater - passed) * kDay);
        passed = c.daysLater;
        setVersionType(c.flags);
        EXPECT_EQ(common::isHiddenComment(), c.hidden) << c.flags << " +" << c.daysLater;
    }
    setVersionType("NO_COMMENT_REWARD");
    EXPECT_TRUE(common::isLimitComment());
}

TEST_F(RewardsTest, ShareRewardOncePerPeriodAndNeverTwiceInTenMinutesOfTicks) {
    int rewards = 0;
    auto reward = [&] { ++rewards; };
    EXPECT_FALSE(common::isRewardShare(kDay));
    // With no share stored yet the first one pays at once.
    common::checkShare(reward, kDay);
    EXPECT_EQ(rewards, 1);
    pass(300);
    EXPECT_TRUE(common::isRewardShare(kDay));
    common::checkShare(reward, kDay);
    EXPECT_EQ(rewards, 1);
    // The device clock moved a day on: the tick count still holds the reward back.
    engine::Clock::moveWallClock(kDay);
    // The date now says that a day is over, but the ticks stand only 300 seconds after the last
    // reward, less than ten minutes.
    common::checkShare(reward, kDay);
    EXPECT_EQ(rewards, 1);
    // 25 hours on the driven clock satisfy both the period and the tick count.
    pass(25 * 3600);
    common::checkShare(reward, kDay);
    EXPECT_EQ(rewards, 2);

    // A platform keeps its own date, so the reward just paid doesn't block it. The callback adds
    // the platform's number: 2 + 6 = 8, and the second call is refused.
    EXPECT_TRUE(common::checkShareByPlat(6, [&](int platform) { rewards += platform; }, kDay));
    EXPECT_FALSE(common::checkShareByPlat(6, [&](int platform) { rewards += platform; }, kDay));
    EXPECT_EQ(rewards, 8);
    EXPECT_TRUE(store().has("user_lastShareDate_p6"));
}

TEST_F(RewardsTest, SharesCarryTheirLinkOrWarnWithoutOne) {
    common::shareAppByPlat("A title", "Play it http://get.example/app", 6, nullptr);
    std::string calls = jvm->takeCalls();
    // The host's "ShareUrl" falls back on its share link setting.
    EXPECT_NE(calls.find(R"("url":"https://example.org/hollow-pike")"), std::string::npos) << calls;

    // With both sources of a link emptied, the one inside the text is used.
    host::HostSettings::instance().set("share_url", "");
    host::HostSettings::instance().set("host.param.ShareUrl", "");
    common::shareAppByPlat("A title", "Play it http://get.example/app", 6, nullptr);
    calls = jvm->takeCalls();
    EXPECT_NE(calls.find(R"("url":"http://get.example/app")"), std::string::npos) << calls;

    // Neither settings nor text have a link now, so the player gets a hint and nothing with a url
    // is sent.
    common::shareImageByPlat("T", "no link at all", "/tmp/card.png", 1, nullptr);
    calls = jvm->takeCalls();
    EXPECT_NE(calls.find("showHintStatic"), std::string::npos) << calls;
    EXPECT_EQ(calls.find(R"("url")"), std::string::npos) << calls;

    // For this platform the picture goes out without a title.
    common::shareImageByPlat("T", "text", "/tmp/card.png", 22, nullptr);
    calls = jvm->takeCalls();
    EXPECT_NE(calls.find(R"("image":"/tmp/card.png")"), std::string::npos) << calls;
    EXPECT_EQ(calls.find(R"("title")"), std::string::npos) << calls;
}

TEST_F(RewardsTest, LongTitlesAreCutBeforeTheirLinkAndLinksDropWithNoShareUrl) {
    // The link starts behind the thirtieth character, so the length limit cuts first and leaves "A
    // title of more than thirty ch".
    std::string title = "A title of more than thirty characters http://x.example/long";
    common::shareAppByPlat(title.c_str(), "body http://x.example", 6, nullptr);
    std::string calls = jvm->takeCalls();
    EXPECT_NE(calls.find(R"("title":"A title of more than thirty ch")"), std::string::npos) << calls;

    setVersionType("NO_SHAREURL");
    // Here the link is what cuts the title. The content ends even earlier, before the label in
    // front of its link, and both keep their trailing space.
    common::shareAppByPlat("Short http://x.example", "Get it 下载地址 http://x.example", 6, nullptr);
    calls = jvm->takeCalls();
    EXPECT_NE(calls.find(R"("title":"Short ")"), std::string::npos) << calls;
    EXPECT_NE(calls.find(R"("content":"Get it ")"), std::string::npos) << calls;
    EXPECT_NE(calls.find(R"("type":"1")"), std::string::npos) << calls;
    EXPECT_EQ(calls.find(R"("url")"), std::string::npos) << calls;
}

TEST_F(RewardsTest, InShareModeOneTheRewardComesThirtySecondsLaterOnTheEngineThread) {
    host::HostSettings::instance().set("host.share_mode", "1");
    int rewards = 0;
    common::checkShare([&] { ++rewards; }, kDay);
    // The reward is decided on a waiting thread but runs when the engine's queue is drained here,
    // so the counter changes on this thread alone.
    auto settle = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the waiting thread polls game time
        engine::drainEngineThread();
    };
    // 29 seconds are one short of the delay. Another 1.5 make 30.5 and let the reward through.
    pass(29);
    settle();
    EXPECT_EQ(rewards, 0);
    pass(1.5);
    settle();
    EXPECT_EQ(rewards, 1);
}

}  // namespace
