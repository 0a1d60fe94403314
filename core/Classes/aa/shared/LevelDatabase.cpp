/*
 * Keeps a writable copy of each packaged level database and answers level lookups from records
 * held in memory. `init` chains the two halves: `ReWriteDb` settles which file to use, and
 * `LoadDb` reads that file whole into `records_`. `InitByUpdate` swaps in a pack by validating it
 * first, then replacing the file, then the records. `path_` ties memory to disk, since
 * `SetHurdlePass` writes to whichever file it names. Lookups see nothing until a load has
 * succeeded.
 */
#include "LevelDatabase.h"

#include <sqlite3.h>

#include <type_traits>

#include "base/Log.h"
#include "rules/LevelTable.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace {

// The source named in the log lines of a failed query.
constexpr const char* kSource = "LevelDatabase.cpp";

/// Writes `bytes` whole over `path`, with the log lines of a copy.
bool writeCopy(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!engine::Files::replaceFile(path, bytes.data(), bytes.size())) {
        ENGINE_WARN("fopen err");
        return false;
    }
    ENGINE_LOG("count=%d, size=%d", static_cast<int>(bytes.size()), static_cast<int>(bytes.size()));
    return true;
}

/// Copies the packaged file `name` whole over `path`. False when there is no such file or the copy cannot be written.
bool copyShipped(const char* name, const std::string& path) {
    engine::Files& files = engine::Files::instance();
    std::optional<std::vector<uint8_t>> bytes = files.read(name);
    // A missing source returns before anything is written, so a copy already at `path` is left
    // alone.
    if (!bytes) return false;
    ENGINE_LOG("dbfile=%s,dbpath=%s", name, files.fullPath(name).c_str());
    return writeCopy(path, *bytes);
}

// A missing file and a zero-length one both count as no copy, so either leads to a fresh one.
bool hasBytes(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = engine::Files::instance().read(path);
    return bytes && !bytes->empty();
}

}  // namespace

template <typename Record>
int LevelDatabase<Record>::init(const char* dbName) {
    return LoadDb(ReWriteDb(dbName));
}

template <typename Record>
std::string LevelDatabase<Record>::ReWriteDb(const char* name) {
    engine::Files& files = engine::Files::instance();
    engine::KeyValueStore& settings = engine::KeyValueStore::instance();
    // The two strings are joined as they are, so the folder has to end with its own separator.
    std::string path = files.writableFolder() + name;
    const bool shipped = files.exists(name);
    // An unset key reads as 0, so a first launch copies for any version from 1 up. With version 3
    // shipped and 2 stored, the file is copied and 3 stored; at the next launch 3 < 3 is false and
    // the copy is kept. A raised version overwrites the whole copy, including pass flags written
    // by `SetHurdlePass` and any pack from `InitByUpdate`.
    if (settings.getInt(set_.versionKey, 0) < set_.version) {
        // Without a packaged file the key stays unset, so a later launch that has one still copies
        // it.
        if (!shipped) return path;
        if (!copyShipped(name, path)) return {};
        // Only a copy that is in place counts as this version.
        settings.setInt(set_.versionKey, set_.version);
        return path;
    }
    if (hasBytes(path) || !shipped) return path;
    return copyShipped(name, path) ? path : std::string();
}

template <typename Record>
int LevelDatabase<Record>::LoadDb(const std::string& path) {
    // Set before the read, so `path_` names the new file even when the load fails and `records_`
    // keeps its earlier levels.
    path_ = path;
    std::string error;
    std::optional<std::vector<Record>> read = ReadLevelTable<Record>(path, &error);
    if (!read) {
        // Chosen at compile time by record type: the two AA sets add the reader's error text, the
        // others log without it.
        if constexpr (std::is_same_v<Record, HurdleInfo>) {
            ENGINE_WARN("sqlite3_get_table err %s, %d, %s", kSource, __LINE__, error.c_str());
        } else {
            ENGINE_WARN("sqlite3_get_table err %s, %d", kSource, __LINE__);
        }
        return -1;
    }
    // A set read again (the scenes open the databases on every start) replaces the levels it had.
    records_ = std::move(*read);
    return 0;
}

template <typename Record>
const Record* LevelDatabase<Record>::GetHurdleInfoById(int id) const {
    return FindLevel(records_, id);
}

template <typename Record>
int LevelDatabase<Record>::InitByUpdate(const char* srcPath, const char* name) {
    if (!engine::Files::isFile(srcPath)) return 0;
    // The pack is parsed before the copy is touched, because a bad file found after the write
    // would already have destroyed the old levels.
    std::optional<std::vector<Record>> read = ReadLevelTable<Record>(srcPath);
    if (!read || read->empty()) {
        ENGINE_WARN("level pack %s holds no levels; %s is kept", srcPath, name);
        return -1;
    }
    std::optional<std::vector<uint8_t>> bytes = engine::Files::instance().read(srcPath);
    const std::string dest = engine::Files::instance().writableFolder() + name;
    if (!bytes || !writeCopy(dest, *bytes)) return -1;
    // Both change only after the write succeeded, so later pass flags go to the file these records
    // came from. The version key is not touched, and the pack stays until a higher version ships.
    path_ = dest;
    records_ = std::move(*read);
    return 0;
}

// The template bodies live in this file, so a new record type needs a line here and its `extern`
// twin in the header, or its users fail to link.
template class LevelDatabase<HurdleInfo>;
template class LevelDatabase<BBHurdleInfo>;
template class LevelDatabase<DDHurdleInfo>;
template class LevelDatabase<FFHurdleInfo>;

// Memory is changed first and the file second, so the record keeps the new flag even when the
// write fails and -1 comes back. If an id occurs twice, only the first record changes in memory,
// while the SQL updates each row with that id.
int CAAHurdleBase::SetHurdlePass(int id, int pass) {
    HurdleInfo* record = nullptr;
    for (HurdleInfo& candidate : records_) {
        if (candidate.MyId == id) {
            record = &candidate;
            break;
        }
    }
    if (!record) return -1;
    record->MyPass = pass;
    sqlite3* db = nullptr;
    int result = -1;
    // Opened without the create flag, so a missing file is an error instead of a new, empty
    // database.
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "update MyHurdle set MyPass=?1 where MyId=?2", -1, &statement, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_int(statement, 1, pass);
            sqlite3_bind_int(statement, 2, id);
            // An update that matches no row also ends in `SQLITE_DONE` and counts as success.
            if (sqlite3_step(statement) == SQLITE_DONE) result = 0;
        }
        // Must come before the close, which SQLite refuses while a statement is open. After a
        // failed prepare the pointer is null, which finalize accepts.
        sqlite3_finalize(statement);
    }
    if (result != 0) ENGINE_WARN("sqlite3_get_table err %s, %d", kSource, __LINE__);
    // Also runs after a failed open, since SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return result;
}

// Built on the first call and empty until `init` runs; the other sets' accessors work the same
// way.
CAAHurdle* CAAHurdle::GetInstance() {
    static CAAHurdle instance;
    return &instance;
}
CAAHurdle2* CAAHurdle2::GetInstance() {
    static CAAHurdle2 instance;
    return &instance;
}
CBBHurdle* CBBHurdle::GetInstance() {
    static CBBHurdle instance;
    return &instance;
}
CDDHurdle* CDDHurdle::GetInstance() {
    static CDDHurdle instance;
    return &instance;
}
CDDHurdle1* CDDHurdle1::GetInstance() {
    static CDDHurdle1 instance;
    return &instance;
}
CDDHurdle2* CDDHurdle2::GetInstance() {
    static CDDHurdle2 instance;
    return &instance;
}
CFFHurdle* CFFHurdle::GetInstance() {
    static CFFHurdle instance;
    return &instance;
}

// The results are dropped, so one set that fails to load does not keep the rest from opening.
void OpenLevelDatabases() {
    CAAHurdle::GetInstance()->init("Hurdle.db");
    CAAHurdle2::GetInstance()->init("Hurdle2.db");
    CBBHurdle::GetInstance()->init("bbHurdle.db");
    CDDHurdle::GetInstance()->init("ddHurdle.db");
    CDDHurdle1::GetInstance()->init("dd1Hurdle.db");
    CDDHurdle2::GetInstance()->init("dd2Hurdle.db");
    CFFHurdle::GetInstance()->init("ffHurdle.db");
}
