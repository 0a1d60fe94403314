// start_vs_bare: from launching the host to its first drawn frame of the home screen, against a bare VM that loads a
// native library and opens a bare GL window. Both run offscreen; each is the median of a few launches, taken in turns
// so that the machine's load weighs on both alike.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Figures.h"

extern char** environ;

namespace bench {
namespace {

constexpr int kLaunches = 5;

// Seconds from spawning `argv` until it writes its first line, or NAN when it never does.
double secondsToFirstLine(const std::vector<std::string>& argv, const std::string& input) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return NAN;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    double seconds = NAN;
    if (spawned == 0) {
        if (!input.empty()) (void)!write(in[1], input.data(), input.size());
        char c = 0;
        while (read(out[0], &c, 1) == 1) {
            if (c == '\n') {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        }
        const std::string quit = "quit\n";
        (void)!write(in[1], quit.data(), quit.size());
    }
    close(in[1]);
    close(out[0]);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return seconds;
}

FigureValues measureStart() {
    const BuildPaths& paths = buildPaths();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    signal(SIGPIPE, SIG_IGN);
    const auto data = std::filesystem::temp_directory_path() / ("hollow-pike-bench-" + std::to_string(getpid()));
    // `frame` answers after the first drawn frame; `stats` as soon as the home screen runs, before any drawing.
    const auto launchApp = [&](const char* order) {
        return secondsToFirstLine({paths.java, "-jar", paths.hostJar, "--library", paths.coreLibrary, "--drive",
                                   paths.driverLibrary, "--resources", paths.resources, "--data", data},
                                  order);
    };
    const auto launchBare = [&] {
        return secondsToFirstLine(
            {paths.java, "-cp", paths.bareJar, "org.hollowpike.bench.BareWindow", paths.bareLibrary}, "");
    };

    // The player's usual start finds the data folder of earlier ones; the very first start makes it.
    std::vector<double> first, app, launched, bare;
    for (int i = 0; i < kLaunches; ++i) {
        std::filesystem::remove_all(data);
        first.push_back(launchApp("frame\n"));
        app.push_back(launchApp("frame\n"));
        launched.push_back(launchApp("stats\n"));
        bare.push_back(launchBare());
    }
    std::filesystem::remove_all(data);
    const double appSeconds = median(app), bareSeconds = median(bare);
    return {{"start_vs_bare", appSeconds / bareSeconds},
            {"start_vs_bare.app_ms", appSeconds * 1000},
            {"start_vs_bare.first_start_ms", median(first) * 1000},
            {"start_vs_bare.launched_ms", median(launched) * 1000},
            {"start_vs_bare.bare_ms", bareSeconds * 1000}};
}

const FigureRegistration kStart("start_vs_bare", measureStart);

}  // namespace
}  // namespace bench
