/*
 * Keeps the player's identity and turns game requests into commands for the score server, which
 * CNetOper's queue takes over. The id and name live both in memory and in the key-value store.
 * Most requests go through `Queue`, which sends them at once when there is a user id and otherwise
 * attaches them to a user creation, whose callback pushes them later. The name is shared between
 * threads and guarded by a lock, and `Start` must come first, since it sets the game id and starts
 * CNetOper.
 */
#include "online/CGameBaseInfo.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "BaseHelper.h"
#include "online/CNetOper.h"
#include "storage/KeyValueStore.h"

std::atomic<int> CGameBaseInfo::s_nGameId{0};
CGameBaseInfo::Identity CGameBaseInfo::m_stGameBaseInfo;

namespace {

// These keys carry the identity from one run to the next; renaming one would leave the values
// already stored unfound.
constexpr const char* kGameFlagKey = "GameFlag";
constexpr const char* kUserNameKey = "GameUserName";
constexpr const char* kRefereeKey = "GameReferee";

// The worker renames the player while the engine thread builds requests.
std::mutex s_nameLock;

// Copies at most size - 1 bytes and always ends the field.
void copyField(char* field, size_t size, const char* text) {
    // The zero fill supplies the terminator, because strncpy writes none when the text fills its
    // limit. In a field of 8 bytes "ABCDEFGHIJ" becomes "ABCDEFG". A null text leaves the field
    // empty.
    std::memset(field, 0, size);
    if (text) std::strncpy(field, text, size - 1);
}

}  // namespace

void CGameBaseInfo::Start(const char* host, unsigned short port, int gameId) {
    s_nGameId = gameId;
    // Comes before the identity is read, because a missing id pushes a command to CNetOper at the
    // end of this method.
    CNetOper::GetInstance()->Start(host, port);
    // The identity is the store's, whole: a store without an id leaves none from before, nor its name.
    int id = engine::KeyValueStore::instance().getInt(kGameFlagKey, 0);
    m_stGameBaseInfo.user_id = id;
    // A stored id without a stored name gets "----" as its name.
    std::string name = id == 0 ? "" : engine::KeyValueStore::instance().getString(kUserNameKey, "----");
    {
        std::lock_guard<std::mutex> lock(s_nameLock);
        copyField(m_stGameBaseInfo.user_name, sizeof m_stGameBaseInfo.user_name, name.c_str());
    }
    // Asks for a user right away, with no command waiting behind it, hence neither callback nor
    // held command.
    if (id == 0) SendCmdForGameFlag(nullptr, nullptr);
}

// Clears the memory only. The store keeps its id and name, so the next `Start` brings them back.
void CGameBaseInfo::Forget() {
    s_nGameId = 0;
    m_stGameBaseInfo.user_id = 0;
    std::lock_guard<std::mutex> lock(s_nameLock);
    copyField(m_stGameBaseInfo.user_name, sizeof m_stGameBaseInfo.user_name, "");
}

static std::string currentName() {
    std::lock_guard<std::mutex> lock(s_nameLock);
    // The returned string is built before the lock is released, so the caller gets a copy that a
    // rename cannot change.
    return CGameBaseInfo::m_stGameBaseInfo.user_name;
}

std::string CGameBaseInfo::GetGameUserName() {
    // The stored name wins, and the one in memory is just the default. `currentName` has released
    // the lock before the store is asked.
    return engine::KeyValueStore::instance().getString(kUserNameKey, currentName());
}

std::string CGameBaseInfo::GetRefereeName() {
    return engine::KeyValueStore::instance().getString(kRefereeKey, "");
}

// Handed to the user creation as its `save_fn`. Memory and store are set together, so the id also
// serves the next run.
void CGameBaseInfo::SaveGameFlag(int id) {
    m_stGameBaseInfo.user_id = id;
    engine::KeyValueStore::instance().setInt(kGameFlagKey, id);
}

// Serves as the `save_fn` of a rename. The store gets the whole name, while the field in memory is
// cut to its size; a null name is stored as empty text. The store is written after the lock is
// released, which keeps the lock short.
void CGameBaseInfo::SaveGameUserName(const char* name) {
    {
        std::lock_guard<std::mutex> lock(s_nameLock);
        copyField(m_stGameBaseInfo.user_name, sizeof m_stGameBaseInfo.user_name, name);
    }
    engine::KeyValueStore::instance().setString(kUserNameKey, name ? name : "");
}

_net_oper_cmd CGameBaseInfo::NewCommand(NetCmdKind kind) {
    _net_oper_cmd cmd;
    // Zeroes the whole command, so that fields a request does not set go out as 0 or empty text.
    std::memset(&cmd, 0, sizeof cmd);
    cmd.kind = kind;
    // A user creation keeps an empty head, since it is the request that asks for the id; its
    // device id goes into its own part instead.
    if (kind != NetCmdKind::GameId) {
        cmd.head.game_id = s_nGameId.load();
        cmd.head.user_id = GetGameFlag();
        copyField(cmd.head.dev_id, sizeof cmd.head.dev_id, tovalin::common::getDevId().c_str());
    }
    return cmd;
}

// With a user id the command goes out now; without one it waits, as a heap copy, behind a user creation.
int CGameBaseInfo::Queue(const _net_oper_cmd& cmd) {
    if (GetGameFlag() != 0) {
        CNetOper::GetInstance()->PushCmd(cmd);
        return 0;
    }
    // `cmd` belongs to the caller and may be gone before the user creation is answered, so the
    // waiting command needs a heap copy.
    SendCmdForGameFlag(CmdCallBack, new _net_oper_cmd(cmd));
    // Here -1 means that the command waits for a user id, not that it was refused.
    return -1;
}

void CGameBaseInfo::SendCmdForGameFlag(int (*callback)(void*), void* held) {
    _net_oper_cmd cmd = NewCommand(NetCmdKind::GameId);
    copyField(cmd.gameId.dev_id, sizeof cmd.gameId.dev_id, tovalin::common::getDevId().c_str());
    cmd.gameId.save_fn = SaveGameFlag;
    cmd.gameId.callback = callback;
    // `held` comes as void* but must point to a _net_oper_cmd or be null, and it goes with
    // `callback`: `Queue` sets both, `Start` neither.
    cmd.gameId.held = static_cast<_net_oper_cmd*>(held);
    CNetOper::GetInstance()->PushCmd(cmd);
}

int CGameBaseInfo::SendCmdForModifyName(const char* name) {
    _net_oper_cmd cmd = NewCommand(NetCmdKind::ModifyName);
    copyField(cmd.modifyName.user_name, sizeof cmd.modifyName.user_name, name);
    cmd.modifyName.save_fn = SaveGameUserName;
    return Queue(cmd);
}

int CGameBaseInfo::SendBestValues(NetCmdKind kind, _best_value* values, int n) {
    // The count is checked before the loop writes into the command's entries, so more than
    // kMaxNetEntries values are refused as a whole, not cut short.
    if (!values || n < 1 || n > kMaxNetEntries) return kBadArgument;
    _net_oper_cmd cmd = NewCommand(kind);
    for (int i = 0; i < n; ++i) {
        // Best values and dare values share the `setBest` layout; only the command's kind tells
        // them apart.
        auto& entry = cmd.setBest.entries[i];
        entry.mode = values[i].mode;
        entry.level = values[i].level;
        entry.value = values[i].value;
        copyField(entry.tab, sizeof entry.tab, values[i].tab);
        entry.prop = values[i].prop;
    }
    cmd.setBest.count = n;
    return Queue(cmd);
}

int CGameBaseInfo::SendCmdForSetBestValue(_best_value* values, int n) {
    return SendBestValues(NetCmdKind::SetBestValue, values, n);
}

int CGameBaseInfo::SendCmdForSetDareValue(_best_value* values, int n) {
    return SendBestValues(NetCmdKind::SetDareValue, values, n);
}

int CGameBaseInfo::SendCmdForGetBestValue(_tab_name* tabs, int n) {
    // The same limits as for sending values: at least one table, at most kMaxNetEntries, or
    // nothing is queued.
    if (!tabs || n < 1 || n > kMaxNetEntries) return kBadArgument;
    _net_oper_cmd cmd = NewCommand(NetCmdKind::GetBestValue);
    for (int i = 0; i < n; ++i) {
        cmd.getBest.tabs[i].mode = tabs[i].mode;
        cmd.getBest.tabs[i].level = tabs[i].level;
        copyField(cmd.getBest.tabs[i].tab, sizeof cmd.getBest.tabs[i].tab, tabs[i].tab);
    }
    cmd.getBest.count = n;
    return Queue(cmd);
}

// Works on its own copy of the command and returns it filled. My rank and total rank use the same
// fields and differ only in the kind set by `NewCommand`.
static _net_oper_cmd rankCommand(_net_oper_cmd cmd, int mode, int level, int count, const char* tab) {
    cmd.rank.mode = mode;
    cmd.rank.level = level;
    cmd.rank.count = count;
    copyField(cmd.rank.tab, sizeof cmd.rank.tab, tab);
    copyField(cmd.rank.user_name, sizeof cmd.rank.user_name, CGameBaseInfo::GetGameUserName().c_str());
    return cmd;
}

int CGameBaseInfo::SendCmdForGetMyRank(int mode, int level, int count, const char* tab) {
    return Queue(rankCommand(NewCommand(NetCmdKind::GetMyRank), mode, level, count, tab));
}

int CGameBaseInfo::SendCmdForGetTotalRank(int mode, int level, int count, const char* tab) {
    return Queue(rankCommand(NewCommand(NetCmdKind::GetTotalRank), mode, level, count, tab));
}

// Unlike the -1 of `Queue`, the -1 here means that the request is dropped and nothing is sent
// later.
int CGameBaseInfo::SendCmdForGetScoreRank(int mode, int level, int score, char prop, const char* tab) {
    if (GetGameFlag() == 0) return -1;  // a rank for nobody is not worth a user creation
    _net_oper_cmd cmd = NewCommand(NetCmdKind::GetScoreRank);
    cmd.scoreRank.mode = mode;
    cmd.scoreRank.level = level;
    copyField(cmd.scoreRank.tab, sizeof cmd.scoreRank.tab, tab);
    copyField(cmd.scoreRank.user_name, sizeof cmd.scoreRank.user_name, CGameBaseInfo::GetGameUserName().c_str());
    cmd.scoreRank.prop = prop;
    cmd.scoreRank.score = score;
    // Pushed directly, as the check at the top has already found a user id.
    CNetOper::GetInstance()->PushCmd(cmd);
    return 0;
}

int CGameBaseInfo::SendCmdForGetMyPostion(int mode, int level, const char* tab) {
    _net_oper_cmd cmd = NewCommand(NetCmdKind::GetMyPosition);
    cmd.position.mode = mode;
    cmd.position.level = level;
    copyField(cmd.position.tab, sizeof cmd.position.tab, tab);
    // Without a user id this request waits behind a user creation, like the other queued ones.
    return Queue(cmd);
}

// Called with the command that `Queue` copied, so `held` must not be null here. It pushes straight
// to CNetOper; going through `Queue` again could start another user creation if the id were still
// 0.
int CGameBaseInfo::CmdCallBack(void* held) {
    CNetOper::GetInstance()->PushCmd(*static_cast<_net_oper_cmd*>(held));
    return 0;
}
