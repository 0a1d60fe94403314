/*
 * Asks small servers for recommended apps, online parameters and two open-app switches. Each
 * request starts with a four-byte head and goes through exchange, which opens a connection for
 * that one request; hasType then checks the reply before its body is read. The app list and
 * parameters are fetched while the caller waits. The switches are answered from a cache file,
 * while one background thread, sharing OpenAppState with the callers, refreshes that file for
 * later calls.
 */
#include "OnlineServices.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "BaseHelper.h"
#include "ByteReader.h"
#include "HostSettings.h"
#include "KRUClient.h"
#include "KRUClientLib/KruPublic.h"
#include "KRUClientLib/SWL_Gethostbyname.h"
#include "KRUClientLib/SWL_Public.h"
#include "PubTime.h"
#include "storage/Files.h"

using tovalin::sdk::ByteReader;
using tovalin::sdk::ByteWriter;

namespace {

constexpr unsigned short kAppListPort = 6505;
constexpr unsigned short kOnlineParamPort = 6500;
// Each reply type is its request type plus 0x1000, so request 2 is answered by 0x1002.
constexpr uint16_t kAppListRequest = 2, kAppListReply = 0x1002;
constexpr uint16_t kOpenAppRequest = 4, kOpenAppReply = 0x1004;
constexpr uint16_t kParamRequest = 1, kParamReply = 0x1001;
constexpr const char* kOpenAppCache = "GetOpenAppInfo";
constexpr int kOncePerDaySeconds = 86400;

// The head takes four bytes with the type at offset 2, which is why the reply readers skip 4 bytes
// to reach the body.
void writeHead(ByteWriter& out, uint16_t type) {
    out.u8(0);
    out.u8(1);
    out.u16(type);
}

// One exchange with `server`; the reply body, or nothing when the server is unset or the exchange failed.
bool exchange(const std::string& server, unsigned short port, ByteWriter& request, std::vector<uint8_t>& reply) {
    if (server.empty()) return false;
    KRUClient client(server.c_str(), port);
    char* body = nullptr;
    int length = 0;
    // The client scrambles the request in place, so the writer's bytes are no longer the plain
    // request after this call.
    bool ok = client.SendAndRecv(reinterpret_cast<char*>(request.data().data()), static_cast<int>(request.size()),
                                 &body, &length);
    // Takes ownership before the checks below, so the body is freed on every return.
    std::unique_ptr<char[]> owned(body);
    if (!ok || !body) return false;
    reply.assign(body, body + length);
    return true;
}

// The reply type at offset 2.
bool hasType(const std::vector<uint8_t>& reply, uint16_t type) {
    ByteReader in(reply.data(), reply.size());
    in.skip(2);
    // A true result also proves that the reply has at least 4 bytes, which the callers rely on
    // when they subtract the head from its size.
    return in.u16() == type && in.ok();
}

// Cuts the text to size - 1 bytes and terminates it. The size must be at least 1, or size - 1
// would wrap round.
void copyField(char* field, size_t size, const std::string& text) {
    size_t length = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}  // namespace

int GetAppInfo(std::list<app_info*>& apps, const char* package, const char* channel) {
    ByteWriter request;
    writeHead(request, kAppListRequest);
    request.fixedText(package, 64);
    request.fixedText(channel, 64);
    request.zeros(4);
    std::vector<uint8_t> reply;
    if (!exchange(host::HostSettings::instance().get("app_list_server"), kAppListPort, request, reply) ||
        !hasType(reply, kAppListReply))
        return -1;
    ByteReader in(reply.data(), reply.size());
    in.skip(4);
    // A zero or negative count skips the loop and still returns 0, with nothing appended.
    int32_t count = in.i32();
    if (!in.ok()) return -1;
    // A count beyond the records that came is cut to them.
    for (int32_t i = 0; i < count; ++i) {
        std::string texts[5];
        for (auto& text : texts) text = in.cText();
        // Checked before the allocation, so a record that breaks off midway is dropped whole and
        // the earlier ones stay in the list.
        if (!in.ok()) break;
        auto* app = new app_info();
        std::memset(app, 0, sizeof *app);
        copyField(app->appName, sizeof app->appName, texts[0]);
        copyField(app->appSize, sizeof app->appSize, texts[1]);
        copyField(app->appDesc, sizeof app->appDesc, texts[2]);
        copyField(app->picUrl, sizeof app->picUrl, texts[3]);
        copyField(app->appUrl, sizeof app->appUrl, texts[4]);
        // The list now owns the record; ReleaseAppList deletes it.
        apps.push_back(app);
    }
    return 0;
}

void ReleaseAppList(std::list<app_info*>& apps) {
    for (app_info* app : apps) delete app;
    apps.clear();
}

bool GetOnlineParamValue2(const char* package, const char* name, char* out, int outSize) {
    // Guarantees room for the terminator. On failure the caller's buffer is left as it was.
    if (!out || outSize < 1) return false;
    std::string server = host::HostSettings::instance().get("online_param_server");
    if (server.empty()) return false;
    char address[16] = {};
    // A name that can't be resolved ends here, before KRUClient could turn to its fallback server.
    // On success the client gets the dotted address instead of the name.
    if (SWL_Gethostbyname4(server.c_str(), address) != 0) return false;
    ByteWriter request;
    writeHead(request, kParamRequest);
    request.fixedText(package, 64);
    request.fixedText(name, 128);
    std::vector<uint8_t> reply;
    if (!exchange(address, kOnlineParamPort, request, reply) || !hasType(reply, kParamReply)) return false;
    ByteReader in(reply.data(), reply.size());
    in.skip(4);
    // The value ends at its terminator or at the end of the reply, and is cut to the caller's buffer.
    size_t length = strnlen(reinterpret_cast<const char*>(reply.data()) + 4, reply.size() - 4);
    // With outSize 8, the value "abcdefghij" arrives as "abcdefg" and a terminator.
    copyField(out, static_cast<size_t>(outSize),
              std::string(reinterpret_cast<const char*>(reply.data()) + 4, std::min(length, reply.size() - 4)));
    return true;
}

bool GetOnlineParamValue(const char* name, char* out, int outSize) {
    return GetOnlineParamValue2(tovalin::common::getAppPkgName(), name, out, outSize);
}

namespace {

// Shared by the callers and the background thread; the fields are read and written under the lock,
// except threadRunning, whose address goes to the thread helper.
struct OpenAppState {
    std::mutex lock;
    bool run = false;
    long thread = 0;
    bool threadRunning = false;
    std::string package;
    float version = 0;
    std::string cachePath;
    time_t lastSuccess = 0;
};

OpenAppState& openApp() {
    // Never deleted, because the endless thread may still use it while static objects are
    // destroyed at exit.
    static auto* state = new OpenAppState;
    return *state;
}

struct Switches {
    bool first = false;
    bool second = false;
};

// Reads three 32-bit integers: a zero, then the two switches. A missing or short file, or another
// first value, leaves both switches false.
Switches ReadInfoFile(const std::string& path) {
    Switches switches;
    auto bytes = engine::Files::instance().read(path);
    if (!bytes || bytes->size() == 4 || bytes->size() < 12) return switches;
    ByteReader in(bytes->data(), bytes->size());
    if (in.i32() != 0) return switches;
    switches.first = in.i32() != 0;
    switches.second = in.i32() != 0;
    return switches;
}

void GetOpenAppInfo_Pri(OpenAppState& state) {
    std::string package;
    float version;
    std::string path;
    {
        // The inputs are copied so that the lock isn't held during the network exchange, which
        // would block callers of StartThread.
        std::lock_guard hold(state.lock);
        if (state.lastSuccess && PUB_TimeIntervalMs(state.lastSuccess, PUB_GetCurrentTime()) < kOncePerDaySeconds)
            return;
        package = state.package;
        version = state.version;
        path = state.cachePath;
    }
    ByteWriter request;
    writeHead(request, kOpenAppRequest);
    request.fixedText(package.c_str(), 64);
    request.f32(version);
    std::vector<uint8_t> reply;
    // The switches sit at offsets 4 and 5, hence the minimum of 6 bytes. A failed exchange leaves
    // lastSuccess alone, so the next call asks again.
    if (!exchange(host::HostSettings::instance().get("app_list_server"), kAppListPort, request, reply) ||
        !hasType(reply, kOpenAppReply) || reply.size() < 6)
        return;
    ByteWriter cache;
    cache.i32(0);
    // Reply bytes 1 and 0 are stored as the integers 0, 1, 0, which ReadInfoFile turns into first
    // true and second false.
    cache.i32(reply[4] ? 1 : 0);
    cache.i32(reply[5] ? 1 : 0);
    // An answer that could not be kept is asked for again at the next start of the service, not a day later.
    if (!engine::Files::replaceFile(path, cache.data().data(), cache.size())) return;
    std::lock_guard hold(state.lock);
    // Kept for the folder it was asked for: a folder changed meanwhile asks again.
    if (state.cachePath == path) state.lastSuccess = PUB_GetCurrentTime();
}

void* GetOpenInfoThread(void* arg) {
    auto& state = *static_cast<OpenAppState*>(arg);
    for (;;) {
        bool run;
        {
            std::lock_guard hold(state.lock);
            run = state.run;
            // Cleared before the request is made, so a call arriving during the exchange sets it
            // again and gets its own pass. Several calls before one pass merge into one.
            state.run = false;
        }
        if (run) {
            GetOpenAppInfo_Pri(state);
        } else {
            // A new request may wait up to about a second before the thread notices it.
            KRU_CLIENT_LIB::PUB_Sleep(1000);
        }
    }
    return nullptr;
}

Switches StartThread(const char* package, float version) {
    auto& state = openApp();
    std::string path;
    {
        std::lock_guard hold(state.lock);
        state.run = true;
        state.package = package ? package : "";
        state.version = version;
        // The cache lives in the writable folder; when that changes, its answer is the new folder's to get.
        const std::string current = engine::Files::instance().writableFolder() + kOpenAppCache;
        if (current != state.cachePath) {
            state.cachePath = current;
            // The last success belonged to the other folder's file, so it must not hold back a
            // request for this one.
            state.lastSuccess = 0;
        }
        path = state.cachePath;
        // Tested under the lock, so concurrent callers create one thread. The handle stays 0 if
        // creation fails, and the next call tries again.
        if (!state.thread)
            state.thread = KRU_CLIENT_LIB::PUB_CreateThread(GetOpenInfoThread, &state, &state.threadRunning);
    }
    // Returns what the file holds now, without waiting for the refresh just requested; with no
    // file yet, both switches are false.
    return ReadInfoFile(path);
}

}  // namespace

bool GetOpenAppInfo(const char* package, float version) {
    return StartThread(package, version).first;
}

bool GetWeixinOK(const char* package, float version) {
    return StartThread(package, version).second;
}
