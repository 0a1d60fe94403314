/*
 * Exercises address parsing, TCP connects and transfers, and name lookup through the library's
 * public calls. The TCP tests run a real server thread on a loopback address: the client side
 * connects from the test body, the server side runs a lambda, and a flag or a closed connection
 * decides when that lambda ends. Name tests swap in a fake resolver whose answers and lookup count
 * can be checked. Several tests rely on real elapsed time, so their bounds leave slack.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "KRUClientLib/SWL_Gethostbyname.h"
#include "KRUClientLib/SWL_Public.h"
#include "KRUClientLib/SWL_Signal.h"
#include "KRUClientLib/SWL_TCP_Handle.h"
#include "support/FakeResolver.h"
#include "support/Loopback.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(SocketAddresses, DottedQuads) {
    struct Case {
        const char* text;
        int result;
    } cases[] = {
        {"10.1.2.3", 0},    {"10.1.2.3 ", 0},   {"255.255.255.255", 0}, {"10.1.2", -1},
        {"10.1.2.3.4", -1}, {"10.1.256.3", -1}, {"10.1.2.3x", -1},      {"", -1},
        {"a.b.c.d", -1},    {"1..2.3", -1},
    };
    for (const auto& c : cases) {
        unsigned address = 0;
        EXPECT_EQ(SWL_inet_aton(c.text, &address), c.result) << c.text;
    }
    unsigned address = 0;
    SWL_inet_aton("10.1.2.3", &address);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address);
    EXPECT_EQ(bytes[0], 10);  // network order
    EXPECT_EQ(bytes[3], 3);
    // The longest dotted quad has 15 characters, so 16 bytes hold it with its terminator. The
    // return value is the text length without the terminator, 8 for 10.1.2.3.
    char text[16];
    EXPECT_EQ(SWL_inet_ntoa_r(address, text), 8);
    EXPECT_STREQ(text, "10.1.2.3");
    EXPECT_EQ(SWL_inet_addr("nope"), 0xFFFFFFFFu);
}

TEST(SocketAddresses, AddressAndPort) {
    struct Case {
        const char* text;
        int result;
        unsigned short port;
    } cases[] = {
        {"*:8080", 0, 8080},    {"1.2.3.4:65535", 0, 65535}, {"1.2.3.4:123456", -1, 0}, {"1.2.3.4:65536", -1, 0},
        {"1.2.3.4:80a", -1, 0}, {"1.2.3.4:", -1, 0},         {"1.2.3.4", -1, 0},
    };
    for (const auto& c : cases) {
        unsigned address = 77;
        unsigned short port = 0;
        EXPECT_EQ(SWL_StringAddrToDigit(c.text, &address, &port), c.result) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(port, c.port) << c.text;
        } else {
            EXPECT_EQ(address, 77u) << c.text;
        }
    }
    // Starts at 1 so that the zero expected for the asterisk proves that the call wrote it.
    unsigned address = 1;
    unsigned short port = 0;
    SWL_StringAddrToDigit("*:8080", &address, &port);
    EXPECT_EQ(address, 0u);
}

// A peer on a loopback address of the test's own; `serve` runs on the accepted connection.
class Peer {
public:
    template <class Serve>
    explicit Peer(Serve serve) : address(support::loopbackAddress()) {
        // Listening starts before the thread does and before the constructor returns, so a client
        // may connect at once even if accept has not been reached. Port 0 lets the system choose a
        // free port, which is then read back for the client.
        _listener = support::listenOn(address, 0, 1);
        port = support::boundPort(_listener);
        _thread = std::thread([this, serve] {
            int connection = accept(_listener, nullptr, nullptr);
            serve(connection);
            close(connection);
        });
    }
    // Waits for the serving thread, so a connection must have arrived and the serving lambda must
    // return before this can finish. Whatever that lambda captures by reference has to be declared
    // before the Peer, so that it is destroyed later.
    ~Peer() {
        _thread.join();
        close(_listener);
    }
    std::string address;
    unsigned short port = 0;

private:
    int _listener;
    std::thread _thread;
};

TEST(SocketTcp, ReceiveEndsOnIdleTimeOrOnClose) {
    std::atomic<bool> done{false};
    Peer silent([&](int sock) {
        char half[50] = {};
        send(sock, half, sizeof half, 0);
        while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    CSWL_TCP_Handle* handle = SWL_TCP_Connect1(silent.port, silent.address.c_str(), 0, 2000);
    ASSERT_NE(handle, nullptr);
    char buffer[100];
    auto start = Clock::now();
    // Half of the 100 bytes arrive and the connection stays open, so the 300 ms idle time ends the
    // call and the 50 bytes received are reported.
    EXPECT_EQ(handle->RecvAll(buffer, 100, 300), 50);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(280));
    // Lets the server lambda leave its loop; without it the Peer's destructor would wait forever.
    done = true;
    handle->Release();

    Peer closing([](int sock) {
        char half[50] = {};
        send(sock, half, sizeof half, 0);
    });
    handle = SWL_TCP_Connect1(closing.port, closing.address.c_str(), 0, 2000);
    ASSERT_NE(handle, nullptr);
    // The same 50 bytes followed by a close give -1 instead of a count: the end of the stream
    // before the requested 100 bytes is a failure, and it is noticed without a timeout.
    EXPECT_EQ(handle->RecvAll(buffer, 100, 3000), -1);
    handle->Release();
}

TEST(SocketTcp, RefusedConnectionFails) {
    std::string address = support::loopbackAddress();
    EXPECT_EQ(SWL_TCP_Connect1(support::closedPort(address), address.c_str(), 0, 2000), nullptr);
    EXPECT_EQ(SWL_TCP_Connect1(80, "", 0, 2000), nullptr);
}

TEST(SocketTcp, WritingToAClosedPeerIsAnErrorNotASignal) {
    SWL_Init();
    // Set for the whole process, so that writers outside this library are covered too.
    struct sigaction current {};
    // With a null new action the call just reads the current setting.
    sigaction(SIGPIPE, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
    Peer gone([](int) {});
    CSWL_TCP_Handle* handle = SWL_TCP_Connect1(gone.port, gone.address.c_str(), 0, 2000);
    ASSERT_NE(handle, nullptr);
    // Gives the server thread time to accept and close before the first write.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::vector<char> block(1 << 16);
    int result = 0;
    // The first write after the peer has closed can still succeed, because the kernel merely
    // buffers it; the error shows on a later write, once the peer's reset has come back. Hence up
    // to 50 blocks of 64 KiB, ending at the first negative result.
    for (int i = 0; i < 50 && result >= 0; ++i)
        result = handle->SendAll(block.data(), static_cast<int>(block.size()), 500);
    EXPECT_EQ(result, -1);
    handle->Release();
}

TEST(SocketTcp, SendGivesUpAfterItsTotalTime) {
    std::atomic<bool> done{false};
    Peer stuck([&](int) {
        while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    CSWL_TCP_Handle* handle = SWL_TCP_Connect1(stuck.port, stuck.address.c_str(), 0, 2000);
    ASSERT_NE(handle, nullptr);
    // 64 MiB is meant to exceed what the socket buffers take while the peer reads nothing, so the
    // call sends a part, runs out of its 300 ms and returns the partial count instead of -1.
    std::vector<char> block(64 << 20);
    auto start = Clock::now();
    int sent = handle->SendAll(block.data(), static_cast<int>(block.size()), 300);
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, static_cast<int>(block.size()));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2000));
    done = true;
    handle->Release();
}

TEST(SocketTcp, SendWithoutTimeOutOutlastsAStalledPeer) {
    constexpr int kSize = 16 << 20;  // far more than the socket buffers hold
    std::atomic<int> drained{0};
    Peer slow([&](int sock) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        std::vector<char> sink(1 << 16);
        for (ssize_t got; drained < kSize && (got = recv(sock, sink.data(), sink.size(), 0)) > 0;) drained += got;
    });
    CSWL_TCP_Handle* handle = SWL_TCP_Connect1(slow.port, slow.address.c_str(), 0, 2000);
    ASSERT_NE(handle, nullptr);
    std::vector<char> block(kSize, 's');
    // A time of 0 means no limit: the call has to sit out the peer's 400 ms pause with full
    // buffers and then deliver the whole 16 MiB.
    EXPECT_EQ(handle->SendAll(block.data(), kSize, 0), kSize);
    handle->Release();
}

TEST(SocketNames, LookupsWithoutAnswers) {
    EXPECT_EQ(SWL_Gethostbyname3("10.0.0.7"), SWL_inet_addr("10.0.0.7"));
    char text[16];
    // The form with a text buffer reports failure as -1, while the one-argument form returns the
    // address itself and uses 0 for failure.
    EXPECT_EQ(SWL_Gethostbyname4("name.invalid", text), -1);
    EXPECT_EQ(SWL_Gethostbyname4(""), 0u);
    // No resolver is set, so the own client asks nobody.
    EXPECT_EQ(SWL_Gethostbyname("name.invalid"), nullptr);
}

// A thread that can be stopped waits for the resolver beside its stop signal; one that cannot asks it in place. Both
// get what the resolver says, in its order.
TEST(SocketNames, NamesGoToTheResolverAndAddressesDoNot) {
    std::string address = support::loopbackAddress();
    // Nobody accepts on this socket; the kernel completes the connects from its backlog, which is
    // enough for a handle to come back.
    int listener = support::listenOn(address, 0);
    unsigned short port = support::boundPort(listener);
    support::FakeResolver resolver;
    resolver.answer("score.pike.test", {"10.0.0.2", "10.0.0.1"});
    resolver.answer("loop.pike.test", {address});
    // Our own aliases carry a substitution of the address bytes in their canonical name.
    resolver.answer("params.pike.test", {"10.1.2.3"}, "www.hpabcd.pike.test");
    for (bool stoppable : {false, true}) {
        std::thread worker([&] {
            std::unique_ptr<CSWL_StopScope> scope;
            // The scope lives until the lambda ends, so it covers the whole round of lookups and
            // connects on this thread.
            if (stoppable) scope = std::make_unique<CSWL_StopScope>(std::make_shared<CSWL_Signal>());
            EXPECT_EQ(SWL_Gethostbyname3("score.pike.test"), SWL_inet_addr("10.0.0.2"));
            EXPECT_EQ(SWL_Gethostbyname3("nobody.pike.test"), 0u);
            EXPECT_EQ(resolver.lastName(), "nobody.pike.test");
            EXPECT_EQ(SWL_Gethostbyname4("params.pike.test"), SWL_inet_addr("216.26.102.174"));
            CSWL_TCP_Handle* handle = SWL_TCP_Connect1(port, "loop.pike.test", 0, 2000);
            EXPECT_NE(handle, nullptr);
            if (handle) handle->Release();

            // The count is taken here so that the literal addresses below can be shown to add no
            // lookup, neither directly nor through a connect.
            int asked = resolver.lookups();
            EXPECT_EQ(SWL_Gethostbyname3("10.0.0.7"), SWL_inet_addr("10.0.0.7"));
            handle = SWL_TCP_Connect1(port, address.c_str(), 0, 2000);
            EXPECT_NE(handle, nullptr);
            if (handle) handle->Release();
            EXPECT_EQ(resolver.lookups(), asked);
        });
        worker.join();
    }
    EXPECT_TRUE(resolver.restore());
    close(listener);
}

TEST(SocketNames, DnsRepliesAreReadWithinBounds) {
    std::string query = swl::buildDnsQuery("ab.c", 0x1234);
    // The length is given because the query contains zero bytes: 12 of header, 6 for the name with
    // its length bytes and final zero, 4 for type and class. The literal is split because a hex
    // escape would otherwise swallow the a, b or c after it.
    const std::string expected(
        "\x12\x34\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00\x02"
        "ab\x01"
        "c\x00\x00\x01\x00\x01",
        22);
    EXPECT_EQ(query, expected);
    EXPECT_EQ(swl::buildDnsQuery("a..b", 1), "");

    // One question (a pointer name), one A answer of 10.0.0.9.
    const unsigned char reply[] = {0x12, 0x34, 0x81, 0x80, 0, 1, 0, 1, 0, 0, 0,  0, 0xC0, 0x0C, 0, 1, 0,
                                   1,    0xC0, 0x0C, 0,    1, 0, 1, 0, 0, 0, 60, 0, 4,    10,   0, 0, 9};
    unsigned addresses[4];
    int count = 0;
    ASSERT_TRUE(swl::parseDnsReply(reply, sizeof reply, 0x1234, addresses, 4, &count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(addresses[0], SWL_inet_addr("10.0.0.9"));
    EXPECT_FALSE(swl::parseDnsReply(reply, sizeof reply, 0x9999, addresses, 4, &count));
    // Every cut of the reply, and a record length that runs past it, ends without reading beyond.
    for (size_t cut = 0; cut < sizeof reply; ++cut)
        EXPECT_FALSE(swl::parseDnsReply(reply, static_cast<int>(cut), 0x1234, addresses, 4, &count)) << cut;
    unsigned char longRecord[sizeof reply];
    std::memcpy(longRecord, reply, sizeof reply);
    // Byte 29 is the low byte of the record's data length. It now claims 200 bytes where 4 remain.
    longRecord[29] = 200;
    EXPECT_FALSE(swl::parseDnsReply(longRecord, sizeof longRecord, 0x1234, addresses, 4, &count));
}

TEST(SocketNames, AddressRecordScramblesRoundTrip) {
    EXPECT_EQ(swl::unscrambleAddressRecord(swl::scrambleAddressRecord("203.0.113.77")), "203.0.113.77");
    EXPECT_NE(swl::scrambleAddressRecord("203.0.113.77"), "203.0.113.77");
    EXPECT_EQ(swl::addressRecordName("www.example.org"), "rknzcyr.bet");
}

}  // namespace
