/*
 * Writes small SQLite files and reads them back through ReadLevelTable and FindLevel. One test
 * covers column order and duplicate ids, the other covers files that must give no result: too few
 * columns, no database at all, and no file.
 */
#include "aa/rules/LevelTable.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>

#include "support/TempDir.h"

namespace {

// A failed ASSERT here leaves only this helper, so the calling test still runs on and reports its
// own failures.
void makeTable(const std::string& path, const char* create, const std::vector<std::vector<std::string>>& rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, create, nullptr, nullptr, nullptr), SQLITE_OK);
    for (const auto& row : rows) {
        std::string sql = "insert into MyHurdle values(?";
        // One placeholder per cell: a row of five gives values(?,?,?,?,?).
        for (size_t i = 1; i < row.size(); ++i) sql += ",?";
        sql += ")";
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        for (size_t i = 0; i < row.size(); ++i) {
            // SQLite numbers parameters from 1, hence i + 1. Cells are bound as text, and only a
            // column declared integer turns "1" into a number.
            sqlite3_bind_text(statement, static_cast<int>(i + 1), row[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

}  // namespace

TEST(LevelTable, ReadsColumnsByPositionAndFindsTheFirstRowOfAnId) {
    support::TempDir dir;
    std::string path = dir.file("ff.db");
    makeTable(path, "create table MyHurdle(a integer, b, c, d, e)",
              {{"1", "0;90", "1,2,90;", "2", "x"}, {"2", "45", "", "0", ""}, {"2", "180", "", "1", ""}});
    auto records = ReadLevelTable<FFHurdleInfo>(path);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0].angles, "0;90");
    EXPECT_EQ((*records)[0].reverseMode, "2");
    const FFHurdleInfo* second = FindLevel(*records, 2);
    ASSERT_NE(second, nullptr);
    // Rows two and three share id 2; "45" shows that the earlier one wins.
    EXPECT_EQ(second->angles, "45");
    EXPECT_EQ(FindLevel(*records, 9), nullptr);
}

TEST(LevelTable, RefusesWhatIsNoLevelTable) {
    support::TempDir dir;
    std::string narrow = dir.file("narrow.db");
    makeTable(narrow, "create table MyHurdle(a, b, c)", {{"1", "2", "3"}});
    EXPECT_FALSE(ReadLevelTable<FFHurdleInfo>(narrow));  // three columns where five are read

    std::string junk = dir.file("junk.db");
    std::ofstream(junk) << "not a database at all, but long enough to look like one to nobody";
    EXPECT_FALSE(ReadLevelTable<HurdleInfo>(junk));

    std::string missing = dir.file("missing.db");
    EXPECT_FALSE(ReadLevelTable<HurdleInfo>(missing));
    // An input stream never creates a file, so this check cannot disturb what it tests.
    EXPECT_FALSE(std::ifstream(missing).good());  // reading never creates the file
}
