/*
 * Keeps each coin game's daily play count in a small SQLite table. Reads and writes all go through
 * `run`, which opens the file, binds the values, steps through the rows and closes again, so no
 * connection outlives a call. The table is made on demand, after a read or a write has failed for
 * want of it.
 */
#include "coin_games/CCoinGiftDBManager.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>

#include "base/Clock.h"
#include "base/Log.h"
#include "storage/Files.h"

namespace ns_common {
namespace {

// The unique `cointype` is what lets the `replace` below overwrite a game's row instead of adding
// a second one.
constexpr const char* kCreate =
    "create table coingift (cointype TEXT UNIQUE, coindate TEXT, playtimes TEXT, PRIMARY KEY(cointype))";
constexpr const char* kWrite = "replace into coingift(cointype, coindate, playtimes) values(?, ?, ?)";
constexpr const char* kRead = "select * from coingift where cointype = ?";

void logFailure(sqlite3* db, int line, int code) {
    ENGINE_WARN("sqlite3_get_table err %s, %d, ret value %d", __FILE__, line, code);
    ENGINE_WARN("%s", db ? sqlite3_errmsg(db) : "");
}

/// Opens the file, prepares and binds `sql`, hands each row to `row`, closes. 0 or an error code.
template <class OnRow>
int run(const char* sql, const std::vector<std::string>& params, OnRow row) {
    if (!sql) {
        ENGINE_WARN("int error : sql is null");
        return -1;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(CCoinGiftDBManager::databasePath().c_str(), &db) != SQLITE_OK) {
        ENGINE_WARN("sqlite3_open err %s, %d", __FILE__, __LINE__);
        // SQLite usually hands out a handle even when opening fails, so it has to be closed here
        // too.
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // SQLite numbers parameters from 1, hence `i + 1`. The first failed bind ends the loop, and
    // its code then skips the stepping below.
    for (size_t i = 0; code == SQLITE_OK && i < params.size(); ++i) {
        code = sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    }
    while (code == SQLITE_OK) {
        int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            code = step;
            break;
        }
        row(statement);
    }
    // Logged before the close, since the message text is read from the open connection.
    if (code != SQLITE_OK) logFailure(db, __LINE__, code);
    // Must come before the close, which fails with a busy code while a statement is still open.
    // Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    int closed = sqlite3_close(db);
    if (closed != SQLITE_OK) {
        logFailure(nullptr, __LINE__, closed);
        return closed;
    }
    return code;
}

}  // namespace

CCoinGiftDBManager* CCoinGiftDBManager::getInstance() {
    static CCoinGiftDBManager instance;
    return &instance;
}

std::string CCoinGiftDBManager::databasePath() {
    return engine::Files::instance().writableFolder() + "KruComCoin.db";
}

std::string CCoinGiftDBManager::today() {
    std::time_t now = static_cast<std::time_t>(engine::Clock::wallSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    // `tm_year` counts from 1900 and `tm_mon` from 0: 124, 2 and 5 give "20240305". The zero
    // padding keeps the text at eight characters, so that dates compare as text.
    std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

int CCoinGiftDBManager::execute(const char* sql, const std::vector<std::string>& params) {
    return run(sql, params, [](sqlite3_stmt*) {});
}

int CCoinGiftDBManager::setDatatoDB(const char* sql, const std::vector<std::string>& params) {
    return execute(sql, params) == 0 ? 1 : -1;
}

int CCoinGiftDBManager::getDataFromDB(std::list<std::string>* out, const char* sql,
                                      const std::vector<std::string>& params) {
    if (!out) return -1;
    return run(sql, params, [out](sqlite3_stmt* statement) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // SQLite returns null for a NULL cell; the empty string in its place keeps the later
            // cells at their positions.
            const unsigned char* text = sqlite3_column_text(statement, column);
            out->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    });
}

int CCoinGiftDBManager::readTodayPlays(const std::string& type) {
    std::list<std::string> cells;
    if (getDataFromDB(&cells, kRead, {type}) != 0) {
        execute(kCreate);
        return 0;
    }
    // The cells come in table order: type, date, plays. A game without a row leaves the list
    // empty.
    if (cells.size() < 3) return 0;
    auto cell = std::next(cells.begin());
    if (cell->rfind(today(), 0) != 0) return 0;
    ++cell;
    return std::atoi(cell->c_str());
}

bool CCoinGiftDBManager::writeTodayPlays(const std::string& type, int plays) {
    // Stores `plays` as the new total; nothing is added to the old value.
    int code = execute(kWrite, {type, today(), std::to_string(plays)});
    if (code == SQLITE_ERROR) {
        // A file made before the table was: make it and write again. A disk that refused the write is no reason.
        execute(kCreate);
        code = execute(kWrite, {type, today(), std::to_string(plays)});
    }
    return code == 0;
}

}  // namespace ns_common
