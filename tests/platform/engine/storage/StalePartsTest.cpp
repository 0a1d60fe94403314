/*
 * Checks that the clean-up deletes partial files whose names carry the id of an ended process, in
 * subfolders too, and spares everything else.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

// A process id that no process has now.
long endedProcess() {
    for (long pid = 4000000; pid > 1000; --pid) {
        // Signal 0 delivers nothing and only tests for the process. ESRCH means there is none,
        // while a permission error would mean it exists under another user.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return pid;
    }
    return 0;
}

}  // namespace

TEST(StaleParts, WritesCutShortByAnEndedProcessAreRemovedAndNothingElse) {
    support::TempDir dir;
    const std::string ended = std::to_string(endedProcess());
    const std::string ours = std::to_string(getpid());
    const std::string removed[] = {"hex.data.part-" + ended + "-3", "sub/4_39_1.png.part-" + ended + "-0"};
    // Kept in turn: a finished file, a part of this living process, and three names that miss the
    // pattern by having no id, no counter, or extra text after the counter.
    const std::string kept[] = {"hex.data", "hex.data.part-" + ours + "-1", "notes.part-one", "a.part-" + ended,
                                "b.part-" + ended + "-2-x"};
    engine::Files::makeFolders(dir.file("sub"));
    for (const auto& name : removed) std::ofstream(dir.file(name)) << "cut";
    for (const auto& name : kept) std::ofstream(dir.file(name)) << "whole";
    engine::Files::removeStaleParts(dir.path().string() + "/");
    for (const auto& name : removed) EXPECT_FALSE(engine::Files::isFile(dir.file(name))) << name;
    for (const auto& name : kept) EXPECT_TRUE(engine::Files::isFile(dir.file(name))) << name;
}
