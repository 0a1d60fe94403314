/*
 * Follows a level set from the packaged folder into the player's writable copy, and from there
 * into memory. The stored version number decides whether init copies the packaged file again,
 * while InitByUpdate puts a downloaded pack in the copy's place. Tests tell the sources apart by
 * giving each file different ids or row counts, and read the copy through a fresh object when the
 * file itself, not the loaded records, is in question.
 */
#include "aa/shared/LevelDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "../../StoreFixture.h"

namespace {

/// A settings store, a writable folder, and a packaged folder holding small level tables.
class LevelDatabases : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        std::filesystem::create_directories(shipped());
        // Packaged files are found through the search path, so the base SetUp and the folder come
        // first.
        engine::Files::instance().setSearchPaths({shipped() + "/"});
    }
    std::string shipped() const { return dir.path().string() + "/res"; }
    std::string copy(const char* name) const { return engine::Files::instance().writableFolder() + name; }

    /// A BB table with the given ids; BB has eleven columns.
    static void writeBB(const std::string& path, std::initializer_list<int> ids) {
        // Ids may repeat, and an empty list gives a table without rows; both are used below. The
        // file must not hold a MyHurdle table yet, which is why tests remove it before writing
        // again.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "create table MyHurdle(MyId,b,radius,r0,r1,r2,p0,p1,p2,balls,speed);", nullptr, nullptr,
                     nullptr);
        for (int id : ids) {
            const std::string row = "insert into MyHurdle values(" + std::to_string(id) +
                                    ",0,300,'0,90,1','','','1,2,90','','','1,1','2,1');";
            sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }
    static void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
};

TEST_F(LevelDatabases, TheFirstLaunchCopiesEachSetOnceAndAMissingCopyComesBack) {
    writeBB(shipped() + "/bbHurdle.db", {1, 2, 2});
    CBBHurdle db;
    ASSERT_EQ(db.init("bbHurdle.db"), 0);
    EXPECT_EQ(store().getInt("TagBBDbVersion", 0), 2);
    EXPECT_EQ(db.count(), 3);
    EXPECT_EQ(db.GetHurdleInfoById(1)->radius, 300);
    EXPECT_EQ(db.GetHurdleInfoById(9), nullptr);
    // Both rows with id 2 are kept, and the lookup gives the first of them, at index 1.
    EXPECT_EQ(db.GetHurdleInfoById(2), &db.records()[1]);
    // Opened again, as every start of the games does, the set holds its levels once.
    ASSERT_EQ(db.init("bbHurdle.db"), 0);
    EXPECT_EQ(db.count(), 3);

    // A current copy is never copied again...
    std::filesystem::remove(copy("bbHurdle.db"));
    // One row with an id the packaged file lacks: a count of 1 means this copy was read, a count
    // of 3 that it was overwritten.
    writeBB(copy("bbHurdle.db"), {7});
    CBBHurdle again;
    again.init("bbHurdle.db");
    EXPECT_EQ(again.count(), 1);
    // ...unless it is gone.
    std::filesystem::remove(copy("bbHurdle.db"));
    CBBHurdle restored;
    ASSERT_EQ(restored.init("bbHurdle.db"), 0);
    EXPECT_EQ(restored.count(), 3);
    EXPECT_EQ(store().getInt("TagBBDbVersion", 0), 2);
}

TEST_F(LevelDatabases, ANewerShippedVersionReplacesThePlayersCopy) {
    writeBB(shipped() + "/bbHurdle.db", {1, 2});
    writeBB(copy("bbHurdle.db"), {5});
    // The stored version is behind the packaged 2, so the copy with id 5 has to give way.
    store().setInt("TagBBDbVersion", 1);
    CBBHurdle db;
    ASSERT_EQ(db.init("bbHurdle.db"), 0);
    EXPECT_EQ(db.count(), 2);
    EXPECT_EQ(store().getInt("TagBBDbVersion", 0), 2);
}

TEST_F(LevelDatabases, AMissingShippedFileLeavesTheSetEmptyAndTheVersionUnset) {
    CFFHurdle db;
    EXPECT_EQ(db.init("ffHurdle.db"), -1);
    EXPECT_EQ(db.count(), 0);
    // A failed copy must not be recorded as done.
    EXPECT_EQ(store().getInt("TagFFDbVersion", 0), 0);
}

TEST_F(LevelDatabases, APackReplacesTheSetOnlyWhenItHoldsLevels) {
    writeBB(shipped() + "/bbHurdle.db", {1, 2});
    CBBHurdle db;
    ASSERT_EQ(db.init("bbHurdle.db"), 0);

    const std::string pack = dir.path().string() + "/pack.db";
    // No pack at the path is not an error: the call returns 0 and the set stays.
    EXPECT_EQ(db.InitByUpdate((pack + ".missing").c_str(), "bbHurdle.db"), 0);
    EXPECT_EQ(db.count(), 2);

    // A damaged download, a table without rows and a table of another game all keep the set as it was.
    writeText(pack, "PK\x03\x04 not a database");
    EXPECT_EQ(db.InitByUpdate(pack.c_str(), "bbHurdle.db"), -1);
    // The text must go first, as SQLite could not create a table in a file that is no database.
    std::filesystem::remove(pack);
    writeBB(pack, {});
    EXPECT_EQ(db.InitByUpdate(pack.c_str(), "bbHurdle.db"), -1);
    CFFHurdle narrow;
    EXPECT_EQ(narrow.InitByUpdate(pack.c_str(), "ffHurdle.db"), -1);  // no rows either way
    EXPECT_EQ(db.count(), 2);
    // db.count() speaks only for the records in memory; this reads the copy on disk, which must be
    // unchanged too.
    CBBHurdle reread;
    reread.LoadDb(copy("bbHurdle.db"));
    EXPECT_EQ(reread.count(), 2);

    std::filesystem::remove(pack);
    writeBB(pack, {10, 11, 12});
    EXPECT_EQ(db.InitByUpdate(pack.c_str(), "bbHurdle.db"), 0);
    EXPECT_EQ(db.count(), 3);
    EXPECT_NE(db.GetHurdleInfoById(11), nullptr);
    CBBHurdle afterPack;
    // The pack has to outlast a restart: init finds the version current and must not put the two
    // packaged levels back.
    afterPack.init("bbHurdle.db");
    EXPECT_EQ(afterPack.count(), 3);
}

TEST_F(LevelDatabases, ThePassFlagIsWrittenToTheCopy) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((shipped() + "/Hurdle.db").c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs both statements of the string in turn.
    sqlite3_exec(db,
                 "create table MyHurdle(MyId,b,balls,gap,angles,program,shadows,MyPass);"
                 "insert into MyHurdle values(4,0,3,100,'0;90','1,2,90','',0);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    CAAHurdle aa;
    ASSERT_EQ(aa.init("Hurdle.db"), 0);
    EXPECT_EQ(store().getInt("TagDbVersion", 0), 3);
    // No row has id 5, so nothing can be marked.
    EXPECT_EQ(aa.SetHurdlePass(5, 1), -1);
    ASSERT_EQ(aa.SetHurdlePass(4, 1), 0);
    // A second object reads the file anew, so the flag it sees was really written and not just set
    // in aa's records.
    CAAHurdle reread;
    reread.LoadDb(copy("Hurdle.db"));
    EXPECT_EQ(reread.GetHurdleInfoById(4)->MyPass, 1);
}

}  // namespace
