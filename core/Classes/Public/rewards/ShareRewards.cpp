/*
 * Chooses the texts for shares, sends them to the platform and pays coins for shares, comments and
 * videos. initShareContent sets the parameter names and fallback texts that shareText reads later,
 * so it has to run before the first share. The three share calls report to shareResultHandler,
 * which raises g_stShareData on success and passes shareReward on as a callback.
 */
#include "rewards/ShareRewards.h"

#include "BaseHelper.h"
#include "HostSettings.h"
#include "PubText.h"
#include "base/Log.h"
#include "glue/PubGlue.h"
#include "player/MyUserHelper.h"
#include "storage/KeyValueStore.h"

ShareCbData g_stShareData;

const char* Ln_Online_Share_Content = "EnShare1";
const char* Ln_Online_Share_Content_2 = "EnShare2";
const char* Ln_Share_Content = "";
const char* Ln_Share_Content_2 = "";

namespace {

// The fallback texts end with the store link, a setting.
std::string& fallbackText() {
    static std::string text;
    return text;
}

// A parameter that is null or empty counts as missing. The result is a copy, so callers may change
// it freely.
std::string onlineOr(const char* key, const char* fallback) {
    const char* online = tovalin::common::getOnlineConfigParams(key);
    return online && *online ? online : fallback;
}

// The amount is the one argument given to the format, so a text may hold at most one %d.
void toast(const char* chinese, const char* japanese, const char* english, int amount) {
    const char* format = ns_common::byLanguage(ns_common::languageCode(), chinese, japanese, english);
    tovalin::common::showToast(PUB_strformat(format, amount).c_str());
}

}  // namespace

void initShareContent() {
    bool chinese = tovalin::common::getSystemLanguage() == 1;
    Ln_Online_Share_Content = chinese ? "ZhShare1" : "EnShare1";
    Ln_Online_Share_Content_2 = chinese ? "ZhShare2" : "EnShare2";
    // The app's page in the store; without one, the link that shares carry, so that the text never ends on a
    // colon with nothing behind it.
    auto& settings = host::HostSettings::instance();
    std::string link = settings.get("store_url");
    if (link.empty()) link = settings.get("share_url");
    fallbackText() = std::string(chinese ? "一分钟就能上手的绘画，你也能成为艺术家： "
                                         : "You learn how to painting and become an artist immediately in the game: ") +
                     link;
    // Both pointers lead into the static string, so they are taken after it has its final value;
    // assigning to it again would leave older pointers invalid.
    Ln_Share_Content = fallbackText().c_str();
    Ln_Share_Content_2 = fallbackText().c_str();
}

std::string shareText(int n) {
    if (n < 0) return onlineOr(Ln_Online_Share_Content, Ln_Share_Content);
    // With n = 12 the text "Level {0}!" becomes "Level 12!"; zero also takes this path, since only
    // negative numbers choose the first text.
    return PUB_strreplace(onlineOr(Ln_Online_Share_Content_2, Ln_Share_Content_2), "{0}", std::to_string(n));
}

void shareApp(int n) {
    std::string text = shareText(n);
    tovalin::common::shareApp(text.c_str(), text.c_str(), shareResultHandler);
}

void shareImage(const std::string& path) {
    std::string text = shareText(-1);
    tovalin::common::shareImage(text.c_str(), text.c_str(), path.c_str(), shareResultHandler);
}

void shareImageByPlat(const std::string& path, int platform) {
    std::string text = shareText(-1);
    tovalin::common::shareImageByPlat(text.c_str(), text.c_str(), path.c_str(), platform, shareResultHandler);
}

void shareResultHandler(int, sharekit::ResponseState state, int, const sharekit::Dictionary*) {
    switch (state) {
        case sharekit::Success:
            // The flag goes up on each successful share, whether or not checkShare then calls
            // shareReward to pay the coins.
            g_stShareData = 1;
            tovalin::common::checkShare(shareReward, 86400);
            break;
        case sharekit::Fail:
            ENGINE_LOG("Share Failed");
            break;
        case sharekit::Cancel:
            ENGINE_LOG("Share Cancel");
            break;
        default:
            break;
    }
}

void shareReward() {
    ns_common::MyUserHelper::getInstance()->changeUserGold(kShareRewardCoins);
    toast("每日分享奖励 %d 金币", "毎日好評の後に %d 金貨を奨励する", "Daily share get %d golds", kShareRewardCoins);
}

void commentReward() {
    engine::KeyValueStore::instance().setBool("deal_reputation_result", true);
    ns_common::MyUserHelper::getInstance()->changeUserGold(kCommentRewardCoins);
    toast("好评奖励 %d 金币", "好評の後 %d 金貨を奨励する", "Favorable Comment Reward %d Gold", kCommentRewardCoins);
}

void coinVideoCallback(int result) {
    // 0 is the answer of a video watched to the end.
    if (result != 0) return;
    ns_common::MyUserHelper::getInstance()->changeUserGold(kVideoRewardCoins);
    tovalin::common::onEvent("show_video", "over");
    // These texts spell out 100 rather than format the amount, so they have to change together
    // with kVideoRewardCoins.
    toast("得到100金币", "100金貨を取ります", "Get 100 Gold", kVideoRewardCoins);
}
