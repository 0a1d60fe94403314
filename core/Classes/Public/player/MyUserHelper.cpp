/*
 * Keeps the player's coins, switches, counters and share texts in one shared object that
 * `getInstance` creates and loads on first use. `init` copies the stored values into fields, and
 * the setters then write both the field and the store. Coin changes go through `writeCoins`, which
 * adds `kCoinOffset` when the encrypt flag is on, while readers subtract it again. The share
 * configuration travels separately: `setCheckShareConfig` puts it in a file and in a string under
 * `m_shareLock`, and `shareMember` looks up entries in a copy of that string. `reloadOnNextUse`
 * clears the loaded flag, so the next `getInstance` reads the same object afresh.
 */
#include "player/MyUserHelper.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <ctime>
#include <mutex>

#include "CFileRD.h"
#include "PubTime.h"
#include "dialogs/GameReputationLayer.h"
#include "glue/PubGlue.h"
#include "storage/KeyValueStore.h"

namespace ns_common {

const char* KEY_SHAREURL = "kru_shareurl";
const char* KEY_SHARECONTENT = "kru_sharecontent";
const char* KEY_CHECKSHARECONFIGTIME = "kru_shareconfigtime";

namespace {

constexpr const char* kShareConfigFile = "kru-shareconfig.data";
std::atomic<bool> s_loaded{false};
// Lets `reloadOnNextUse` reach the helper without creating it: null until the first `getInstance`
// has finished loading.
std::atomic<MyUserHelper*> s_made{nullptr};

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

// An array such as `[1]`, a bare number or cut-off text fails here. The length is passed along
// because the buffer need not end in a zero byte.
bool isJsonObject(const char* json, size_t length) {
    rapidjson::Document document;
    document.Parse(json, length);
    return !document.HasParseError() && document.IsObject();
}

}  // namespace

MyUserHelper* MyUserHelper::getInstance() {
    // Never destroyed: a worker let go at exit may still read the player's days and ids. Its share file is not
    // destroyed either, so what that file still holds for the disk is written at exit.
    static MyUserHelper* instance = [] {
        auto* helper = new MyUserHelper;
        helper->init();
        // Published after `init`, because `reloadOnNextUse` uses `m_pShareFile` without a null
        // check and `init` is what creates it.
        s_made = helper;
        // The handler looks at `instance` when it runs, so after a reload it flushes the share
        // file in use then.
        std::atexit([] { instance->m_pShareFile->Flush(); });
        return helper;
    }();
    if (!s_loaded) {
        // One thread loads again; another that asks meanwhile (a worker) waits for the record it loads.
        static std::mutex reloading;
        std::lock_guard reload(reloading);
        // Asked again under the lock: a thread that waited here finds the record loaded and must
        // not set the new share file aside.
        if (!s_loaded) {
            // The earlier share file stays, never destroyed, as every one does: a worker let go may still write to it.
            instance->m_pEarlierShareFiles.push_back(std::move(instance->m_pShareFile));
            {
                std::lock_guard guard(instance->m_shareLock);
                // `init` assigns this text only when the file holds a JSON object. Without the
                // clearing, a reload that finds no such file would go on serving the earlier
                // configuration.
                instance->m_strShareConfig.clear();
            }
            instance->init();
        }
    }
    return instance;
}

void MyUserHelper::reloadOnNextUse() {
    // What the share file still holds for the disk is written now, by the process whose writer holds it.
    if (MyUserHelper* made = s_made) made->m_pShareFile->Flush();
    s_loaded = false;
}

MyUserHelper::MyUserHelper() {
    store();
}

MyUserHelper::~MyUserHelper() = default;

// Fills the fields from the store and returns at once while the record counts as loaded. With
// nothing stored, music and sound are on, counters are 0 and both login times are the present
// moment; `init` itself writes none of these defaults back. The coin fields hold the values as
// stored, with the offset still in them if the player's coins carry it.
bool MyUserHelper::init() {
    if (s_loaded) return true;
    int now = static_cast<int>(PUB_GetCurrentTime());
    m_nMusic = store().getInt("TagMusic", 1);
    m_nSound = store().getInt("TagSound", 1);
    m_nShareCount = store().getInt("TagShareCount", 0);
    m_nUnclaimed = store().getInt("TagUnclaimed", 0);
    m_nFirstLogin = store().getInt("TagFirstLoginTime", now);
    m_nLastLogin = store().getInt("TagLastLoginTime", now);
    m_nLoginReward = store().getInt("TagGainLoginRewardTime", 0);
    m_nTotal = UserHelper::getInstance()->getTotalUserGold();
    m_nSpent = store().getInt("TagUsedGoldCount", 0);
    if (m_nSpent == 0) m_nSpent = m_nTotal;
    m_nEarned = store().getInt("TagGetGoldCount", 0);
    m_nRemoveAds = store().getInt("TagRemoveADS", 0);
    m_nRemoveBanner = store().getInt("TagRemoveBanner", 0);
    m_nRemoveIntercept = store().getInt("TagRemoveInterCept", 0);
    m_nShowAds = store().getInt("TagShowADS", 0);
    m_nHideWeixin = store().getInt("TagHideWeixin", 0);
    m_nParamUpdateDay = store().getInt("TagParamUpdateDay", 0);
    s_loaded = true;
    m_bEncrypt = store().getBool("user_gold_encrypt", false);
    m_nShareConfigDay = store().getInt(KEY_CHECKSHARECONFIGTIME, 0);

    m_pShareFile = std::make_unique<CFileRD>(kShareConfigFile);
    void* buffer = nullptr;
    int length = 0;
    if (m_pShareFile->Read(&buffer, &length)) {
        const char* text = static_cast<const char*>(buffer);
        // The text is copied by length into the string, so the buffer can be released right after.
        // Anything but a JSON object leaves the configuration empty.
        if (length > 0 && isJsonObject(text, length)) m_strShareConfig.assign(text, length);
        CFileRD::ReleaseBuff(static_cast<char*>(buffer));
    }
    return true;
}

// The true total as stored now, whoever changed it last.
int MyUserHelper::storedTotal() {
    // The call names the base class on purpose: a plain `getTotalUserGold()` would reach this
    // class's override, which calls `storedTotal` again without end.
    int stored = UserHelper::getTotalUserGold();
    return m_bEncrypt ? stored - kCoinOffset : stored;
}

// Takes true amounts and adds the offset here, in one place, for the fields and the store alike.
// With the flag on, a total of 500 is kept as 3099421 + 500 = 3099921; with it off, as 500.
// Callers must therefore subtract the offset from `m_nSpent` and `m_nEarned` before they pass them
// in.
void MyUserHelper::writeCoins(int total, int spent, int earned) {
    int offset = m_bEncrypt ? kCoinOffset : 0;
    m_nTotal = total + offset;
    m_nSpent = spent + offset;
    m_nEarned = earned + offset;
    // The base version stores the number as given; this class's override would add the offset a
    // second time.
    UserHelper::setTotalUserGold(m_nTotal);
    store().setInt("TagUsedGoldCount", m_nSpent);
    store().setInt("TagGetGoldCount", m_nEarned);
}

// A negative change counts as spending, a positive one as earning. With a total of 500 and 200
// spent, a delta of -30 gives a total of 470 and 230 spent, and leaves earned alone. The total
// comes from `storedTotal`, not from `m_nTotal`, so a change made through the base class in
// between is kept.
bool MyUserHelper::changeUserGold(int delta) {
    int offset = m_bEncrypt ? kCoinOffset : 0;
    int spent = m_nSpent - offset;
    int earned = m_nEarned - offset;
    if (delta < 1) spent -= delta;
    if (delta > 0) earned += delta;
    writeCoins(storedTotal() + delta, spent, earned);
    return true;
}

int MyUserHelper::getTotalUserGold() {
    return storedTotal();
}

// Replaces the total alone; the spent and earned sums stay as they were, unlike in
// `changeUserGold`.
void MyUserHelper::setTotalUserGold(int total) {
    m_nTotal = total + (m_bEncrypt ? kCoinOffset : 0);
    UserHelper::setTotalUserGold(m_nTotal);
}

int MyUserHelper::getParamUpdateDay() {
    return m_nParamUpdateDay;
}

void MyUserHelper::SetMusicSwitch(int on) {
    store().setInt("TagMusic", on);
    m_nMusic = on;
}

void MyUserHelper::SetSoundSwitch(int on) {
    store().setInt("TagSound", on);
    m_nSound = on;
}

void MyUserHelper::SetShareCount(int count) {
    store().setInt("TagShareCount", count);
    m_nShareCount = count;
}

void MyUserHelper::SetUnclaimed(int count) {
    store().setInt("TagUnclaimed", count);
    m_nUnclaimed = count;
}

void MyUserHelper::ChangeUnclaimed(int delta) {
    SetUnclaimed(m_nUnclaimed + delta);
}

void MyUserHelper::SetFirstLoginTime(int seconds) {
    store().setInt("TagFirstLoginTime", seconds);
    m_nFirstLogin = seconds;
}

void MyUserHelper::SetLastLoginTime(int seconds) {
    store().setInt("TagLastLoginTime", seconds);
    m_nLastLogin = seconds;
}

void MyUserHelper::SetGainLoginRewardTime(int seconds) {
    store().setInt("TagGainLoginRewardTime", seconds);
    m_nLoginReward = seconds;
}

// Works in one direction: switching off is ignored, and a second call returns early, since it
// would add the offset to amounts that already carry it.
void MyUserHelper::setEncryptUserGold(bool on) {
    if (!on || m_bEncrypt) return;
    // Must be read before the flag changes. Afterwards `storedTotal` would subtract an offset that
    // the stored number does not have yet, turning 500 into -3098921.
    int total = storedTotal();
    m_bEncrypt = true;
    store().setBool("user_gold_encrypt", true);
    writeCoins(total, m_nSpent, m_nEarned);
}

// Hands out the true spent and earned sums through the references; the total is not among them,
// and the result is 0 in all cases.
int MyUserHelper::getUserCurrentGold(int& spent, int& earned) {
    int offset = m_bEncrypt ? kCoinOffset : 0;
    spent = m_nSpent - offset;
    earned = m_nEarned - offset;
    return 0;
}

void MyUserHelper::setRemoveADS(int value) {
    m_nRemoveAds = value;
    store().setInt("TagRemoveADS", value);
}

void MyUserHelper::setRemoveBanner(int value) {
    m_nRemoveBanner = value;
    store().setInt("TagRemoveBanner", value);
}

void MyUserHelper::setRemoveIntercept(int value) {
    m_nRemoveIntercept = value;
    store().setInt("TagRemoveInterCept", value);
}

void MyUserHelper::setShowADS(int value) {
    m_nShowAds = value;
    store().setInt("TagShowADS", value);
}

void MyUserHelper::setHideWeixin(int value) {
    m_nHideWeixin = value;
    store().setInt("TagHideWeixin", value);
}

void MyUserHelper::setParamUpdateDay(int day) {
    m_nParamUpdateDay = day;
    store().setInt("TagParamUpdateDay", day);
    // Flushed at once, as the share configuration's day is; the other setters leave that to the
    // store.
    store().flush();
}

void MyUserHelper::setWeixinName(const std::string& name) {
    store().setString("TagWeixinName", name);
}
void MyUserHelper::getWeixinName(std::string& name) {
    // These text settings have no field: each getter asks the store and yields an empty string
    // when nothing is stored.
    name = store().getString("TagWeixinName", "");
}
void MyUserHelper::setGameCenterVersion(const std::string& version) {
    store().setString("TagGameVersion", version);
}
void MyUserHelper::getGameCenterVersion(std::string& version) {
    version = store().getString("TagGameVersion", "");
}
void MyUserHelper::setGameCenterOrder(const std::string& order) {
    store().setString("TagGameOrder", order);
}
void MyUserHelper::getGameCenterOrder(std::string& order) {
    order = store().getString("TagGameOrder", "");
}
void MyUserHelper::setGamePackage(const std::string& package) {
    store().setString("TagPackageName", package);
}
void MyUserHelper::getGamePackage(std::string& package) {
    package = store().getString("TagPackageName", "");
}

bool MyUserHelper::needShowReputation() {
    return GameReputationLayer::needReputation();
}

bool MyUserHelper::isLimitReputation() {
    return !GameReputationLayer::needReputation();
}

void MyUserHelper::setCheckShareConfigTime(int day) {
    m_nShareConfigDay = day;
    store().setInt(KEY_CHECKSHARECONFIGTIME, day);
    store().flush();
}

int MyUserHelper::getCheckShareConfigTime() {
    return m_nShareConfigDay;
}

// Rejected text changes nothing: the earlier file, string and day stay. Accepted text goes to the
// file first, then to the string, and the day is stamped last, so it stands for a configuration
// already handed over.
void MyUserHelper::setCheckShareConfig(const char* json, int length) {
    if (!json || length <= 0 || !isJsonObject(json, length)) return;
    m_pShareFile->Write_v2(json, length, false);
    {
        // Held for the assignment alone, so a reader on the engine thread does not wait for the
        // file call or the parsing.
        std::lock_guard<std::mutex> lock(m_shareLock);
        m_strShareConfig.assign(json, length);
    }
    setCheckShareConfigTime(todayOfMonth());
}

// Finds the member named by the prefix followed by the number: `KEY_SHAREURL` with 2 looks for
// `kru_shareurl2`. The text is copied under the lock and parsed outside it. No configuration, a
// missing member and a member that is not a string all give an empty string.
std::string MyUserHelper::shareMember(const char* prefix, int n) {
    std::string text;
    {
        std::lock_guard<std::mutex> lock(m_shareLock);
        text = m_strShareConfig;
    }
    if (text.empty()) return "";
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) return "";
    std::string name = std::string(prefix) + std::to_string(n);
    auto member = document.FindMember(name.c_str());
    if (member == document.MemberEnd() || !member->value.IsString()) return "";
    return member->value.GetString();
}

std::string MyUserHelper::getShareContent(int n) {
    return shareMember(KEY_SHARECONTENT, n);
}
std::string MyUserHelper::getShareUrl(int n) {
    return shareMember(KEY_SHAREURL, n);
}

}  // namespace ns_common
