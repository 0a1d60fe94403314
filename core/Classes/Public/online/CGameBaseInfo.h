#pragma once

#include <atomic>
#include <string>

#include "online/NetOperTypes.h"

/// The player's identity on the score server and the builders of its requests. Engine thread, except `SaveGameFlag`
/// and `SaveGameUserName`, which the worker calls.
class CGameBaseInfo {
public:
    struct Identity {
        std::atomic<int> user_id{0};
        char user_name[64] = {};
    };

    /// The result of a sender whose entry count is out of range: nothing is queued.
    static constexpr int kBadArgument = 7;

    static void Start(const char* host, unsigned short port, int gameId);
    /// Forgets the game id and the identity, as a new process has neither until `Start`; for tests.
    static void Forget();

    static int GetGameFlag() { return m_stGameBaseInfo.user_id.load(); }
    static int GetGameId() { return s_nGameId.load(); }
    static std::string GetGameUserName();
    static std::string GetRefereeName();

    static void SaveGameFlag(int id);
    static void SaveGameUserName(const char* name);

    static void SendCmdForGameFlag(int (*callback)(void*), void* held);
    static int SendCmdForModifyName(const char* name);
    static int SendCmdForSetBestValue(_best_value* values, int n);
    static int SendCmdForSetDareValue(_best_value* values, int n);
    static int SendCmdForGetBestValue(_tab_name* tabs, int n);
    static int SendCmdForGetMyRank(int mode, int level, int count, const char* tab);
    static int SendCmdForGetTotalRank(int mode, int level, int count, const char* tab);
    static int SendCmdForGetScoreRank(int mode, int level, int score, char prop, const char* tab);
    static int SendCmdForGetMyPostion(int mode, int level, const char* tab);
    static int CmdCallBack(void* held);

    // Set on the engine thread at each start; the score worker reads it as it builds a user creation.
    static std::atomic<int> s_nGameId;
    static Identity m_stGameBaseInfo;

private:
    static _net_oper_cmd NewCommand(NetCmdKind kind);
    static int Queue(const _net_oper_cmd& cmd);
    static int SendBestValues(NetCmdKind kind, _best_value* values, int n);
};
