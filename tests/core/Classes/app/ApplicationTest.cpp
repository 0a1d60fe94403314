/*
 * Checks decisions of the application that depend on their arguments alone, so no application
 * object, scene or store is set up. They cover the resource folders for a language, the frame
 * shape, the length check on a downloaded picture, the gap between two taps and the daily
 * download. The cases sit at the limits, where a comparison that is off by one would show.
 */
#include <gtest/gtest.h>

#include "CStartLayer.h"
#include "GameApp.h"
#include "glue/PubGlue.h"

namespace {

TEST(Application, SearchPathsByLanguage) {
    auto paths = GameApp::searchPathsFor("en");
    ASSERT_EQ(paths.size(), 12u);
    // The whole list is compared because order counts: an earlier folder wins when two hold the
    // same name. Under each root the English folder stands before the Chinese one.
    const std::vector<std::string> expected = {"vorn_family_coloring/pub",
                                               "vorn_family_coloring/en",
                                               "vorn_family_coloring/zh",
                                               "multiColorAA/aa/pub",
                                               "multiColorAA/aa/en",
                                               "res-blocks/pub",
                                               "res-blocks/en",
                                               "PublicRes/pub",
                                               "PublicRes/en",
                                               "PublicRes/zh",
                                               "res-blocks/zh",
                                               "multiColorAA/aa/zh"};
    EXPECT_EQ(paths, expected);
    // Traditional Chinese and both Spanish codes use the English folders.
    for (int code : {0, 2, 4, 5}) EXPECT_STREQ(ns_common::folderWord(code), "en") << code;
    EXPECT_STREQ(ns_common::folderWord(1), "zh");
    EXPECT_STREQ(ns_common::folderWord(3), "ja");
}

TEST(Application, OnlyAThreeByFourFrameKeepsItsAspect) {
    // 768 / 1024 is 0.75; the other two frames are both 0.5625.
    EXPECT_TRUE(GameApp::keepsAspect(768, 1024));
    EXPECT_FALSE(GameApp::keepsAspect(720, 1280));
    EXPECT_FALSE(GameApp::keepsAspect(1080, 1920));
}

TEST(Application, APictureIsKeptOnlyWhenItsLengthMatches) {
    // Spaces and tabs before the number are skipped.
    EXPECT_TRUE(contentLengthMatches("HTTP/1.1 200 OK\r\nContent-Length: \t5\r\n\r\n", 5));
    EXPECT_FALSE(contentLengthMatches("Content-Length: 6\r\n", 5));
    // A missing number is not taken as 0, even for an empty body.
    EXPECT_FALSE(contentLengthMatches("Content-Length: \r\n", 0));
    EXPECT_FALSE(contentLengthMatches("Content-Length: 5x\r\n", 5));
    EXPECT_FALSE(contentLengthMatches("Server: x\r\n", 5));
    // HTTP/2 answers write their header names in lower case.
    EXPECT_TRUE(contentLengthMatches("HTTP/2 200\r\ncontent-length: 5\r\n\r\n", 5));
    EXPECT_TRUE(contentLengthMatches("cOnTeNt-LeNgTh:5\n", 5));
}

TEST(ColouringGuard, SurvivesALongUptime) {
    // A last tap of 0 stands for none yet, so 5 milliseconds are enough here; otherwise a full
    // 1000 must pass.
    EXPECT_TRUE(CStartLayer::colouringTapAccepted(0, 5));  // the first tap
    EXPECT_FALSE(CStartLayer::colouringTapAccepted(10'000, 10'500));
    EXPECT_TRUE(CStartLayer::colouringTapAccepted(10'000, 11'000));
    // Past 2^31 milliseconds (about 25 days) and across the wrap of the tick count.
    EXPECT_FALSE(CStartLayer::colouringTapAccepted(0x80000010u, 0x80000100u));
    EXPECT_TRUE(CStartLayer::colouringTapAccepted(0x80000010u, 0x80000010u + 1000));
    // Across the wrap the unsigned difference still holds: 0x100 + 0x300 is 1024 milliseconds, and
    // 0x100 + 0x100 in the next line is 512.
    EXPECT_TRUE(CStartLayer::colouringTapAccepted(0xFFFFFF00u, 0x00000300u));
    EXPECT_FALSE(CStartLayer::colouringTapAccepted(0xFFFFFF00u, 0x00000100u));
}

}  // namespace

namespace {

TEST(Application, ThePictureDownloadIsDueOnceADayOrWhenTheClockWentBack) {
    EXPECT_TRUE(GameApp::picturesDue(100'000, 0));
    // Times are in seconds: 86,399 is one short of a day. A last download one second ahead of now
    // means that the clock went back.
    EXPECT_FALSE(GameApp::picturesDue(100'000, 100'000 - 86'399));
    EXPECT_TRUE(GameApp::picturesDue(100'000, 100'000 - 86'400));
    EXPECT_TRUE(GameApp::picturesDue(100'000, 100'001));
}

}  // namespace
