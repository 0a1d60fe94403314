#include <gtest/gtest.h>

#include "hub/PictureDownloads.h"
#include "pictures/PictureFiles.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "body";

class Downloads : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        g_vctVuskPicAttachInfo.clear();
        g_downStatus = 0;
    }
    support::TempDir dir;
    IMAGES_INFO record{5, 201, 1, 0, 2, "http://t", "http://p"};
};

TEST_F(Downloads, ALineArtMakesANewPictureOnceAndKeepsAnOldRecord) {
    PictureDownloads::onHttpResponseBigImage(record, true, 200, kPng);
    EXPECT_TRUE(engine::Files::isFile(GetRemoteOriginalPicPath(1, 201)));
    ASSERT_EQ(g_vctVuskPicAttachInfo.size(), 1u);
    EXPECT_EQ(g_vctVuskPicAttachInfo[0].isNew, 1);
    EXPECT_EQ(g_vctVuskPicAttachInfo[0].price, 2);
    g_vctVuskPicAttachInfo[0].touched = 1;
    PictureDownloads::onHttpResponseBigImage(record, true, 200, kPng);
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
        g_downStatus = 0;
        PictureDownloads::onHttpResponseBigImage(record, c.succeeded, c.status, c.body);
        EXPECT_EQ(g_downStatus, 1) << c.status << " " << c.body;
        EXPECT_FALSE(engine::Files::isFile(GetRemoteOriginalPicPath(1, 201)));
        PictureDownloads::onHttpResponseReferImage(record, c.succeeded, c.status, c.body);
        EXPECT_FALSE(engine::Files::isFile(dir.file("1_201_11.png")));
    }
    EXPECT_TRUE(g_vctVuskPicAttachInfo.empty());
    PictureDownloads::reportFailure();  // no hub runs: the mark waits for one
    EXPECT_EQ(g_downStatus, 1);
}

}  // namespace
