// The worker's handlers: one command-interface exchange each, results into the lists under the result lock.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "ICmdManager.h"
#include "base/Log.h"
#include "online/BestValueCache.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace {

// Fills the head that the queued requests share. The game id is read when the worker builds the
// request, not when the command was queued; the device and user id are those the command carried.
// The copy takes as many bytes as the target field has, so dev_id must be at least that long, and
// the last byte is then forced to zero.
SCommonHead headOf(const _cmd_head& head) {
    SCommonHead out;
    out.gameId = CGameBaseInfo::GetGameId();
    std::memcpy(out.deviceId, head.dev_id, sizeof out.deviceId);
    out.deviceId[sizeof out.deviceId - 1] = '\0';
    out.userId = head.user_id;
    return out;
}

// The server's value key: game id, mode, level and table, cut to the field.
template <size_t N>
void valueKey(char (&key)[N], int mode, int level, const char* tab) {
    // Game id 12, mode 1, level 30 and table "a" give "12_1_30_a".
    std::string text = std::to_string(CGameBaseInfo::GetGameId()) + "_" + std::to_string(mode) + "_" +
                       std::to_string(level) + "_" + tab;
    // Clearing the whole field first supplies the terminator: at most N - 1 bytes are copied over
    // it, so a 16-byte key holds up to 15 characters.
    std::memset(key, 0, N);
    std::memcpy(key, text.data(), std::min(text.size(), N - 1));
}

// Makes one point per entry, in the same order. SetBestValue passes the entries its cache
// selected, SetDareValue passes all of them.
SPointSetParam pointsOf(const _cmd_set_bestvalue& record,
                        const std::vector<ns_common::BestValueCache::Entry>& entries) {
    SPointSetParam param;
    param.head = headOf(record.head);
    for (const auto& entry : entries) {
        SPointPerTab point;
        point.value = entry.value;
        valueKey(point.key, entry.mode, entry.level, entry.tab.c_str());
        point.order = entry.prop;
        param.points.push_back(point);
    }
    return param;
}

std::vector<ns_common::BestValueCache::Entry> entriesOf(const _cmd_set_bestvalue& record) {
    std::vector<ns_common::BestValueCache::Entry> entries;
    // The count is clamped before it indexes the fixed array: -1 becomes 0, and anything above
    // kMaxNetEntries becomes kMaxNetEntries.
    int count = record.count < 0 ? 0 : (record.count > kMaxNetEntries ? kMaxNetEntries : record.count);
    for (int i = 0; i < count; ++i) {
        const auto& e = record.entries[i];
        // A table name that fills its field has no terminator, so strnlen bounds the read to the
        // field.
        entries.push_back({e.mode, e.level, e.value, std::string(e.tab, strnlen(e.tab, sizeof e.tab)), e.prop});
    }
    return entries;
}

// The kind tells the reader which query a row came from: 5 for GetMyRank, 6 for GetTotalRank.
_cmd_res_rank rankOf(int kind, const SPointListEntry& entry) {
    _cmd_res_rank rank{};
    rank.kind = kind;
    rank.user_id = entry.userId;
    rank.value = entry.value;
    // The size is that of the source field, so rank.name must be at least as long. A name that
    // fills the source loses its last byte to the terminator.
    std::memcpy(rank.name, entry.userName, sizeof entry.userName);
    rank.name[sizeof entry.userName - 1] = '\0';
    rank.position = static_cast<char>(entry.position & 0xFF);
    return rank;
}

}  // namespace

// Registers the device and passes the new user id on, first to save_fn and then to the callback.
// An id of 0 means no user was created: nothing is saved and the callback does not run.
void CNetOper::GetGameID(_net_oper_cmd& cmd) {
    SUserCreateParam param;
    param.gameId = CGameBaseInfo::GetGameId();
    std::memcpy(param.deviceId, cmd.gameId.dev_id, sizeof param.deviceId);
    param.deviceId[sizeof param.deviceId - 1] = '\0';
    int id = m_pCmdManager.load()->CreateUser(param);
    if (id != 0) {
        if (cmd.gameId.save_fn) cmd.gameId.save_fn(id);
        if (cmd.gameId.callback && cmd.gameId.held) {
            cmd.gameId.held->head.user_id = id;
            cmd.gameId.callback(cmd.gameId.held);
        }
    }
    // The command owns held, and it is freed whether or not the callback ran. The callback
    // therefore only borrows it: it must neither delete it nor keep the pointer.
    delete cmd.gameId.held;
    cmd.gameId.held = nullptr;
}

void CNetOper::ModifyUserName(_net_oper_cmd& cmd) {
    SUserInfo info;
    info.head = headOf(cmd.modifyName.head);
    std::memcpy(info.userName, cmd.modifyName.user_name, sizeof info.userName);
    info.userName[sizeof info.userName - 1] = '\0';
    // The name is saved only after the server accepted it, so a refused name leaves the stored one
    // as it was.
    if (m_pCmdManager.load()->ModifyUserName(info) == kCmdOk && cmd.modifyName.save_fn)
        cmd.modifyName.save_fn(info.userName);
}

// The cache is opened anew for each command and decides which entries go out. When it selects
// none, no request is made and nothing is committed.
void CNetOper::SetBestValue(_net_oper_cmd& cmd) {
    ns_common::BestValueCache cache(engine::Files::instance().writableFolder() + "NetBestValue.db");
    cache.open();
    std::vector<ns_common::BestValueCache::Entry> chosen = cache.select(entriesOf(cmd.setBest));
    if (chosen.empty()) return;
    SPointSetParam param = pointsOf(cmd.setBest, chosen);
    // The codes for the single points are not looked at; the return value of the whole call
    // decides about the commit.
    std::vector<eErrCode> codes;
    // Only an accepted submission is remembered, so a failed one goes out again next time.
    if (m_pCmdManager.load()->SetMissionPoints(param, codes) == kCmdOk) cache.commit();
}

// Commands of this kind carry their entries in setBest too. No cache is asked, so each entry is
// sent every time, and a failed submission is not repeated from here.
void CNetOper::SetDareValue(_net_oper_cmd& cmd) {
    SPointSetParam param = pointsOf(cmd.setBest, entriesOf(cmd.setBest));
    if (param.points.empty()) return;
    std::vector<eErrCode> codes;
    m_pCmdManager.load()->SetMissionPoints(param, codes);
}

void CNetOper::GetBestValue(_net_oper_cmd& cmd) {
    SPointSearchRankParam param;
    param.head = headOf(cmd.getBest.head);
    int count = cmd.getBest.count < 0 ? 0 : (cmd.getBest.count > kMaxNetEntries ? kMaxNetEntries : cmd.getBest.count);
    // Sized once, before the loop: the addresses of these buffers are handed to param.keys, and a
    // vector that grew could move them. It must also outlive the search call.
    std::vector<std::array<char, 16>> keys(count);
    for (int i = 0; i < count; ++i) {
        const _tab_name& tab = cmd.getBest.tabs[i];
        char key[16];
        valueKey(key, tab.mode, tab.level, std::string(tab.tab, strnlen(tab.tab, sizeof tab.tab)).c_str());
        std::memcpy(keys[i].data(), key, sizeof key);
        param.keys.push_back(keys[i].data());
    }
    std::vector<SPointSearchRankResult> found;
    // The return code is not tested; whatever records arrived are published, and an empty answer
    // adds nothing.
    m_pCmdManager.load()->SearchUserRank(param, found);
    // Taken only after the server has answered, so a scene polling the lists in its frame update
    // does not wait for the network.
    std::lock_guard<std::mutex> lock(m_mtxResult);
    for (const auto& record : found) {
        _cmd_res_bestvalue value;
        std::memcpy(value.values, record.values, sizeof value.values);
        m_lstBestValue.push_back(value);
    }
}

void CNetOper::GetMyRank(_net_oper_cmd& cmd) {
    SPointSearchNearByParam param;
    param.head = headOf(cmd.rank.head);
    param.count = cmd.rank.count;
    valueKey(param.key, cmd.rank.mode, cmd.rank.level, cmd.rank.tab);
    std::vector<SPointSearchNearByResult> found;
    // A failed search leaves the list untouched, so the polling scene sees no new rows rather than
    // an error.
    if (m_pCmdManager.load()->SearchUserNearByPoints(param, found) != kCmdOk) return;
    std::lock_guard<std::mutex> lock(m_mtxResult);
    // Rows are appended; emptying the list is the reader's part.
    for (const auto& entry : found) m_lstNearRank.push_back(rankOf(5, entry));
}

void CNetOper::GetTotalRank(_net_oper_cmd& cmd) {
    SPointSearchNtoMParam param;
    param.head = headOf(cmd.rank.head);
    // The table is asked for from 1 on; the command chooses only the count.
    param.first = 1;
    param.count = cmd.rank.count;
    valueKey(param.key, cmd.rank.mode, cmd.rank.level, cmd.rank.tab);
    std::vector<SPointSearchNtoMResult> found;
    m_pCmdManager.load()->SearchMultiPoints(param, found);
    std::lock_guard<std::mutex> lock(m_mtxResult);
    for (const auto& entry : found) m_lstTotalRank.push_back(rankOf(6, entry));
}

void CNetOper::GetScoreRank(_net_oper_cmd& cmd) {
    SRankParam param;
    param.head = headOf(cmd.scoreRank.head);
    param.score = cmd.scoreRank.score;
    valueKey(param.key, cmd.scoreRank.mode, cmd.scoreRank.level, cmd.scoreRank.tab);
    SRankResult result;
    if (m_pCmdManager.load()->SearchRankOnce(param, result) != kCmdOk) return;
    _net_res_mycrank rank;
    std::memcpy(rank.counts, result.counts, sizeof rank.counts);
    std::lock_guard<std::mutex> lock(m_mtxResult);
    // Only the newest answer is kept: one that nobody has read yet is replaced, whereas the other
    // result lists grow.
    m_lstScoreRank.clear();
    m_lstScoreRank.push_back(rank);
}

void CNetOper::GetMyPostion(_net_oper_cmd& cmd) {
    SPointSearchMyPostion param;
    param.head = headOf(cmd.position.head);
    valueKey(param.key, cmd.position.mode, cmd.position.level, cmd.position.tab);
    std::vector<SPointSearchMyPostionResult> found;
    int code = m_pCmdManager.load()->SearchMyPostion(param, found);
    if (code != kCmdOk) {
        ENGINE_ERROR("SearchMyPostion err, %s, %d", __FILE__, code);
        return;
    }
    std::lock_guard<std::mutex> lock(m_mtxResult);
    for (const auto& entry : found) {
        _cmd_res_my_position row{};
        row.user_id = entry.userId;
        row.value = entry.value;
        // Here the size is that of the target, so entry.userName must be at least as long as
        // row.name.
        std::memcpy(row.name, entry.userName, sizeof row.name);
        row.name[sizeof row.name - 1] = '\0';
        row.position = entry.position;
        m_lstMyPosition.push_back(row);
    }
}

// Counts a direct call for as long as it runs and hands it the interface of its start.
class CNetOper::DirectCall {
public:
    // Counting and reading the pointer under one lock pairs with Reset, which clears the pointer
    // before it takes this lock to wait. A call that gets the lock first is counted and waited
    // for; one that comes later finds null.
    explicit DirectCall(CNetOper& owner) : _owner(owner) {
        std::lock_guard<std::mutex> lock(_owner._callLock);
        ++_owner._calls;
        _commands = _owner.m_pCmdManager.load();
    }
    ~DirectCall() {
        {
            // The inner scope releases the lock before the notification, so a woken Reset can take
            // it at once and check the count again.
            std::lock_guard<std::mutex> lock(_owner._callLock);
            --_owner._calls;
        }
        _owner._callsEnded.notify_all();
    }
    DirectCall(const DirectCall&) = delete;
    DirectCall& operator=(const DirectCall&) = delete;
    // Null when no server is set; callers test it before use. The value stays the same for the
    // whole call, even if Reset clears the member meanwhile.
    ICmdManager* commands() const { return _commands; }

private:
    CNetOper& _owner;
    ICmdManager* _commands = nullptr;
};

// Runs on the caller's thread and returns once the interface has answered.
int CNetOper::SearchReferee(SSearchRefereeResult& result) {
    DirectCall call(*this);
    if (!call.commands()) return kCmdNetError;
    SSearchReferee param;
    param.userId = CGameBaseInfo::GetGameFlag();
    return call.commands()->SearchReferee(param, result);
}

// Unlike the queued ModifyUserName, this stores nothing on success; the caller gets the code and
// acts on it.
int CNetOper::ModifyUserNameNow(SUserInfo& info) {
    DirectCall call(*this);
    return call.commands() ? call.commands()->ModifyUserName(info) : kCmdNetError;
}

int CNetOper::FixReferee(const char* name, SFixRefereeResult& result) {
    DirectCall call(*this);
    if (!call.commands()) return kCmdNetError;
    SFixReferee param;
    param.userId = CGameBaseInfo::GetGameFlag();
    // A null name is sent as an empty one, and a long name is cut to the field with its
    // terminator.
    std::snprintf(param.refereeName, sizeof param.refereeName, "%s", name ? name : "");
    int code = call.commands()->FixReferee(param, result);
    // Two results are told apart: the code of the exchange, then the server's verdict in
    // result.code. An exchange that went well with a verdict of 3 returns 3 and stores nothing.
    if (code != kCmdOk) return code;
    // Stores the cut copy, which is the name the server was given.
    if (result.code == 0) engine::KeyValueStore::instance().setString("GameReferee", param.refereeName);
    return result.code;
}
