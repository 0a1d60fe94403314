// Every kind of save on a disk that fails its Nth write, sync or rename, for every N that the save reaches: the old
// file survives whole and the save does not report success.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include <sqlite3.h>

#include "CFileRD.h"
#include "HostSettings.h"
#include "StepSweep.h"
#include "aa/shared/LevelDatabase.h"
#include "base/Clock.h"
#include "base/EngineThread.h"
#include "canvas/CanvasWork.h"
#include "canvas/PictureCodec.h"
#include "cards/MakePic.h"
#include "catalogue/CNetCmdHandle.h"
#include "core/Classes/Public/online/ZipFixture.h"
#include "dialogs/SaveNote.h"
#include "hub/PictureDownloads.h"
#include "online/CCheckUpdateLevels.h"
#include "online/RemoteFetch.h"
#include "pictures/PictureFiles.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/GameSetMode.h"
#include "star/GameRecord.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "text/Language.h"

namespace {

using Step = engine::Files::Step;

// Binary mode keeps every byte as it is on disk. A missing file gives an empty string, so
// comparing with non-empty old contents also catches a file that was lost.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each case a writable folder of its own and counts only the steps taken beneath it, so that
// a write elsewhere neither uses up the Nth step nor fails in place of the save under test.
class FailingDisk : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        // The settings are written behind on a thread of their own: kept apart, they take no step of a save.
        engine::KeyValueStore::instance().open(settingsDir.file("settings.json"));
        engine::Files::countStepsUnder(dir.path().string() + "/");
    }
    void TearDown() override {
        // The armed failure and the counted folder belong to engine::Files as a whole, not to this
        // fixture, so they have to be cleared for the next case.
        engine::Files::failNthStep(Step::Write, 0);
        engine::Files::countStepsUnder("");
    }

    // `prepare` puts the old file back before a save is tried, `save` answers whether it reported
    // success, and `oldSurvives` judges the disk after a failure.
    void sweep(const std::function<void()>& prepare, const std::function<bool()>& save,
               const std::function<void()>& oldSurvives) {
        const int cases = support::sweepSteps<Step>({Step::Write, Step::Sync, Step::Rename}, engine::Files::failNthStep,
                                                    engine::Files::stepsTaken, prepare, save, oldSurvives);
        // One case for each of the three kinds of step is the least to expect; a save that skipped
        // the sync or the rename could fall short of it.
        EXPECT_GE(cases, 3);
    }

    support::TempDir dir, settingsDir;
};

TEST_F(FailingDisk, RecordFilesKeepTheirOldRecord) {
    // The block games' settings, props and saved games are all record files, written at once or behind.
    const std::string path = dir.file("hex.data");
    auto prepare = [&] {
        engine::Files::removeFile(path);
        ASSERT_TRUE(CFileRD("hex.data").Write("old record", 10, true));
    };
    // The comma runs prepare first and reads the file after it, which lets `old` be const. The
    // bytes are taken from disk because the file need not hold the bare record text.
    const std::string old = (prepare(), contents(path));
    auto oldSurvives = [&] {
        EXPECT_EQ(contents(path), old);
        // Equal bytes are not the whole check: the reader must also accept the file and hand back
        // the ten characters of the old record.
        CFileRD file("hex.data");
        void* buffer = nullptr;
        int n = 0;
        ASSERT_TRUE(file.Read(&buffer, &n));
        EXPECT_EQ(std::string(static_cast<char*>(buffer), size_t(n)), "old record");
        // Read leaves the buffer to its caller, who gives it back through ReleaseBuff.
        CFileRD::ReleaseBuff(static_cast<char*>(buffer));
    };
    sweep(
        prepare, [] { return CFileRD("hex.data").Write("a new, longer record", 20, true); }, oldSurvives);

    // Written behind: the writer fails alone, and the file a later start reads is the old one.
    for (Step step : {Step::Write, Step::Sync, Step::Rename}) {
        prepare();
        engine::Files::failNthStep(step, 1);
        {
            // The inner scope destroys the file object while the step is still armed, so a write
            // that is finished on its destruction meets the failure as well. Write_v2 is not asked
            // for a result here; only the file on disk is judged.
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
    // Moves the shared store from the fixture's separate folder into the counted one, since here
    // the settings file is itself the save under test.
    store.open(path);
    std::string old;
    auto prepare = [&] {
        store.setInt("User_Gold", 300);
        // The flush puts 300 on disk before `old` is read; without it the file could still be the
        // one from the round before.
        ASSERT_TRUE(store.flush());
        old = contents(path);
    };
    sweep(
        prepare,
        [&] {
            store.setInt("User_Gold", 250);
            // The outcome comes from flush, not from setInt, which only changes the value to be
            // written. After a failure the file must still be the one with 300.
            return store.flush();
        },
        [&] { EXPECT_EQ(contents(path), old); });
}

TEST_F(FailingDisk, PictureStatesKeepTheirOldRecords) {
    const std::string path = dir.file("VuskPicAttach.dat");
    std::string old;
    auto prepare = [&] {
        // One record now, and two in the save below with the first one altered, so a partly
        // written file would differ from the old one in content as well as in length.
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
    // The current work and the works slot are separate files, each with its own sweep. They are
    // filled with different greys, 90 and 60, so that one cannot pass for the other.
    const std::string work = GetWritablePicPath(4, 39, 1);
    const std::string slot = GetWritablePicPath(4, 39, CanvasWork::kFirstSlot);
    std::string oldWork, oldSlot;
    CanvasWork canvas;
    auto prepare = [&] {
        // Three bytes for each pixel. The cast to size_t makes the whole product be computed in
        // that type.
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, std::vector<uint8_t>(size_t(N) * N * 3, 90)), work));
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, std::vector<uint8_t>(size_t(N) * N * 3, 60)), slot));
        oldWork = contents(work);
        oldSlot = contents(slot);
        // A date left by a slot that was saved in an earlier round would make the has() check
        // below fail for the wrong reason.
        engine::KeyValueStore::instance().remove(GetMyworkTag(4, 39, CanvasWork::kFirstSlot));
        ASSERT_TRUE(canvas.loadPicture(4, 39, 1));
    };
    // Saves are written off the frame; each is waited for, and its answer heard, as the next frame would.
    auto settle = [] {
        // The order matters: finish waits until the writer is done, and draining then runs the
        // answers it left for the engine thread. Drained first, the queue could still lack them.
        engine::FileWriter::instance().finish();
        engine::drainEngineThread();
    };
    auto newWork = [&] {
        canvas.picture().setPixel(5, 5, Rgb{200, 10, 10});
        canvas.markChanged();
        // A non-empty answer means only that the save was asked for. Whether it reached the disk
        // shows after settle(), when changed() is false for a written picture and still true for a
        // refused one.
        const bool asked = !canvas.savePicture().empty();
        settle();
        return asked && !canvas.changed();
    };
    sweep(prepare, newWork, [&] {
        EXPECT_EQ(contents(work), oldWork);
        EXPECT_TRUE(canvas.changed()) << "the next save must try again";
    });
    sweep(
        prepare,
        [&] {
            // Stays false unless the callback reports true, so a refused save and an unheard
            // answer both count as not written. The callback refers to this local, which is why
            // settle() has to run before the function returns.
            bool written = false;
            canvas.saveIntoSlot(CanvasWork::kFirstSlot, [&](bool ok) { written = ok; });
            settle();
            return written;
        },
        [&] {
            EXPECT_EQ(contents(slot), oldSlot);
            // The settings lie outside the counted folder, so storing the date cannot fail by
            // itself here. It has to be held back because the picture was not written.
            EXPECT_FALSE(engine::KeyValueStore::instance().has(GetMyworkTag(4, 39, CanvasWork::kFirstSlot)))
                << "a slot that was not written is not dated";
        });
}

// A BB level table with the given ids; BB reads eleven columns.
void writeLevels(const std::string& path, std::initializer_list<int> ids) {
    // Called again for the same path in each round, so the old file has to go before the table can
    // be created.
    engine::Files::removeFile(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "create table MyHurdle(MyId,b,radius,r0,r1,r2,p0,p1,p2,balls,speed);", nullptr, nullptr, nullptr);
    for (int id : ids) {
        // The levels differ in their id alone, so it is their number that tells the pack with
        // three from the old copy with one.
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
        // Starts from an empty object, so that levels taken over in an earlier round cannot be
        // counted in this one.
        levels = LevelDatabase<BBHurdleInfo>({"TagBBDbVersion", 1});
        ASSERT_EQ(levels.LoadDb(copy), 0);
    };
    sweep(
        prepare, [&] { return levels.InitByUpdate(pack.c_str(), "bbHurdle.db") == 0; },
        [&] {
            // File and memory are both checked. If the pack were taken into memory before its copy
            // was on disk, the count would be 3 instead of 1.
            EXPECT_EQ(contents(copy), old);
            EXPECT_EQ(levels.count(), 1) << "the levels in play stay the old ones";
        });
}

TEST_F(FailingDisk, AStarRecordIsListedOnlyOnceWritten) {
    const std::string listKey = GAME_SET_MODE_STANDARD.keys[kSaveProgressFiles];
    auto& store = engine::KeyValueStore::instance();
    // Each round starts with standard_2.data absent and a list that names only standard_1.data, so
    // a second name in the list can come only from the attempt that follows.
    sweep(
        [&] {
            engine::Files::removeFile(dir.file("standard_2.data"));
            store.setString(listKey, "standard_1.data");
        },
        [] {
            GameRecord record("standard_2.data", kProgressStarLevel);
            _save_data_ data;
            data.level = 4;
            // writeRecord has to answer exactly 1 to count as success.
            return record.writeRecord(data, false) == 1;
        },
        [&] {
            // The list is part of the settings, which are kept outside the counted folder and so
            // are not hit by the failing step. It stays unchanged only if the name is added after
            // the record was written.
            EXPECT_EQ(store.getString(listKey, ""), "standard_1.data") << "a record that is not on disk is listed";
        });
}

// Adds the picture records, which exist twice: in the global vector and in VuskPicAttach.dat. The
// cases check that the two agree after a refused write.
class FailingDiskPictures : public FailingDisk {
protected:
    void SetUp() override {
        FailingDisk::SetUp();
        // These globals outlive a case, so records and status left by an earlier one are cleared
        // here.
        g_vctVuskPicAttachInfo.clear();
        g_downStatus = 0;
    }
    // The state file and the records in memory hold `records`.
    void keep(std::vector<_vusk_pic_attach> records) {
        g_vctVuskPicAttachInfo = std::move(records);
        ASSERT_TRUE(WritePicAttach(g_vctVuskPicAttachInfo));
        // Read back from disk, so that statesSurvive compares the exact bytes that were there
        // before the change.
        oldStates = contents(dir.file("VuskPicAttach.dat"));
    }
    // The number of records shows whether memory ran ahead of the file: a record that was added
    // but not written would make it one too many.
    void statesSurvive(size_t count) {
        EXPECT_EQ(contents(dir.file("VuskPicAttach.dat")), oldStates);
        EXPECT_EQ(g_vctVuskPicAttachInfo.size(), count) << "the records in memory are not those on disk";
    }
    std::string oldStates;
};

// Deleting a picture writes its records first: a refused write keeps the picture, its work and its record.
TEST_F(FailingDiskPictures, ADeletedPictureStaysWholeUntilItsRecordsAreWritten) {
    const std::string work = GetWritablePicPath(4, 39, 1);
    sweep(
        [&] {
            keep({{39, 4, 0, 0, 1, 1, 0}});
            ASSERT_TRUE(engine::Files::replaceFile(work, "work"));
        },
        [] {
            // A true answer is not enough: the record must also be marked. A deletion keeps the
            // record and sets `removed` to 1, which is why the count stays at 1 whether or not the
            // deletion succeeds.
            if (!RemovePicBy({39, 4, 0, 0})) return false;
            return g_vctVuskPicAttachInfo[0].removed == 1;
        },
        [&] {
            statesSurvive(1);
            // The mark has to be taken back, or not yet made, when the write is refused; otherwise
            // the picture would be gone in memory but present after a restart.
            EXPECT_EQ(g_vctVuskPicAttachInfo[0].removed, 0);
            EXPECT_EQ(contents(work), "work") << "the player's work went with a deletion that did not happen";
        });
}

// A downloaded line art counts only with its record on disk; otherwise the hub says the download failed.
TEST_F(FailingDiskPictures, ADownloadedPictureIsOfferedOnlyWithItsRecord) {
    const IMAGES_INFO record{5, 201, 1, 0, 2, "http://t", "http://p"};
    const std::string lineArt = GetRemoteOriginalPicPath(1, 201);
    sweep(
        [&] {
            keep({{39, 4, 0, 0, 1, 1, 0}});
            engine::Files::removeFile(lineArt);
            g_downStatus = 0;
        },
        [&] {
            // The body begins with the eight bytes of the PNG signature, and their length is given
            // outright. What follows is plain text, not picture data.
            PictureDownloads::onHttpResponseBigImage(record, true, 200, std::string("\x89PNG\r\n\x1a\n", 8) + "body");
            // The writer writes the body; its answer adds the record on the engine thread.
            engine::FileWriter::instance().finish();
            engine::drainEngineThread();
            // prepare sets the status to 0, so it is still 0 only if no part of the download
            // reported a failure.
            return g_downStatus == 0;
        },
        [&] {
            statesSurvive(1);
            // When the failing step is one of the record's, the line art is already on disk, so
            // the download has to remove it again.
            EXPECT_FALSE(engine::Files::isFile(lineArt)) << "a picture without a record is left behind";
        });
}

// A catalogue thumbnail counts only once the catalogue's cache holds its record; otherwise the hub hears that it
// failed, and the next refresh asks for it again.
TEST_F(FailingDiskPictures, ACatalogueThumbnailIsReportedOnlyWithItsCachedRecord) {
    CNetCmdHandle* catalogue = CNetCmdHandle::getInstance();
    std::vector<int> statuses;
    // The callback gathers the reports by reference to the local vector, which ties it to this
    // case; it is taken off at the end.
    catalogue->SetRecvCallBack([&](const IMAGES_INFO&, int status) { statuses.push_back(status); });
    const IMAGES_INFO known{11, 39, 2, 1, 0, "http://t", "http://p"}, fresh{12, 40, 2, 2, 0, "http://t", "http://p"};
    const std::string cache = dir.file("VuskRemotePicCfgPath.dat");
    std::string old;
    sweep(
        [&] {
            // known() is shared state guarded by this mutex, which is still held while
            // WriteDownData writes the cache.
            std::lock_guard lock(catalogue->mutex());
            catalogue->known() = {known};
            ASSERT_TRUE(catalogue->WriteDownData());
            old = contents(cache);
            statuses.clear();
        },
        [&] {
            catalogue->onThumb(fresh, true, 200, std::string("\x89PNG\r\n\x1a\n", 8) + "thumb", "");
            // The writer's answer queues the record's cache, whose answer reports.
            engine::FileWriter::instance().finish();
            engine::drainEngineThread();
            engine::FileWriter::instance().finish();
            engine::drainEngineThread();
            engine::drainEngineThread();
            // Comparing the whole vector demands exactly one report, so a missing one, a repeated
            // one or a failure followed by a success does not pass.
            return statuses == std::vector<int>{CNetCmdHandle::ThumbSaved};
        },
        [&] {
            EXPECT_EQ(contents(cache), old);
            std::lock_guard lock(catalogue->mutex());
            EXPECT_EQ(catalogue->known().size(), 1u) << "a record the cache does not hold is known";
            // The failure has to be told once, and the fresh record must not stay in memory:
            // known() holds only the one record that the cache file has.
            EXPECT_EQ(statuses, std::vector<int>{CNetCmdHandle::ThumbFailed});
        });
    // The catalogue is a singleton and outlives the case, while the callback refers to the local
    // `statuses`; it has to be off before they are gone.
    catalogue->SetRecvCallBack({});
}

// A level pack found and fetched over two checks: neither the version file nor the pack's files, once refused,
// count as unpacked, and the levels unpacked before stay whole.
TEST_F(FailingDisk, ALevelPackDownloadKeepsTheOldPack) {
    using ns_common::CCheckUpdateLevels;
    const std::string base = "http://127.0.0.1:9/kru/aa_update/";
    // Stands in for the server: the version file offers 1.1 and names the archive, whose one entry
    // is the new level file. An address outside this table is answered as failed, so nothing goes
    // over the network.
    std::map<std::string, ns_common::RemoteAnswer> answers{
        {base + "game_levels_update.txt", {true, 200, "version=1.1;\nfilename=levels11.zip;\n"}},
        {base + "levels11.zip", {true, 200, support::storedZip({{"db/Hurdle.db", "new levels"}})}}};
    host::HostSettings::instance().set("config_url", "http://127.0.0.1:9/");
    ns_common::setRemoteGetter([&](const std::string& url) {
        auto found = answers.find(url);
        return found == answers.end() ? ns_common::RemoteAnswer{false, -1, ""} : found->second;
    });
    // With no worker, the jobs run on this thread through RunOnce, which lets the armed step be
    // met before the check returns.
    CCheckUpdateLevels::withoutWorker();
    CCheckUpdateLevels* levels = CCheckUpdateLevels::Instance();
    auto check = [&] {
        levels->CheckHasNewLevels("aa_update", "1.0");
        // RunOnce answers true as long as there may be more to do, so the loop ends when the work
        // of this check is used up.
        while (levels->RunOnce()) {
        }
    };
    const std::string pack = dir.file("aa_update/db/Hurdle.db");
    sweep(
        [&] {
            // Forgets what an earlier round noted about its checks, so that each round goes
            // through the whole search and download again.
            for (const char* key : {"aa_update_updateflag", "aa_updateupdatetime", "aa_update_updateGetData"}) {
                engine::KeyValueStore::instance().remove(key);
            }
            ns_common::s_LevelDownloadState = ns_common::kLevelsIdle;
            ASSERT_TRUE(engine::Files::makeFolders(dir.file("aa_update/db/")));
            ASSERT_TRUE(engine::Files::replaceFile(pack, "old levels"));
        },
        [&] {
            // The level in use is given as 1.0 and the server offers 1.1, so the first check finds
            // the new pack and the second one fetches it. Only both together can reach
            // kLevelsDone.
            check();
            check();
            return ns_common::s_LevelDownloadState == ns_common::kLevelsDone;
        },
        [&] {
            EXPECT_EQ(contents(pack), "old levels");
            EXPECT_EQ(levels->HasDownLoadlevels("aa_update"), 0);
        });
    // The getter refers to the local `answers`, so it is replaced before they go out of scope.
    ns_common::setRemoteGetter({});
}

// Screens that save, on their packaged pictures.
class FailingDiskScreens : public FailingDisk {
protected:
    void SetUp() override {
        // The base class comes first because it sets the writable folder, and the paths and
        // pictures below rely on it.
        FailingDisk::SetUp();
        engine::Files::instance().setResourceRoot(std::string(PIKE_RES) + "/");
        engine::Files::instance().setSearchPaths({"vorn_family_coloring/pub"});
        engine::Clock::setDriven(true);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        engine::setLocale("en");
        // The screens are made for picture 4_39, so its work has to be on disk before one of them
        // is created.
        ASSERT_TRUE(picture_codec::saveRgbPng(picture(200), dir.file("4_39_1.png")));
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        // The scene goes first, while the search paths and the language it was built with are
        // still set; the base class comes last, as it came first in SetUp.
        engine::Director::instance().reset();
        engine::Files::instance().setSearchPaths({});
        engine::setLocale("");
        FailingDisk::TearDown();
    }
    static CanvasPicture picture(uint8_t grey) {
        // One grey value for all three channels: 720 * 720 * 3 is 1555200 bytes.
        return CanvasPicture(720, 720, std::vector<uint8_t>(size_t(720) * 720 * 3, grey));
    }
    // Each frame finds the writer done with what was saved before it, as the driven app does.
    void frames() {
        // Three turns, so that an answer which starts another write still has a later frame in
        // which to be heard.
        for (int i = 0; i < 3; ++i) {
            engine::FileWriter::instance().finish();
            engine::Director::instance().frame(0.016f, false);
        }
    }
    engine::Scene* scene = nullptr;
};

// The share card is shared and kept in the gallery from its file: one that was not written is neither, and the
// player is told.
TEST_F(FailingDiskScreens, AShareCardThatIsNotWrittenIsNotShared) {
    const std::string card = dir.file("make_4_39.jpg");
    std::string toasts;
    sweep(
        [&] {
            // Removes the screen and the "makeShare" child of the round before; a leftover one
            // would make a failed save look shared.
            scene->removeAllChildren();
            ASSERT_TRUE(engine::Files::replaceFile(card, "old card"));
        },
        [&] {
            MakePic* maker = MakePic::create(4, 39);
            scene->addChild(maker);
            // The host's toasts are read from stderr. The capture stays open until the frames have
            // run, since the answer of the writer, and with it the message, comes only then.
            testing::internal::CaptureStderr();
            maker->touchEventItem(MakePic::kSaveShare);
            frames();
            toasts = testing::internal::GetCapturedStderr();
            // The child named "makeShare" is the sign that the card was passed on for sharing, so
            // its absence counts as a save that reported no success.
            return scene->getChildByName("makeShare") != nullptr;
        },
        [&] {
            EXPECT_EQ(contents(card), "old card");
            EXPECT_NE(toasts.find("The card could not be saved"), std::string::npos) << toasts;
        });
}

// Both works slots taken: the one chosen for the new work keeps its old picture and date when it cannot be written.
TEST_F(FailingDiskScreens, AnOverwrittenWorksSlotKeepsItsOldPicture) {
    const std::string slot = GetWritablePicPath(4, 39, 2);
    const std::string dated = GetMyworkTag(4, 39, 2);
    auto& store = engine::KeyValueStore::instance();
    std::string old;
    SaveNote* note = nullptr;
    sweep(
        [&] {
            scene->removeAllChildren();
            // Written again each round, because a save that succeeded would have replaced the old
            // picture.
            ASSERT_TRUE(picture_codec::saveRgbPng(picture(60), slot));
            old = contents(slot);
            store.setString(dated, "2026-01-01 10:00:00");
            note = SaveNote::create(10, "4_39", 4, 1);
            scene->addChild(note);
            // The choice of the slot belongs to prepare, so that coverPicture is the only thing
            // left to the change. The note is a child of the scene and stays usable until the
            // children are removed in the next round.
            note->selectedEvent(1);
        },
        [&] { return note->coverPicture(); },
        [&] {
            EXPECT_EQ(contents(slot), old);
            // The date lies in the settings, outside the counted folder, so the failing step
            // cannot protect it. It stays old only if it is renewed after the picture was written.
            EXPECT_EQ(store.getString(dated), "2026-01-01 10:00:00");
        });
}

}  // namespace
