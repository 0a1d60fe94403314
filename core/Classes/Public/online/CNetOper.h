#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>

#include "ICmdManager.h"
#include "online/NetOperTypes.h"
#include "online/WorkerThread.h"

/// Runs score-server commands one at a time on its own worker thread. Scenes queue commands on the engine thread and
/// poll the result lists from their frame update under `m_mtxResult`: take the lock, read, empty the list, release.
class CNetOper {
public:
    static CNetOper* GetInstance();

    /// Connects to the command interface of the server and starts the worker. With no server, nothing starts and
    /// every command is dropped.
    int Start(const char* host, unsigned short port);
    /// Uses the given interface (not owned). Without a thread, `RunOnce` does the worker's passes.
    int StartWith(ICmdManager* manager, bool withThread);
    int Stop();
    /// Stops the worker, drops the queue and the results and forgets the server, as a new process has none; for tests.
    /// Waits, up to the workers' stop wait, for the direct calls still running on pages' threads.
    void Reset();

    void PushCmd(const _net_oper_cmd& cmd);
    void setCustomData(const char* data, int len, int cmd);
    int getCustomData(char* req, int reqLen, char* out, int outCap, int& outLen, int cmd);
    // Calls that pages make at once on threads of their own, beside the worker. Each holds the interface until it ends,
    // so that a reset neither pulls it away under the call nor lets it go with a call still in it.
    int SearchReferee(SSearchRefereeResult& result);
    int FixReferee(const char* name, SFixRefereeResult& result);
    int ModifyUserNameNow(SUserInfo& info);
    /// The command interface itself, for the one page that renames the player at once; null when not started.
    ICmdManager* commandInterface() const { return m_pCmdManager.load(); }

    /// One pass of the worker: sends a pending custom block and runs the oldest command. False when idle.
    bool RunOnce();
    /// Commands waiting. For checks.
    size_t pendingCommands();

    std::mutex m_mtxResult;
    std::list<_cmd_res_bestvalue> m_lstBestValue;
    std::list<_cmd_res_rank> m_lstNearRank;
    std::list<_cmd_res_rank> m_lstTotalRank;
    std::list<_net_res_mycrank> m_lstScoreRank;
    std::list<_cmd_res_my_position> m_lstMyPosition;

    ~CNetOper();

private:
    CNetOper() = default;
    void NetOperRun();
    void Execute(_net_oper_cmd& cmd);
    void GetGameID(_net_oper_cmd& cmd);
    void ModifyUserName(_net_oper_cmd& cmd);
    void SetBestValue(_net_oper_cmd& cmd);
    void SetDareValue(_net_oper_cmd& cmd);
    void GetBestValue(_net_oper_cmd& cmd);
    void GetMyRank(_net_oper_cmd& cmd);
    void GetTotalRank(_net_oper_cmd& cmd);
    void GetScoreRank(_net_oper_cmd& cmd);
    void GetMyPostion(_net_oper_cmd& cmd);
    static void Drop(_net_oper_cmd& cmd);

    class DirectCall;

    std::atomic<ICmdManager*> m_pCmdManager{nullptr};
    bool m_bOwnsManager = false;  // made by `Start` for its server, rather than handed in
    bool m_bLetGo = false;        // a stop let a worker go that may still use the interface
    ns_common::WorkerThread m_pThread;
    std::mutex m_mtxCmd;
    std::list<_net_oper_cmd> m_lstCmd;
    std::list<_custom_cmd_data> m_lstCustomData;
    std::mutex _callLock;
    std::condition_variable _callsEnded;
    int _calls = 0;  // direct calls running
};
