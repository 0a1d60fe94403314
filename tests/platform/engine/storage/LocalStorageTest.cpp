/*
 * Checks the reading of items from the data table of an SQLite file. The databases are built with
 * direct sqlite3 calls, so the reader is not measured against its own writing. An optional result
 * keeps a stored empty string apart from a key that is absent.
 */
#include "storage/LocalStorage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/TempDir.h"

namespace {

TEST(LocalStorage, ReadsItemsOfAnOldDatabase) {
    support::TempDir dir;
    const std::string path = dir.file("jsb.sqlite");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The doubled quote is SQL escaping; the stored key is quote's.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE data(key TEXT PRIMARY KEY, value TEXT);"
                           "INSERT INTO data VALUES('starBestScore', '1250'), ('quote''s', 'x'), ('empty', '');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    engine::LocalStorage storage;
    ASSERT_TRUE(storage.open(path));
    EXPECT_EQ(storage.getItem("starBestScore"), "1250");
    EXPECT_EQ(storage.getItem("quote's"), "x");
    EXPECT_EQ(storage.getItem("empty"), "");
    // Pasted into the query text, this key would make the condition true for every row; no result
    // shows that it is compared as a plain value.
    EXPECT_EQ(storage.getItem("' OR '1'='1"), std::nullopt);
    EXPECT_EQ(storage.getItem("absent"), std::nullopt);
    storage.close();
    EXPECT_EQ(storage.getItem("starBestScore"), std::nullopt);
}

TEST(LocalStorage, MissingOrForeignFilesGiveNoItems) {
    support::TempDir dir;
    engine::LocalStorage storage;
    EXPECT_FALSE(storage.open(dir.file("jsb.sqlite")));
    // A plain sqlite3_open may create a missing file, hence the check.
    EXPECT_FALSE(std::filesystem::exists(dir.file("jsb.sqlite"))) << "reading creates nothing";

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("other.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE other(a);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The file is a valid database, so opening succeeds, and the missing data table only shows as
    // an absent item.
    ASSERT_TRUE(storage.open(dir.file("other.sqlite")));
    EXPECT_EQ(storage.getItem("starBestScore"), std::nullopt);
}

}  // namespace
