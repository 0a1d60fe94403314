// Closing the app while its workers wait on servers that never answer.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "HostSettings.h"
#include "dialogs/GameReputationLayer.h"
#include "online/CGameBaseInfo.h"
#include "online/WorkerThread.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/FakeResolver.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using support::Bytes;
using support::FrameReply;
using support::FrameServer;

constexpr uint32_t kKey = 0x13572468;

TEST(Closing, RequestsHeldBySilentServersDoNotHoldTheClose) {
    support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    std::string address = support::loopbackAddress();
    auto& settings = host::HostSettings::instance();
    settings.set("frame_key", "0x13572468");
    settings.set("online_param_server", address);
    auto silent = [](const Bytes&) { return FrameReply::silent(); };
    FrameServer score(address, 6600, kKey, silent);
    FrameServer params(address, 6500, kKey, silent);

    // The score worker asks for a user id, the rating lookup for its policy table; both then wait for a reply.
    CGameBaseInfo::Start(address.c_str(), 6600, 21);
    KRU_SynReputationOnlineConfig();
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while ((score.requests().empty() || params.requests().empty()) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(score.requests().empty());
    ASSERT_FALSE(params.requests().empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    auto start = Clock::now();
    ns_common::stopOnlineWorkers();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(300));
    settings.reset();
}

TEST(Closing, LookupsHeldByAResolverThatNeverAnswersDoNotHoldTheClose) {
    support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    support::FakeResolver resolver;
    resolver.hold();
    auto& settings = host::HostSettings::instance();
    settings.set("online_param_server", "params.pike.test");

    // The score worker looks up its server's name, the rating lookup the online-parameter server's.
    CGameBaseInfo::Start("score.pike.test", 6600, 21);
    KRU_SynReputationOnlineConfig();
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (resolver.lookups() < 2 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(resolver.lookups(), 2);

    auto start = Clock::now();
    ns_common::stopOnlineWorkers();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_TRUE(resolver.restore());
    settings.reset();
}

}  // namespace
