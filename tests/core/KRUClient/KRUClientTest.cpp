#include "KRUClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "HostSettings.h"
#include "SPEncrypt.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"

namespace {

using support::Bytes;
using support::operator+;
using support::FrameReply;
using support::FrameServer;
using support::le32;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kKey = 0x04030201;

class KRUClientTest : public ::testing::Test {
protected:
    void SetUp() override { host::HostSettings::instance().set("frame_key", "0x04030201"); }
    void TearDown() override { host::HostSettings::instance().reset(); }

    // One exchange with a server that answers with `reply`; the client's result and reply.
    bool exchange(FrameReply reply, std::string& got, bool* stillConnected = nullptr) {
        std::string address = support::loopbackAddress();
        FrameServer server(address, 6600, kKey, [&](const Bytes&) { return reply; });
        KRUClient client(address.c_str(), 6600);
        char request[] = "ping";
        char* body = nullptr;
        int length = 0;
        bool ok = client.SendAndRecv(request, 4, &body, &length);
        got = body ? std::string(body, static_cast<size_t>(length)) : "";
        delete[] body;
        if (stillConnected) *stillConnected = client.Connected();
        return ok;
    }
};

TEST_F(KRUClientTest, FrameScrambleOfASevenByteBody) {
    char body[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G'};
    SPEncrypt2_0_Encrypt(body, 7, kKey);
    const unsigned char wire[] = {0xBF, 0xBF, 0xBF, 0xBF, 0xBA, 0xB9, 0xB8};
    EXPECT_EQ(std::memcmp(body, wire, 7), 0);
    SPEncrypt2_0_Decode(body, 7, kKey);
    EXPECT_EQ(std::string(body, 7), "ABCDEFG");
}

TEST_F(KRUClientTest, RequestGoesFramedAndTheReplyComesBack) {
    std::string address = support::loopbackAddress();
    FrameServer server(address, 6600, kKey, [](const Bytes&) { return FrameReply::answer(support::text("pong!")); });
    KRUClient client(address.c_str(), 6600);
    ASSERT_TRUE(client.Connected());
    char request[] = {1, 2, 3, 4, 5};
    char* body = nullptr;
    int length = 0;
    ASSERT_TRUE(client.SendAndRecv(request, 5, &body, &length));
    EXPECT_EQ(std::string(body, static_cast<size_t>(length)), "pong!");
    delete[] body;
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], (Bytes{1, 2, 3, 4, 5}));
}

TEST_F(KRUClientTest, DamagedRepliesFailAndDropTheConnection) {
    struct Case {
        const char* what;
        FrameReply reply;
    } cases[] = {
        {"body stops short", FrameReply::raw(le32(10) + Bytes{1, 2, 3})},
        {"length cut", FrameReply::raw(Bytes{5, 0})},
        {"zero length", FrameReply::raw(le32(0))},
        {"negative length", FrameReply::raw(le32(0xFFFFFFFF) + Bytes{1, 2, 3, 4})},
        {"length beyond 16 MiB", FrameReply::raw(le32((16u << 20) + 1) + Bytes{1, 2, 3, 4})},
        {"closed at once", FrameReply::close()},
    };
    for (auto& c : cases) {
        std::string got;
        bool connected = true;
        EXPECT_FALSE(exchange(c.reply, got, &connected)) << c.what;
        EXPECT_FALSE(connected) << c.what;
    }
}

TEST_F(KRUClientTest, LargeBodiesBothWays) {
    std::string address = support::loopbackAddress();
    Bytes big(200000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
    FrameServer server(address, 6600, kKey, [&](const Bytes&) { return FrameReply::answer(big); });
    KRUClient client(address.c_str(), 6600);
    std::vector<char> request(100000, 'q');
    char* body = nullptr;
    int length = 0;
    ASSERT_TRUE(client.SendAndRecv(request.data(), static_cast<int>(request.size()), &body, &length));
    EXPECT_EQ(Bytes(body, body + length), big);
    delete[] body;
    EXPECT_EQ(server.requests().at(0), Bytes(100000, 'q'));
}

TEST_F(KRUClientTest, ALateReplyStillCounts) {
    FrameReply late = FrameReply::answer(support::text("late"));
    late.delayMs = 1500;
    std::string got;
    EXPECT_TRUE(exchange(late, got));
    EXPECT_EQ(got, "late");
}

TEST_F(KRUClientTest, ASilentServerIsGivenUpAfterFiveSeconds) {
    std::string got;
    auto start = Clock::now();
    EXPECT_FALSE(exchange(FrameReply::silent(), got));
    auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(4900));
    EXPECT_LT(waited, std::chrono::milliseconds(8000));
}

TEST_F(KRUClientTest, UnsetOrRefusingServersAreNotConnected) {
    host::HostSettings::instance().set("fallback_server", "10.9.8.7");
    KRUClient unset("", 6600);
    EXPECT_STREQ(unset.GetServerIp(), "");
    EXPECT_FALSE(unset.Connected());
    char request[] = "x";
    char* body = nullptr;
    int length = 0;
    EXPECT_FALSE(unset.SendAndRecv(request, 1, &body, &length));
    std::string address = support::loopbackAddress();
    KRUClient refused(address.c_str(), support::closedPort(address));
    EXPECT_FALSE(refused.Connected());
    EXPECT_STREQ(refused.GetServerIp(), address.c_str());
}

TEST_F(KRUClientTest, NamesFallBackOnTheFallbackServer) {
    host::HostSettings::instance().set("fallback_server", "10.9.8.7");
    KRUClient client("name.invalid", 1);
    EXPECT_STREQ(client.GetServerIp(), "10.9.8.7");
}

TEST_F(KRUClientTest, VersionOneScramblerRoundTrips) {
    const char data[] = "abcdefg";
    int length = 0;
    char* out = SPEncrypt1_0_Encrypt1(data, 7, &length);
    EXPECT_EQ(length, 12);
    EXPECT_EQ(SPEncrypt1_0_Decode(out, length), 8);
    EXPECT_EQ(std::string(out, 7), "abcdefg");
    EXPECT_EQ(out[7], 0);
    SPEncrypt1_0_Release(out);
    char small[8];
    EXPECT_EQ(SPEncrypt1_0_Encrypt2(data, 7, small, sizeof small), -1);
    char odd[6] = {};
    EXPECT_EQ(SPEncrypt1_0_Decode(odd, 6), -1);
}

}  // namespace
