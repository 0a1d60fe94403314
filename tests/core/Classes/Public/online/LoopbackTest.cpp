// The shell's online services against loopback servers: the score server over its framed protocol, the file servers
// over HTTP.
#include <gtest/gtest.h>

#include "core/Classes/StoreFixture.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "HostSettings.h"
#include "ZipFixture.h"
#include "net/HttpClient.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "online/KruCommonParamGet.h"
#include "online/RemoteFetch.h"
#include "player/MyUserHelper.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/FrameServer.h"
#include "support/HttpServer.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace {

using support::Bytes;
using support::operator+;
using support::FrameReply;
using support::le32;

// Must be the same number as the frame_key text set in SetUp, or client and server cannot read
// each other's frames.
constexpr uint32_t kKey = 0x5a17c0de;
constexpr uint32_t kCreateUser = 1;
constexpr uint32_t kSetPoints = 3;

// Reads the lowest byte first: 92 10 00 00 in hex gives 0x1092, which is 4242. The top byte is
// widened to unsigned before the shift, so that it cannot run into the sign bit of an int. The
// caller must make sure that four bytes exist from the given position.
uint32_t readLe32(const Bytes& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Four header bytes come first, then the command at offset 4, the payload's length at offset 8 and
// the payload from offset 12. The handler below reads requests by the same offsets.
Bytes reply(uint32_t command, const Bytes& payload) {
    return Bytes{0, 1, 0x01, 0x10} + le32(command) + le32(static_cast<uint32_t>(payload.size())) + payload;
}

// Waits, in real time, for what a worker does over a real socket.
template <class Condition>
bool eventually(Condition condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class Loopback : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        host::HostSettings::instance().set("frame_key", "0x5a17c0de");
        address = support::loopbackAddress();
    }
    std::string address;
};

TEST_F(Loopback, ScoresReachTheServerOnlyWhenBetterAndAgainAfterAFailure) {
    // The server's handler runs beside the test's thread, hence the atomics here and the mutex
    // around the list.
    std::atomic<int> submissions{0};
    std::atomic<bool> dropNext{false};
    std::vector<uint32_t> values;
    std::mutex lock;
    support::FrameServer server(address, 6600, kKey, [&](const Bytes& request) {
        uint32_t command = readLe32(request, 4);
        if (command == kCreateUser) return FrameReply::answer(reply(command, le32(4242)));
        if (command == kSetPoints) {
            // The exchange clears the flag as it reads it, so exactly one submission is dropped,
            // and that one is neither counted nor recorded.
            if (dropNext.exchange(false)) return FrameReply::close();
            ++submissions;
            std::lock_guard<std::mutex> guard(lock);
            // The score lies 56 bytes into the payload, which itself begins at byte 12.
            values.push_back(readLe32(request, 12 + 56));
            return FrameReply::answer(reply(command, Bytes{0}));
        }
        return FrameReply::close();
    });
    CGameBaseInfo::Start(address.c_str(), 6600, 21);
    // 4242 is the id the handler gives for the create command, so seeing it means the whole
    // exchange worked.
    ASSERT_TRUE(eventually([] { return CGameBaseInfo::GetGameFlag() == 4242; }));
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("GameFlag"), 4242);

    auto submit = [](int value) {
        _best_value entry{};
        entry.mode = 4;
        entry.value = value;
        std::strcpy(entry.tab, "rank");
        entry.prop = '1';
        return CGameBaseInfo::SendCmdForSetBestValue(&entry, 1);
    };
    auto idle = [] { return CNetOper::GetInstance()->pendingCommands() == 0; };
    // Of the four submissions below, the first 300 is lost, the second is accepted, 200 is held
    // back as worse than 300, and 301 goes out. The server therefore accepts two values, 300 and
    // 301.
    dropNext = true;
    submit(300);  // the connection drops: nothing is remembered
    submit(300);  // so the same value goes out again
    submit(200);  // worse
    submit(301);  // better
    ASSERT_TRUE(eventually([&] { return idle() && submissions == 2; }));
    // Leaves time for a submission that should not have been sent to arrive and spoil the
    // comparison.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(values, (std::vector<uint32_t>{300, 301}));
    CNetOper::GetInstance()->Stop();
}

TEST_F(Loopback, ConfigurationAndLevelPacksOverHttp) {
    std::string zip = support::storedZip({{"Hurdle.db", "new levels"}});
    support::HttpServer files(address, 0, [&](const support::HttpRequest& request) {
        support::HttpAnswer answer;
        if (request.path.rfind("/ShareServer/getShare.do?", 0) == 0) {
            answer.body = R"({"kru_sharecontent1":"Colour with me"})";
        } else if (request.path.rfind("/kru/adsinfo1.txt?key=", 0) == 0) {
            // The ad names its picture as PICTURE, which the getter below turns into this server's
            // picture address, because the server's URL is known only once it has been created.
            answer.body = "version:3;order:1;{item:pkg.a,https://a,PICTURE;}";
        } else if (request.path == "/picture.png") {
            answer.body = "PNG";
        } else if (request.path == "/kru/aa_update/game_levels_update.txt") {
            answer.body = "version=1.1;\nfilename=pack.zip;\n";
        } else if (request.path == "/kru/aa_update/pack.zip") {
            answer.body = zip;
        } else {
            answer.status = 404;
        }
        return answer;
    });
    host::HostSettings::instance().set("config_url", files.url());
    host::HostSettings::instance().set("share_server_url", files.url());
    // The workers reach the servers through a real HTTP client here, in place of the host's.
    ns_common::setRemoteGetter([&](const std::string& url) {
        std::string real = url == "PICTURE" ? files.url() + "/picture.png" : url;
        engine::HttpRequest request;
        request.url = real;
        request.timeoutSeconds = 5;
        engine::HttpResponse response = engine::HttpClient::fetch(request);
        // Success of the transfer and the HTTP status are passed on separately, so a 404 still
        // counts as an answered request.
        return ns_common::RemoteAnswer{response.succeeded, static_cast<int>(response.status), response.body};
    });

    // Must come before the instance is first asked for; work then runs on this thread and its
    // results can be checked at once.
    ns_common::KruCommonParamGet::withoutWorker();
    auto* config = ns_common::KruCommonParamGet::getInstance();
    config->init();
    config->work();
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getShareContent(1), "Colour with me");
    EXPECT_TRUE(config->isSlotReady(0));
    size_t asked = files.requests().size();
    config->work();  // once a day
    // An unchanged number of requests shows that the second pass on the same day asked the server
    // nothing.
    EXPECT_EQ(files.requests().size(), asked);

    ns_common::CCheckUpdateLevels::withoutWorker();
    auto* levels = ns_common::CCheckUpdateLevels::Instance();
    // Each pair of check and RunOnce does one step: the first reads the version file and finds 1.1
    // newer than 1.0, the second fetches pack.zip and unpacks it.
    levels->CheckHasNewLevels("aa_update", "1.0");
    levels->RunOnce();
    levels->CheckHasNewLevels("aa_update", "1.0");
    levels->RunOnce();
    std::ifstream unpacked(dir.file("aa_update/Hurdle.db"));
    std::stringstream text;
    text << unpacked.rdbuf();
    EXPECT_EQ(text.str(), "new levels");
    EXPECT_EQ(levels->HasDownLoadlevels("aa_update"), 1);
    // The getter refers to the local server object, so it is removed before that object goes out
    // of scope.
    ns_common::setRemoteGetter({});
}

}  // namespace
