/*
 * Tries file lookup, the writable folder and file replacement on real temporary folders. The
 * lookup and folder tests go through the one Files instance, whose resource root, search paths and
 * writable folder outlive a test, so each test sets the state it relies on before it checks
 * anything. The replace tests call static functions and need none of that state. Test files are
 * written and read back with plain streams, so the class under test does not vouch for itself.
 */
#include "storage/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "support/TempDir.h"

namespace {

using engine::Files;

// The parent folders come first because an ofstream does not create them and would fail without a
// word.
void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so callers notice it by size or content.
std::string readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Files, FindsNamesAlongSearchPathsInOrder) {
    support::TempDir root;
    support::TempDir elsewhere;
    writeText(root.file("a/zh/title.png"), "zh");
    writeText(root.file("a/pub/title.png"), "pub");
    writeText(root.file("a/pub/only.png"), "only");
    writeText(root.file("top.txt"), "top");
    writeText(elsewhere.file("outside.txt"), "outside");
    writeText(root.file("secret.txt"), "secret");

    auto& files = Files::instance();
    files.setResourceRoot(root.path().string());
    // Relative entries are taken from the resource root, with or without a closing slash; the
    // absolute one stands by itself.
    files.setSearchPaths({"a/zh", "a/pub/", elsewhere.path().string()});
    // No such folder exists under the root, so a lookup has to pass over it and go on.
    files.addSearchPath("missing", true);

    struct Case {
        std::string name;
        std::string found;
    };
    // "../zh/title.png" joined to a/pub would reach a real file, so its empty result shows that
    // the climb itself is refused.
    const Case cases[] = {
        {"title.png", root.file("a/zh/title.png")},      // the earlier path wins
        {"only.png", root.file("a/pub/only.png")},       // later paths are tried
        {"outside.txt", elsewhere.file("outside.txt")},  // an absolute search path
        {"top.txt", root.file("top.txt")},               // the resource root comes last
        {"nothing.png", ""},
        {"", ""},
        {"../zh/title.png", ""},  // no climbing out of a search path
        {"pub/../../secret.txt", ""},
        {"/no/such/file", "/no/such/file"},  // absolute names stand as they are
    };
    for (const auto& c : cases) EXPECT_EQ(files.fullPath(c.name), c.found) << c.name;

    EXPECT_EQ(files.readText("title.png"), "zh");
    EXPECT_TRUE(files.exists("only.png"));
    // fullPath hands back an absolute name without looking at the disk, so only exists tells
    // whether something is there.
    EXPECT_FALSE(files.exists("/no/such/file"));
    EXPECT_FALSE(files.read("nothing.png"));
    EXPECT_FALSE(files.read("a")) << "a folder is not a file";
}

TEST(Files, WritableFolderDefaultsUnderXdgDataHome) {
    const char* before = getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv; afterwards the pointer
    // is only tested for null.
    const std::string kept = before ? before : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    // Resetting after the variable has changed drops any folder set earlier and leaves the default
    // under /data/home.
    Files::instance().reset();
    EXPECT_EQ(Files::instance().writableFolder(), "/data/home/hollow-pike/");
    Files::instance().setWritableFolder("/elsewhere");
    EXPECT_EQ(Files::instance().writableFolder(), "/elsewhere/");
    if (before) {
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    // The instance is shared, so /elsewhere must not stay behind for later tests.
    Files::instance().reset();
}

TEST(Files, UnusableWritableFolderIsReportedWithItsName) {
    support::TempDir dir;
    writeText(dir.file("plain"), "a file where the folder should be");
    auto& files = Files::instance();
    // A regular file cannot have children, so creating this folder fails whatever rights the test
    // runs with.
    files.setWritableFolder(dir.file("plain/data"));
    std::string problem;
    EXPECT_FALSE(files.prepareWritableFolder(&problem));
    EXPECT_NE(problem.find(dir.file("plain/data")), std::string::npos) << problem;

    files.setWritableFolder(dir.file("fresh/data"));
    EXPECT_TRUE(files.prepareWritableFolder(&problem));
    EXPECT_TRUE(Files::isFolder(dir.file("fresh/data")));
    // Preparing the folder must leave it empty, without a trial file in it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("fresh/data")), {}), 0);
}

TEST(Files, FailedReplaceLeavesTheOldFileAndNoLeftovers) {
    support::TempDir dir;
    std::filesystem::create_directories(dir.file("target/inside"));
    EXPECT_FALSE(Files::replaceFile(dir.file("target"), "new")) << "a folder cannot be replaced by a file";
    EXPECT_TRUE(Files::isFolder(dir.file("target/inside")));
    EXPECT_FALSE(Files::replaceFile(dir.file("no/such/folder/file"), "new"));
    // The only entry is target itself, so neither failed call left a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    EXPECT_TRUE(Files::replaceFile(dir.file("file"), "first"));
    EXPECT_TRUE(Files::replaceFile(dir.file("file"), "second"));
    EXPECT_EQ(readBack(dir.file("file")), "second");
}

// A process killed at any moment while it replaces a file leaves one whole version of it, never a mix or a stub.
TEST(Files, KillDuringReplaceLeavesAWholeFile) {
    support::TempDir dir;
    const std::string path = dir.file("store");
    // Large enough that a kill has a fair chance of landing in the middle of a write.
    const size_t size = 256 * 1024;
    // A whole version exists before the first fork, so even a kill during the first replacement
    // has one to leave behind.
    ASSERT_TRUE(Files::replaceFile(path, std::string(size, 'A')));

    // The number of finished replacements to wait for, varied so that the kill falls at different
    // moments.
    for (int rounds : {1, 3, 7, 20}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With its own read end closed, the child's write fails once the parent is gone, so
            // the endless loop cannot outlive the test.
            close(ready[0]);
            const std::string a(size, 'A'), b(size, 'B');
            for (int n = 0;; ++n) {
                // Round 0 writes B, round 1 writes A and so on, so neighbouring versions always
                // differ.
                Files::replaceFile(path, n % 2 ? a : b);
                // _exit leaves without running the exit handlers and test reporting copied from
                // the parent.
                if (write(ready[1], "x", 1) != 1) _exit(1);
            }
        }
        // If the parent kept this end open, read would block forever after an early death of the
        // child instead of returning 0.
        close(ready[1]);
        char x;
        // The child sends a byte after each replacement, so after 3 bytes it has finished at least
        // three and may be inside a later one.
        for (int n = 0; n < rounds; ++n) ASSERT_EQ(read(ready[0], &x, 1), 1);
        kill(child, SIGKILL);
        // kill only sends the signal; waiting makes sure the child has stopped before the file is
        // read.
        waitpid(child, nullptr, 0);
        close(ready[0]);

        std::string text = readBack(path);
        ASSERT_EQ(text.size(), size) << "after " << rounds << " writes";
        // Compared as a plain bool, so a failure does not print 256 KiB of text.
        EXPECT_TRUE(text == std::string(size, 'A') || text == std::string(size, 'B'));
    }
}

}  // namespace
