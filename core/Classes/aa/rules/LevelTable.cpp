/*
 * Loads the rows of an SQLite level table as text and turns each into the record of its game.
 * `ReadLevelRows` gives all rows or none, and checks the column count before it fetches anything.
 * The `ReadLevelRow` overloads index by position without a length check, so they need rows read
 * with at least their record's `kLevelColumns`.
 */
#include "LevelTable.h"

#include <sqlite3.h>

#include "LevelText.h"

std::optional<std::vector<std::vector<std::string>>> ReadLevelRows(const std::string& path, size_t columns,
                                                                   std::string* error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
        // A failed open can still leave a handle to close; closing null does nothing. The message
        // is copied before this.
        sqlite3_close(db);
        return std::nullopt;
    }
    std::optional<std::vector<std::vector<std::string>>> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "select * from MyHurdle", -1, &statement, nullptr) == SQLITE_OK &&
        static_cast<size_t>(sqlite3_column_count(statement)) >= columns) {
        rows.emplace();
        int result;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<std::string>& row = rows->emplace_back();
            for (size_t i = 0; i < columns; ++i) {
                const unsigned char* text = sqlite3_column_text(statement, static_cast<int>(i));
                // An SQL NULL comes back as a null pointer and is kept as an empty string. The
                // copy is needed because the next step invalidates the pointer.
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        // An error midway drops the rows already read, so a partial table is never returned.
        if (result != SQLITE_DONE) rows.reset();
    } else if (statement) {
        if (error) *error = "too few columns";
    }
    // The message belongs to the connection, so it is fetched before the statement and database
    // are closed.
    if (!rows && error && error->empty()) *error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

void ReadLevelRow(const std::vector<std::string>& row, HurdleInfo& record) {
    record = {LevelInt(row[0]), LevelInt(row[1]), LevelInt(row[2]), LevelFloat(row[3]),
              row[4],           row[5],           row[6],           LevelInt(row[7])};
}

void ReadLevelRow(const std::vector<std::string>& row, BBHurdleInfo& record) {
    record.id = LevelInt(row[0]);
    record.unused = LevelInt(row[1]);
    record.radius = LevelInt(row[2]);
    for (int ring = 0; ring < 3; ++ring) {
        record.arcs[ring] = row[3 + ring];
        record.programs[ring] = row[6 + ring];
    }
    record.ballOrder = row[9];
    record.ballSpeed = row[10];
}

void ReadLevelRow(const std::vector<std::string>& row, DDHurdleInfo& record) {
    record = {LevelInt(row[0]), row[1], row[2], row[3], row[4], row[5], row[6]};
}

void ReadLevelRow(const std::vector<std::string>& row, FFHurdleInfo& record) {
    record = {LevelInt(row[0]), row[1], row[2], row[3], row[4]};
}
