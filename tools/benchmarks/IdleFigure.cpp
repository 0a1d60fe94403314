// idle_cpu: the share of one core that the app takes over ten seconds on the untouched home screen, in a real window
// on a virtual X display, once it has settled. Nothing moves there, so a frame that is drawn is a frame wasted.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"

extern char** environ;

namespace bench {
namespace {

constexpr double kSettleSeconds = 4;
constexpr double kMeasureSeconds = 10;

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> environment = extraEnvironment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The app's logs and the display server's chatter are of no use here.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return spawned ? pid : -1;
}

// User and system time of the whole process (every thread), in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return NAN;
    // The command name may hold spaces; the fields after it are plain.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::stod(field);
        if (i == 15) break;
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

FigureValues measureIdle() {
    const BuildPaths& paths = buildPaths();
    // A display number of our own: the first whose lock file is free.
    int display = 90 + int(getpid() % 100);
    while (std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock")) ++display;
    const std::string name = ":" + std::to_string(display);
    const pid_t server = spawn({"/usr/bin/Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {});
    if (server <= 0) return {{"idle_cpu", NAN}};
    for (int i = 0; i < 50 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display)); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto data = std::filesystem::temp_directory_path() / ("hollow-pike-idle-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const pid_t app = spawn({paths.java, "-jar", paths.hostJar, "--library", paths.coreLibrary, "--resources",
                             paths.resources, "--data", data, "--seed", "7"},
                            {"DISPLAY=" + name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    double share = NAN;
    if (app > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        const double before = cpuSeconds(app);
        const auto begin = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
        const double after = cpuSeconds(app);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        // An app that has gone has no figure.
        if (waitpid(app, nullptr, WNOHANG) == 0) share = (after - before) / wall;
    }
    stop(app);
    stop(server);
    std::filesystem::remove_all(data);
    return {{"idle_cpu", share}};
}

const FigureRegistration kIdle("idle_cpu", measureIdle);

}  // namespace
}  // namespace bench
