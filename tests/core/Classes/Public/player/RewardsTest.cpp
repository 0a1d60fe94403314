/*
 * Feeds result codes straight into the share, video and rating callbacks and reads the payout back
 * as the player's gold. The fixture builds the share texts once the store is ready, and the text
 * test builds them again after each settings change, before it reads them.
 */
#include <gtest/gtest.h>

#include "core/Classes/StoreFixture.h"

#include "HostSettings.h"
#include "player/MyUserHelper.h"
#include "rewards/ShareRewards.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class Rewards : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        initShareContent();
    }
    static int coins() { return ns_common::MyUserHelper::getInstance()->getTotalUserGold(); }
};

TEST_F(Rewards, ASuccessfulShareMarksTheLevelPassAndPaysOnceADay) {
    g_stShareData = 0;
    shareResultHandler(0, sharekit::Cancel, 22, nullptr);
    shareResultHandler(0, sharekit::Fail, 22, nullptr);
    EXPECT_EQ(g_stShareData, 0);
    shareResultHandler(0, sharekit::Success, 22, nullptr);
    EXPECT_EQ(g_stShareData, 1);
    EXPECT_EQ(coins(), kShareRewardCoins);
    g_stShareData = 0;
    // Clearing the mark by hand makes the second share set it again. That separates the mark, made
    // on both successes, from the coins, which stay at one payout.
    shareResultHandler(0, sharekit::Success, 22, nullptr);
    EXPECT_EQ(g_stShareData, 1);
    EXPECT_EQ(coins(), kShareRewardCoins);  // the second within a day pays nothing
}

TEST_F(Rewards, OnlyAWatchedVideoPays) {
    coinVideoCallback(1);
    EXPECT_EQ(coins(), 0);
    coinVideoCallback(0);
    EXPECT_EQ(coins(), kVideoRewardCoins);
}

TEST_F(Rewards, TheRatingRewardUnlocks) {
    commentReward();
    EXPECT_EQ(coins(), kCommentRewardCoins);
    EXPECT_TRUE(engine::KeyValueStore::instance().getBool("deal_reputation_result"));
}

TEST_F(Rewards, WithoutOnlineTextsBothSharesUseTheBuiltInTextWithALink) {
    auto endsWith = [](const std::string& text, const std::string& tail) {
        // The size check comes first because the subtraction is unsigned: a text shorter than the
        // tail would wrap round to a huge offset, and compare would throw.
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    auto& settings = host::HostSettings::instance();
    settings.set("share_url", "https://example.org/share");
    settings.set("store_url", "");
    initShareContent();
    EXPECT_EQ(shareText(-1), Ln_Share_Content);
    EXPECT_EQ(shareText(0), Ln_Share_Content_2);
    EXPECT_TRUE(endsWith(shareText(-1), ": https://example.org/share")) << shareText(-1);
    // With a store link set, shareText(0) ends in that link and no longer needs the share link.
    settings.set("store_url", "https://example.org/store");
    initShareContent();
    EXPECT_TRUE(endsWith(shareText(0), ": https://example.org/store")) << shareText(0);
}

}  // namespace
