#include "online/CNetOper.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "ICmdManager.h"

CNetOper* CNetOper::GetInstance() {
    // Never destroyed: the app stops the worker when it ends, and a worker let go then still reads the queue and the
    // result lists while the process exits.
    static auto* instance = new CNetOper;
    return instance;
}

CNetOper::~CNetOper() {
    Stop();
}

int CNetOper::Start(const char* host, unsigned short port) {
    if (!host || !*host) return StartWith(nullptr, false);
    StartWith(ICmdManager::GetInterfaceInstance(host, port), true);
    m_bOwnsManager = m_pCmdManager != nullptr;
    return 0;
}

int CNetOper::StartWith(ICmdManager* manager, bool withThread) {
    m_pCmdManager = manager;
    m_bOwnsManager = false;
    if (!manager || !withThread) return 0;
    m_pThread.start([this](ns_common::WorkerThread&) { NetOperRun(); });
    return 0;
}

int CNetOper::Stop() {
    // A worker that could not end in time keeps its queue, which it may still read.
    if (!m_pThread.stop()) {
        m_bLetGo = true;
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mtxCmd);
    for (_net_oper_cmd& cmd : m_lstCmd) Drop(cmd);
    m_lstCmd.clear();
    for (_custom_cmd_data& data : m_lstCustomData) delete[] data.bytes;
    m_lstCustomData.clear();
    return 0;
}

void CNetOper::Reset() {
    Stop();
    ICmdManager* commands = m_pCmdManager.exchange(nullptr);
    {
        // A call that outlasts the wait keeps the interface, as a worker let go does.
        std::unique_lock<std::mutex> lock(_callLock);
        if (!_callsEnded.wait_for(lock, ns_common::WorkerThread::kStopWait, [this] { return _calls == 0; }))
            m_bLetGo = true;
    }
    // The interface is the one of the server it was made for; a worker let go may still be using it.
    if (m_bOwnsManager && !m_bLetGo) ICmdManager::DestroyInstance(commands);
    m_bOwnsManager = false;
    std::lock_guard<std::mutex> lock(m_mtxResult);
    m_lstBestValue.clear();
    m_lstNearRank.clear();
    m_lstTotalRank.clear();
    m_lstScoreRank.clear();
    m_lstMyPosition.clear();
}

void CNetOper::PushCmd(const _net_oper_cmd& cmd) {
    if (!m_pCmdManager) {
        // No server: the command has nowhere to go.
        _net_oper_cmd dropped = cmd;
        Drop(dropped);
        return;
    }
    std::lock_guard<std::mutex> lock(m_mtxCmd);
    m_lstCmd.push_back(cmd);
}

void CNetOper::Drop(_net_oper_cmd& cmd) {
    if (cmd.kind == NetCmdKind::GameId) {
        delete cmd.gameId.held;
        cmd.gameId.held = nullptr;
    }
}

size_t CNetOper::pendingCommands() {
    std::lock_guard<std::mutex> lock(m_mtxCmd);
    return m_lstCmd.size();
}

void CNetOper::setCustomData(const char* data, int len, int cmd) {
    if (!m_pCmdManager || !data || len < 1) return;
    char* copy = new char[len];
    std::memcpy(copy, data, len);
    std::lock_guard<std::mutex> lock(m_mtxCmd);
    m_lstCustomData.push_back({copy, len, cmd});
}

int CNetOper::getCustomData(char* req, int reqLen, char* out, int outCap, int& outLen, int cmd) {
    // One read: a reset may take the interface away between a check and its use.
    ICmdManager* commands = m_pCmdManager.load();
    if (!commands) return 5;
    return commands->getCustomData(req, reqLen, out, outCap, outLen, cmd);
}

bool CNetOper::RunOnce() {
    _custom_cmd_data custom{nullptr, 0, 0};
    _net_oper_cmd cmd;
    bool haveCmd = false;
    {
        std::lock_guard<std::mutex> lock(m_mtxCmd);
        if (!m_lstCustomData.empty()) {
            custom = m_lstCustomData.front();
            m_lstCustomData.pop_front();
        }
        if (!m_lstCmd.empty()) {
            cmd = m_lstCmd.front();
            m_lstCmd.pop_front();
            haveCmd = true;
        }
    }
    // The queue lock is never held while the server is asked.
    bool haveCustom = custom.bytes != nullptr;
    if (haveCustom) {
        if (ICmdManager* commands = m_pCmdManager.load())
            commands->setCustomData(custom.bytes, custom.length, custom.command);
        delete[] custom.bytes;
    }
    if (haveCmd) Execute(cmd);
    return haveCmd || haveCustom;
}

void CNetOper::NetOperRun() {
    while (m_pThread.running()) {
        if (!RunOnce()) m_pThread.sleepFor(std::chrono::milliseconds(30));
    }
}

void CNetOper::Execute(_net_oper_cmd& cmd) {
    switch (cmd.kind) {
        case NetCmdKind::GameId:
            GetGameID(cmd);
            break;
        case NetCmdKind::ModifyName:
            ModifyUserName(cmd);
            break;
        case NetCmdKind::SetBestValue:
            SetBestValue(cmd);
            break;
        case NetCmdKind::GetBestValue:
            GetBestValue(cmd);
            break;
        case NetCmdKind::GetMyRank:
            GetMyRank(cmd);
            break;
        case NetCmdKind::GetTotalRank:
            GetTotalRank(cmd);
            break;
        case NetCmdKind::GetScoreRank:
            GetScoreRank(cmd);
            break;
        case NetCmdKind::GetMyPosition:
            GetMyPostion(cmd);
            break;
        case NetCmdKind::SetDareValue:
            SetDareValue(cmd);
            break;
    }
}
