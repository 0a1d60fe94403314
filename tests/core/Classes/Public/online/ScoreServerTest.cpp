/*
 * Runs the score client against an in-memory command server. The CGameBaseInfo send calls queue
 * work in CNetOper, drain() carries it out on the test's own thread, and FakeCommands records what
 * arrives. Replies to queries end up in lists on the client, which are read under its mutex. Much
 * depends on whether a user id is already stored: without one a send returns -1 and is either
 * deferred behind a user creation or dropped. The offline tests at the end use no fake server and
 * open their own stores.
 */
#include <gtest/gtest.h>

#include "core/Classes/StoreFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "ICmdManager.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

// A score server in a box: hands out ids, keeps what it accepted, and can be told to fail.
class FakeCommands : public ICmdManager {
public:
    // Both the next id to hand out and the counter: the first user gets 500, the second 501.
    int nextId = 500;
    int failSubmissions = 0;
    std::vector<int> createdFor;                                         // one per user creation
    std::vector<std::pair<int, std::vector<SPointPerTab>>> submissions;  // user id and points
    std::vector<int> rankUsers;
    SRankResult rank{{1, 2, 3}};

    int CreateUser(SUserCreateParam&) override {
        createdFor.push_back(nextId);
        return nextId++;
    }
    int ModifyUserName(SUserInfo&) override { return 0; }
    int SetMissionPoints(SPointSetParam& param, std::vector<eErrCode>&) override {
        // Recorded before the failure check, so a rejected attempt counts as a submission as well;
        // the tests that count entries rely on this.
        submissions.emplace_back(param.head.userId, param.points);
        // Counts down once per rejected call, so a value of 1 fails just the next submission and
        // accepts the one after it.
        if (failSubmissions > 0) {
            --failSubmissions;
            return kCmdNetError;
        }
        return kCmdOk;
    }
    int SearchRankOnce(SRankParam& param, SRankResult& result) override {
        rankUsers.push_back(param.head.userId);
        result = rank;
        return kCmdOk;
    }
    int SearchUserRank(SPointSearchRankParam&, std::vector<SPointSearchRankResult>&) override { return 0; }
    int SearchMultiPoints(SPointSearchNtoMParam&, std::vector<SPointSearchNtoMResult>&) override { return 0; }
    int SearchUserNearByPoints(SPointSearchNearByParam&, std::vector<SPointSearchNearByResult>&) override { return 0; }
    int ChaptRequest(SChaptReqParam&, std::vector<SChaptID>&) override { return 0; }
    int ChaptURL(SChaptURLParam&, SChaptURLResult&) override { return 0; }
    int SearchMyPostion(const SPointSearchMyPostion& param, std::vector<SPointSearchMyPostionResult>& out) override {
        SPointListEntry entry;
        // Echoes the asking id, which lets a test tell under which user a deferred query finally
        // went out.
        entry.userId = param.head.userId;
        entry.value = 77;
        std::strcpy(entry.userName, "me");
        entry.position = 2;
        out.push_back(entry);
        return 0;
    }
    int FixReferee(const SFixReferee&, SFixRefereeResult&) override { return 0; }
    int SearchReferee(const SSearchReferee&, SSearchRefereeResult&) override { return 0; }
    int setCustomData(const char*, int, int) override { return 0; }
    int getCustomData(char*, int, char*, int, int&, int) override { return 0; }
};

class ScoreServer : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The game id is the first part of each score key, as in "21_4_0_rank".
        CGameBaseInfo::s_nGameId = 21;
        // The client is shared by the whole process and goes on using the server in later passes,
        // so each test hands it its own fake.
        CNetOper::GetInstance()->StartWith(&server, false);
    }

    // Runs the worker's passes until the queue is empty.
    void drain() {
        while (CNetOper::GetInstance()->RunOnce()) {
        }
    }

    // Sends one entry for mode 4, level 0. A `prop` of '1' means that higher is better, '0' that
    // lower is. The result is that of the send call: -1 while no id is known, even though the
    // entry may still go out later.
    static int submit(int value, char prop = '1', const char* tab = "rank") {
        _best_value entry{};
        entry.mode = 4;
        entry.level = 0;
        entry.value = value;
        std::strcpy(entry.tab, tab);
        entry.prop = prop;
        return CGameBaseInfo::SendCmdForSetBestValue(&entry, 1);
    }

    FakeCommands server;
};

TEST_F(ScoreServer, FirstStartGetsAnIdAndADeferredSubmissionGoesOutWithIt) {
    CGameBaseInfo::SendCmdForGameFlag(nullptr, nullptr);  // what the start queues without a stored id
    EXPECT_EQ(submit(120), -1);                           // deferred behind its own user creation
    drain();
    // The start and the submission each queue a creation of their own, answered with 500 and 501.
    // The later id replaces the earlier one in the store, and the submission goes out under it.
    ASSERT_EQ(server.createdFor.size(), 2u);
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("GameFlag"), 501);  // the last answer wins
    ASSERT_EQ(server.submissions.size(), 1u);
    EXPECT_EQ(server.submissions[0].first, 501);
    // The key joins game id, mode, level and table name with underscores.
    EXPECT_STREQ(server.submissions[0].second[0].key, "21_4_0_rank");
    EXPECT_EQ(submit(130), 0);  // now the id is known
}

TEST_F(ScoreServer, OnlyBetterValuesAreSentAndAFailedOneIsSentAgain) {
    // With an id stored up front, submissions need no user creation and are not deferred.
    CGameBaseInfo::SaveGameFlag(9);
    // `fails` makes the server reject this attempt; `sent` says whether the attempt reaches the
    // server at all, even if it is then rejected.
    struct Case {
        int value;
        char prop;
        bool fails;
        bool sent;
    };
    // Higher is better; the direction stored with the first submission decides afterwards.
    const Case cases[] = {
        {100, '1', true, true},    // no row yet; the server fails, so nothing is stored
        {100, '1', false, true},   // sent again, and stored
        {100, '1', false, false},  // equal
        {99, '1', false, false},   // worse
        {101, '0', false, true},   // better by the stored direction, whatever the entry says
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        server.failSubmissions = c.fails ? 1 : 0;
        submit(c.value, c.prop);
        // The queue is emptied after each case because the next decision depends on whether the
        // server accepted this value.
        drain();
        // A running total: 1, 2, 2, 2, 3 over the five cases.
        sent += c.sent ? 1 : 0;
        ASSERT_EQ(server.submissions.size(), sent) << "value " << c.value;
    }
}

TEST_F(ScoreServer, LowerIsBetterTables) {
    CGameBaseInfo::SaveGameFlag(9);
    submit(50, '0', "time");
    submit(49, '0', "time");
    submit(50, '0', "time");
    drain();
    // All three are queued before the first pass, yet the cache is consulted in turn: 50 goes out,
    // 49 beats it, and the second 50 loses to 49.
    ASSERT_EQ(server.submissions.size(), 2u);
    EXPECT_EQ(server.submissions[1].second[0].value, 49);
}

TEST_F(ScoreServer, ATableNameIsDataNotSql) {
    CGameBaseInfo::SaveGameFlag(9);
    // Spliced into a statement, the quote in this name would end the literal. The cached 10 could
    // then be lost or not found, and the 5 would go out as well.
    submit(10, '1', "a'); drop table NetBestValue; --");
    submit(5, '1', "a'); drop table NetBestValue; --");
    submit(11, '1', "a'); drop table NetBestValue; --");
    drain();
    // The first and the third go out; the second is worse than what the cache holds under that very name.
    EXPECT_EQ(server.submissions.size(), 2u);
}

TEST_F(ScoreServer, EntryCountIsBounded) {
    CGameBaseInfo::SaveGameFlag(9);
    std::vector<_best_value> many(17);
    for (auto& entry : many) std::strcpy(entry.tab, "rank");
    EXPECT_EQ(CGameBaseInfo::SendCmdForSetBestValue(many.data(), 17), CGameBaseInfo::kBadArgument);
    EXPECT_EQ(CGameBaseInfo::SendCmdForSetBestValue(many.data(), 0), CGameBaseInfo::kBadArgument);
    // Both bad counts are turned away before anything is queued. 17 is one above the largest
    // accepted count, 16.
    EXPECT_EQ(CNetOper::GetInstance()->pendingCommands(), 0u);
    EXPECT_EQ(CGameBaseInfo::SendCmdForSetBestValue(many.data(), 16), 0);
}

TEST_F(ScoreServer, RankRepliesReplaceTheListAndNeedAnId) {
    // A rank query without an id is dropped, not deferred: not even a user creation is queued.
    EXPECT_EQ(CGameBaseInfo::SendCmdForGetScoreRank(4, 0, 100, '1', "rank"), -1);
    EXPECT_EQ(CNetOper::GetInstance()->pendingCommands(), 0u);
    CGameBaseInfo::SaveGameFlag(9);
    CGameBaseInfo::SendCmdForGetScoreRank(4, 0, 100, '1', "rank");
    CGameBaseInfo::SendCmdForGetScoreRank(4, 0, 100, '1', "rank");
    CGameBaseInfo::SendCmdForGetMyPostion(4, 0, "rank");
    CGameBaseInfo::SendCmdForGetMyPostion(4, 0, "rank");
    drain();
    CNetOper* client = CNetOper::GetInstance();
    // Locked only after drain(), since the passes run on this same thread and a std::mutex must
    // not be locked twice by one thread.
    std::lock_guard<std::mutex> lock(client->m_mtxResult);
    ASSERT_EQ(client->m_lstScoreRank.size(), 1u);
    EXPECT_EQ(client->m_lstScoreRank.front().counts[1], 2);
    EXPECT_EQ(client->m_lstMyPosition.size(), 2u);  // positions add up
}

TEST_F(ScoreServer, DeferredQueriesGoOutWithTheNewId) {
    EXPECT_EQ(CGameBaseInfo::SendCmdForGetMyPostion(4, 0, "rank"), -1);
    _best_value dare{};
    std::strcpy(dare.tab, "dare");
    EXPECT_EQ(CGameBaseInfo::SendCmdForSetDareValue(&dare, 1), -1);
    drain();
    CNetOper* client = CNetOper::GetInstance();
    std::lock_guard<std::mutex> lock(client->m_mtxResult);
    ASSERT_EQ(client->m_lstMyPosition.size(), 1u);
    // Each deferred request queued its own creation. The query went out after the first, as 500,
    // and the dare value after the second, as 501.
    EXPECT_EQ(client->m_lstMyPosition.front().user_id, 500);
    ASSERT_EQ(server.submissions.size(), 1u);
    EXPECT_EQ(server.submissions[0].first, 501);
}

TEST_F(ScoreServer, RenameIsCutTo31Bytes) {
    CGameBaseInfo::SaveGameFlag(9);
    std::string longName(40, 'n');
    CGameBaseInfo::SendCmdForModifyName(longName.c_str());
    drain();
    // The fake keeps no names, so these 31 bytes of the 40 given are what the client itself
    // stored.
    EXPECT_EQ(CGameBaseInfo::GetGameUserName(), std::string(31, 'n'));
}

TEST(ScoreServerOffline, WithoutAServerEveryCommandIsDropped) {
    support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    // An empty address means no server. The -1 below therefore stands for a dropped command, with
    // nothing pending, and not for a deferred one as in the fixture's tests.
    CGameBaseInfo::Start("", 6600, 21);
    _best_value entry{};
    std::strcpy(entry.tab, "rank");
    EXPECT_EQ(CGameBaseInfo::SendCmdForSetBestValue(&entry, 1), -1);
    EXPECT_EQ(CNetOper::GetInstance()->pendingCommands(), 0u);
    EXPECT_FALSE(CNetOper::GetInstance()->RunOnce());
}

TEST(ScoreServerOffline, AStartTakesTheIdentityWholeFromTheStore) {
    support::TempDir first, second;
    engine::Files::instance().setWritableFolder(first.path().string() + "/");
    engine::KeyValueStore::instance().open(first.file("settings.json"));
    CGameBaseInfo::SaveGameFlag(7);
    CGameBaseInfo::SaveGameUserName("Pike");
    // Start() reads the identity back from the store that is open at that moment, so the store has
    // to be opened first.
    CGameBaseInfo::Start("", 6600, 21);
    EXPECT_EQ(CGameBaseInfo::GetGameFlag(), 7);
    EXPECT_EQ(CGameBaseInfo::GetGameUserName(), "Pike");

    // Another player's store: no id, and no name left over from the first.
    engine::KeyValueStore::instance().open(second.file("settings.json"));
    CGameBaseInfo::Start("", 6600, 21);
    EXPECT_EQ(CGameBaseInfo::GetGameFlag(), 0);
    EXPECT_EQ(CGameBaseInfo::GetGameUserName(), "");
    // An id stored without a name has the placeholder name.
    engine::KeyValueStore::instance().setInt("GameFlag", 9);
    CGameBaseInfo::Start("", 6600, 21);
    EXPECT_EQ(CGameBaseInfo::GetGameFlag(), 9);
    EXPECT_EQ(CGameBaseInfo::GetGameUserName(), "----");
}

}  // namespace
