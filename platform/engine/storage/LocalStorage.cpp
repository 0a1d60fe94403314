/*
 * Looks up single values by key in an SQLite file opened read-only, holding one connection from
 * `open` to `close` and preparing a new statement for each lookup.
 */
#include "storage/LocalStorage.h"

#include <sqlite3.h>

#include "base/Log.h"

namespace engine {

LocalStorage::~LocalStorage() {
    close();
}

bool LocalStorage::open(const std::string& path) {
    close();
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and that one has to be
        // closed as well.
        if (_db) sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    return true;
}

std::optional<std::string> LocalStorage::getItem(const std::string& key) const {
    if (!_db) return std::nullopt;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT value FROM data WHERE key = ?1 LIMIT 1", -1, &statement, nullptr) !=
        SQLITE_OK) {
        ENGINE_WARN("local storage: %s", sqlite3_errmsg(_db));
        return std::nullopt;
    }
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // A NULL in the column gives an empty string, not nothing. The length is asked for after
        // the text, so it counts the bytes of that text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : std::string();
    }
    sqlite3_finalize(statement);
    return value;
}

void LocalStorage::close() {
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

}  // namespace engine
