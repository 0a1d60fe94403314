#pragma once

#include "ICmdManager.h"

/// The one implementation of the score server's commands.
class CCmdManager : public ICmdManager {
public:
    /// Creates and `init`s the instance on the first call (null, and another try next time, when that fails);
    /// later calls ignore their arguments.
    static CCmdManager* GetInstance(const char* server, unsigned short port);
    static void DestroyInstance();

    bool init(const char* server, unsigned short port);
    void clear();

    int CreateUser(SUserCreateParam& param) override;
    int ModifyUserName(SUserInfo& info) override;
    int SetMissionPoints(SPointSetParam& param, std::vector<eErrCode>& codes) override;
    int SearchRankOnce(SRankParam& param, SRankResult& result) override;
    int SearchUserRank(SPointSearchRankParam& param, std::vector<SPointSearchRankResult>& out) override;
    int SearchMultiPoints(SPointSearchNtoMParam& param, std::vector<SPointSearchNtoMResult>& out) override;
    int SearchUserNearByPoints(SPointSearchNearByParam& param, std::vector<SPointSearchNearByResult>& out) override;
    int ChaptRequest(SChaptReqParam& param, std::vector<SChaptID>& out) override;
    int ChaptURL(SChaptURLParam& param, SChaptURLResult& result) override;
    int SearchMyPostion(const SPointSearchMyPostion& param, std::vector<SPointSearchMyPostionResult>& out) override;
    int FixReferee(const SFixReferee& param, SFixRefereeResult& result) override;
    int SearchReferee(const SSearchReferee& param, SSearchRefereeResult& result) override;
    int setCustomData(const char* data, int len, int command) override;
    int getCustomData(char* request, int requestLen, char* out, int outCapacity, int& outLen, int command) override;

    /// One exchange on a new connection; `reply` (delete[] by the caller) may be null.
    bool CmdSender(char* request, int length, char*& reply, int& replyLen);

private:
    CCmdManager() = default;
    static CCmdManager* s_pInstance;
    char _server[100] = {};
    unsigned short _port = 0;
};
