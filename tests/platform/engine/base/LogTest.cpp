/*
 * Checks where log lines end up: the terminal, captured from stderr, and the log file, read back
 * line by line. Lines logged before a file is open are held and written first once it opens, up to
 * a limit, while a failed open drops them. The log's state is shared by the whole process, so the
 * LogTest fixture resets it around each test, and each test opens its own file in a temporary
 * folder.
 */
#include "base/Log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty list, just like an empty file, so tests assert that
// openLogFile succeeded before they rely on this.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The folder is a member, so it is made before SetUp and removed after TearDown; the last reset
// therefore runs while the log file's folder still exists.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override { resetLog(); }
    void TearDown() override { resetLog(); }
    support::TempDir dir;
};

TEST_F(LogTest, TerminalShowsOnlyLinesAtItsLevelWhileTheFileTakesAll) {
    ASSERT_TRUE(openLogFile(dir.file("latest.log")));
    // The level holds back only the terminal: the info line is missing there, yet it is the first
    // of the three lines in the file.
    setTerminalLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    ENGINE_LOG("an info line");
    ENGINE_WARN("a warning line");
    ENGINE_ERROR("an error line");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find("an info line"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("[warning] a warning line"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("[error] LogTest.cpp:"), std::string::npos) << terminal;
    // The log still has the file open here, so its lines must reach the file as they are logged
    // and not wait for a close.
    const auto lines = linesOf(dir.file("latest.log"));
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_NE(lines[0].find("[info] an info line"), std::string::npos);
}

TEST_F(LogTest, EarlyLinesComeFirstAndTheRunBeforeIsKept) {
    writeFile(dir.file("latest.log"), "the run before\n");
    writeFile(dir.file("previous.log"), "two runs before\n");
    ::testing::internal::CaptureStderr();
    ENGINE_LOG("before the file");
    // The old latest.log becomes previous.log and replaces what was there, so just one earlier run
    // is kept.
    ASSERT_TRUE(openLogFile(dir.file("latest.log"), dir.file("previous.log")));
    ENGINE_LOG("after the file");
    ::testing::internal::GetCapturedStderr();
    const auto lines = linesOf(dir.file("latest.log"));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_NE(lines[0].find("[info] before the file"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("[info] after the file"), std::string::npos) << lines[1];
    EXPECT_EQ(linesOf(dir.file("previous.log")), std::vector<std::string>{"the run before"});
}

TEST_F(LogTest, AFailedOpenSaysWhyAndLetsTheEarlyLinesGo) {
    ::testing::internal::CaptureStderr();
    ENGINE_LOG("kept until the file opens");
    // Cleared first so that ENOENT can only come from the failed open. It is checked before the
    // next log call, which could change errno.
    errno = 0;
    EXPECT_FALSE(openLogFile(dir.file("no/such/folder/latest.log")));
    EXPECT_EQ(errno, ENOENT);
    ENGINE_LOG("after the failed open");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("after the failed open"), std::string::npos);
    // A later file starts empty: nothing was held back for it after the first attempt.
    ASSERT_TRUE(openLogFile(dir.file("latest.log")));
    EXPECT_TRUE(linesOf(dir.file("latest.log")).empty());
}

TEST_F(LogTest, PastTheEarlyLimitTheOldestGoAndAreCounted) {
    setTerminalLevel(LogLevel::Warning);
    for (int i = 0; i < 510; ++i) ENGINE_LOG("early %d", i);
    ASSERT_TRUE(openLogFile(dir.file("latest.log")));
    const auto lines = linesOf(dir.file("latest.log"));
    ASSERT_EQ(lines.size(), 501U);
    EXPECT_NE(lines[0].find("10 earlier lines were not kept"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("[info] early 10"), std::string::npos) << lines[1];
    EXPECT_NE(lines[500].find("[info] early 509"), std::string::npos) << lines[500];
}

TEST_F(LogTest, AFullFileSaysSoOnceAndLaterLinesGoToTheTerminalOnly) {
    setLogFileLimit(300);
    ASSERT_TRUE(openLogFile(dir.file("latest.log")));
    ::testing::internal::CaptureStderr();
    // Each message is 36 bytes before its prefix, so twenty come to at least 720 and are sure to
    // pass the limit of 300.
    for (int i = 0; i < 20; ++i) ENGINE_LOG("line %02d of the run, some forty bytes", i);
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    const auto lines = linesOf(dir.file("latest.log"));
    ASSERT_GE(lines.size(), 2U);
    EXPECT_LT(lines.size(), 20U);
    EXPECT_NE(lines.back().find("the log file is full at 300 bytes: later lines go only to the terminal"),
              std::string::npos)
        << lines.back();
    // Every line but the last must be an ordinary one, which shows that the notice was written
    // once. Writing i + 1 < size avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_NE(lines[i].find("[info] line"), std::string::npos);
    EXPECT_NE(terminal.find("line 19 of the run"), std::string::npos);
    EXPECT_NE(terminal.find("the log file is full"), std::string::npos);
    std::ifstream in(dir.file("latest.log"), std::ios::ate);
    // The notice itself may go past the limit, so 120 bytes are allowed for it.
    EXPECT_LE(static_cast<size_t>(in.tellg()), 300U + 120U);
}

}  // namespace
}  // namespace engine
