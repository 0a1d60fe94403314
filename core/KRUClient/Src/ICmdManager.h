#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records of the score server's commands (docs/formats/commands.md). On the wire every record is written and read
// field by field; these are the caller's values.

struct SProtoData {
    uint16_t type = 1;
    int32_t cmd = 0;
    int32_t length = 0;
};

struct SUserCreateParam {
    int gameId = 0;
    char deviceId[48] = {};
};

/// The head of most requests.
struct SCommonHead {
    int gameId = 0;
    char deviceId[48] = {};
    int userId = 0;
};

struct SUserInfo {
    SCommonHead head;
    char userName[32] = {};
};

struct SPointPerTab {
    int value = 0;
    char key[16] = {};
    /// '1' higher is better, '0' lower is better.
    char order = '1';
};

struct SPointSetParam {
    SCommonHead head;
    std::vector<SPointPerTab> points;
};

struct SRankParam {
    SCommonHead head;
    int score = 0;
    char key[16] = {};
};

struct SRankResult {
    int counts[3] = {};
};

struct SPointSearchRankParam {
    SCommonHead head;
    std::vector<const char*> keys;  // each 16 bytes are sent
};

struct SPointSearchRankResult {
    int values[4] = {};
};

struct SPointSearchNtoMParam {
    SCommonHead head;
    int first = 0;
    int count = 0;
    char key[16] = {};
};

struct SPointSearchNearByParam {
    SCommonHead head;
    int count = 0;  // odd: the player in the middle
    char key[16] = {};
};

struct SPointSearchMyPostion {
    SCommonHead head;
    char key[32] = {};
};

struct SPointListEntry {
    int userId = 0;
    int value = 0;
    char userName[32] = {};
    int position = 0;  // 1 is first
};
using SPointSearchNtoMResult = SPointListEntry;
using SPointSearchNearByResult = SPointListEntry;
using SPointSearchMyPostionResult = SPointListEntry;

struct SFixReferee {
    int userId = 0;
    char refereeName[64] = {};
};

struct SSearchReferee {
    int userId = 0;
};

struct SFixRefereeResult {
    int code = 0;
};
using SSearchRefereeResult = SFixRefereeResult;

struct SChaptReqParam {
    int a = 0, b = 0, c = 0, d = 0;
    char extra[20] = {};
};

struct SChaptID {
    int b = 0, c = 0, d = 0;
};

struct SChaptURLParam {
    int a = 0, b = 0, c = 0, d = 0;
};

struct SChaptURLResult {
    bool flag = false;
    int value = 0;
    std::string texts[3];
};

/// A per-value result of the server.
using eErrCode = int;

/// Result codes of the commands; any other value is the server's own one-byte code.
enum CmdResult { kCmdOk = 0, kCmdNetError = 5, kCmdBadArgument = 7 };

/// The score server's commands. Each call is one blocking exchange on a connection of its own.
class ICmdManager {
public:
    virtual ~ICmdManager() = default;
    /// The new user id; 0 on any failure.
    virtual int CreateUser(SUserCreateParam& param) = 0;
    virtual int ModifyUserName(SUserInfo& info) = 0;
    virtual int SetMissionPoints(SPointSetParam& param, std::vector<eErrCode>& codes) = 0;
    virtual int SearchRankOnce(SRankParam& param, SRankResult& result) = 0;
    virtual int SearchUserRank(SPointSearchRankParam& param, std::vector<SPointSearchRankResult>& out) = 0;
    virtual int SearchMultiPoints(SPointSearchNtoMParam& param, std::vector<SPointSearchNtoMResult>& out) = 0;
    virtual int SearchUserNearByPoints(SPointSearchNearByParam& param,
                                       std::vector<SPointSearchNearByResult>& out) = 0;
    virtual int ChaptRequest(SChaptReqParam& param, std::vector<SChaptID>& out) = 0;
    virtual int ChaptURL(SChaptURLParam& param, SChaptURLResult& result) = 0;
    virtual int SearchMyPostion(const SPointSearchMyPostion& param,
                                std::vector<SPointSearchMyPostionResult>& out) = 0;
    virtual int FixReferee(const SFixReferee& param, SFixRefereeResult& result) = 0;
    virtual int SearchReferee(const SSearchReferee& param, SSearchRefereeResult& result) = 0;
    /// Sends the caller's bytes as `command`; the reply's int.
    virtual int setCustomData(const char* data, int len, int command) = 0;
    /// Sends the caller's bytes as `command` and copies the reply into `out` when it fits `outCapacity`.
    virtual int getCustomData(char* request, int requestLen, char* out, int outCapacity, int& outLen,
                              int command) = 0;

    /// The process-wide client for the server; null when the server is empty (unset).
    static ICmdManager* GetInterfaceInstance(const char* server, unsigned short port);
    static void DestroyInstance(ICmdManager* instance);
};
