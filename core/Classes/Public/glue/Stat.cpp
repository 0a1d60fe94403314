/*
 * Turns game moments into analytics events. Play time is measured between nested start and stop
 * calls through two statics that have no lock, so these calls belong on one thread. Gold figures
 * are sorted into text buckets before they are sent, and the daily functions compare with numbers
 * that the key-value store keeps between runs.
 */
#include "glue/Stat.h"

#include <cstdlib>

#include "BaseHelper.h"
#include "PubTime.h"
#include "storage/KeyValueStore.h"

namespace {

int s_playNesting = 0;
int s_playStart = 0;  // tick count of the first unmatched start; 0 = none

}  // namespace

void Stat_GameStartTimes(const char* name) {
    tovalin::common::onEvent("starttimes", name);
}
void Stat_GameOverTimes(const char* name) {
    tovalin::common::onEvent("overtimes", name);
}
void Stat_GameItemUseTimes(const char* name) {
    tovalin::common::onEvent("buy_gameitem", name);
}

void Stat_GameCustom(const char* id, const char* value) {
    if (id && value) tovalin::common::onEvent(id, value);
}

void Stat_GameStartTime() {
    if (s_playNesting == 0) s_playStart = PUB_GetTickCount();
    ++s_playNesting;
}

// Start, start, stop, stop takes the depth through 1, 2, 1, 0 and reports once, at the last stop.
void Stat_GameStopTime(const char* name) {
    if (s_playNesting > 0) --s_playNesting;
    if (s_playNesting != 0 || s_playStart == 0) return;
    // Unsigned, so that a tick count that wrapped still measures.
    unsigned elapsed = static_cast<unsigned>(PUB_GetTickCount()) - static_cast<unsigned>(s_playStart);
    tovalin::common::onEventDuration("playtime", name, static_cast<long>(elapsed));
    s_playStart = 0;
}

void Stat_resetAll() {
    s_playNesting = 0;
}

namespace ns_common {

std::string spendingBucket(int cost, int total) {
    // The product is taken in 64 bits, since `cost` * 100 can pass the int range. A total below 1
    // counts as share 0, which also avoids a division by zero.
    long long share = total < 1 ? 0 : std::llabs(static_cast<long long>(cost) * 100 / total);
    if (share == 0) return "0";
    if (share > 100) return "100+";
    // Rounds up to a full ten: 37 gives 46 / 10 * 10 = 40 and so "31-40", and 40 itself lands in
    // the same bucket.
    long long top = (share + 9) / 10 * 10;
    return std::to_string(top - 9) + "-" + std::to_string(top);
}

std::string earningBucket(int difference) {
    if (difference < 0) return "";
    int low = difference / 60 * 60;
    return std::to_string(low) + "-" + std::to_string(low + 59);
}

}  // namespace ns_common

void Stat_CostGoldPerByDay(int cost, int total) {
    tovalin::common::onEvent("costgoldper_day", ns_common::spendingBucket(cost, total).c_str());
}

void Stat_GetGoldNumByDay(int count) {
    auto& store = engine::KeyValueStore::instance();
    // With no stored count yet, the whole `count` is the difference.
    int difference = count - store.getInt("Stat_LastGetGoldCount", 0);
    store.setInt("Stat_LastGetGoldCount", count);
    // A lower count than the last one (coins spent since) has no earning to report.
    std::string bucket = ns_common::earningBucket(difference);
    if (!bucket.empty()) tovalin::common::onEvent("getgold_day", bucket.c_str());
}

bool Stat_ByDay() {
    auto& store = engine::KeyValueStore::instance();
    int now = static_cast<int>(PUB_GetCurrentTime());
    int last = store.getInt("Stat_LastDay", 0);
    // The first call has no earlier day to compare with, so it only stores the time.
    if (last < 1) {
        store.setInt("Stat_LastDay", now);
        return false;
    }
    if (PUB_TimeIntervalDay(last, now) > 0) {
        store.setInt("Stat_LastDay", now);
        return true;
    }
    return false;
}
