/*
 * Keeps the games' settings and progress in the key-value store and works out the daily play
 * reward from it. The accessors are thin wrappers over fixed keys, with defaults that make a fresh
 * store playable: music and sound on, level 1 current, nothing passed. For the reward, passed
 * levels add to per-set counters, their sum picks a cumulative tier, and the tier already granted
 * is stored so that a step is paid once. AliveInit clears counters and granted tier together when
 * the day changes; clearing only one would repeat or withhold grants.
 */
#include "CUserDefaultCfg.h"

#include <cstdio>
#include <string>

#include "PubTime.h"
#include "storage/KeyValueStore.h"

namespace {

int get(const std::string& key, int fallback) {
    return engine::KeyValueStore::instance().getInt(key, fallback);
}
void set(const std::string& key, int value) {
    engine::KeyValueStore::instance().setInt(key, value);
}
// Writes only a higher value, so replaying level 3 after passing level 12 leaves 12. A missing key
// counts as 0.
void raise(const char* key, int value) {
    if (value > get(key, 0)) set(key, value);
}

// Prefix "TagHurdle" and level 12 give "TagHurdle_12". The buffer holds 63 characters; a longer
// key would be cut and could then match another.
std::string levelKey(const char* prefix, int level) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d", prefix, level);
    return key;
}
// Variant 1 and level 12 give "TagHurdle_1_12", which cannot meet the one-number form above.
std::string levelKey(const char* prefix, int mode, int level) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d_%d", prefix, mode, level);
    return key;
}

// The counters that make up the day's sum; the rollover clears the same list. A key passed to
// Alive_AddFinish counts towards the reward only if it stands here, and no BB counter does.
constexpr const char* kPlayedCounters[] = {"aaPlayed", "aa1Played", "ddPlayed", "dd1Played", "dd2Played", "ffPlayed"};

// The props granted in total once n levels are passed, not the size of one grant. The steps are 3,
// 2, 3, 6, 6, 10 and 20, which add up to 50 at 60 levels; after that every full ten adds 20, so 73
// gives 50 + 20 * 1 = 70.
int tierOf(int n) {
    if (n < 10) return 0;
    if (n < 15) return 3;
    if (n < 20) return 5;
    if (n < 25) return 8;
    if (n < 35) return 14;
    if (n < 45) return 20;
    if (n < 60) return 30;
    return 50 + 20 * ((n - 60) / 10);
}

}  // namespace

CUserDefaultCfg* CUserDefaultCfg::GetInstance() {
    static CUserDefaultCfg instance;
    return &instance;
}

int CUserDefaultCfg::GetAllReward() {
    return get("TagABCReward", 0);
}
void CUserDefaultCfg::SetAllReward(int value) {
    set("TagABCReward", value);
}
// The cap is for display only; the store keeps the full number, so 1200 props show as 999 and none
// are lost.
int CUserDefaultCfg::GetShowReward() {
    const int props = GetAllReward();
    return props < 1000 ? props : 999;
}
int CUserDefaultCfg::GetAudio() {
    return get("TagAudio", 1);
}
void CUserDefaultCfg::SetAudio(int value) {
    set("TagAudio", value);
}
int CUserDefaultCfg::GetSound() {
    return get("TagSound", 1);
}
void CUserDefaultCfg::SetSound(int value) {
    set("TagSound", value);
}
int CUserDefaultCfg::GetMode() {
    return get("TagMode", 0);
}
void CUserDefaultCfg::SetMode(int value) {
    set("TagMode", value);
}

// The current level is where play goes on and may move back, unlike the finished counts, which
// only rise.
int CUserDefaultCfg::GetCurHurdle() {
    return get("TagCurHurdle", 1);
}
void CUserDefaultCfg::SetCurHurdle(int value) {
    set("TagCurHurdle", value);
}
int CUserDefaultCfg::GetCurHurdle22() {
    return get("TagHurdle22", 1);
}
void CUserDefaultCfg::SetCurHurdle22(int value) {
    set("TagHurdle22", value);
}
int CUserDefaultCfg::GetCurHurdelBB() {
    return get("TagHurdleBB", 1);
}
void CUserDefaultCfg::SetCurHurdelBB(int value) {
    set("TagHurdleBB", value);
}
int CUserDefaultCfg::GetCurHurdleDD() {
    return get("TagHurdleDD", 1);
}
void CUserDefaultCfg::SetCurHurdleDD(int value) {
    set("TagHurdleDD", value);
}
int CUserDefaultCfg::GetCurHurdleDD1() {
    return get("TagHurdleDD1", 1);
}
void CUserDefaultCfg::SetCurHurdleDD1(int value) {
    set("TagHurdleDD1", value);
}
int CUserDefaultCfg::GetCurHurdleDD2() {
    return get("TagHurdleDD2", 1);
}
void CUserDefaultCfg::SetCurHurdleDD2(int value) {
    set("TagHurdleDD2", value);
}
int CUserDefaultCfg::GetCurHurdleFF() {
    return get("TagHurdleFF", 1);
}
void CUserDefaultCfg::SetCurHurdleFF(int value) {
    set("TagHurdleFF", value);
}

int CUserDefaultCfg::GetFinishedCount() {
    return get("TagFinishedCount", 0);
}
void CUserDefaultCfg::SetFinishedCount(int value) {
    raise("TagFinishedCount", value);
}
int CUserDefaultCfg::GetFinishedCount22() {
    return get("TagFinishedCount22", 0);
}
void CUserDefaultCfg::SetFinishedCount22(int value) {
    raise("TagFinishedCount22", value);
}
int CUserDefaultCfg::GetBBFinishCount() {
    return get("TagBBFinishedCount", 0);
}
void CUserDefaultCfg::SetBBFinishCount(int value) {
    raise("TagBBFinishedCount", value);
}
int CUserDefaultCfg::GetDDFinishCount() {
    return get("TagDDFinishedCount", 0);
}
void CUserDefaultCfg::SetDDFinishCount(int value) {
    raise("TagDDFinishedCount", value);
}
int CUserDefaultCfg::GetDD1FinishCount() {
    return get("TagDD1FinishedCount", 0);
}
void CUserDefaultCfg::SetDD1FinishCount(int value) {
    raise("TagDD1FinishedCount", value);
}
int CUserDefaultCfg::GetDD2FinishCount() {
    return get("TagDD2FinishedCount", 0);
}
void CUserDefaultCfg::SetDD2FinishCount(int value) {
    raise("TagDD2FinishedCount", value);
}
int CUserDefaultCfg::GetFFFinishCount() {
    return get("TagFFFinishedCount", 0);
}
void CUserDefaultCfg::SetFFFinishCount(int value) {
    raise("TagFFFinishedCount", value);
}

int CUserDefaultCfg::GetOldFinishedCount() {
    return get("TagOldFinished", 0);
}
// Sets the current level outright, even to a lower one, and leaves TagFinishedCount as it is.
void CUserDefaultCfg::SetOldFinishedCount(int value) {
    set("TagOldFinished", value);
    set("TagCurHurdle", value);
}

// The guide flags start at 0, meaning not yet seen.
int CUserDefaultCfg::GetGuide() {
    return get("TagAAGuide", 0);
}
void CUserDefaultCfg::SetGuide(int value) {
    set("TagAAGuide", value);
}
int CUserDefaultCfg::GetGuideBB() {
    return get("TagBBGuide", 0);
}
void CUserDefaultCfg::SetGuideBB(int value) {
    set("TagBBGuide", value);
}
int CUserDefaultCfg::GetGuideDD() {
    return get("TagDDGuide", 0);
}
void CUserDefaultCfg::SetGuideDD(int value) {
    set("TagDDGuide", value);
}
int CUserDefaultCfg::GetGuideFF() {
    return get("TagFFGuide", 0);
}
void CUserDefaultCfg::SetGuideFF(int value) {
    set("TagFFGuide", value);
}

int CUserDefaultCfg::GetHurdlePass(int level) {
    return get(levelKey("TagHurdle", level), 0);
}
void CUserDefaultCfg::SetHurdlePass(int level, int value) {
    set(levelKey("TagHurdle", level), value);
}
// BB and FF build their keys from the same prefix, so only the `mode` argument keeps their passes
// apart; callers must pass a different one for each.
int CUserDefaultCfg::GetBBHurdlePass(int mode, int level) {
    return get(levelKey("TagHurdle", mode, level), 0);
}
void CUserDefaultCfg::SetBBHurdlePass(int mode, int level, int value) {
    set(levelKey("TagHurdle", mode, level), value);
}
int CUserDefaultCfg::GetFFHurdlePass(int mode, int level) {
    return get(levelKey("TagHurdle", mode, level), 0);
}
void CUserDefaultCfg::SetFFHurdlePass(int mode, int level, int value) {
    set(levelKey("TagHurdle", mode, level), value);
}
// The DD sets have a prefix each, so equal mode and level numbers do not collide between them.
int CUserDefaultCfg::GetDDHurdlePass(int mode, int level) {
    return get(levelKey("TagDDHurdle", mode, level), 0);
}
void CUserDefaultCfg::SetDDHurdlePass(int mode, int level, int value) {
    set(levelKey("TagDDHurdle", mode, level), value);
}
int CUserDefaultCfg::GetDD1HurdlePass(int mode, int level) {
    return get(levelKey("TagDD1Hurdle", mode, level), 0);
}
void CUserDefaultCfg::SetDD1HurdlePass(int mode, int level, int value) {
    set(levelKey("TagDD1Hurdle", mode, level), value);
}
int CUserDefaultCfg::GetDD2HurdlePass(int mode, int level) {
    return get(levelKey("TagDD2Hurdle", mode, level), 0);
}
void CUserDefaultCfg::SetDD2HurdlePass(int mode, int level, int value) {
    set(levelKey("TagDD2Hurdle", mode, level), value);
}

void SetOldFinishedCount(int n) {
    CUserDefaultCfg::GetInstance()->SetOldFinishedCount(n);
}

void SaveLastPlayTm() {
    set("AALastTime", static_cast<int>(PUB_GetCurrentTime()));
}

void Alive_AddFinish(const char* key, int k) {
    set(key, get(key, 0) + k);
}

int Alive_DayFinish() {
    int sum = 0;
    for (const char* key : kPlayedCounters) sum += get(key, 0);
    return sum;
}

int Alive_DayRewarded() {
    return get("DayReward", 0);
}

// Stores the cumulative tier, overwriting what was granted before. Below ten levels the tier is 0
// and the stored value stays.
int Alive_DayRewardBy() {
    const int tier = tierOf(Alive_DayFinish());
    if (tier > 0) set("DayReward", tier);
    return tier;
}

// Gives the step due for n levels when tier `rewarded` has been granted. At 15 levels with 3
// granted, 3 is within the limit of 4 and 2 are due; with 5 granted nothing is. A band pays just
// its own step, so the reward has to be settled after each level: going from 9 to 20 at once with
// nothing granted would give 3, not 8.
int AliveCalcReward(int n, int rewarded) {
    struct Band {
        int from;
        int grantedBelow;  // due only while the tier granted is at most this
        int due;
    };
    static constexpr Band kBands[] = {{10, 0, 3},  {15, 4, 2},   {20, 7, 3},  {25, 13, 6},
                                      {35, 19, 6}, {45, 29, 10}, {60, 49, 20}};
    if (n < 10) return 0;
    // From tier 50 on the difference of the tiers is paid: 70 levels with 50 granted give 70 - 50
    // = 20, and 65 levels give 0.
    if (n >= 60 && rewarded >= 50) return tierOf(n) > rewarded ? tierOf(n) - rewarded : 0;
    const Band* band = kBands;
    // The last band that n reaches wins, so the table must stay in ascending order.
    for (const Band& b : kBands) {
        if (n >= b.from) band = &b;
    }
    return rewarded <= band->grantedBelow ? band->due : 0;
}

void Alive_AddRewardToAll() {
    const int n = Alive_DayFinish();
    // The amount due must be taken before the next line stores the new tier; afterwards the tier
    // would already count as granted and nothing would be due.
    const int due = AliveCalcReward(n, Alive_DayRewarded());
    Alive_DayRewardBy();
    CUserDefaultCfg* store = CUserDefaultCfg::GetInstance();
    store->SetAllReward(store->GetAllReward() + due);
}

void Alive_DayNeedPlay(int& need, int& gain) {
    const int n = Alive_DayFinish();
    struct Band {
        int below;
        int gain;
    };
    // Upper limits with the grant waiting at each. They must match the steps in tierOf and
    // AliveCalcReward, or the promise shown differs from what is paid. At 12 levels, 3 more bring
    // 2 props.
    static constexpr Band kBands[] = {{10, 3}, {15, 2}, {20, 3}, {25, 6}, {35, 6}, {45, 10}, {60, 20}};
    for (const Band& band : kBands) {
        if (n < band.below) {
            need = band.below - n;
            gain = band.gain;
            return;
        }
    }
    // Never 0: at exactly 60 the next grant is 10 levels away, at 73 it is 7.
    need = 10 - n % 10;
    gain = 20;
}

int AliveInit() {
    const long stored = get("AALastTime", 0);
    const long now = static_cast<long>(PUB_GetCurrentTime());
    // A stored time of 0 means none was saved yet, which is treated as a new day. On the same day
    // the stamp is left alone.
    if (stored != 0 && PUB_TimeIntervalDay(stored, now) == 0) return 1;
    set("AALastTime", static_cast<int>(now));
    // Only the day's counts and granted tier start over; the revive props already earned are kept.
    for (const char* key : kPlayedCounters) set(key, 0);
    set("DayReward", 0);
    return 0;
}
