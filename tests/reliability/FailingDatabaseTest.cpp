// The app's SQLite databases on a disk that fails its Nth write or sync, for every N that the change reaches: the
// database reads whole afterwards, with its old rows, and the change does not report success.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <string>

#include "FailingSqlite.h"
#include "StepSweep.h"
#include "aa/shared/LevelDatabase.h"
#include "coin_games/CCoinGiftDBManager.h"
#include "online/BestValueCache.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

using Step = support::FailingSqlite::Step;

// Whether the file, opened afresh after the failure, passes SQLite's integrity check.
bool readsWhole(const std::string& path) {
    sqlite3* db = nullptr;
    bool whole = false;
    // Naming the "unix" VFS sends this read through SQLite's ordinary file layer, whichever VFS is
    // the default at the time.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        whole = sqlite3_prepare_v2(db, "pragma integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                sqlite3_step(check) == SQLITE_ROW &&
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    // Closing comes after a failed open too, since SQLite may hand out a handle even then; a null
    // handle is accepted.
    sqlite3_close(db);
    return whole;
}

class FailingDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
    }
    void TearDown() override {
        // A count of 0 arms no failure. Both kinds are cleared so that nothing is left waiting for
        // the next case.
        support::FailingSqlite::failNth(Step::Write, 0);
        support::FailingSqlite::failNth(Step::Sync, 0);
    }

    // As the file sweep does, and the database must read whole after each failure.
    void sweep(const std::string& path, const std::function<void()>& prepare, const std::function<bool()>& change,
               const std::function<void()>& oldSurvives) {
        // `prepare` puts the old state back, `change` answers whether it reported success, and the
        // last function judges the database: first its integrity, then its old rows.
        const int cases = support::sweepSteps<Step>({Step::Write, Step::Sync}, support::FailingSqlite::failNth,
                                                    support::FailingSqlite::taken, prepare, change, [&] {
                                                        EXPECT_TRUE(readsWhole(path));
                                                        oldSurvives();
                                                    });
        // One case for each of the two kinds of step is the least to expect; fewer would mean that
        // the change hardly reached the disk and the sweep proved little.
        EXPECT_GE(cases, 2);
    }

    support::FailingSqlite disk;
    support::TempDir dir;
};

// Two values of one accepted submission are stored together or not at all, so that both go out again.
TEST_F(FailingDatabase, TheBestValueCacheKeepsTheOldValues) {
    const std::string path = dir.file("NetBestValue.db");
    using Cache = ns_common::BestValueCache;
    auto prepare = [&] {
        // The database is made anew each time, so a value stored in an earlier round cannot mix
        // with this one.
        engine::Files::removeFile(path);
        Cache cache(path);
        ASSERT_TRUE(cache.open());
        cache.select({{1, 1, 100, "rank", '1'}});
        ASSERT_TRUE(cache.commit());
    };
    auto change = [&] {
        Cache cache(path);
        // The answer is not asserted, because the failing step may fall within the opening; commit
        // alone decides whether the change succeeded.
        cache.open();
        // Both entries come back as due for storing: (1, 1) because 200 differs from the stored
        // 100, and (1, 2) because it has no stored value yet.
        EXPECT_EQ(cache.select({{1, 1, 200, "rank", '1'}, {1, 2, 50, "rank", '1'}}).size(), 2u);
        return cache.commit();
    };
    sweep(path, prepare, change, [&] {
        Cache cache(path);
        ASSERT_TRUE(cache.open());
        int value = 0;
        char prop = 0;
        // Were the two rows written separately, a failure between them could leave 200 here with
        // no (1, 2), or the reverse. Both have to be as before: 100 and absent.
        ASSERT_TRUE(cache.stored(1, 1, "rank", value, prop));
        EXPECT_EQ(value, 100);
        EXPECT_FALSE(cache.stored(1, 2, "rank", value, prop)) << "half a submission was stored";
    });
}

TEST_F(FailingDatabase, TheCoinGamesKeepTodaysOldCount) {
    auto& gifts = *ns_common::CCoinGiftDBManager::getInstance();
    const std::string path = ns_common::CCoinGiftDBManager::databasePath();
    sweep(
        path,
        [&] {
            // The manager is a singleton that outlives the round, so the file is removed and built
            // again, table and all. That leaves only the step from 1 to 2 for the change.
            engine::Files::removeFile(path);
            gifts.readTodayPlays("luckydial");  // makes the table
            ASSERT_TRUE(gifts.writeTodayPlays("luckydial", 1));
        },
        [&] { return gifts.writeTodayPlays("luckydial", 2); },
        [&] { EXPECT_EQ(gifts.readTodayPlays("luckydial"), 1); });
}

// The first shooter game's pass flag in its level copy.
TEST_F(FailingDatabase, ALevelKeepsItsOldPassFlag) {
    const std::string path = dir.file("Hurdle.db");
    CAAHurdle levels;
    // Reads the flag from the file itself, because the copy that `levels` holds in memory could
    // differ from it. -1 stands for a file, table or row that cannot be read, so such damage is
    // not taken for the old flag 0.
    auto passFlag = [&] {
        sqlite3* db = nullptr;
        int pass = -1;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
            sqlite3_stmt* query = nullptr;
            if (sqlite3_prepare_v2(db, "select MyPass from MyHurdle where MyId=2", -1, &query, nullptr) == SQLITE_OK &&
                sqlite3_step(query) == SQLITE_ROW) {
                pass = sqlite3_column_int(query, 0);
            }
            sqlite3_finalize(query);
        }
        sqlite3_close(db);
        return pass;
    };
    sweep(
        path,
        [&] {
            engine::Files::removeFile(path);
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            // Level 2 starts with MyPass 0, which the change tries to turn into 1. Level 1 is
            // passed already, so the two rows differ.
            sqlite3_exec(db,
                         "create table MyHurdle(MyId,unused,balls,gap,angles,program,shadows,MyPass);"
                         "insert into MyHurdle values(1,0,3,20,'0,90','','',1);"
                         "insert into MyHurdle values(2,0,4,20,'0,90','','',0);",
                         nullptr, nullptr, nullptr);
            sqlite3_close(db);
            // A new object drops the levels of the previous round, whose flag may have been
            // changed in memory. LoadDb answers 0 for success.
            levels = CAAHurdle();
            ASSERT_EQ(levels.LoadDb(path), 0);
        },
        [&] { return levels.SetHurdlePass(2, 1) == 0; }, [&] { EXPECT_EQ(passFlag(), 0); });
}

}  // namespace
