#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "BaseHelper.h"
#include "KruHttpClient.h"
#include "OnlineServices.h"
#include "PubText.h"
#include "PubTime.h"
#include "ShellHooks.h"
#include "dialogs/GameReputationLayer.h"
#include "online/RemoteFetch.h"
#include "online/WorkerThread.h"

std::atomic<int> s_ReputationConfig{0};
std::atomic<bool> s_ReputationInUSA{false};

namespace {

std::atomic<bool> s_lookupStarted{false};

// The lookup thread. Never destroyed, as the other online workers' owners are not: the app stops it when it ends.
ns_common::WorkerThread& lookupThread() {
    static auto* s_GetAreaThreadID = new ns_common::WorkerThread;
    return *s_GetAreaThreadID;
}

std::string text(const char* value) {
    return value ? value : "";
}

// The policy tables are texts of the online-parameter service, read into zeroed areas of these sizes. The area list
// is kept under a package word of its own rather than the app's package.
constexpr int kChannelSetSize = 255;
constexpr int kGoogleSetSize = 500;
constexpr int kAreaLimitSize = 500;
constexpr const char* kAreaLimitPackage = "AdrCommentLimit";

// Empty when the service gave nothing (unset, unreachable, or an answer of another kind).
std::string onlineParam(const char* package, const char* name, int size) {
    std::vector<char> area(static_cast<size_t>(size), '\0');
    if (!GetOnlineParamValue2(package, name, area.data(), size)) return {};
    return area.data();
}

bool strictInt(const std::string& value, int& out) {
    return PUB_atoi(value.c_str(), &out) == 0;
}

}  // namespace

namespace ns_common {

int policyFromChannelSet(const std::string& set, const std::string& channel, const std::string& version, int policy) {
    for (int v = 0; v <= 2; ++v) {
        std::string entry = channel + "=" + version + "=" + std::to_string(v);
        if (set.find(entry) != std::string::npos) policy = v;
    }
    return policy;
}

int policyFromGoogleSet(const std::string& set, const std::string& version, bool inUsa, int days, int policy) {
    std::vector<std::string> entries;
    PUB_Split(set.c_str(), ",", entries);
    for (const std::string& entry : entries) {
        if (entry.rfind(version + "=", 0) != 0) continue;
        std::vector<std::string> fields;
        PUB_Split(entry.c_str(), "=", fields);
        if (fields.size() < 7) return policy;
        size_t first = inUsa ? 1 : 4;
        int threshold = 0;
        if (!strictInt(fields[first + 2], threshold) || threshold <= 0) return policy;
        const std::string& chosen = days + 1 < threshold ? fields[first] : fields[first + 1];
        int value = policy;
        if (strictInt(chosen, value)) policy = value;
        return policy;
    }
    return policy;
}

int policyFromAreaLimit(const std::string& limit, const std::string& channel, const std::string& reply, int policy) {
    std::vector<std::string> entries;
    PUB_Split(limit.c_str(), ",", entries);
    for (const std::string& entry : entries) {
        if (entry.find(channel) == std::string::npos) continue;
        std::vector<std::string> fields;
        PUB_Split(entry.c_str(), "=", fields);
        if (fields.size() < 2 || fields[1].empty()) return policy;
        std::vector<std::string> areas;
        PUB_Split(fields[1].c_str(), "、", areas);
        for (const std::string& area : areas) {
            if (!area.empty() && reply.find(area) != std::string::npos) return policy;
        }
        return 2;
    }
    return policy;
}

}  // namespace ns_common

namespace ns_common {

void runReputationLookup(const ReputationFacts& facts) {
    KRU_GetAreaThreadRun(facts);
}

void KRU_GetAreaThreadRun(const ReputationFacts& facts) {
    std::string base = serverBase("ip_lookup_url");
    if (!base.empty()) KRU_GetAreaHttpResponse(remoteGet(base + "/iplookup/iplookup.php?"), facts);
    KRU_SynReputationThreadRun(facts);
}

void KRU_GetAreaHttpResponse(const RemoteAnswer& answer, const ReputationFacts& facts) {
    if (!answer.succeed || answer.code != 200) return;
    std::string reply = PUB_GBKToUTF8(answer.body.c_str());
    s_ReputationInUSA = reply.find("美国") != std::string::npos;
    if (!facts.google && answer.body.size() > 2 && s_ReputationConfig < 2) {
        std::string limit = onlineParam(kAreaLimitPackage, "AdrCommentLimit", kAreaLimitSize);
        if (!limit.empty()) s_ReputationConfig = policyFromAreaLimit(limit, facts.channel, reply, s_ReputationConfig);
    }
}

void KRU_SynReputationThreadRun(const ReputationFacts& facts) {
    if (!facts.google) {
        std::string set = onlineParam(facts.package.c_str(), "AdrCommentSet2", kChannelSetSize);
        if (!set.empty())
            s_ReputationConfig = policyFromChannelSet(set, facts.channel, facts.version, s_ReputationConfig);
    } else {
        std::string set = onlineParam(facts.package.c_str(), "GooCommentSet", kGoogleSetSize);
        if (!set.empty()) {
            int days = PUB_TimeIntervalDay(facts.firstStart, facts.now);
            s_ReputationConfig = policyFromGoogleSet(set, facts.version, s_ReputationInUSA, days, s_ReputationConfig);
        }
    }
}

}  // namespace ns_common

namespace {

// Once, on its own thread. `google` is read at the start, on the engine thread, which may set it again later.
void KRU_GetAreaThread(bool google) {
    ns_common::ReputationFacts facts;
    facts.google = google;
    facts.package = text(tovalin::common::getAppPkgName());
    facts.channel = text(tovalin::common::getAppChannel());
    facts.version = text(tovalin::common::getAppVersion());
    facts.firstStart = static_cast<long>(tovalin::common::getFirstStartGameTime());
    facts.now = static_cast<long>(PUB_GetCurrentTime());
    ns_common::KRU_GetAreaThreadRun(facts);
}

// The SDK starts the lookup and reads the policy through its table of the shell's entries.
const bool kJoined = [] {
    auto& hooks = ns_common::shellHooks();
    hooks.syncReputationConfig = KRU_SynReputationOnlineConfig;
    hooks.reputationConfig = KRU_GetReputationConfig;
    return true;
}();

}  // namespace

void KRU_SynReputationOnlineConfig() {
    int policy = g_IsGoogleApp ? 0 : 2;
    if (tovalin::common::isLimitComment()) policy = 1;
    if (tovalin::common::isHiddenComment()) policy = 0;
    s_ReputationConfig = policy;
    if (s_lookupStarted.exchange(true)) return;
    // Nothing waits for the lookup; until it ends the start-up policy applies.
    lookupThread().start([google = g_IsGoogleApp](ns_common::WorkerThread&) { KRU_GetAreaThread(google); });
}

int KRU_GetReputationConfig() {
    return s_ReputationConfig;
}

void stopReputationLookup() {
    lookupThread().stop();
    // The lookup runs once a start; a stopped start may begin again (a test, a host that starts the app anew).
    s_lookupStarted = false;
}

void checkReputationConfig() {}

bool GameReputationLayer::needReputation() {
    checkReputationConfig();
    return s_ReputationConfig == 2 && !tovalin::common::isRewardComment();
}
