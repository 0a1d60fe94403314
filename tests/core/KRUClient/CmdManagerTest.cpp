#include "CmdManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "HostSettings.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"

namespace {

using support::Bytes;
using support::operator+;
using support::field;
using support::FrameReply;
using support::FrameServer;
using support::le32;
using support::text;

constexpr uint32_t kKey = 0x11223344;

// The 12-byte head of a request or a reply.
Bytes head(uint16_t type, uint32_t command, uint32_t length) {
    return Bytes{0, 1, static_cast<uint8_t>(type), static_cast<uint8_t>(type >> 8)} + le32(command) + le32(length);
}

Bytes reply(uint32_t command, const Bytes& payload) {
    return head(0x1001, command, static_cast<uint32_t>(payload.size())) + payload;
}

class CmdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::HostSettings::instance().set("frame_key", "0x11223344");
        address = support::loopbackAddress();
        server = std::make_unique<FrameServer>(address, 6600, kKey, [this](const Bytes& request) {
            return answer(request);
        });
        manager = CCmdManager::GetInstance(address.c_str(), 6600);
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        server.reset();
        CCmdManager::DestroyInstance();
        host::HostSettings::instance().reset();
    }

    static SCommonHead playerHead() {
        SCommonHead h;
        h.gameId = 21;
        std::strcpy(h.deviceId, "dev-1");
        h.userId = 77;
        return h;
    }
    static Bytes playerHeadBytes() { return le32(21) + field("dev-1", 48) + le32(77); }

    std::string address;
    std::function<FrameReply(const Bytes&)> answer = [](const Bytes&) { return FrameReply::close(); };
    std::unique_ptr<FrameServer> server;
    CCmdManager* manager = nullptr;
};

TEST_F(CmdManagerTest, CreateUserSendsItsRecordAndReadsTheId) {
    answer = [](const Bytes&) { return FrameReply::answer(reply(1, le32(4242))); };
    SUserCreateParam param;
    param.gameId = 21;
    std::strcpy(param.deviceId, "device-x");
    EXPECT_EQ(manager->CreateUser(param), 4242);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0], head(1, 1, 52) + le32(21) + field("device-x", 48));

    answer = [](const Bytes&) { return FrameReply::answer(reply(1, Bytes{3})); };
    EXPECT_EQ(manager->CreateUser(param), 0);
}

TEST_F(CmdManagerTest, RankRepliesByShape) {
    struct Case {
        const char* what;
        Bytes frame;
        int result;
    } cases[] = {
        {"counts", reply(11, le32(5) + le32(60) + le32(35)), 0},
        {"server code", reply(11, Bytes{0xFE}), -2},
        {"eight bytes", reply(11, le32(5) + le32(60)), 5},
        {"another command", reply(12, le32(5) + le32(60) + le32(35)), 5},
        {"another type", head(0x1002, 11, 12) + le32(5) + le32(60) + le32(35), 5},
        {"frame shorter than its payload", head(0x1001, 11, 12) + le32(5), 5},
        {"head alone", Bytes{0, 1, 1, 0x10}, 5},
    };
    SRankParam param;
    param.head = playerHead();
    param.score = 900;
    std::strcpy(param.key, "21_1_0_rank");
    for (const auto& c : cases) {
        answer = [&](const Bytes&) { return FrameReply::answer(c.frame); };
        SRankResult result;
        EXPECT_EQ(manager->SearchRankOnce(param, result), c.result) << c.what;
        if (c.result == 0) {
            EXPECT_EQ(result.counts[1], 60) << c.what;
        }
    }
    EXPECT_EQ(server->requests().back(), head(1, 11, 76) + playerHeadBytes() + le32(900) + field("21_1_0_rank", 16));
}

TEST_F(CmdManagerTest, BadArgumentsSendNothing) {
    SPointSetParam points;
    points.head = playerHead();
    std::vector<eErrCode> codes;
    EXPECT_EQ(manager->SetMissionPoints(points, codes), 7);
    SPointSearchNearByParam nearBy;
    nearBy.count = 10;
    std::vector<SPointSearchNearByResult> entries;
    EXPECT_EQ(manager->SearchUserNearByPoints(nearBy, entries), 7);
    SPointSearchRankParam ranks;
    std::vector<SPointSearchRankResult> rankResults;
    EXPECT_EQ(manager->SearchUserRank(ranks, rankResults), 7);
    EXPECT_EQ(manager->setCustomData(nullptr, 4, 40), 7);
    EXPECT_TRUE(server->requests().empty());

    nearBy.count = 11;
    EXPECT_EQ(manager->SearchUserNearByPoints(nearBy, entries), 5);
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(CmdManagerTest, PointsSendOneRecordEachAndReadOneCodeEach) {
    answer = [](const Bytes&) { return FrameReply::answer(reply(3, Bytes{0, 0xFF})); };
    SPointSetParam param;
    param.head = playerHead();
    SPointPerTab best;
    best.value = 1200;
    std::strcpy(best.key, "21_1_0_rank");
    best.order = '1';
    param.points = {best, best};
    std::vector<eErrCode> codes{9};
    EXPECT_EQ(manager->SetMissionPoints(param, codes), 0);
    EXPECT_EQ(codes, (std::vector<eErrCode>{9, 0, -1}));
    Bytes point = le32(1200) + field("21_1_0_rank", 16) + Bytes{'1', 0, 0, 0};
    EXPECT_EQ(server->requests()[0], head(1, 3, 56 + 48) + playerHeadBytes() + point + point);

    answer = [](const Bytes&) { return FrameReply::answer(reply(3, Bytes{0})); };
    EXPECT_EQ(manager->SetMissionPoints(param, codes), 5);
}

TEST_F(CmdManagerTest, ListsTakeWholeEntriesOnly) {
    Bytes entry = le32(5) + le32(300) + field("Ann", 32) + le32(1);
    Bytes unterminated = le32(6) + le32(200) + Bytes(32, 'x') + le32(2);
    answer = [&](const Bytes&) { return FrameReply::answer(reply(12, entry + unterminated)); };
    SPointSearchMyPostion param;
    param.head = playerHead();
    std::vector<SPointSearchMyPostionResult> out;
    EXPECT_EQ(manager->SearchMyPostion(param, out), 0);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_STREQ(out[0].userName, "Ann");
    EXPECT_EQ(out[1].position, 2);
    EXPECT_EQ(std::string(out[1].userName, 31), std::string(31, 'x'));
    EXPECT_EQ(out[1].userName[31], '\0');

    answer = [&](const Bytes&) { return FrameReply::answer(reply(12, entry + Bytes{1, 2})); };
    EXPECT_EQ(manager->SearchMyPostion(param, out), 5);
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(CmdManagerTest, ChapterRepliesAreCheckedAgainstTheirBytes) {
    answer = [](const Bytes&) { return FrameReply::answer(reply(9, le32(1000) + le32(2003004))); };
    SChaptReqParam request;
    std::vector<SChaptID> ids;
    EXPECT_EQ(manager->ChaptRequest(request, ids), 0);
    ASSERT_EQ(ids.size(), 1u);  // a count beyond the ids that came is cut to them
    EXPECT_EQ(ids[0].b, 2);
    EXPECT_EQ(ids[0].c, 3);
    EXPECT_EQ(ids[0].d, 4);

    answer = [](const Bytes&) {
        return FrameReply::answer(reply(10, le32(1) + le32(8) + le32(2) + le32(0) + le32(1) + text("ab") + text("c")));
    };
    SChaptURLParam url;
    SChaptURLResult result;
    EXPECT_EQ(manager->ChaptURL(url, result), 0);
    EXPECT_TRUE(result.flag);
    EXPECT_EQ(result.texts[0], "ab");
    EXPECT_EQ(result.texts[2], "c");
    answer = [](const Bytes&) {
        return FrameReply::answer(reply(10, le32(1) + le32(8) + le32(0x7FFFFFFF) + le32(0) + le32(1) + text("ab")));
    };
    EXPECT_EQ(manager->ChaptURL(url, result), 5);
}

TEST_F(CmdManagerTest, CustomDataFitsTheCallersBuffer) {
    answer = [](const Bytes&) { return FrameReply::answer(reply(40, Bytes(100, 7))); };
    char request[] = "q";
    char out[64] = {};
    int outLength = -1;
    EXPECT_EQ(manager->getCustomData(request, 1, out, sizeof out, outLength, 40), 7);
    EXPECT_EQ(outLength, -1);
    EXPECT_EQ(out[0], 0);
    answer = [](const Bytes&) { return FrameReply::answer(reply(40, Bytes(10, 7))); };
    EXPECT_EQ(manager->getCustomData(request, 1, out, sizeof out, outLength, 40), 0);
    EXPECT_EQ(outLength, 10);

    answer = [](const Bytes&) { return FrameReply::answer(reply(41, le32(12))); };
    EXPECT_EQ(manager->setCustomData("abc", 3, 41), 12);
    EXPECT_EQ(server->requests().back(), head(1, 41, 3) + text("abc"));
}

TEST_F(CmdManagerTest, RefereeAndNameResults) {
    answer = [](const Bytes&) { return FrameReply::answer(reply(13, le32(3) + le32(0))); };
    SFixReferee referee;
    SFixRefereeResult result;
    EXPECT_EQ(manager->FixReferee(referee, result), 0);
    EXPECT_EQ(result.code, 3);
    answer = [](const Bytes&) { return FrameReply::answer(reply(14, Bytes{1, 2, 3})); };
    EXPECT_EQ(manager->SearchReferee(SSearchReferee{}, result), 5);
    answer = [](const Bytes&) { return FrameReply::answer(reply(2, Bytes{4})); };
    SUserInfo info;
    EXPECT_EQ(manager->ModifyUserName(info), 4);
}

TEST(CmdManagerSetUp, AnUnsetServerMakesNoInstance) {
    EXPECT_EQ(ICmdManager::GetInterfaceInstance("", 6600), nullptr);
}

}  // namespace

namespace {

// Whatever a server sends back ends in a result code, never outside the bytes that came.
TEST_F(CmdManagerTest, RandomRepliesEndInAResult) {
    std::mt19937 chance(7);
    for (int round = 0; round < 60; ++round) {
        Bytes payload(chance() % 120);
        for (auto& byte : payload) byte = static_cast<uint8_t>(chance());
        uint32_t command = 1 + chance() % 14;
        Bytes frame = reply(command, payload);
        if (round % 3 == 0) frame.resize(chance() % (frame.size() + 1));
        answer = [&](const Bytes&) { return FrameReply::answer(frame); };
        SRankParam rank;
        SRankResult counts;
        manager->SearchRankOnce(rank, counts);
        SPointSearchNtoMParam list;
        std::vector<SPointSearchNtoMResult> entries;
        manager->SearchMultiPoints(list, entries);
        SChaptReqParam chapters;
        std::vector<SChaptID> ids;
        manager->ChaptRequest(chapters, ids);
        SChaptURLParam url;
        SChaptURLResult texts;
        manager->ChaptURL(url, texts);
        SUserCreateParam user;
        manager->CreateUser(user);
        for (const auto& entry : entries) EXPECT_LT(strnlen(entry.userName, 32), 32u);
    }
}

}  // namespace
