/*
 * Feeds hand-made answers straight into the download callbacks and checks what reaches the disk,
 * the global record list and the global failure mark. Those globals outlive a test, so the set-up
 * clears them and points the file store at a fresh temporary folder. Disk work goes through the
 * file writer and its completion comes back on the engine thread, so the outcome can be checked
 * only after the writer has finished and the engine thread has been drained, in that order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "base/EngineThread.h"
#include "hub/PictureDownloads.h"
#include "pictures/PictureFiles.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

// The text behind the eight signature bytes is no image data, yet the callbacks take it for a PNG:
// the signature is what counts here.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "body";

class Downloads : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        g_vctVuskPicAttachInfo.clear();
        g_downStatus = 0;
    }
    // The line art's answer, once the writer has written what it was handed.
    void download(bool succeeded, long status, const std::string& body) {
        // The callback holds a reference to this local, so the drain has to happen before the
        // function returns. Refused answers must settle as well, since the failure test comes
        // through here too.
        bool settled = false;
        PictureDownloads::onHttpResponseBigImage(record, succeeded, status, body, [&settled] { settled = true; });
        engine::FileWriter::instance().finish();
        engine::drainEngineThread();
        EXPECT_TRUE(settled);
    }
    support::TempDir dir;
    IMAGES_INFO record{5, 201, 1, 0, 2, "http://t", "http://p"};
};

TEST_F(Downloads, ALineArtMakesANewPictureOnceAndKeepsAnOldRecord) {
    download(true, 200, kPng);
    EXPECT_TRUE(engine::Files::isFile(GetRemoteOriginalPicPath(1, 201)));
    ASSERT_EQ(g_vctVuskPicAttachInfo.size(), 1u);
    EXPECT_EQ(g_vctVuskPicAttachInfo[0].isNew, 1);
    EXPECT_EQ(g_vctVuskPicAttachInfo[0].price, 2);
    // Set by hand as a witness: a record built anew would lose this 1, and an appended one would
    // raise the size to 2.
    g_vctVuskPicAttachInfo[0].touched = 1;
    download(true, 200, kPng);
    ASSERT_EQ(g_vctVuskPicAttachInfo.size(), 1u);
    EXPECT_EQ(g_vctVuskPicAttachInfo[0].touched, 1) << "an existing record is left as it is";
    EXPECT_EQ(g_downStatus, 0);
}

TEST_F(Downloads, FailuresWriteNothingAndAreReported) {
    struct Case {
        bool succeeded;
        long status;
        std::string body;
    } cases[] = {{true, 404, kPng}, {false, 200, kPng}, {true, 200, "<html>busy</html>"}};
    for (const auto& c : cases) {
        // Cleared for each row, so that a 1 below comes from this answer and not from the row
        // before.
        g_downStatus = 0;
        download(c.succeeded, c.status, c.body);
        EXPECT_EQ(g_downStatus, 1) << c.status << " " << c.body;
        EXPECT_FALSE(engine::Files::isFile(GetRemoteOriginalPicPath(1, 201)));
        PictureDownloads::onHttpResponseReferImage(record, c.succeeded, c.status, c.body);
        engine::FileWriter::instance().finish();
        EXPECT_FALSE(engine::Files::isFile(dir.file("1_201_11.png")));
    }
    EXPECT_TRUE(g_vctVuskPicAttachInfo.empty());
    PictureDownloads::reportFailure();  // no hub runs: the mark waits for one
    EXPECT_EQ(g_downStatus, 1);
}

// Both pictures are written by the file writer, not in the frame that heard the answer; the line art counts (its
// record) only once it is on disk.
TEST_F(Downloads, BothPicturesAreWrittenOffTheFrame) {
    // The first job blocks the writer until the promise is set, so both pictures queue behind it
    // and the state before any write can be seen. The ten seconds keep a test that never opens it
    // from hanging.
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    engine::FileWriter::instance().replace(dir.file("held"), [opened] {
        opened.wait_for(std::chrono::seconds(10));
        return std::vector<uint8_t>{'x'};
    });
    bool settled = false;
    PictureDownloads::onHttpResponseBigImage(record, true, 200, kPng, [&settled] { settled = true; });
    PictureDownloads::onHttpResponseReferImage(record, true, 200, kPng);
    const std::string lineArt = GetRemoteOriginalPicPath(1, 201), reference = dir.file("1_201_11.png");
    EXPECT_FALSE(std::filesystem::exists(lineArt)) << "the frame wrote the line art itself";
    EXPECT_FALSE(std::filesystem::exists(reference)) << "the frame wrote the reference itself";
    EXPECT_TRUE(g_vctVuskPicAttachInfo.empty()) << "counted before it was written";
    // Has to come before finish(), which would otherwise sit out the held job's ten seconds.
    open.set_value();
    engine::FileWriter::instance().finish();
    engine::drainEngineThread();
    EXPECT_TRUE(settled);
    EXPECT_EQ(g_vctVuskPicAttachInfo.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(lineArt));
    EXPECT_TRUE(std::filesystem::exists(reference));
}

}  // namespace
