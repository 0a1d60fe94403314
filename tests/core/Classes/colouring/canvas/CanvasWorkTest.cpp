/*
 * Follows a picture from its file through colouring and back to disk, using CanvasWork for the
 * state and PictureCodec for the PNG files. Loading picks a slot's file, the work in progress or
 * the downloaded line art, and saving picks the target from that. Writes are handed to a
 * background writer, and their outcome arrives later on the engine thread. Tests that look at an
 * outcome therefore call settle() first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/EngineThread.h"
#include "canvas/CanvasWork.h"
#include "canvas/PictureCodec.h"
#include "pictures/PictureFiles.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

constexpr int N = CanvasPicture::kSide;
constexpr Rgb kRed{241, 21, 3};

class CanvasWorkTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.path().string() + "/";
        engine::Files::instance().setWritableFolder(folder);
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
    }
    // Pending writes are finished here because the temporary folder is a member and is removed
    // after this call.
    void TearDown() override { settle(); }
    // Saves are written off the frame: this waits for the writer and hears its answers, as the next frame would.
    static void settle() {
        // The writer has to finish before the queue is drained, or the answers to the last writes
        // would still be waiting.
        engine::FileWriter::instance().finish();
        engine::drainEngineThread();
    }
    // A white picture with a black frame one pixel wide, written as the downloaded line art of (4, 7).
    void writeLineArt(int type = 4, int id = 7) {
        std::vector<uint8_t> rgb(size_t(N) * N * 3, 255);
        for (int i = 0; i < N; ++i) {
            for (uint8_t* c : {&rgb[i * 3], &rgb[(size_t(N - 1) * N + i) * 3]}) c[0] = c[1] = c[2] = 0;
        }
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, rgb), GetRemoteOriginalPicPath(type, id)));
    }
    Rgb pixelOf(const std::string& path, int x, int y) {
        auto decoded = picture_codec::decodeFile(path);
        // A file that cannot be decoded gives {1, 2, 3}, a colour that no test paints, so a
        // missing file fails the comparison.
        return decoded ? decoded->picture.pixel(x, y) : Rgb{1, 2, 3};
    }
    support::TempDir dir;
    std::string folder;
};

TEST_F(CanvasWorkTest, LineArtIsSavedAsTheWorkInProgressAndASlotIntoItself) {
    writeLineArt();
    CanvasWork work;
    ASSERT_TRUE(work.loadPicture(4, 7, 0));
    EXPECT_EQ(work.savePicture(), "") << "nothing changed";
    work.picture().tap(100, 100, kRed);
    // A tap on the picture does not mark the work as changed. Without this call savePicture()
    // would again answer with an empty path.
    work.markChanged();
    EXPECT_EQ(work.savePicture(), GetPaintedPicPath(4, 7));
    EXPECT_FALSE(engine::Files::isFile(GetWritablePicPath(4, 7, 0)) &&
                 pixelOf(GetRemoteOriginalPicPath(4, 7), 100, 100) == kRed)
        << "line art is never overwritten";
    // The file is read without settle(): a picture just handed to the writer must already be
    // readable under its path.
    EXPECT_EQ(pixelOf(GetPaintedPicPath(4, 7), 100, 100), kRed);

    ASSERT_TRUE(work.loadPicture(4, 7, 2)) << "a missing slot falls back to the work in progress";
    EXPECT_EQ(work.picture().pixel(100, 100), kRed);
    // Loading starts a new list of undo records, so the earlier tap can no longer be undone.
    EXPECT_EQ(work.picture().undoDepth(), 0u);
    work.markChanged();
    // Although the pixels came from the work in progress, the save goes to slot 2, the slot that
    // was asked for.
    EXPECT_EQ(work.savePicture(), GetWritablePicPath(4, 7, 2));
}

TEST_F(CanvasWorkTest, AFailedSaveStaysChangedSoTheNextOneTriesAgain) {
    writeLineArt();
    CanvasWork work;
    ASSERT_TRUE(work.loadPicture(4, 7, 0));
    work.markChanged();
    // A folder in the file's place makes the rename fail.
    std::string blocker = GetPaintedPicPath(4, 7);
    ASSERT_TRUE(engine::Files::makeFolders(blocker + "/inside"));
    // Whoever hands the file on (the gallery) hears whether it was written.
    std::vector<bool> heard;
    auto hear = [&heard](bool written) { heard.push_back(written); };
    EXPECT_EQ(work.savePicture(hear), blocker);
    // The mark is cleared as soon as the save is handed over and set again if the write fails, so
    // a change made meanwhile can set it on its own.
    EXPECT_FALSE(work.changed()) << "saving";
    settle();
    EXPECT_TRUE(work.changed()) << "the write failed";
    EXPECT_EQ(heard, std::vector<bool>{false});
    // The blocking folder is not empty, so it has to be removed with its contents.
    std::filesystem::remove_all(blocker);
    EXPECT_EQ(work.savePicture(hear), blocker) << "a failed save is tried again though nothing changed since";
    settle();
    EXPECT_FALSE(work.changed());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(work.savePicture(hear), "");
    settle();
    EXPECT_EQ(heard.size(), 2u) << "no save, no answer";
}

TEST_F(CanvasWorkTest, EveryEleventhTapSaves) {
    CanvasWork work;
    std::vector<int> saves;
    for (int tap = 1; tap <= 22; ++tap) {
        if (work.countTap()) saves.push_back(tap);
    }
    // The count starts again after a save, so the second one falls on tap 22.
    EXPECT_EQ(saves, (std::vector<int>{11, 22}));
}

TEST_F(CanvasWorkTest, SlotsFillInOrderAndAWorkFromASlotKeepsItsOwn) {
    writeLineArt();
    CanvasWork work;
    ASSERT_TRUE(work.loadPicture(4, 7, 1));
    // Slots 2 and 3 are handed out in that order, and 0 means that neither is left.
    EXPECT_EQ(work.freeSlot(), 2);
    ASSERT_TRUE(work.saveIntoSlot(2));
    settle();
    EXPECT_NE(engine::KeyValueStore::instance().getString(GetMyworkTag(4, 7, 2)), "");
    EXPECT_EQ(work.freeSlot(), 3);

    CanvasWork fromThird;
    ASSERT_TRUE(fromThird.loadPicture(4, 7, 3));
    EXPECT_EQ(fromThird.freeSlot(), 3);
    ASSERT_TRUE(work.saveIntoSlot(3));
    // There is no settle() after the last save: a slot counts as taken once its picture is handed
    // to the writer.
    EXPECT_EQ(fromThird.freeSlot(), 0) << "both taken: the overwrite dialog";
}

TEST_F(CanvasWorkTest, RecolourRestoresLineArtAndKeepsTheUndoRecords) {
    writeLineArt();
    CanvasWork work;
    ASSERT_TRUE(work.loadPicture(4, 7, 1));
    work.picture().tap(100, 100, kRed);
    // The second tap paints over the first, so there are two records for the same point: white
    // before the red, and red before the green.
    work.picture().tap(100, 100, Rgb{0, 200, 0});
    work.markChanged();
    work.savePicture();
    work.markChanged();
    ASSERT_TRUE(work.recolour());
    settle();
    EXPECT_EQ(work.picture().pixel(100, 100), (Rgb{255, 255, 255}));
    EXPECT_TRUE(work.changed());
    EXPECT_EQ(work.picture().undoDepth(), 2u);
    // The newest record fills its point with the red it had before the green fill.
    ASSERT_TRUE(work.picture().undo());
    EXPECT_EQ(work.picture().pixel(100, 100), kRed);
    // The undo changed the picture in memory. The file still holds the line art that the recolour
    // wrote.
    EXPECT_EQ(pixelOf(GetPaintedPicPath(4, 7), 100, 100), (Rgb{255, 255, 255}));
    EXPECT_NE(engine::KeyValueStore::instance().getString(GetMyworkTag(4, 7, 1)), "");
}

TEST_F(CanvasWorkTest, NoFileAnywhereLeavesAnEmptyWork) {
    CanvasWork work;
    EXPECT_FALSE(work.loadPicture(1, 999, 0));
    EXPECT_FALSE(work.hasPicture());
    work.markChanged();
    EXPECT_EQ(work.savePicture(), "");
}

TEST(CanvasAd, DueAfterTheIntervalWithNinetyForSmallValues) {
    struct Case {
        int interval;
        // The limit itself is not yet due: 90000 ms is too early and 90001 is enough. Intervals of
        // 0 and 5 both give 90 seconds, while 30 is used as it stands.
        uint32_t elapsedMs;
        bool due;
    } cases[] = {{0, 90000, false}, {0, 90001, true},  {5, 89000, false},
                 {5, 91000, true},  {30, 30001, true}, {30, 29000, false}};
    for (auto c : cases) EXPECT_EQ(CanvasWork::adDue(5000, 5000 + c.elapsedMs, c.interval), c.due) << c.interval;
}

TEST(PictureCodec, SmallFilesRoundTrip) {
    std::vector<uint8_t> rgb(size_t(N) * N * 3, 200);
    // The odd byte is the blue of the second pixel, so swapped channels or a shifted row would
    // show in the comparison at the end.
    rgb[5] = 9;
    CanvasPicture picture(N, N, rgb);
    auto bytes = picture_codec::encodeRgbPng(rgb.data(), N, N);
    // The raw pixels take N * N * 3 bytes, more than 1.5 million, so this limit fails if an almost
    // plain picture is stored uncompressed.
    EXPECT_LT(bytes.size(), 20000u);
    support::TempDir dir;
    ASSERT_TRUE(picture_codec::saveRgbPng(picture, dir.file("p.png")));
    auto decoded = picture_codec::decodeFile(dir.file("p.png"));
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->hadAlpha);
    EXPECT_EQ(decoded->picture.rgb(), rgb);
}

}  // namespace
