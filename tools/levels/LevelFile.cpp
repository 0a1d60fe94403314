/*
 * Moves levels and winning taps between text files and memory, and turns a level source into an
 * SQLite database. Reading a source checks that column names are plain and that rows are as wide
 * as the header; the database writer relies on both, since it pastes names into SQL and indexes
 * each row by column. The writers build their output under the target's name plus ".new" and
 * rename it as the last step, so a failed write leaves the earlier file in place.
 */
#include "LevelFile.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "aa/rules/LevelText.h"

namespace levels {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    return SplitLevelText(line, '\t');
}

// SQLite allocates the message, so it is copied into `error` before being freed; it can stay null
// even on failure, hence the fallback text.
bool run(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : "sqlite error";
    sqlite3_free(message);
    return false;
}

// Accepts ASCII-style names such as "MyId" or "a_1" and refuses "my id" or an empty one. The cast
// matters because isalnum is undefined for negative char values.
bool validName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

}  // namespace

std::optional<LevelFile> ReadLevelFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    LevelFile file;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline drops only the newline; with CRLF endings the leftover '\r' would stick to the
        // last value and make the last column name fail validName.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> values = splitTabs(line);
        // The first line that is neither blank nor a comment becomes the header. `number` also
        // counts skipped lines, so errors give the line an editor shows.
        if (file.columns.empty()) {
            for (const std::string& name : values) {
                if (!validName(name)) {
                    error = path + ":" + std::to_string(number) + ": column name \"" + name + "\" is not a plain name";
                    return std::nullopt;
                }
            }
            file.columns = std::move(values);
        } else if (values.size() != file.columns.size()) {
            error = path + ":" + std::to_string(number) + ": " + std::to_string(values.size()) + " values for " +
                    std::to_string(file.columns.size()) + " columns";
            return std::nullopt;
        } else {
            file.rows.push_back(std::move(values));
        }
    }
    if (file.columns.empty()) {
        error = path + ": no column names";
        return std::nullopt;
    }
    return file;
}

bool WriteLevelFile(const std::string& path, const LevelFile& file, const std::string& comment) {
    std::ostringstream out;
    std::istringstream lines(comment);
    // A comment of several lines gets the "# " on each, otherwise ReadLevelFile would take the
    // second for column names.
    for (std::string line; std::getline(lines, line);) out << "# " << line << "\n";
    auto writeRow = [&](const std::vector<std::string>& row) {
        for (size_t i = 0; i < row.size(); ++i) out << (i ? "\t" : "") << row[i];
        out << "\n";
    };
    writeRow(file.columns);
    for (const auto& row : file.rows) writeRow(row);
    std::string temporary = path + ".new";
    {
        std::ofstream stream(temporary, std::ios::trunc);
        stream << out.str();
        if (!stream.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// A file that cannot be opened gives an empty map, the same as one without taps.
LevelTaps ReadTapsFile(const std::string& path) {
    LevelTaps taps;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream values(line);
        int id = 0;
        if (!(values >> id)) continue;
        // The entry is made before any tap is read, so a line with only an id gives an empty list,
        // and a repeated id appends to its earlier taps. "7 120 260" gives taps[7] = {120, 260}.
        std::vector<int>& level = taps[id];
        for (int tap; values >> tap;) level.push_back(tap);
    }
    return taps;
}

bool WriteTapsFile(const std::string& path, const LevelTaps& taps, const std::string& comment) {
    std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "# " << comment << "\n";
        for (const auto& [id, level] : taps) {
            out << id;
            for (int tap : level) out << " " << tap;
            out << "\n";
        }
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool WriteLevelDatabase(const std::string& path, const LevelFile& file, std::string& error) {
    std::string temporary = path + ".new";
    // sqlite3_open would open a leftover file from an interrupted run, and creating the table
    // again would then fail.
    std::remove(temporary.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(temporary.c_str(), &db) != SQLITE_OK) {
        error = "cannot create " + temporary;
        // A failed open can still leave a handle that has to be released.
        sqlite3_close(db);
        return false;
    }
    // Column names come from the source's header, which holds plain names only; values are bound.
    std::string create = "create table MyHurdle(";
    std::string insert = "insert into MyHurdle values(";
    for (size_t i = 0; i < file.columns.size(); ++i) {
        const std::string& name = file.columns[i];
        bool integer = name == "MyId" || name == "MyPass";
        create += (i ? ", " : "") + name + (integer ? " integer" : " text");
        // For columns MyId and MyPass the texts grow to "(MyId integer, MyPass integer" and
        // "values(?, ?".
        insert += i ? ", ?" : "?";
    }
    create += ")";
    insert += ")";
    // One transaction around the inserts spares a separate commit for each row.
    bool ok = run(db, create.c_str(), error) && run(db, "begin", error);
    sqlite3_stmt* statement = nullptr;
    if (ok && sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        ok = false;
    }
    for (size_t r = 0; ok && r < file.rows.size(); ++r) {
        for (size_t i = 0; i < file.columns.size(); ++i) {
            // Parameters count from 1. Values are bound as text throughout; the integer columns'
            // affinity stores "12" as the number 12.
            sqlite3_bind_text(statement, static_cast<int>(i + 1), file.rows[r][i].c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) {
            error = sqlite3_errmsg(db);
            ok = false;
        }
        sqlite3_reset(statement);
    }
    // Finalizing comes before the close, which would otherwise report the database busy; a null
    // statement is harmless here.
    sqlite3_finalize(statement);
    ok = ok && run(db, "commit", error);
    if (sqlite3_close(db) != SQLITE_OK) ok = false;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        ok = false;
    }
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

}  // namespace levels
