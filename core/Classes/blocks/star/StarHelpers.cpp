/*
 * Holds the values that the star game's parts share and works out its level targets, gold amounts,
 * time texts and daily gate. Level set-up and level end read and write the plain globals directly,
 * while the game state goes through a setter and a getter. The lookup from score to level is built
 * on the function that gives the targets, so the two cannot drift apart. The daily gate and the
 * best score keep their values in the key-value store.
 */
#include "star/StarHelpers.h"

#include <cstdio>
#include <ctime>

#include "PubRandom.h"
#include "PubTime.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "storage/LocalStorage.h"

int Cur_Level = 1;
// The total with which the current level began: checkWinStar sets it, and finishSetUp compares it
// with the running total.
int Cur_LevelScore = 0;
bool Is_Continue = false;
bool Is_Record = false;
bool Is_OpenSound = false;
int TotalStarColor = 5;
std::string g_recordFileName;
int g_overGold = 0;
int g_gameCount = 0;
int MatrixMoveDir = 0;

const char* SOUND_TIP = "sounds/tip.wav";
const char* SOUND_DESTROY = "sounds/destroy.mp3";
const char* SOUND_WIN = "sounds/win.wav";
const char* SOUND_SUCCESS = "sounds/stageclear.mp3";
const char* SOUND_FAIL = "sounds/gameover.mp3";
const char* SOUND_BROKEN = "sounds/broken.mp3";
const char* SOUND_MUSIC = "sounds/music.ogg";
const char* SOUND_CLICK = "sounds/click.mp3";

namespace {

// Starts as settling, so readyForItem refuses items until a level sets the waiting state.
int g_gameState = kStateSettling;
constexpr unsigned kScrambleKey = 0x5A3C96E1u;

}  // namespace

void setGameState(GameStates state) {
    g_gameState = state;
}
GameStates getGameState() {
    return static_cast<GameStates>(g_gameState);
}

int getLevelScore(int level) {
    if (level <= 0) return 2500;
    if (level == 1) return 1000;
    int target = 2500;
    int step = 1500;
    int runLength = 1;
    int leftInRun = 1;
    // Level 3 adds 1500, levels 4 and 5 add 2000 each, levels 6 to 8 add 2500 each: 4000, 6000,
    // 8000, 10500, 13000, 15500.
    for (int l = 3; l <= level; ++l) {
        target += step;
        if (--leftInRun == 0) {
            step += 500;
            ++runLength;
            leftInRun = runLength;
        }
    }
    return target;
}

int getLevelId(int score) {
    if (score > getLevelScore(70) || score % 5 != 0) return static_cast<int>(PUB_GetRandWithRange(71, 100));
    // Going down from 70, the first target reached is the highest: 6000 gives 4, while 500 reaches
    // none and falls through to 1.
    for (int level = 70; level >= 1; --level) {
        if (getLevelScore(level) <= score) return level;
    }
    return 1;
}

int calRewardGold(int score) {
    return score / 1000;
}

// Returns the price of one and puts the price of `count` in `cost`. The division drops the rest
// first: score 2550 and count 3 give 25 and 75.
int getReadProgressCostGlod(int, int score, int count, int& cost) {
    cost = count * (score / 100);
    return score / 100;
}

// A rotation and a mask: reversible on every 32-bit value.
void encrytion(int& value) {
    unsigned v = static_cast<unsigned>(value);
    v = ((v << 7) | (v >> 25)) ^ kScrambleKey;
    value = static_cast<int>(v);
}

void decryption(int& value) {
    // The mask must come off before the rotation goes back, the reverse of encrytion's order.
    // Unsigned arithmetic keeps the right shift from copying the sign bit.
    unsigned v = static_cast<unsigned>(value) ^ kScrambleKey;
    v = (v >> 7) | (v << 25);
    value = static_cast<int>(v);
}

std::string getCurrentTime(const char* sep) {
    const time_t now = PUB_GetCurrentTime();
    std::tm local{};
    localtime_r(&now, &local);
    char out[56];
    std::snprintf(out, sizeof out, "%d%s%d%s%d %d:%d", local.tm_year + 1900, sep, local.tm_mon + 1, sep, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return out;
}

std::string getSuplerTime(int hour, long time) {
    const time_t t = time;
    std::tm local{};
    localtime_r(&t, &local);
    const int d = local.tm_hour > hour ? local.tm_hour - hour : local.tm_hour + 24 - hour;
    char out[48];
    std::snprintf(out, sizeof out, "%d:%d:%d", 24 - d, local.tm_min == 0 ? 0 : 60 - local.tm_min,
                  local.tm_sec == 0 ? 0 : 60 - local.tm_sec);
    return out;
}

bool Stat_ByDay(const char* key, bool flag) {
    auto& store = engine::KeyValueStore::instance();
    const long now = static_cast<long>(PUB_GetCurrentTime());
    const long last = store.getInt(key, 0);
    if (!flag) {
        // A negative stored value only arms the gate: the time is noted and the answer is still
        // no. A missing key reads as 0 and does not come here.
        if (last < 0) {
            store.setInt(key, static_cast<int>(now));
            return false;
        }
        if (PUB_TimeIntervalDay(last, now) < 1) return false;
        store.setInt(key, static_cast<int>(now));
        return true;
    }
    if (now - last <= 86399) return false;
    if (static_cast<unsigned>(PUB_GetTickCount()) - static_cast<unsigned>(last) <= 600000u) return false;
    store.setInt(key, static_cast<int>(now));
    return true;
}

namespace {

bool parseWhole(const std::string& text, int& out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size()) return false;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Tested before the sign is applied, so -2147483648 is refused too. On failure `out` keeps
        // its old value.
        if (value > 0x7fffffffL) return false;
    }
    out = static_cast<int>(negative ? -value : value);
    return true;
}

}  // namespace

void initBestScore() {
    auto& store = engine::KeyValueStore::instance();
    int best = store.getInt("starBestScore", 0);
    if (store.getInt("loadOldSave", 1) == 0 || best >= 1) return;
    engine::LocalStorage old;
    if (old.open(engine::Files::instance().writableFolder() + "jsb.sqlite")) {
        if (auto item = old.getItem("starBestScore"); item && !item->empty()) {
            if (!parseWhole(*item, best)) best = 0;
        }
    }
    // Set even when the old storage did not open or held no usable number, so the import is not
    // tried again.
    store.setInt("loadOldSave", 0);
    store.setInt("starBestScore", best);
}
