// Every kind of save on a disk that fails its Nth write, sync or rename, for every N that the save reaches: the old
// file survives whole and the save does not report success.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include <sqlite3.h>

#include "CFileRD.h"
#include "aa/shared/LevelDatabase.h"
#include "canvas/CanvasWork.h"
#include "canvas/PictureCodec.h"
#include "pictures/PictureFiles.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

using Step = engine::Files::Step;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FailingDisk : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
    }
    void TearDown() override { engine::Files::failNthStep(Step::Write, 0); }

    // `prepare` lays down the old data, `save` tries the new and says whether it succeeded, `oldSurvives` checks the
    // files. One clean run counts the steps of each kind; then each of them fails in turn.
    void sweep(const std::function<void()>& prepare, const std::function<bool()>& save,
               const std::function<void()>& oldSurvives) {
        for (Step step : {Step::Write, Step::Sync, Step::Rename}) {
            engine::Files::failNthStep(step, 0);
            prepare();
            engine::Files::failNthStep(step, 0);
            ASSERT_TRUE(save()) << "the save fails on a sound disk";
            const int steps = engine::Files::stepsTaken(step);
            ASSERT_GT(steps, 0);
            for (int n = 1; n <= steps; ++n) {
                engine::Files::failNthStep(step, 0);
                prepare();
                engine::Files::failNthStep(step, n);
                SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(step) << " number " << n);
                EXPECT_FALSE(save()) << "a failed save reported success";
                engine::Files::failNthStep(step, 0);
                oldSurvives();
                cases++;
            }
        }
        EXPECT_GE(cases, 3);
    }

    support::TempDir dir;
    int cases = 0;
};

TEST_F(FailingDisk, RecordFilesKeepTheirOldRecord) {
    // The block games' settings, props and saved games are all record files, written at once or behind.
    const std::string path = dir.file("hex.data");
    auto prepare = [&] {
        engine::Files::removeFile(path);
        ASSERT_TRUE(CFileRD("hex.data").Write("old record", 10, true));
    };
    const std::string old = (prepare(), contents(path));
    auto oldSurvives = [&] {
        EXPECT_EQ(contents(path), old);
        CFileRD file("hex.data");
        void* buffer = nullptr;
        int n = 0;
        ASSERT_TRUE(file.Read(&buffer, &n));
        EXPECT_EQ(std::string(static_cast<char*>(buffer), size_t(n)), "old record");
        CFileRD::ReleaseBuff(static_cast<char*>(buffer));
    };
    sweep(
        prepare, [] { return CFileRD("hex.data").Write("a new, longer record", 20, true); }, oldSurvives);

    // Written behind: the writer fails alone, and the file a later start reads is the old one.
    for (Step step : {Step::Write, Step::Sync, Step::Rename}) {
        prepare();
        engine::Files::failNthStep(step, 1);
        {
            CFileRD file("hex.data");
            file.Write_v2("a new, longer record", 20, true);
        }
        engine::Files::failNthStep(step, 0);
        oldSurvives();
    }
}

TEST_F(FailingDisk, SettingsKeepTheirOldFile) {
    const std::string path = dir.file("settings.json");
    auto& store = engine::KeyValueStore::instance();
    store.open(path);
    std::string old;
    auto prepare = [&] {
        store.setInt("User_Gold", 300);
        ASSERT_TRUE(store.flush());
        old = contents(path);
    };
    sweep(
        prepare,
        [&] {
            store.setInt("User_Gold", 250);
            return store.flush();
        },
        [&] { EXPECT_EQ(contents(path), old); });
}

TEST_F(FailingDisk, PictureStatesKeepTheirOldRecords) {
    const std::string path = dir.file("VuskPicAttach.dat");
    std::string old;
    auto prepare = [&] {
        std::vector<_vusk_pic_attach> states{{1, 4, 0, 1, 1, 0, 0}};
        ASSERT_TRUE(WritePicAttach(states));
        old = contents(path);
    };
    sweep(
        prepare,
        [] {
            std::vector<_vusk_pic_attach> states{{1, 4, 0, 0, 1, 1, 0}, {2, 4, 10, 1, 0, 0, 0}};
            return WritePicAttach(states);
        },
        [&] { EXPECT_EQ(contents(path), old); });
}

TEST_F(FailingDisk, CanvasWorkAndWorksSlotsKeepTheOldPicture) {
    constexpr int N = CanvasPicture::kSide;
    const std::string work = GetWritablePicPath(4, 39, 1);
    const std::string slot = GetWritablePicPath(4, 39, CanvasWork::kFirstSlot);
    std::string oldWork, oldSlot;
    CanvasWork canvas;
    auto prepare = [&] {
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, std::vector<uint8_t>(size_t(N) * N * 3, 90)), work));
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, std::vector<uint8_t>(size_t(N) * N * 3, 60)), slot));
        oldWork = contents(work);
        oldSlot = contents(slot);
        engine::KeyValueStore::instance().remove(GetMyworkTag(4, 39, CanvasWork::kFirstSlot));
        ASSERT_TRUE(canvas.loadPicture(4, 39, 1));
    };
    auto newWork = [&] {
        canvas.picture().setPixel(5, 5, Rgb{200, 10, 10});
        canvas.markChanged();
        return !canvas.savePicture().empty();
    };
    sweep(prepare, newWork, [&] {
        EXPECT_EQ(contents(work), oldWork);
        EXPECT_TRUE(canvas.changed()) << "the next save must try again";
    });
    sweep(
        prepare, [&] { return canvas.saveIntoSlot(CanvasWork::kFirstSlot); },
        [&] {
            EXPECT_EQ(contents(slot), oldSlot);
            EXPECT_FALSE(engine::KeyValueStore::instance().has(GetMyworkTag(4, 39, CanvasWork::kFirstSlot)))
                << "a slot that was not written is not dated";
        });
}

// A BB level table with the given ids; BB reads eleven columns.
void writeLevels(const std::string& path, std::initializer_list<int> ids) {
    engine::Files::removeFile(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "create table MyHurdle(MyId,b,radius,r0,r1,r2,p0,p1,p2,balls,speed);", nullptr, nullptr, nullptr);
    for (int id : ids) {
        const std::string row =
            "insert into MyHurdle values(" + std::to_string(id) + ",0,300,'0,90,1','','','1,2,90','','','1,1','2,1');";
        sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

TEST_F(FailingDisk, ALevelPackKeepsTheOldLevels) {
    const std::string copy = dir.file("bbHurdle.db");
    const std::string pack = dir.file("pack.db");
    writeLevels(pack, {1, 2, 3});
    std::string old;
    LevelDatabase<BBHurdleInfo> levels({"TagBBDbVersion", 1});
    auto prepare = [&] {
        writeLevels(copy, {1});
        old = contents(copy);
        levels = LevelDatabase<BBHurdleInfo>({"TagBBDbVersion", 1});
        ASSERT_EQ(levels.LoadDb(copy), 0);
    };
    sweep(
        prepare, [&] { return levels.InitByUpdate(pack.c_str(), "bbHurdle.db") == 0; },
        [&] {
            EXPECT_EQ(contents(copy), old);
            EXPECT_EQ(levels.count(), 1) << "the levels in play stay the old ones";
        });
}

}  // namespace
