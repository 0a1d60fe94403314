// Closing the app while its workers wait on servers that never answer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "HostSettings.h"
#include "dialogs/GameReputationLayer.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CGameBaseInfo.h"
#include "online/KruCommonParamGet.h"
#include "online/RemoteFetch.h"
#include "online/WorkerThread.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/FakeResolver.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"
#include "support/OwnProcess.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using support::Bytes;
using support::FrameReply;
using support::FrameServer;

constexpr uint32_t kKey = 0x13572468;

// Made before main, so it runs after every object made later has been destroyed: a failed check ends the process
// with a failure even though every case passed.
struct AfterTheExit {
    std::function<bool()> check;
    ~AfterTheExit() {
        if (check && !check()) {
            std::fprintf(stderr, "the check after the exit failed\n");
            _exit(1);
        }
    }
} s_afterTheExit;

// A host call that ignores stops until it is released, as the host's connection can.
struct HeldCall {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    pid_t thread = 0;
};

bool threadEnds(pid_t thread, std::chrono::seconds within) {
    auto deadline = Clock::now() + within;
    std::string task = "/proc/self/task/" + std::to_string(thread);
    while (std::filesystem::exists(task)) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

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

// Two workers held in host calls that ignore the stop: the close waits the stop wait once, not once for each.
TEST(Closing, WorkersHeldByTheHostAreWaitedForSideBySide) {
    support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    host::HostSettings::instance().set("config_url", "http://127.0.0.1:9");
    host::HostSettings::instance().set("share_server_url", "http://127.0.0.1:9");
    // Left to the workers, which are let go and may still use them after the case; kept reachable, so that a leak
    // check at the end of the program does not count them.
    static auto* leftToWorkers = new std::vector<std::pair<HeldCall*, std::atomic<int>*>>;
    auto* held = new HeldCall;
    auto* entered = new std::atomic<int>{0};
    leftToWorkers->emplace_back(held, entered);
    ns_common::setRemoteGetter([held, entered](const std::string& url) {
        if (url.find("ShareServer") == std::string::npos && url.find("/kru/aa/") == std::string::npos)
            return ns_common::RemoteAnswer{true, 404, ""};
        ++*entered;
        std::unique_lock lock(held->lock);
        held->changed.wait(lock, [&] { return held->released; });
        return ns_common::RemoteAnswer{true, 404, ""};
    });
    ns_common::KruCommonParamGet::getInstance()->init();
    ns_common::CCheckUpdateLevels::Instance()->CheckHasNewLevels("aa", "1");
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (*entered < 2 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(*entered, 2);

    constexpr auto kWait = std::chrono::milliseconds(400);
    ns_common::WorkerThread::setStopWait(kWait);
    auto start = Clock::now();
    ns_common::stopOnlineWorkers();
    auto took = Clock::now() - start;
    EXPECT_GE(took, kWait);
    EXPECT_LT(took, kWait * 2 - std::chrono::milliseconds(100));
    {
        std::lock_guard lock(held->lock);
        held->released = true;
    }
    held->changed.notify_all();
}

// A worker let go and then started again, as a second start of the app in one process does: once the old thread is
// free it sees its stop and ends, beside the new one.
TEST(Closing, AWorkerLetGoEndsWhenFreedEvenAfterTheWorkerStartsAgain) {
    ns_common::WorkerThread::setStopWait(std::chrono::milliseconds(50));
    ns_common::WorkerThread worker;
    HeldCall held;
    std::atomic<int> oldPasses{0};
    std::atomic<bool> oldEnded{false};
    worker.start([&](ns_common::WorkerThread& self) {
        {
            std::unique_lock lock(held.lock);
            held.entered = true;
            held.changed.notify_all();
            held.changed.wait(lock, [&] { return held.released; });
        }
        while (self.running()) {
            ++oldPasses;
            self.sleepFor(std::chrono::milliseconds(5));
        }
        oldEnded = true;
    });
    {
        std::unique_lock lock(held.lock);
        ASSERT_TRUE(held.changed.wait_for(lock, std::chrono::seconds(5), [&] { return held.entered; }));
    }
    EXPECT_FALSE(worker.stop()) << "let go";
    std::atomic<int> newPasses{0};
    worker.start([&](ns_common::WorkerThread& self) {
        while (self.running()) {
            ++newPasses;
            self.sleepFor(std::chrono::milliseconds(5));
        }
    });
    {
        std::lock_guard lock(held.lock);
        held.released = true;
    }
    held.changed.notify_all();
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!oldEnded && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(oldEnded);
    EXPECT_EQ(oldPasses, 0);
    while (newPasses < 3 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(newPasses, 3) << "the new thread runs on";
    // The new thread uses this frame's variables, so it is waited for however slow the machine; the old one, which
    // stop reports until it has ended too, is just leaving its body.
    ns_common::WorkerThread::setStopWait(std::chrono::seconds(10));
    bool stopped = worker.stop();
    while (!stopped && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stopped = worker.stop();
    }
    EXPECT_TRUE(stopped);
}

// An owner may be destroyed only once no thread of its worker runs: a later stop, also after a new start, still
// reports the thread let go until that thread has ended.
TEST(Closing, EveryStopReportsAThreadLetGoUntilItHasEnded) {
    ns_common::WorkerThread::setStopWait(std::chrono::milliseconds(50));
    ns_common::WorkerThread worker;
    HeldCall held;
    worker.start([&](ns_common::WorkerThread&) {
        std::unique_lock lock(held.lock);
        held.entered = true;
        held.changed.notify_all();
        held.changed.wait(lock, [&] { return held.released; });
    });
    {
        std::unique_lock lock(held.lock);
        ASSERT_TRUE(held.changed.wait_for(lock, std::chrono::seconds(5), [&] { return held.entered; }));
    }
    EXPECT_FALSE(worker.stop()) << "let go";
    EXPECT_FALSE(worker.stop()) << "stopped again while the thread let go still runs";
    worker.start([](ns_common::WorkerThread& self) {
        while (self.running()) self.sleepFor(std::chrono::milliseconds(5));
    });
    EXPECT_FALSE(worker.stop()) << "the new thread ended, the one let go did not";
    {
        std::lock_guard lock(held.lock);
        held.released = true;
    }
    held.changed.notify_all();
    ns_common::WorkerThread::setStopWait(std::chrono::seconds(10));
    // The freed thread ends on its own time; a stop does not wait for it again.
    auto deadline = Clock::now() + std::chrono::seconds(5);
    bool stopped = worker.stop();
    while (!stopped && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stopped = worker.stop();
    }
    EXPECT_TRUE(stopped) << "the thread let go has ended";
}

TEST(Closing, AWorkerLetGoFinishesAfterTheExitWithoutMeetingAnythingDestroyed) {
    // Its check runs at the exit of the process, after every other case of the program.
    if (!support::inOwnProcess()) return;
    support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    host::HostSettings::instance().set("config_url", "http://127.0.0.1:9");
    host::HostSettings::instance().set("share_server_url", "http://127.0.0.1:9");
    auto* held = new HeldCall;  // left to the worker, which still uses it after the exit
    ns_common::setRemoteGetter([held](const std::string& url) {
        if (url.find("ShareServer") == std::string::npos) return ns_common::RemoteAnswer{true, 404, ""};
        std::unique_lock lock(held->lock);
        held->thread = gettid();
        held->entered = true;
        held->changed.notify_all();
        held->changed.wait(lock, [&] { return held->released; });
        return ns_common::RemoteAnswer{true, 200, R"({"kru_sharecontent1":"hi"})"};
    });

    ns_common::KruCommonParamGet::getInstance()->init();
    {
        std::unique_lock lock(held->lock);
        ASSERT_TRUE(held->changed.wait_for(lock, std::chrono::seconds(5), [&] { return held->entered; }));
    }
    ns_common::WorkerThread::setStopWait(std::chrono::milliseconds(50));
    ns_common::stopOnlineWorkers();

    // Once released, the worker stores the answer and goes on through its pass (the player's data, the settings,
    // the host's settings, its own object) while the process ends, which a sanitizer build reports if any of them
    // has been destroyed.
    s_afterTheExit.check = [held] {
        pid_t thread;
        {
            std::lock_guard lock(held->lock);
            held->released = true;
            thread = held->thread;
        }
        held->changed.notify_all();
        return threadEnds(thread, std::chrono::seconds(5));
    };
}

}  // namespace
