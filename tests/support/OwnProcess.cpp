/*
 * Runs the current test case again in a child process of the same program and judges it from
 * outside. An environment variable holding the case's name tells the child to go on with the case,
 * while the parent spawns it, waits and checks the result. The child's output goes to a file in a
 * temporary folder, so that a failure can show it.
 */
#include "support/OwnProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace support {
namespace {

constexpr const char* kCaseVariable = "PIKE_OWN_PROCESS_CASE";

std::string currentCase() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

bool inOwnProcess() {
    const std::string name = currentCase();
    // The name is compared, so the variable set for one case does not count for another.
    if (const char* running = std::getenv(kCaseVariable); running && name == running) return true;

    TempDir dir;
    const std::string log = dir.file("case.log");
    std::string filter = "--gtest_filter=" + name;
    // On Linux this names the running program, whatever the working directory is.
    std::string self = "/proc/self/exe";
    std::vector<char*> argv = {self.data(), filter.data(), nullptr};
    std::string variable = std::string(kCaseVariable) + "=" + name;
    std::vector<char*> env;
    // Copies pointers only: the strings must live until the spawn.
    for (char** entry = environ; *entry; ++entry) env.push_back(*entry);
    env.push_back(variable.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open, since it copies what stdout refers to at that moment.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "could not start the case in a process of its own";
        return false;
    }
    int status = 0;
    // Waits again when a signal interrupts the call.
    while (waitpid(child, &status, 0) < 0) {
    }
    std::ifstream in(log);
    std::stringstream output;
    output << in.rdbuf();
    // Exit code 0 alone would not show that the case ran to its end, and this line alone would not
    // show that the exit after it went well.
    const bool passed = output.str().find("[  PASSED  ] 1 test.") != std::string::npos;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0 && passed) << name << " in a process of its own:\n"
                                                                         << output.str();
    return false;
}

}  // namespace support
