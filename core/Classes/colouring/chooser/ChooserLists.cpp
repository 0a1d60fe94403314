/*
 * Reads the chooser's semicolon-separated picture lists, compares the stored set with a fetched
 * one and downloads what is new. DownLoadTxt puts fetched lists in servFolder(), CmpLocalWithServ
 * sets them against localFolder(), and startDownload fetches the missing pictures on a worker
 * thread before CopyServerLists makes the fetched lists the local ones. The comparison has to come
 * before DelPng and startDownload, because both work from the entries it leaves in the global
 * lists. The readPicOrder functions turn the lists on disk into grid positions.
 */
#include "chooser/ChooserLists.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <thread>
#include <vector>

#include "BaseHelper.h"
#include "HostSettings.h"
#include "HttpHeaders.h"
#include "PubText.h"
#include "PubTime.h"
#include "base/EngineThread.h"
#include "base/Log.h"
#include "net/HttpClient.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

// Both vectors are plain, without a lock, so the download thread gets a copy of this one instead
// of reading it.
std::vector<UpdateCategory> g_updateList;
std::vector<UpdateCategory> g_staleList;
// These counters and flags are atomic because the download thread and the code that follows its
// progress both touch them.
std::atomic<int> g_ShouldDownCount{0};
std::atomic<int> g_RealDownCount{0};
std::atomic<bool> g_allDownQueued{false};
std::atomic<bool> g_downloadRunning{false};

namespace chooser {

namespace {

std::string writable() {
    return engine::Files::instance().writableFolder();
}

}  // namespace

std::string servFolder() {
    return writable() + "serv_lastest/";
}
std::string localFolder() {
    return writable() + "local_lastest/";
}
std::string downloadFolder() {
    return writable() + "ServPicSaveDir/";
}

// Ends in exactly one slash, so callers append a bare file name. An empty result means there is no
// server to ask, and the callers here then send nothing.
std::string listBase() {
    std::string url = host::HostSettings::instance().get("list_server_url");
    const char* package = tovalin::common::getAppPkgName();
    if (url.empty() || !package || !*package) return "";
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + "/kru2/vuskpic/" + package + "/";
}

// Accepts one to nine digits. Nine keeps the value within a 32-bit int for atoi (999999999 fits),
// and since no dot or slash passes, a name taken from a list can only be a plain part of a file
// name.
bool isDecimalName(const std::string& name) {
    return !name.empty() && name.size() <= 9 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// With statusFirst, an answer whose status is not 200 is refused before anything is logged;
// without it, a failed transfer is logged whatever its status. Either way the body must also agree
// with the length given in the headers, so a cut-off transfer is not stored.
bool acceptAnswer(const engine::HttpResponse& response, bool statusFirst) {
    if (statusFirst && response.status != 200) return false;
    if (!response.succeeded) {
        ENGINE_LOG("response failed");
        ENGINE_LOG("error buffer: %s", response.error.c_str());
        return false;
    }
    if (response.status != 200) return false;
    return PUB_ContentLengthIs(response.headers, response.body.size());
}

}  // namespace chooser

// A missing or empty file leaves `out` untouched, so callers see it as a list without entries.
void ReadTxt(const std::string& path, std::vector<std::string>& out) {
    std::optional<std::string> text = engine::Files::instance().readText(path);
    if (!text || text->empty()) return;
    PUB_Split(text->c_str(), ";", out);
}

void ReadTxt(const std::string& folder, const std::string& name, std::vector<std::string>& out) {
    ReadTxt(folder + name, out);
}

// Records are split at semicolons and their fields at commas. In "2,15,1;3,4;" the first record is
// kept, the second is dropped for having only two fields, and the empty piece after the last
// semicolon is skipped.
void ReadLockTxt(const std::string& path, std::vector<LockConditon>& out) {
    std::vector<std::string> records;
    ReadTxt(path, records);
    for (const std::string& record : records) {
        if (record.empty()) continue;
        std::vector<std::string> fields;
        PUB_Split(record.c_str(), ",", fields);
        if (fields.size() < 3) continue;
        out.push_back({std::atoi(fields[0].c_str()), std::atoi(fields[1].c_str()), std::atoi(fields[2].c_str())});
    }
}

// The first matching record wins; 0 means the picture has no lock record.
int IsLock(const std::vector<LockConditon>& locks, int type, int number) {
    for (const LockConditon& lock : locks) {
        if (lock.type == type && lock.number == number) return lock.kind;
    }
    return 0;
}

// A key that was never written reads as 0, so a picture counts as not unlocked until SetUnlocked
// stores a nonzero value under the same key, such as "unlock_2_15".
bool IsUnlocked(int type, int number) {
    return engine::KeyValueStore::instance().getInt(PUB_strformat("unlock_%d_%d", type, number), 0) != 0;
}

void SetUnlocked(int type, int number, int value) {
    engine::KeyValueStore::instance().setInt(PUB_strformat("unlock_%d_%d", type, number), value);
}

// Fills `order` from index 1 and returns the count; index 0 and the places after the last entry
// stay 0. Begun pictures come first, then downloaded ones, then the remaining packaged ones. With
// local "9;8", packaged "1;2;3", work begun on 8 and 2, and 9 downloaded, the order is 8, 2, 9, 1,
// 3.
int readPicOrder2(int t, int (&order)[chooser::kOrderSize]) {
    std::fill(std::begin(order), std::end(order), 0);
    std::string writable = engine::Files::instance().writableFolder();
    std::string listName = PUB_strformat("choose/%d.txt", t);
    std::vector<std::string> packaged, local;
    // A list in the writable folder, where CGetPictureOrder stores its answers, takes precedence
    // over the one shipped with the app.
    ReadTxt(engine::Files::isFile(writable + listName) ? writable + listName : listName, packaged);
    ReadTxt(chooser::localFolder() + PUB_strformat("lastest_%d.txt", t), local);
    auto started = [&](const std::string& x) {
        return chooser::isDecimalName(x) &&
               engine::Files::isFile(writable + PUB_strformat("%d_%s_1.png", t, x.c_str()));
    };
    auto downloaded = [&](const std::string& x) {
        return chooser::isDecimalName(x) &&
               engine::Files::isFile(chooser::downloadFolder() + PUB_strformat("%d_%s_0.png", t, x.c_str()));
    };
    int count = 0;
    auto add = [&](const std::string& x) {
        // Longer orders are cut: the grid holds 127 positions.
        if (count + 1 < chooser::kOrderSize) order[++count] = std::atoi(x.c_str());
    };
    for (const auto& x : local)
        if (started(x)) add(x);
    for (const auto& x : packaged)
        if (started(x)) add(x);
    // A local list can name pictures whose files have not arrived, as it is copied once the
    // requests are queued; those are left out until the file exists.
    for (const auto& x : local)
        if (!started(x) && downloaded(x)) add(x);
    for (const auto& x : packaged)
        if (!started(x)) add(x);
    return count;
}

// Keeps the list's own sequence, without looking at begun or downloaded pictures, and uses the
// same 1-based layout as readPicOrder2.
int readPicOrder(int t, int (&order)[chooser::kOrderSize]) {
    std::fill(std::begin(order), std::end(order), 0);
    std::string writable = engine::Files::instance().writableFolder();
    std::string listName = PUB_strformat("choose/%d.txt", t);
    std::vector<std::string> items;
    ReadTxt(engine::Files::isFile(writable + listName) ? writable + listName : listName, items);
    int count = 0;
    for (const auto& x : items)
        if (count + 1 < chooser::kOrderSize) order[++count] = std::atoi(x.c_str());
    return count;
}

bool DownLoadPng(int) {
    return false;
}

void DownLoadAll() {
    for (int n = 1; n <= 6; ++n) DownLoadPng(n);
}

// Rebuilds both global lists and tells whether there is anything to fetch; stale entries alone
// give false. With server "5;6;7" and local "4;5", 4 becomes stale while 6 and 7 become updates.
bool CmpLocalWithServ() {
    // While a download runs, the lists stay as they are and the answer is no.
    if (g_downloadRunning) return false;
    g_updateList.clear();
    g_staleList.clear();
    for (int n = 1; n <= 6; ++n) {
        std::string serverPath = chooser::servFolder() + PUB_strformat("lastest_%d.txt", n);
        // Without a fetched list the theme is skipped; otherwise its whole local list would look
        // stale.
        if (!engine::Files::isFile(serverPath)) continue;
        std::vector<std::string> server, local;
        ReadTxt(serverPath, server);
        ReadTxt(chooser::localFolder() + PUB_strformat("lastest_%d.txt", n), local);
        for (const auto& x : local) {
            if (chooser::isDecimalName(x) && std::find(server.begin(), server.end(), x) == server.end())
                g_staleList.push_back({n, x});
        }
        for (const auto& x : server) {
            if (chooser::isDecimalName(x) && std::find(local.begin(), local.end(), x) == local.end())
                g_updateList.push_back({n, x});
        }
    }
    ENGINE_LOG("size = %d", static_cast<int>(g_updateList.size()));
    return !g_updateList.empty();
}

// Copies in order from 0 to 6 and stops at the first list that cannot be read or written; the ones
// before it stay replaced.
void CopyServerLists() {
    engine::Files::makeFolders(chooser::localFolder());
    for (int n = 0; n <= 6; ++n) {
        std::string name = PUB_strformat("lastest_%d.txt", n);
        std::optional<std::vector<uint8_t>> bytes = engine::Files::instance().read(chooser::servFolder() + name);
        if (!bytes) return;
        if (!engine::Files::replaceFile(chooser::localFolder() + name, bytes->data(), bytes->size())) return;
    }
}

// Deletes the stale pictures of one theme and forgets their entries; other themes keep theirs. The
// predicate does the deleting, which works because remove_if calls it exactly once per entry.
void DelPng(int n) {
    auto stale = std::remove_if(g_staleList.begin(), g_staleList.end(), [n](const UpdateCategory& entry) {
        if (entry.theme != n) return false;
        engine::Files::removeFile(chooser::downloadFolder() + PUB_strformat("%d_%s_0.png", n, entry.name.c_str()));
        return true;
    });
    g_staleList.erase(stale, g_staleList.end());
}

void CreateDir() {
    for (const std::string& folder : {chooser::servFolder(), chooser::localFolder(), chooser::downloadFolder()})
        engine::Files::makeFolders(folder);
}

void DownLoadTxt() {
    DownLoadTxt(chooser::listBase());
}

void DownLoadTxt(const std::string& base) {
    auto& store = engine::KeyValueStore::instance();
    long now = static_cast<long>(PUB_GetCurrentTime());
    long last = store.getInt("VuskLastTm", 0);
    // A stored time of 0 means the lists were never asked for; otherwise at least one day must lie
    // between the two times.
    if (last != 0 && PUB_TimeIntervalDay(last, now) == 0) return;
    // Returning before the time is stored lets a later call on the same day still ask once a base
    // address is there.
    if (base.empty()) return;
    for (int n = 0; n <= 6; ++n) {
        engine::HttpRequest request;
        // The tag doubles as the file name under which onListDownloaded stores the answer.
        request.tag = PUB_strformat("%s%d.txt", "lastest_", n);
        request.url = base + request.tag;
        engine::HttpClient::instance().send(request, onListDownloaded);
    }
    store.setInt("VuskLastTm", static_cast<int>(now));
}

// A refused answer changes nothing on disk, so the list fetched earlier stays in use.
void onListDownloaded(const engine::HttpResponse& response) {
    if (!chooser::acceptAnswer(response)) return;
    engine::Files::makeFolders(chooser::servFolder());
    engine::Files::replaceFile(chooser::servFolder() + response.tag, response.body);
}

void onPictureDownloaded(const engine::HttpResponse& response) {
    // Counted before any check, so failed answers move the progress forward too.
    ++g_RealDownCount;
    if (!response.tag.empty()) ENGINE_LOG("%s ", response.tag.c_str());
    // A picture's failed transfer is only logged when its status is 200.
    if (!chooser::acceptAnswer(response, true)) return;
    engine::Files::makeFolders(chooser::downloadFolder());
    // Written by the file writer, off the frame; a read of the picture waits for it.
    engine::FileWriter::instance().replace(chooser::downloadFolder() + response.tag, [body = response.body] {
        return std::vector<uint8_t>(body.begin(), body.end());
    });
}

// Runs on the download thread. Both parameters are taken by value, so they stay valid after
// startDownload returns and however the global list changes.
void DownAllPic(std::vector<UpdateCategory> updates, std::string base) {
    g_ShouldDownCount = 0;
    g_RealDownCount = 0;
    for (const UpdateCategory& entry : updates) {
        if (base.empty() || !chooser::isDecimalName(entry.name)) continue;
        std::string name = PUB_strformat("%d_%s_0.png", entry.theme, entry.name.c_str());
        // Line art that the app carries already (in its picture folder, where the canvas looks) is not fetched.
        auto& files = engine::Files::instance();
        if (engine::Files::isFile(chooser::downloadFolder() + name) || files.exists(name) ||
            files.exists("picture/" + name))
            continue;
        // Raised before the request goes out, so an answer can never be counted ahead of its own
        // request. Skipped pictures do not count: of three entries with one already on disk, two
        // are expected.
        ++g_ShouldDownCount;
        engine::HttpRequest request;
        request.url = base + name;
        request.tag = name;
        engine::HttpClient::instance().send(request, onPictureDownloaded);
    }
    // The list files belong to the engine thread; the copy and the end of queuing go there together.
    engine::runOnEngineThread([] {
        CopyServerLists();
        // Set last, so whoever sees it true also sees the final g_ShouldDownCount, and the list
        // copy is over. It is set even when nothing had to be fetched.
        g_allDownQueued = true;
    });
}

void startDownload() {
    startDownload(chooser::listBase());
}

// The flags and counters are reset before the thread starts, so no one can read the previous run's
// finished state as this one's.
void startDownload(const std::string& base) {
    g_allDownQueued = false;
    g_downloadRunning = true;
    g_ShouldDownCount = 0;
    g_RealDownCount = 0;
    std::thread(DownAllPic, g_updateList, base).detach();
}

CGetPictureOrder* CGetPictureOrder::m_getpictureorder = nullptr;

CGetPictureOrder* CGetPictureOrder::getInstance() {
    if (!m_getpictureorder) m_getpictureorder = new CGetPictureOrder();
    return m_getpictureorder;
}

// Clearing the pointer matters: answers look the object up through it, and one that arrives
// afterwards is dropped. A later getInstance() makes a new object.
void CGetPictureOrder::destroy() {
    delete m_getpictureorder;
    m_getpictureorder = nullptr;
}

void CGetPictureOrder::init() {
    std::string base = chooser::listBase();
    if (base.empty()) return;
    for (int n = 1; n <= 6; ++n) {
        engine::HttpRequest request;
        request.tag = PUB_strformat("%d.txt", n);
        request.url = base + request.tag;
        // The singleton lives until exit, so the answer always finds it.
        engine::HttpClient::instance().send(request, [](const engine::HttpResponse& response) {
            if (m_getpictureorder) m_getpictureorder->onHttpResponse(response);
        });
    }
}

// Stores the answer in the writable "choose/" folder, where both order readers look first, so a
// new order shows the next time one of them runs.
void CGetPictureOrder::onHttpResponse(const engine::HttpResponse& response) {
    if (!response.tag.empty()) ENGINE_LOG("%s ", response.tag.c_str());
    if (!chooser::acceptAnswer(response)) return;
    std::string folder = engine::Files::instance().writableFolder() + "choose/";
    engine::Files::makeFolders(folder);
    engine::Files::replaceFile(folder + response.tag, response.body);
}
