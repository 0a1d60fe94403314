#include "KRUClientLib/SWL_Signal.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "HostSettings.h"
#include "KRUClientLib/SWL_Gethostbyname.h"
#include "KRUClientLib/SWL_Public.h"
#include "KRUClientLib/SWL_TCP_Handle.h"
#include "support/DnsServer.h"
#include "support/FakeResolver.h"
#include "support/Loopback.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

template <class Condition>
bool eventually(Condition condition) {
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(2));
    }
    return true;
}

// Runs `wait` on a thread that has a stop signal, raises it once `ready` holds, and reports how long the wait went
// on after the raise.
template <class Ready, class Wait>
milliseconds stoppedAfter(Ready ready, Wait wait) {
    auto signal = std::make_shared<CSWL_Signal>();
    std::atomic<bool> done{false};
    Clock::time_point ended;
    std::thread worker([&] {
        CSWL_StopScope scope(signal);
        wait();
        ended = Clock::now();
        done = true;
    });
    EXPECT_TRUE(eventually(ready));
    std::this_thread::sleep_for(milliseconds(50));  // well inside the wait
    EXPECT_FALSE(done) << "the wait ended before the stop";
    auto raised = Clock::now();
    signal->Raise();
    worker.join();
    return std::chrono::duration_cast<milliseconds>(ended - raised);
}

TEST(StopSignal, WakesAReceiveFromASilentPeerAndFailsWhatFollows) {
    std::string address = support::loopbackAddress();
    int listener = support::listenOn(address, 0);
    unsigned short port = support::boundPort(listener);
    std::atomic<int> peer{-1};
    std::thread accepter([&] { peer = accept(listener, nullptr, nullptr); });
    int received = 0, sent = 0;
    CSWL_TCP_Handle* again = reinterpret_cast<CSWL_TCP_Handle*>(1);
    milliseconds late = stoppedAfter([&] { return peer >= 0; },
                                     [&] {
                                         CSWL_TCP_Handle* handle = SWL_TCP_Connect1(port, address.c_str(), 0, 2000);
                                         ASSERT_NE(handle, nullptr);
                                         char buffer[4];
                                         received = handle->RecvAll(buffer, 4, 10'000);
                                         sent = handle->SendAll("ping", 4, 0);
                                         handle->Release();
                                         // A stopping thread opens nothing new.
                                         again = SWL_TCP_Connect1(port, address.c_str(), 0, 2000);
                                     });
    EXPECT_LT(late, milliseconds(200));
    EXPECT_EQ(received, -1);
    EXPECT_EQ(sent, -1);
    EXPECT_EQ(again, nullptr);
    accepter.join();
    close(peer);
    close(listener);
}

TEST(StopSignal, AWaitForAnotherSignalEndsOnItOnTheStopOrOnTime) {
    CSWL_Signal other;
    int result = 9;
    milliseconds late = stoppedAfter([] { return true; }, [&] { result = SWL_WaitForSignal(other, 10'000); });
    EXPECT_LT(late, milliseconds(200));
    EXPECT_EQ(result, -2);

    std::thread raiser([&] {
        std::this_thread::sleep_for(milliseconds(50));
        other.Raise();
    });
    auto start = Clock::now();
    EXPECT_EQ(SWL_WaitForSignal(other, 10'000), 1);
    EXPECT_LT(Clock::now() - start, milliseconds(1000));
    raiser.join();
    EXPECT_EQ(SWL_WaitForSignal(other, 0), 1);  // raised for good

    CSWL_Signal never;
    start = Clock::now();
    EXPECT_EQ(SWL_WaitForSignal(never, 60), 0);
    EXPECT_GE(Clock::now() - start, milliseconds(55));
}

TEST(StopSignal, AbandonsAResolverThatNeverAnswersAndTheLookupEndsOnItsOwnLater) {
    support::FakeResolver resolver;
    resolver.hold();
    struct Case {
        const char* entry;
        std::function<bool()> lookup;  // true when it found something
    } cases[] = {
        {"SWL_Gethostbyname3", [] { return SWL_Gethostbyname3("score.pike.test") != 0; }},
        {"SWL_Gethostbyname4", [] { return SWL_Gethostbyname4("params.pike.test") != 0; }},
        {"SWL_TCP_Connect1",
         [] {
             CSWL_TCP_Handle* handle = SWL_TCP_Connect1(6600, "score.pike.test", 0, 2000);
             if (handle) handle->Release();
             return handle != nullptr;
         }},
    };
    for (const Case& c : cases) {
        int before = resolver.lookups();
        bool found = true;
        milliseconds late = stoppedAfter([&] { return resolver.lookups() > before; }, [&] { found = c.lookup(); });
        // The bound of the app's closing checks.
        EXPECT_LT(late, milliseconds(300)) << c.entry;
        EXPECT_FALSE(found) << c.entry;
    }
    EXPECT_TRUE(resolver.restore()) << "a lookup left behind did not end once the resolver answered";
}

// The SDK's own DNS client, against a loopback name server on port 53.
class OwnDnsClient : public ::testing::Test {
protected:
    void SetUp() override { host::HostSettings::instance().set("dns_resolver", address); }
    void TearDown() override { host::HostSettings::instance().reset(); }
    std::unique_ptr<support::DnsServer> serve(support::DnsServer::Mode mode) {
        try {
            return std::make_unique<support::DnsServer>(address, mode, "10.20.30.40");
        } catch (const std::runtime_error& error) {
            return nullptr;
        }
    }
    std::string address = support::loopbackAddress();
};

TEST_F(OwnDnsClient, AsksTheResolverOfTheSetting) {
    struct Case {
        support::DnsServer::Mode mode;
        const char* found;
    } cases[] = {
        {support::DnsServer::Answer, "10.20.30.40"},
        {support::DnsServer::Refused, nullptr},
        {support::DnsServer::Empty, nullptr},
        // A reply from another address than the resolver's is ignored.
        {support::DnsServer::Elsewhere, nullptr},
    };
    for (const Case& c : cases) {
        auto server = serve(c.mode);
        if (!server) GTEST_SKIP() << "port 53 of " << address << " cannot be bound here";
        unsigned expected = c.found ? SWL_inet_addr(c.found) : 0u;
        EXPECT_EQ(SWL_Gethostbyname2("score.pike.test"), expected) << c.mode;
        EXPECT_EQ(server->lastName(), "score.pike.test");
        EXPECT_GE(server->queries(), 1);
        if (c.found) {
            hostent* record = SWL_Gethostbyname("score.pike.test");
            ASSERT_NE(record, nullptr);
            EXPECT_STREQ(record->h_name, "score.pike.test");
            EXPECT_EQ(record->h_addr_list[1], nullptr);
        }
    }
}

TEST_F(OwnDnsClient, ASilentResolverIsAskedThreeTimesUnlessTheThreadStops) {
    auto server = serve(support::DnsServer::Silent);
    if (!server) GTEST_SKIP() << "port 53 of " << address << " cannot be bound here";
    unsigned found = 1;
    milliseconds late =
        stoppedAfter([&] { return server->queries() >= 1; }, [&] { found = SWL_Gethostbyname2("score.pike.test"); });
    EXPECT_LT(late, milliseconds(200));
    EXPECT_EQ(found, 0u);
    EXPECT_EQ(server->queries(), 1);

    auto start = Clock::now();
    EXPECT_EQ(SWL_Gethostbyname2("score.pike.test"), 0u);
    EXPECT_GE(Clock::now() - start, milliseconds(5900));
    EXPECT_EQ(server->queries(), 4);
}

}  // namespace
