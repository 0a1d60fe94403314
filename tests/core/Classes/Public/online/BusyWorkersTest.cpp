/*
 * Keeps the online workers busy from the test's thread and leaves them running when the case
 * returns. Forty quick rounds submit scores, request ranks, rename the player and check for level
 * packs, while a slow command server and a slow remote getter stretch each exchange. The test also
 * reads and clears results that the workers fill, so the locking between the two sides is
 * exercised. Whatever the workers can still reach after the case has to outlive it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "HostSettings.h"
#include "ICmdManager.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "online/KruCommonParamGet.h"
#include "online/RemoteFetch.h"
#include "player/MyUserHelper.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

// Every answer takes a while, so that the workers are caught in the middle of their exchanges.
class SlowCommands : public ICmdManager {
public:
    // Atomic because a worker counts up while the test's thread reads it.
    std::atomic<int> calls{0};
    static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
    // The comma expression sleeps first, then counts, then yields 77 as the result, so a call is
    // counted only once its wait is over.
    int CreateUser(SUserCreateParam&) override { return pause(), ++calls, 77; }
    int ModifyUserName(SUserInfo&) override { return pause(), ++calls, 0; }
    int SetMissionPoints(SPointSetParam&, std::vector<eErrCode>&) override { return pause(), ++calls, 0; }
    int SearchRankOnce(SRankParam&, SRankResult& result) override {
        pause();
        ++calls;
        result = SRankResult{{1, 2, 3}};
        return 0;
    }
    int SearchUserRank(SPointSearchRankParam&, std::vector<SPointSearchRankResult>&) override { return 0; }
    int SearchMultiPoints(SPointSearchNtoMParam&, std::vector<SPointSearchNtoMResult>&) override { return 0; }
    int SearchUserNearByPoints(SPointSearchNearByParam&, std::vector<SPointSearchNearByResult>&) override { return 0; }
    int ChaptRequest(SChaptReqParam&, std::vector<SChaptID>&) override { return 0; }
    int ChaptURL(SChaptURLParam&, SChaptURLResult&) override { return 0; }
    int SearchMyPostion(const SPointSearchMyPostion&, std::vector<SPointSearchMyPostionResult>&) override { return 0; }
    int FixReferee(const SFixReferee&, SFixRefereeResult&) override { return 0; }
    int SearchReferee(const SSearchReferee&, SSearchRefereeResult&) override { return 0; }
    int setCustomData(const char*, int, int) override { return 0; }
    int getCustomData(char*, int, char*, int, int&, int) override { return 0; }
};

// Leaks on purpose: the workers may still ask it while the process ends.
SlowCommands* s_server = new SlowCommands();

TEST(BusyWorkers, TheEngineThreadAndEveryWorkerShareCleanlyAndExitMidWork) {
    // Static, so that the folder stays in place after the case returns, when workers may still
    // write into it.
    static support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    host::HostSettings::instance().set("config_url", "http://127.0.0.1:9");
    host::HostSettings::instance().set("share_server_url", "http://127.0.0.1:9");
    // Set before the workers start, so that their first request already lands here. The lambda
    // captures nothing, which lets it be called after the case has returned.
    ns_common::setRemoteGetter([](const std::string& url) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        if (url.find("ShareServer") != std::string::npos)
            return ns_common::RemoteAnswer{true, 200, R"({"kru_sharecontent1":"hi"})"};
        return ns_common::RemoteAnswer{true, 404, ""};
    });

    CGameBaseInfo::s_nGameId = 21;
    CNetOper::GetInstance()->StartWith(s_server, true);
    ns_common::KruCommonParamGet::getInstance()->init();
    ns_common::CCheckUpdateLevels::Instance();
    ns_common::MyUserHelper* player = ns_common::MyUserHelper::getInstance();

    _best_value entry{};
    std::strcpy(entry.tab, "rank");
    entry.prop = '1';
    for (int round = 0; round < 40; ++round) {
        // The value rises from 0 to 39, because a score no better than the last accepted one is
        // not sent.
        entry.value = round;
        CGameBaseInfo::SendCmdForSetBestValue(&entry, 1);
        CGameBaseInfo::SendCmdForGetScoreRank(4, 0, round, '1', "rank");
        CGameBaseInfo::SendCmdForModifyName("player");
        ns_common::CCheckUpdateLevels::Instance()->CheckHasNewLevels("aa_update", "1.0");
        {
            // The worker adds ranks to this list from its own thread, so clearing it needs the
            // same mutex.
            std::lock_guard<std::mutex> lock(CNetOper::GetInstance()->m_mtxResult);
            CNetOper::GetInstance()->m_lstScoreRank.clear();
        }
        (void)player->getShareContent(1);
        (void)CGameBaseInfo::GetGameUserName();
        // Shorter than the 5 ms a command takes, so commands are queued faster than they are
        // answered.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The number of calls depends on timing, so the check asks only that some command got through.
    EXPECT_GT(s_server->calls.load(), 0);
    // The test ends with commands still queued and downloads under way; the process must still end cleanly.
}

}  // namespace
