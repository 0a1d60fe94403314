#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/RemoteFetch.h"
#include "online/WorkerThread.h"

namespace ns_common {

/// One promoted app of an ad slot or of the game-centre list. Texts from the server are cut to 127, 127 and 1023
/// bytes.
struct GameCenterInfo {
    int index = 0;
    std::string package;
    std::string link;
    std::string open_link;
};

/// How an ad-slot entry opens: the store page of its package, the in-app web page, or the browser.
enum AdsOpenMode { kOpenStore = 0, kOpenInApp = 1, kOpenBrowser = 2 };

extern int s_AdsConfigGotCount;
extern int s_AdsConfigExpectCount;

/// The remote configuration: once a calendar day its worker downloads the share configuration and the eight ad-slot
/// files with their pictures. The getters run on the engine thread; every field below is read and written under
/// `m_lock`, which is never held across a download.
class KruCommonParamGet {
public:
    static KruCommonParamGet* getInstance();
    /// Stops the worker; the object stays.
    static void destroy();
    virtual ~KruCommonParamGet();

    /// Loads the stored slots and starts the worker. Returns 1.
    int init();
    /// Makes `init` start no worker, so that a check calls `work` itself; false starts one again, as by default.
    static void withoutWorker(bool without = true);

    /// The open link of the slot's current entry and how it opens; -1 when the slot is not ready.
    int getShowAdsURLPath(int slot, std::string& path);
    int getShowAdsPicPath(int slot, std::string& path);
    void setShowAdsNext(int slot);
    int showAdsByIndex(int) { return 0; }
    bool isSlotReady(int slot);

    int getAppURL(std::string& package, std::string& link);
    int getSmallPicture(std::string& path);
    int getLargePicture(std::string& path);
    int setShowNext();
    void getWeixinInfo(std::string& name, std::string& picture);

    /// 1 when nothing was reset, 0 after the slots were reset to a new format.
    int checkResetAdsConfig();
    void loadMoreAds();
    /// One work pass: the share configuration and the slots, each when its day has changed.
    void work();
    void checkShareConfig();
    void checkMoreAds();
    void checkWeixinUpdate();
    void checkMoreGameUpdate();
    /// Takes an answer as a download hands it over, by its tag ("getgameinfo", "getgamepic1_s.png", ...), on the
    /// calling thread; checks and the driver stage a configuration through it.
    void takeAnswer(const std::string& tag, const RemoteAnswer& answer) { onHttpResponse(tag, answer); }

    /// Entries and order of a slot (1 to 8), for checks.
    std::vector<GameCenterInfo> slotEntries(int slot);
    std::vector<int> slotOrder(int slot);

    static constexpr int kSlots = 8;
    static constexpr int kThisGameId = 21;

private:
    KruCommonParamGet();
    void getParamThreadRun();
    void fetch(const std::string& tag, const std::string& url);
    void onHttpResponse(const std::string& tag, const RemoteAnswer& answer);
    void recordGetSuccess(const std::string& tag, int code);
    void handleMoreAds(const std::string& body, const std::string& tag);
    void handleMoreAdsPicture(const std::string& body, const std::string& tag);
    void handleShareConfig(const std::string& body);
    void handleWeixinInfo(const std::string& body);
    void handleWeixinPicture(const std::string& body);
    void handleGameInfo(const std::string& body);
    void handleGamePicture(const std::string& body, const std::string& tag);
    void storeSlotsLocked();

    WorkerThread m_hThread;
    std::recursive_mutex m_lock;
    std::string m_strWeixinName;
    std::string m_strGameCenterVersion;
    std::vector<std::unique_ptr<GameCenterInfo>> m_vecGameCenter;
    int m_nGameCenterNotReady = 1;
    int m_nWeixinDefault = 1;
    int m_nGameCenterShowIndex = 0;
    int m_nGameCenterPicExpected = 0;
    int m_nGameCenterPicGot = 0;
    std::vector<int> m_vecGameCenterOrder;
    int m_nSlotNotReady[kSlots] = {1, 1, 1, 1, 1, 1, 1, 1};
    int m_nAdsPicGot = 0;
    int m_nAdsPicExpected = 0;
    std::vector<int> m_vecSlotOrder[kSlots];
    std::vector<std::unique_ptr<GameCenterInfo>> m_vecSlotEntries[kSlots];
    int m_nSlotShowIndex[kSlots] = {};
    std::string m_strSlotVersion[kSlots];
    bool m_bWeixinAnswered = true;
    bool m_bGameInfoAnswered = true;
};

/// The "item:" entries of a slot text between "{" and "}" (or the whole text), each split at ",".
std::vector<std::vector<std::string>> parseItems(const std::string& text);
/// The text after `label` up to the next ";".
std::string fieldAfter(const std::string& text, const std::string& label);

}  // namespace ns_common
