/*
 * Fetches promotion settings from a configuration server in the background and hands them to the
 * game: eight ad slots, a game list, an account name with its picture, and the share settings.
 * Requests go through `fetch`, which downloads on the calling thread and passes the answer to
 * `onHttpResponse`, where the tag string picks the handler. A handler parses the text, then
 * fetches its pictures by the same route, and a newly downloaded list becomes ready once those
 * pictures are saved. The getters answer from memory and refuse while a list is not ready.
 * `m_lock` guards the lists and is released before a download starts. `init` has to come first,
 * since it loads the slots stored by earlier runs and starts the worker.
 */
#include "online/KruCommonParamGet.h"

#include <chrono>
#include <ctime>

#include "BaseHelper.h"
#include "PubText.h"
#include "PubTime.h"
#include "base/Log.h"
#include "glue/PubGlue.h"
#include "glue/UrlCoding.h"
#include "player/MyUserHelper.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace ns_common {

// Answers received and answers awaited in the current round of slot files. The round starts at 0
// of 8, and each fallback request raises the awaited count by one. Both are changed under
// `m_lock`.
int s_AdsConfigGotCount = 0;
int s_AdsConfigExpectCount = 0;

namespace {

// Marks the layout of the stored slot texts. A new value here makes the next `init` reset every
// slot.
constexpr int kFormatCode = 3;
constexpr const char* kDefaultWeixinName = "marrowfen";
KruCommonParamGet* s_instance = nullptr;
// Also lets `fetch` download while no worker is running.
bool s_withoutWorker = false;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

std::string slotKey(const char* format, int n) {
    return PUB_strformat(format, n);
}

std::string cut(const std::string& text, size_t most) {
    return text.size() > most ? text.substr(0, most) : text;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// A null value is encoded as the empty string, so the request keeps its parameter with nothing
// after the "=".
std::string encoded(const char* value) {
    std::string out;
    encodeUrl(value ? value : "", out);
    return out;
}

std::string writable(const std::string& name) {
    return engine::Files::instance().writableFolder() + name;
}

}  // namespace

// Uses the first occurrence of the label. From "version:12;order:1,2;" the label "order:" gives
// "1,2". A missing label gives an empty string, and a missing ";" takes the rest of the text.
std::string fieldAfter(const std::string& text, const std::string& label) {
    size_t at = text.find(label);
    if (at == std::string::npos) return "";
    at += label.size();
    size_t end = text.find(';', at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// "{item:a,b,c;item:d,e,f;}" gives two lists of three fields. A text with no "item:" in it, such
// as the "error" written by a reset, gives no items. An item ends at its first ";", so no field
// can contain one.
std::vector<std::vector<std::string>> parseItems(const std::string& text) {
    std::string body = text;
    size_t open = text.find('{');
    if (open != std::string::npos) {
        size_t close = text.find('}', open);
        // An opening brace without a closing one takes everything up to the end of the text.
        body = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    std::vector<std::vector<std::string>> items;
    size_t at = 0;
    while ((at = body.find("item:", at)) != std::string::npos) {
        // Steps over the five characters of "item:".
        at += 5;
        size_t end = body.find(';', at);
        std::string item = body.substr(at, end == std::string::npos ? std::string::npos : end - at);
        std::vector<std::string> fields;
        PUB_Split(item.c_str(), ",", fields);
        items.push_back(std::move(fields));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return items;
}

KruCommonParamGet* KruCommonParamGet::getInstance() {
    // Never destroyed: the app stops the worker when it ends, and a worker let go then still uses the object.
    if (!s_instance) s_instance = new KruCommonParamGet();
    return s_instance;
}

void KruCommonParamGet::destroy() {
    if (s_instance) s_instance->m_hThread.stop();
}

void KruCommonParamGet::withoutWorker(bool without) {
    s_withoutWorker = without;
}

// The worker uses this helper too. Asking for it here means the worker is never the first to do
// so.
KruCommonParamGet::KruCommonParamGet() {
    MyUserHelper::getInstance();
}

KruCommonParamGet::~KruCommonParamGet() {
    m_hThread.stop();
}

// The order matters: stored slots are reset before they are read, and they are loaded before the
// worker can begin replacing them. The getters can therefore serve the last stored slots without
// any network.
int KruCommonParamGet::init() {
    checkResetAdsConfig();
    loadMoreAds();
    if (!s_withoutWorker) m_hThread.start([this](WorkerThread&) { getParamThreadRun(); });
    return 1;
}

// Version "0" keeps a slot switched off and "error" parses to no entries, so after a reset each
// slot stays empty until the server sends a version other than "0".
int KruCommonParamGet::checkResetAdsConfig() {
    if (store().getInt("CODE_ADSCONFIG", 0) == kFormatCode) return 1;
    for (int n = 1; n <= kSlots; ++n) {
        store().setString(slotKey("adsversion%d", n), "0");
        store().setString(slotKey("showadscontent%d", n), "error");
    }
    // Written after the slots, so the new code is set only once all eight have been reset.
    store().setInt("CODE_ADSCONFIG", kFormatCode);
    store().flush();
    return 0;
}

// Rebuilds each slot from the text that `storeSlotsLocked` wrote. Slots count from 1 in store
// keys, tags and picture names, but from 0 in the arrays.
void KruCommonParamGet::loadMoreAds() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (int n = 1; n <= kSlots; ++n) {
        int s = n - 1;
        m_vecSlotEntries[s].clear();
        m_vecSlotOrder[s].clear();
        auto items = parseItems(store().getString(slotKey("showadscontent%d", n), ""));
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].size() < 3) continue;
            auto info = std::make_unique<GameCenterInfo>();
            // The number is the place in the stored text, counting skipped items too, so the
            // stored order still points at the right entry. If item 2 of 3 is skipped, the others
            // keep 1 and 3.
            info->index = static_cast<int>(i) + 1;
            info->package = cut(items[i][0], 127);
            info->link = cut(items[i][1], 127);
            // The open link comes last as stored, and a link may hold commas of its own.
            std::string open = items[i][2];
            for (size_t f = 3; f < items[i].size(); ++f) open += "," + items[i][f];
            info->open_link = cut(open, 1023);
            m_vecSlotEntries[s].push_back(std::move(info));
        }
        std::vector<std::string> order;
        PUB_Split(store().getString(slotKey("adsorder%d", n), "").c_str(), ",", order);
        for (const std::string& number : order) {
            int k = 0;
            if (PUB_atoi(number.c_str(), &k) == 0 && k >= 1 && k <= static_cast<int>(items.size())) {
                m_vecSlotOrder[s].push_back(k);
            }
        }
        bool off = store().getString(slotKey("adsversion%d", n), "") == "0";
        // A slot that was never stored has an empty order and so stays not ready, as does one
        // whose stored version is "0".
        m_nSlotNotReady[s] = !m_vecSlotOrder[s].empty() && !off ? 0 : 1;
        m_nSlotShowIndex[s] = 0;
    }
}

void KruCommonParamGet::getParamThreadRun() {
    for (long pass = 1; m_hThread.running(); ++pass) {
        // Passes 1, 121, 241 and so on do the work, and the 119 between them sleep five seconds
        // each, so checks come about ten minutes apart. The short sleeps let the loop test
        // `running` often and end soon after a stop.
        if (pass % 120 == 1) {
            work();
        } else {
            m_hThread.sleepFor(std::chrono::seconds(5));
        }
    }
}

// Days are compared only for being different. The update day is set once all awaited answers are
// in, so after a failed request the next pass, about ten minutes later, asks again.
void KruCommonParamGet::work() {
    int today = todayOfMonth();
    MyUserHelper* player = MyUserHelper::getInstance();
    if (today != player->getCheckShareConfigTime()) checkShareConfig();
    if (today != player->getParamUpdateDay()) {
        m_nAdsPicGot = 0;
        m_nAdsPicExpected = 0;
        checkMoreAds();
    }
}

// Returns only after the answer has been handled, including any further downloads that the handler
// starts. A slot's file and its pictures are therefore finished before the next slot is requested.
void KruCommonParamGet::fetch(const std::string& tag, const std::string& url) {
    if (!m_hThread.running() && !s_withoutWorker) return;  // stopping: no new downloads
    onHttpResponse(tag, remoteGet(url));
}

void KruCommonParamGet::checkShareConfig() {
    // The share server has a base of its own; "share_url" is the link that shares carry, not a server.
    std::string base = serverBase("share_server_url");
    // Without a server base there is nothing to ask, so the check ends without a request.
    if (base.empty()) return;
    std::string url = base + "/ShareServer/getShare.do?type=1&gameid=" + std::to_string(kThisGameId) +
                      "&pkg=" + encoded(tovalin::common::getAppPkgName()) +
                      "&chnl=" + encoded(tovalin::common::getAppChannel()) +
                      "&lang=" + encoded(PUB_GetSysLanguageStr().c_str()) + "&iosid=0" +
                      "&appver=" + encoded(tovalin::common::getAppVersion()) + "&kruver=1.0";
    fetch("shareconfig", url);
}

// Starts a new round: the counts are reset first, then the eight files are requested one after
// another.
void KruCommonParamGet::checkMoreAds() {
    std::string base = serverBase("config_url");
    if (base.empty()) return;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_nAdsPicGot = 0;
        m_nAdsPicExpected = 0;
        s_AdsConfigGotCount = 0;
        s_AdsConfigExpectCount = kSlots;
    }
    const char* channelText = tovalin::common::getAppChannel();
    std::string channel = channelText ? channelText : "";
    for (int n = 1; n <= kSlots; ++n) {
        // Slot 1 has a file of its own that does not depend on channel or language; the package
        // name goes along as the key.
        if (n == 1) {
            fetch("adsconfig/1/gameverinfo",
                  base + "/kru/adsinfo1.txt?key=" + encoded(tovalin::common::getAppPkgName()) + "&platform=android");
            continue;
        }
        // The tag is also the file's path on the server, and `handleMoreAds` reads the slot number
        // from between its first two slashes. The google and apple channels choose the file by
        // language. Another channel, say "abc", asks for "adsconfig-android/2/adsinfo-abc" for
        // slot 2.
        std::string tag =
            channel == "google" || channel == "apple"
                ? PUB_strformat("adsconfig-%s/%d/adsinfo-%s", channel.c_str(), n, PUB_GetSysLanguageStr().c_str())
                : PUB_strformat("adsconfig-%s/%d/adsinfo-%s", "android", n, channel.c_str());
        fetch(tag, base + "/kru/" + tag + ".txt");
    }
}

void KruCommonParamGet::checkWeixinUpdate() {
    std::string base = serverBase("config_url");
    if (base.empty()) return;
    // While this is false, `recordGetSuccess` does not record the day. It turns true again when
    // the server answers 200 or 404.
    m_bWeixinAnswered = false;
    fetch("getweixininfo", base + "/kru/weixinaccount.txt");
}

void KruCommonParamGet::checkMoreGameUpdate() {
    std::string base = serverBase("config_url");
    if (base.empty()) return;
    m_bGameInfoAnswered = false;
    fetch("getgameinfo", base + "/kru/gamecenter.txt");
}

// A failed request is not counted, which leaves the day open for another try. A 404 counts as an
// answer, though there is no body to handle.
void KruCommonParamGet::onHttpResponse(const std::string& tag, const RemoteAnswer& answer) {
    if (!answer.succeed) return;
    if (answer.code == 404 && startsWith(tag, "adsconfig") && tag.find("adsinfo-common") == std::string::npos) {
        // "adsconfig-android/3/adsinfo-abc" becomes "adsconfig-android/3/adsinfo-common". The test
        // above excludes tags that already name the common file, so a 404 for that one does not
        // ask again.
        std::string common = tag.substr(0, tag.rfind('/') + 1) + "adsinfo-common";
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            // The 404 and the answer to the fallback are both counted, so one more has to be
            // awaited. Otherwise the extra answer would stand in for a slot that has not answered
            // yet.
            ++s_AdsConfigExpectCount;
        }
        fetch(common, serverBase("config_url") + "/kru/" + common + ".txt");
    }
    recordGetSuccess(tag, answer.code);
    if (answer.code != 200 || answer.body.empty()) return;
    if (startsWith(tag, "getweixininfo")) {
        handleWeixinInfo(answer.body);
    } else if (startsWith(tag, "getweixinpic")) {
        handleWeixinPicture(answer.body);
    } else if (startsWith(tag, "getgameinfo")) {
        handleGameInfo(answer.body);
    } else if (startsWith(tag, "getgamepic")) {
        handleGamePicture(answer.body, tag);
    } else if (startsWith(tag, "adsconfig")) {
        handleMoreAds(answer.body, tag);
    } else if (startsWith(tag, "picads")) {
        handleMoreAdsPicture(answer.body, tag);
    } else if (startsWith(tag, "shareconfig")) {
        handleShareConfig(answer.body);
    }
}

// Picture and share answers change no count and never complete the day.
void KruCommonParamGet::recordGetSuccess(const std::string& tag, int code) {
    if (code != 200 && code != 404) return;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (startsWith(tag, "adsconfig")) {
        ++s_AdsConfigGotCount;
    } else if (tag == "getweixininfo") {
        m_bWeixinAnswered = true;
    } else if (tag == "getgameinfo") {
        m_bGameInfoAnswered = true;
    } else {
        return;
    }
    // Both flags start true, so a round that asks only for slot files completes on those alone.
    // With one fallback, the day is recorded at the ninth answer.
    if (m_bWeixinAnswered && m_bGameInfoAnswered && s_AdsConfigGotCount >= s_AdsConfigExpectCount) {
        MyUserHelper::getInstance()->setParamUpdateDay(todayOfMonth());
    }
}

void KruCommonParamGet::handleShareConfig(const std::string& body) {
    MyUserHelper::getInstance()->setCheckShareConfig(body.data(), static_cast<int>(body.size()));
}

// Takes over a slot file only if its version differs from the stored one. The slot's new version
// is stored by `storeSlotsLocked` after the pictures have arrived, so an incomplete download does
// not pass for a finished one.
void KruCommonParamGet::handleMoreAds(const std::string& body, const std::string& tag) {
    size_t first = tag.find('/');
    size_t second = first == std::string::npos ? std::string::npos : tag.find('/', first + 1);
    int n = 0;
    if (second == std::string::npos || PUB_atoi(tag.substr(first + 1, second - first - 1).c_str(), &n) != 0 || n < 1 ||
        n > kSlots) {
        return;
    }
    int s = n - 1;
    std::string version = fieldAfter(body, "version:");
    std::vector<std::pair<int, std::string>> pictures;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_strSlotVersion[s] = version;
        // Version "0" switches the slot off at once, and the stored "0" keeps it off at the next
        // start.
        if (version == "0") {
            store().setString(slotKey("adsversion%d", n), "0");
            m_nSlotNotReady[s] = 1;
            return;
        }
        // The stored content is already current, so the slot keeps its entries and its ready
        // state.
        if (version == store().getString(slotKey("adsversion%d", n), "")) return;
        // The getters refuse from here on, while the entries are replaced and the pictures are
        // still on their way.
        m_nSlotNotReady[s] = 1;
        std::string order = fieldAfter(body, "order:");
        store().setString(slotKey("adsorder%d", n), order);
        m_vecSlotEntries[s].clear();
        m_vecSlotOrder[s].clear();
        std::string ownGame = PUB_strformat("&KRU_GAMEID=%d", kThisGameId);
        // Slot 1 items hold package, link and picture. Items of the other slots hold package,
        // link, open link and picture.
        size_t wanted = n == 1 ? 3 : 4;
        for (const auto& fields : parseItems(body)) {
            if (fields.size() < wanted) continue;  // too few fields to open or show
            // Leaves out entries whose open link names this game itself.
            if (n > 1 && fields[2].find(ownGame) != std::string::npos) continue;
            auto info = std::make_unique<GameCenterInfo>();
            // Numbers run without gaps over the entries that are kept. The order list and the
            // picture names both refer to these numbers.
            info->index = static_cast<int>(m_vecSlotEntries[s].size()) + 1;
            info->package = cut(fields[0], 127);
            info->link = cut(fields[1], 127);
            info->open_link = cut(n == 1 ? fields[1] : fields[2], 1023);
            pictures.emplace_back(info->index, n == 1 ? fields[2] : fields[3]);
            m_vecSlotEntries[s].push_back(std::move(info));
            ++m_nAdsPicExpected;
        }
        std::vector<std::string> numbers;
        PUB_Split(order.c_str(), ",", numbers);
        for (const std::string& number : numbers) {
            int k = 0;
            // Numbers outside the list are dropped and repeated ones are kept: with three entries,
            // "2,9,1,2" becomes 2, 1, 2, and entry 2 is shown twice per cycle.
            if (PUB_atoi(number.c_str(), &k) == 0 && k >= 1 && k <= static_cast<int>(m_vecSlotEntries[s].size())) {
                m_vecSlotOrder[s].push_back(k);
            }
        }
    }
    // Each picture is fetched and handled before the next request; the lock is not held meanwhile.
    for (const auto& [k, url] : pictures) fetch(PUB_strformat("picads%d_%d_s.png", n, k), url);
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_nAdsPicGot == m_nAdsPicExpected && !m_vecSlotOrder[s].empty()) m_nSlotNotReady[s] = 0;
}

// The tag is the file name that `getShowAdsPicPath` later builds, for example "picads2_1_s.png"
// for entry 1 of slot 2.
void KruCommonParamGet::handleMoreAdsPicture(const std::string& body, const std::string& tag) {
    if (!engine::Files::replaceFile(writable(tag), body)) {
        ENGINE_ERROR("cannot write %s", tag.c_str());
        // The picture is not counted, so the two counts cannot meet again in this round and the
        // new version stays unstored.
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    ++m_nAdsPicGot;
    // The counts run over all slots together. They meet when every picture announced so far has
    // been saved, which can happen several times in a round.
    if (m_nAdsPicGot == m_nAdsPicExpected) storeSlotsLocked();
}

// The caller must hold `m_lock`. The text has the form that `loadMoreAds` reads back: package,
// link, open link. Picture addresses are left out, because the pictures are already files with
// names made from slot and entry number.
void KruCommonParamGet::storeSlotsLocked() {
    for (int s = 0; s < kSlots; ++s) {
        if (m_vecSlotEntries[s].empty()) continue;
        std::string content;
        for (const auto& info : m_vecSlotEntries[s]) {
            content += "item:" + info->package + "," + info->link + "," + info->open_link + ";";
        }
        store().setString(slotKey("showadscontent%d", s + 1), content);
        store().setString(slotKey("adsversion%d", s + 1), m_strSlotVersion[s]);
        if (!m_vecSlotOrder[s].empty()) m_nSlotNotReady[s] = 0;
    }
}

bool KruCommonParamGet::isSlotReady(int slot) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return slot >= 0 && slot < kSlots && m_nSlotNotReady[slot] == 0;
}

// `slot` counts from 0 here. The caller gets an open mode and the matching target in `path`, which
// is a package name for "&KRU_OPEN=0" and a link otherwise.
int KruCommonParamGet::getShowAdsURLPath(int slot, std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (slot < 0 || slot >= kSlots || m_nSlotNotReady[slot] || m_vecSlotOrder[slot].empty()) return -1;
    // The show index is not reset when a new order arrives, so it may lie past a shorter one. The
    // remainder brings it back: index 4 in an order of three gives place 1.
    int k = m_vecSlotOrder[slot][m_nSlotShowIndex[slot] % m_vecSlotOrder[slot].size()];
    // By its number, not its place: an entry skipped at loading leaves a gap in the numbers.
    const GameCenterInfo* found = nullptr;
    for (const auto& entry : m_vecSlotEntries[slot]) {
        if (entry->index == k) found = entry.get();
    }
    if (!found) return -1;
    const GameCenterInfo& info = *found;
    int mode = kOpenStore;
    path = info.open_link;
    if (slot == 0) {
        // The first slot opens inside the app whatever marks its link carries.
        mode = kOpenInApp;
    } else if (info.open_link.find("&KRU_OPEN=0") != std::string::npos) {
        path = info.package;
    } else if (info.open_link.find("&KRU_OPEN=1") != std::string::npos) {
        mode = kOpenInApp;
    } else if (info.open_link.find("&KRU_OPEN=2") != std::string::npos) {
        mode = kOpenBrowser;
    }
    // The marks are meant for this code and not for the page, so everything from the first one on
    // is cut: "u?id=5&KRU_OPEN=1&KRU_GAMEID=7" becomes "u?id=5".
    size_t marks = path.find("&KRU_");
    if (marks != std::string::npos) path.erase(marks);
    return mode;
}

int KruCommonParamGet::getShowAdsPicPath(int slot, std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (slot < 0 || slot >= kSlots || m_nSlotNotReady[slot] || m_vecSlotOrder[slot].empty()) return -1;
    int k = m_vecSlotOrder[slot][m_nSlotShowIndex[slot] % m_vecSlotOrder[slot].size()];
    // File names count slots from 1, hence the added one.
    path = writable(PUB_strformat("picads%d_%d_s.png", slot + 1, k));
    return 0;
}

// Moves to the next place in the order and wraps at its end: with three places, 2 is followed by
// 0. A slot that is not ready stays where it is.
void KruCommonParamGet::setShowAdsNext(int slot) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (slot < 0 || slot >= kSlots || m_nSlotNotReady[slot] || m_vecSlotOrder[slot].empty()) return;
    m_nSlotShowIndex[slot] = (m_nSlotShowIndex[slot] + 1) % static_cast<int>(m_vecSlotOrder[slot].size());
}

// `slot` counts from 1 here, unlike in the show getters, and must lie in 1 to 8. The records are
// copied, so the caller's list stays valid when a download replaces the entries.
std::vector<GameCenterInfo> KruCommonParamGet::slotEntries(int slot) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::vector<GameCenterInfo> copy;
    for (const auto& info : m_vecSlotEntries[slot - 1]) copy.push_back(*info);
    return copy;
}

std::vector<int> KruCommonParamGet::slotOrder(int slot) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_vecSlotOrder[slot - 1];
}

int KruCommonParamGet::getAppURL(std::string& package, std::string& link) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_nGameCenterNotReady || m_vecGameCenterOrder.empty()) return -1;
    int k = m_vecGameCenterOrder[m_nGameCenterShowIndex % m_vecGameCenterOrder.size()];
    // Entries are numbered from 1 without gaps, so number k sits at place k - 1.
    if (k < 1 || k > static_cast<int>(m_vecGameCenter.size())) return -1;
    package = m_vecGameCenter[k - 1]->package;
    link = m_vecGameCenter[k - 1]->link;
    return 0;
}

int KruCommonParamGet::getSmallPicture(std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_nGameCenterNotReady || m_vecGameCenterOrder.empty()) return -1;
    int k = m_vecGameCenterOrder[m_nGameCenterShowIndex % m_vecGameCenterOrder.size()];
    // `handleGamePicture` saves under the same name, the entry number followed by "_s.png".
    path = writable(PUB_strformat("%d_s.png", k));
    return 0;
}

int KruCommonParamGet::getLargePicture(std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_nGameCenterNotReady || m_vecGameCenterOrder.empty()) return -1;
    int k = m_vecGameCenterOrder[m_nGameCenterShowIndex % m_vecGameCenterOrder.size()];
    path = writable(PUB_strformat("%d_l.png", k));
    return 0;
}

int KruCommonParamGet::setShowNext() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_nGameCenterNotReady || m_vecGameCenterOrder.empty()) return -1;
    m_nGameCenterShowIndex = (m_nGameCenterShowIndex + 1) % static_cast<int>(m_vecGameCenterOrder.size());
    return 0;
}

// Name and picture switch together: the built-in pair is returned until a downloaded picture has
// been saved.
void KruCommonParamGet::getWeixinInfo(std::string& name, std::string& picture) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_nWeixinDefault == 1) {
        name = kDefaultWeixinName;
        picture = "com_weixin/weixin.png";
    } else {
        name = m_strWeixinName;
        picture = writable("weixin.png");
    }
}

// The picture address is everything after the ";" that ends the name, so "name:abc;u.png" gives
// "abc" and "u.png". Without that ";" the address stays empty and no picture is fetched.
void KruCommonParamGet::handleWeixinInfo(const std::string& body) {
    std::string name = fieldAfter(body, "name:");
    size_t end = body.find(';', body.find("name:"));
    std::string url = end == std::string::npos ? "" : body.substr(end + 1);
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (name.empty() || name == kDefaultWeixinName || (name == m_strWeixinName && !m_strWeixinName.empty())) return;
        // Goes back to the built-in pair, so that the new name is not shown with the previous
        // picture.
        m_nWeixinDefault = 1;
        m_strWeixinName = name;
    }
    if (!url.empty()) fetch("getweixinpic", url);
}

void KruCommonParamGet::handleWeixinPicture(const std::string& body) {
    if (!engine::Files::replaceFile(writable("weixin.png"), body)) return;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    MyUserHelper::getInstance()->setWeixinName(m_strWeixinName);
    m_nWeixinDefault = 0;
}

// Works like `handleMoreAds` for the single game list: the list is closed, refilled under the
// lock, and its pictures are fetched after the lock is released.
void KruCommonParamGet::handleGameInfo(const std::string& body) {
    std::string version = fieldAfter(body, "version:");
    std::string stored;
    MyUserHelper::getInstance()->getGameCenterVersion(stored);
    if (version == stored) return;
    std::vector<std::pair<int, std::string>> pictures;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_nGameCenterNotReady = 1;
        if (version == "0") {
            MyUserHelper::getInstance()->setGameCenterVersion("0");
            return;
        }
        m_strGameCenterVersion = version;
        m_vecGameCenter.clear();
        m_vecGameCenterOrder.clear();
        // Both counts restart with each new list, so pictures of an earlier one do not count
        // towards it.
        m_nGameCenterPicExpected = 0;
        m_nGameCenterPicGot = 0;
        for (const auto& fields : parseItems(body)) {
            if (fields.size() < 3) continue;
            auto info = std::make_unique<GameCenterInfo>();
            info->index = static_cast<int>(m_vecGameCenter.size()) + 1;
            info->package = cut(fields[0], 127);
            info->link = cut(fields[1], 127);
            pictures.emplace_back(info->index, fields[2]);
            m_vecGameCenter.push_back(std::move(info));
            ++m_nGameCenterPicExpected;
        }
        std::string order = fieldAfter(body, "order:");
        std::vector<std::string> numbers;
        PUB_Split(order.c_str(), ",", numbers);
        const char* ownPackage = tovalin::common::getAppPkgName();
        for (const std::string& number : numbers) {
            int k = 0;
            if (PUB_atoi(number.c_str(), &k) != 0 || k < 1 || k > static_cast<int>(m_vecGameCenter.size())) continue;
            // Keeps the running game out of its own promotions. Its entry stays in the list, so
            // the numbers of the others do not shift.
            if (ownPackage && m_vecGameCenter[k - 1]->package == ownPackage) continue;
            m_vecGameCenterOrder.push_back(k);
        }
        MyUserHelper::getInstance()->setGameCenterOrder(order);
    }
    for (const auto& [k, url] : pictures) fetch(PUB_strformat("getgamepic%d_s.png", k), url);
}

void KruCommonParamGet::handleGamePicture(const std::string& body, const std::string& tag) {
    // "getgamepic1_s.png" is saved as "1_s.png".
    std::string name = tag.substr(std::string("getgamepic").size());
    if (!engine::Files::replaceFile(writable(name), body)) return;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Only the last awaited picture gets past this line. If one is missing, the list stays closed
    // and its version unrecorded, so the next check finds a difference and downloads it again.
    if (++m_nGameCenterPicGot != m_nGameCenterPicExpected) return;
    m_nGameCenterNotReady = 0;
    m_nGameCenterShowIndex = 0;
    std::string packages;
    for (const auto& info : m_vecGameCenter) packages += "item:" + info->package + "," + info->link + ";";
    MyUserHelper::getInstance()->setGamePackage(packages);
    MyUserHelper::getInstance()->setGameCenterVersion(m_strGameCenterVersion);
}

}  // namespace ns_common
