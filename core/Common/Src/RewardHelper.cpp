/*
 * Decides when a comment or a share earns its reward, keeping the history in the key-value store
 * so that it outlasts a call. For comments, `afterComment` stores a time and a later
 * `checkComment` pays once the wait is over, then replaces the time with a marker. For shares, one
 * call checks the last stored date and tick, pays, and stores new ones, either for all platforms
 * together or for each platform apart.
 */
#include <string>

#include "BaseHelper.h"
#include "PubThread.h"
#include "PubTime.h"
#include "ShellHooks.h"
#include "base/Clock.h"
#include "base/EngineThread.h"
#include "storage/KeyValueStore.h"

namespace tovalin::common {
namespace {

// Holds one of three things: nothing, the time of the first comment, or the `kRewarded` marker.
constexpr const char* kLastComment = "user_lastComment";
constexpr const char* kCommentCount = "user_commentCount";
constexpr const char* kCommentFlag = "user_commentFlag";
constexpr const char* kLastShareDate = "user_lastShareDate";
constexpr const char* kLastShareTime = "user_lastShareTime";
constexpr const char* kRewarded = "REWARD";
constexpr const char* kStoreFormat = "%Y-%m-%d %H:%M:%S";
// Must list the same six fields in the same order as `kStoreFormat`, or stored times read back as
// 0.
constexpr const char* kReadFormat = "%d-%d-%d %d:%d:%d";
constexpr int kRewardingPolicy = 2;
// A second reward needs this much tick count as well, so that moving the device clock does not grant one.
constexpr uint32_t kTickGuardMs = 600000;
constexpr unsigned kShareModeDelayMs = 30000;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

std::string nowText() {
    return PUB_TmToStr(PUB_GetCurrentTime(), kStoreFormat);
}

bool versionHas(const std::string& flags, const char* flag) {
    // Matches any substring, so "HIDDEN_COMMENT" is also found inside "HIDDEN_COMMENT2".
    return !flags.empty() && flags.find(flag) != std::string::npos;
}

struct ShareKeys {
    std::string date;
    std::string tick;
};

ShareKeys keysFor(int platform) {
    return {std::string(kLastShareDate) + "_p" + std::to_string(platform),
            std::string(kLastShareTime) + "_p" + std::to_string(platform)};
}

// Either test alone blocks a reward. With `seconds` at 3600, a share dated two hours back passes
// the date test, but if the tick has moved by only 300000 ms the guard still refuses. A date that
// cannot be read counts as 0, long past, which leaves the decision to the tick.
bool alreadyRewarded(const ShareKeys& keys, int seconds) {
    std::string date = store().getString(keys.date);
    if (date.empty()) return false;
    time_t stored = PUB_StrToTm(date.c_str(), kReadFormat);
    if (PUB_TimeIntervalMs(stored, PUB_GetCurrentTime()) < seconds) return true;
    uint32_t storedTick = static_cast<uint32_t>(store().getInt(keys.tick, 0));
    // Unsigned subtraction survives the wrap: a stored 0xFFFFFF00 and a current 0x100 are 512 ms
    // apart.
    return static_cast<uint32_t>(PUB_GetTickCount()) - storedTick <= kTickGuardMs;
}

void remember(const ShareKeys& keys) {
    store().setString(keys.date, nowText());
    store().setInt(keys.tick, PUB_GetTickCount());
}

// Waits out the share-mode delay in game time on a thread of its own, then runs `task` on the engine thread.
void KRU_RewardShareByPlatInThread(std::function<void()> task) {
    // The deadline is fixed before the thread starts, and short polls let a moved game clock end
    // the wait.
    int64_t due = engine::Clock::tickMillis() + kShareModeDelayMs;
    PUB_CreateThreadExFun0(
        [task = std::move(task), due]() mutable {
            while (engine::Clock::tickMillis() < due) PUB_Sleep(50);
            engine::runOnEngineThread(std::move(task));
        },
        0);
}

}  // namespace

void afterComment() {
    // Only the first comment sets the time; later ones raise the count without restarting the wait
    // or erasing the marker.
    if (store().getString(kLastComment).empty()) store().setString(kLastComment, nowText());
    store().setInt(kCommentCount, store().getInt(kCommentCount, 0) + 1);
    store().setInt(kCommentFlag, ns_common::shell::reputationConfig());
}

bool isRewardComment() {
    return store().getString(kLastComment) == kRewarded;
}

void checkComment(std::function<void()> reward, int seconds) {
    std::string last = store().getString(kLastComment);
    if (last.empty() || last == kRewarded) return;
    time_t opened = PUB_StrToTm(last.c_str(), kReadFormat);
    // Too early: the stored time stays, so a later call can try again.
    if (PUB_TimeIntervalMs(opened, PUB_GetCurrentTime()) < seconds) return;
    if (store().getInt(kCommentFlag, ns_common::shell::reputationConfig()) == kRewardingPolicy && reward) reward();
    // Set whether or not a reward was paid, so a comment is settled only once.
    store().setString(kLastComment, kRewarded);
}

bool isLimitComment() {
    return versionHas(getAppVerType(), "NO_COMMENT_REWARD");
}

bool isHiddenComment() {
    std::string flags = getAppVerType();
    if (!versionHas(flags, "HIDDEN_COMMENT")) return false;
    // The last match wins, so 0 overrides 6 and 6 overrides 2. With 2 days the comment is hidden
    // on the first day and the next, when the difference is 0 or 1.
    int days = versionHas(flags, "HIDDEN_COMMENT2") ? 2 : 1;
    if (versionHas(flags, "HIDDEN_COMMENT6")) days = 6;
    if (versionHas(flags, "HIDDEN_COMMENT0")) days = 999;
    return PUB_TimeIntervalDay(static_cast<long>(getFirstStartGameTime()), static_cast<long>(PUB_GetCurrentTime())) <
           days;
}

bool isRewardShare(int seconds) {
    return alreadyRewarded({kLastShareDate, kLastShareTime}, seconds);
}

bool isRewardShareByPlat(int seconds, int platform) {
    return alreadyRewarded(keysFor(platform), seconds);
}

void checkShare(std::function<void()> reward, int seconds) {
    ShareKeys keys{kLastShareDate, kLastShareTime};
    if (alreadyRewarded(keys, seconds)) return;
    if (reward) {
        if (ns_common::shell::useShareMode() == 1) {
            KRU_RewardShareByPlatInThread(std::move(reward));
        } else {
            reward();
        }
    }
    // Stamped at once, even while a delayed reward is still waiting, so a second call during the
    // delay is refused.
    remember(keys);
}

bool checkShareByPlat(int platform, std::function<void(int)> reward, int seconds) {
    ShareKeys keys = keysFor(platform);
    if (alreadyRewarded(keys, seconds)) return false;
    if (reward) {
        if (ns_common::shell::useShareMode() == 1) {
            KRU_RewardShareByPlatInThread([reward = std::move(reward), platform] { reward(platform); });
        } else {
            reward(platform);
        }
    }
    remember(keys);
    // True means this call claimed the reward; in share mode 1 the callback may not have run yet.
    return true;
}

}  // namespace tovalin::common
