#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "UserHelper.h"

class CFileRD;

namespace ns_common {

extern const char* KEY_SHAREURL;
extern const char* KEY_SHARECONTENT;
extern const char* KEY_CHECKSHARECONFIGTIME;

/// The player's coins, switches, counters and the downloaded share configuration, kept in the key-value store.
/// Engine thread, except the share configuration, which the remote-configuration worker replaces.
///
/// Coins are read from the stored total every time, so that the host's changes through the base store are never
/// overwritten by a cached total.
class MyUserHelper : public UserHelper {
public:
    static MyUserHelper* getInstance();

    ~MyUserHelper() override;
    bool init() override;
    /// The next `getInstance` reads everything again from the store and the writable folder, as the first one of a
    /// start does; for a store opened on another file since (tests, a host that moves its data).
    static void reloadOnNextUse();
    bool changeUserGold(int delta) override;
    int getTotalUserGold() override;
    void setTotalUserGold(int total) override;

    virtual int GetMusicSwitch() { return m_nMusic; }
    virtual int GetSoundSwitch() { return m_nSound; }
    virtual int GetShareCount() { return m_nShareCount; }
    virtual int GetUnclaimed() { return m_nUnclaimed; }
    virtual int GetFirstLoginTime() { return m_nFirstLogin; }
    virtual int GetLastLoginTime() { return m_nLastLogin; }
    virtual int GetGainLoginRewardTime() { return m_nLoginReward; }
    virtual int getRemoveADS() { return m_nRemoveAds; }
    virtual int getRemoveBanner() { return m_nRemoveBanner; }
    virtual int getRemoveIntercept() { return m_nRemoveIntercept; }
    virtual int getShowADS() { return m_nShowAds; }
    virtual int getHideWeixin() { return m_nHideWeixin; }
    virtual int getParamUpdateDay();

    virtual void SetMusicSwitch(int on);
    virtual void SetSoundSwitch(int on);
    virtual void SetShareCount(int count);
    virtual void SetUnclaimed(int count);
    virtual void ChangeUnclaimed(int delta);
    virtual void SetFirstLoginTime(int seconds);
    virtual void SetLastLoginTime(int seconds);
    virtual void SetGainLoginRewardTime(int seconds);

    virtual void setEncryptUserGold(bool on);
    virtual int getUserCurrentGold(int& spent, int& earned);

    virtual void setRemoveADS(int value);
    virtual void setRemoveBanner(int value);
    virtual void setRemoveIntercept(int value);
    virtual void setShowADS(int value);
    virtual void setHideWeixin(int value);
    virtual void setParamUpdateDay(int day);

    virtual void setWeixinName(const std::string& name);
    virtual void getWeixinName(std::string& name);
    virtual void setGameCenterVersion(const std::string& version);
    virtual void getGameCenterVersion(std::string& version);
    virtual void setGameCenterOrder(const std::string& order);
    virtual void getGameCenterOrder(std::string& order);
    virtual void setGamePackage(const std::string& package);
    virtual void getGamePackage(std::string& package);

    virtual bool needShowReputation();

    virtual void setCheckShareConfigTime(int day);
    virtual int getCheckShareConfigTime();
    /// Keeps `json` only when it is a JSON object: stores it in the record file and stamps today's day.
    virtual void setCheckShareConfig(const char* json, int length);
    virtual std::string getShareContent(int n);
    virtual std::string getShareUrl(int n);

    bool isLimitReputation();

    /// The offset that scrambled coin values carry.
    static constexpr int kCoinOffset = 0x2F4B1D;

protected:
    MyUserHelper();

private:
    int storedTotal();
    void writeCoins(int total, int spent, int earned);
    std::string shareMember(const char* prefix, int n);

    int m_nMusic = 1;
    int m_nSound = 1;
    int m_nShareCount = 0;
    int m_nUnclaimed = 0;
    int m_nFirstLogin = 0;
    int m_nLastLogin = 0;
    int m_nLoginReward = 0;
    int m_nTotal = 0;
    int m_nSpent = 0;
    int m_nEarned = 0;
    int m_nRemoveAds = 0;
    int m_nRemoveBanner = 0;
    int m_nRemoveIntercept = 0;
    int m_nShowAds = 0;
    int m_nHideWeixin = 0;
    std::atomic<int> m_nParamUpdateDay{0};
    bool m_bEncrypt = false;
    std::atomic<int> m_nShareConfigDay{0};
    std::unique_ptr<CFileRD> m_pShareFile;
    std::vector<std::unique_ptr<CFileRD>> m_pEarlierShareFiles;  // of earlier readings, never destroyed either
    // The share configuration as text; parsed on each read. Replaced by the worker, read by the engine thread.
    std::mutex m_shareLock;
    std::string m_strShareConfig;
};

}  // namespace ns_common
