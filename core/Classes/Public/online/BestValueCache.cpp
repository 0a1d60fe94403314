/*
 * Filters scores against a SQLite table, so that only new or better ones go out, and records them
 * once they are accepted. The order is `open`, `select`, then `commit` after the server's answer:
 * `select` leaves its planned writes in `_pending`, and `commit` carries them out in one
 * transaction and empties the list. Without a database `select` lets every entry through and
 * `commit` returns false. Nothing here locks, so one thread must make all the calls.
 */
#include "online/BestValueCache.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "base/Log.h"

namespace ns_common {

namespace {

// The primary key allows one row for each hurdle key, which is why the lookups step only once.
constexpr const char* kCreateTable =
    "CREATE TABLE `NetBestValue` (`HurdleKey` TEXT,`Prop` CHAR,'BestValue' INTEGER,PRIMARY KEY(HurdleKey));";

// One prepared statement, finalised on every path.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _ok = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) == SQLITE_OK; }
    // After a failed prepare `_stmt` is null, which sqlite3_finalize accepts as a no-op.
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return _ok; }
    sqlite3_stmt* get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
    bool _ok = false;
};

}  // namespace

BestValueCache::BestValueCache(std::string path) : _path(std::move(path)) {}

BestValueCache::~BestValueCache() {
    if (_db) sqlite3_close(_db);
}

// Mode 2, level 15 and table "score" give "2_15_score". Rows already stored are found by this
// exact text, so a change of format would orphan them.
std::string BestValueCache::key(int mode, int level, const std::string& tab) {
    return std::to_string(mode) + "_" + std::to_string(level) + "_" + tab;
}

bool BestValueCache::open() {
    std::error_code error;
    // Asked before sqlite3_open, which creates a missing file and would make every file look as if
    // it had existed. The error_code overload reports a failure without throwing.
    bool existed = std::filesystem::exists(_path, error);
    if (sqlite3_open(_path.c_str(), &_db) != SQLITE_OK) {
        ENGINE_ERROR("sqlite3_open err, %s", sqlite3_errmsg(_db));
        // sqlite3_open usually yields a handle even when it fails; the handle carries the error
        // message and still has to be closed. Setting `_db` to null then tells the other methods
        // that there is no database.
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    if (!existed) {
        char* message = nullptr;
        if (sqlite3_exec(_db, kCreateTable, nullptr, nullptr, &message) != SQLITE_OK) {
            ENGINE_ERROR("sqlite3_exec err %s, %d", message ? message : "", __LINE__);
        }
        sqlite3_free(message);
    } else {
        ensureTable();
    }
    // True even when the table could not be created: the lookups in `select` then fail to prepare,
    // and each entry passes without being remembered.
    return true;
}

// Covers a file that exists without the table, such as an empty one. If the count query itself
// fails, the table is taken as absent and creation is tried.
void BestValueCache::ensureTable() {
    Statement count(_db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='NetBestValue'");
    bool present = count.ok() && sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int(count.get(), 0) > 0;
    if (present) return;
    char* message = nullptr;
    if (sqlite3_exec(_db, kCreateTable, nullptr, nullptr, &message) != SQLITE_OK) {
        ENGINE_ERROR("sqlite3_exec err %s, %d", message ? message : "", __LINE__);
    }
    sqlite3_free(message);
}

std::vector<BestValueCache::Entry> BestValueCache::select(const std::vector<Entry>& entries) {
    std::vector<Entry> chosen;
    // Drops the plan of an earlier selection that was never committed, so that its values cannot
    // be stored along with this one.
    _pending.clear();
    for (const Entry& entry : entries) {
        std::string hurdle = key(entry.mode, entry.level, entry.tab);
        Statement query(_db, "select Prop, BestValue from NetBestValue where HurdleKey=?");
        if (!_db || !query.ok() ||
            sqlite3_bind_text(query.get(), 1, hurdle.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK) {
            ENGINE_ERROR("sqlite3_get_table err, %s, %d", _db ? sqlite3_errmsg(_db) : "no database", __LINE__);
            // When the lookup fails, the entry is sent but not remembered, so the table keeps what
            // it had.
            chosen.push_back(entry);
            continue;
        }
        int step = sqlite3_step(query.get());
        // No row means no value was accepted for this key yet: the entry goes out whatever its
        // value, and its own direction is the one stored.
        if (step == SQLITE_DONE) {
            chosen.push_back(entry);
            _pending.push_back({true, hurdle, entry.prop, entry.value});
            continue;
        }
        if (step != SQLITE_ROW) {
            ENGINE_ERROR("sqlite3_get_table err, %s, %d", sqlite3_errmsg(_db), __LINE__);
            chosen.push_back(entry);
            continue;
        }
        const unsigned char* propText = sqlite3_column_text(query.get(), 0);
        // An empty or null direction becomes '\0', which matches neither comparison below, so such
        // a row holds its entries back.
        char storedProp = propText ? static_cast<char>(propText[0]) : '\0';
        int storedValue = sqlite3_column_int(query.get(), 1);
        // The stored direction decides, not the entry's.
        bool better =
            (storedProp == '1' && storedValue < entry.value) || (storedProp == '0' && storedValue > entry.value);
        // With '1' and 500 stored, 600 passes but 500 and 400 do not; with '0' and 42 stored, 40
        // passes. An equal value is never sent again.
        if (better) {
            chosen.push_back(entry);
            _pending.push_back({false, hurdle, storedProp, entry.value});
        }
    }
    return chosen;
}

bool BestValueCache::commit() {
    if (!_db) return false;
    // One transaction: a disk that fails halfway stores none of the submission, whose values then go out again.
    bool ok = sqlite3_exec(_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const Pending& pending : _pending) {
        if (!ok) break;
        // The numbered parameters mean the same in both statements, so one set of binds serves
        // insert and update.
        const char* sql = pending.insert ? "insert into NetBestValue (HurdleKey, Prop, BestValue) values (?1, ?2, ?3)"
                                         : "update NetBestValue set Prop=?2, BestValue=?3 where HurdleKey=?1";
        // Finalised at the end of each turn, so no statement is still open when the transaction is
        // committed or rolled back.
        Statement statement(_db, sql);
        char prop[2] = {pending.prop, '\0'};
        if (!statement.ok() ||
            sqlite3_bind_text(statement.get(), 1, pending.key.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
            sqlite3_bind_text(statement.get(), 2, prop, 1, SQLITE_TRANSIENT) != SQLITE_OK ||
            sqlite3_bind_int(statement.get(), 3, pending.value) != SQLITE_OK ||
            sqlite3_step(statement.get()) != SQLITE_DONE) {
            ENGINE_ERROR("sqlite3_exec err %s, %d", sqlite3_errmsg(_db), __LINE__);
            ok = false;
        }
    }
    ok = ok && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Some errors make SQLite roll back by itself. Autocommit is off only while a transaction is
    // open, so this ends one only if it is still there.
    if (!ok && !sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // Emptied after a failure too: the rows are unchanged, so the next `select` judges those
    // values afresh.
    _pending.clear();
    return ok;
}

// `value` and `prop` are written only when the result is true.
bool BestValueCache::stored(int mode, int level, const std::string& tab, int& value, char& prop) {
    if (!_db) return false;
    Statement query(_db, "select Prop, BestValue from NetBestValue where HurdleKey=?");
    std::string hurdle = key(mode, level, tab);
    if (!query.ok() || sqlite3_bind_text(query.get(), 1, hurdle.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_step(query.get()) != SQLITE_ROW) {
        return false;
    }
    const unsigned char* propText = sqlite3_column_text(query.get(), 0);
    prop = propText ? static_cast<char>(propText[0]) : '\0';
    value = sqlite3_column_int(query.get(), 1);
    return true;
}

}  // namespace ns_common
