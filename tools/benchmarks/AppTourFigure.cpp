// Two figures from one tour of the whole app in the real host, driven screen by screen:
//   frame_vs_three_layers.all_screens: the slowest screen's median whole frame, against the driver's three blended
//     full-screen layers drawn in the same process right after it;
//   memory_over_bare_mb: the host's peak resident memory over three such tours, going home after each screen as a
//     player would, less that of a bare VM with a bare GL window. Memory that a screen keeps after it is left shows
//     as growth from one tour to the next.
#include <rapidjson/document.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Figures.h"

extern char** environ;

namespace bench {
namespace {

constexpr int kFramesPerScreen = 15;
constexpr int kTours = 3;

// A child process spoken to a line at a time over two pipes.
class Child {
public:
    explicit Child(const std::vector<std::string>& argv) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const bool spawned = posix_spawn(&_pid, args[0], &actions, nullptr, args.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        _to = in[1];
        _from = fdopen(out[0], "r");
        if (!spawned) _pid = -1;
    }

    bool running() const { return _pid > 0 && _from; }

    // The resident set now, in megabytes.
    double residentMb() const {
        FILE* status = fopen(("/proc/" + std::to_string(_pid) + "/status").c_str(), "r");
        if (!status) return NAN;
        char line[256];
        double kb = NAN;
        while (fgets(line, sizeof line, status)) {
            if (sscanf(line, "VmRSS: %lf", &kb) == 1) break;
        }
        fclose(status);
        return kb / 1024;
    }

    // Sends one line and returns the answer's line, empty when the child has gone.
    std::string ask(const std::string& line) {
        const std::string sent = line + "\n";
        if (write(_to, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return {};
        return readLine();
    }

    std::string readLine() {
        std::string answer;
        for (int c; (c = fgetc(_from)) != EOF && c != '\n';) answer += static_cast<char>(c);
        return answer;
    }

    // Closes the input, waits for the exit and returns the peak resident set in kilobytes.
    long finish() {
        close(_to);
        if (_from) fclose(_from);
        if (_pid <= 0) return 0;
        int status = 0;
        rusage usage{};
        wait4(_pid, &status, 0, &usage);
        return usage.ru_maxrss;
    }

private:
    pid_t _pid = -1;
    int _to = -1;
    FILE* _from = nullptr;
};

double medianFrame(Child& app, const std::string& screen) {
    rapidjson::Document answer;
    answer.Parse(app.ask("open " + screen).c_str());
    if (answer.HasParseError() || !answer.IsObject() || !answer["ok"].GetBool()) return NAN;
    app.ask("step 1");
    std::vector<double> frames;
    for (int i = 0; i < kFramesPerScreen; ++i) {
        answer.Parse(app.ask("frame").c_str());
        if (!answer.HasParseError() && answer.IsObject() && answer.HasMember("seconds")) {
            frames.push_back(answer["seconds"].GetDouble());
        }
    }
    return median(frames);
}

// A player leaves a pushed scene by the back key before going on, so the tour does too.
void backToOneScene(Child& app) {
    for (int tries = 0; tries < 4; ++tries) {
        rapidjson::Document stats;
        stats.Parse(app.ask("stats").c_str());
        if (stats.HasParseError() || !stats.IsObject() || !stats.HasMember("scene_stack") ||
            stats["scene_stack"].GetInt() <= 1) {
            return;
        }
        app.ask("key back");
        app.ask("step 1");
    }
}

FigureValues measureTour() {
    const BuildPaths& paths = buildPaths();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    signal(SIGPIPE, SIG_IGN);
    const auto data = std::filesystem::temp_directory_path() / ("hollow-pike-tour-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);

    Child app({paths.java, "-jar", paths.hostJar, "--library", paths.coreLibrary, "--drive", paths.driverLibrary,
               "--resources", paths.resources, "--data", data, "--seed", "7"});
    if (!app.running()) return {{"memory_over_bare_mb", NAN}};
    rapidjson::Document listed;
    listed.Parse(app.ask("screens").c_str());
    std::vector<std::string> screens;
    if (!listed.HasParseError() && listed.IsObject() && listed.HasMember("screens")) {
        for (const auto& name : listed["screens"].GetArray()) screens.emplace_back(name.GetString());
    }
    // Each screen is paired with a yardstick frame taken right after it, so that the machine's changing load weighs
    // on both alike.
    double worst = 0, worstFrame = NAN, worstLayers = NAN;
    std::string worstScreen;
    int measured = 0;  // a screen that cannot be made here (the more-games layer wants a server's list) is left out
    std::vector<double> afterTourMb;
    for (int tour = 0; tour < kTours; ++tour) {
        for (const std::string& screen : screens) {
            if (screen == "ThreeLayersScene") continue;
            // Each screen starts from the home screen alone, so that dialogs do not pile up over one another.
            app.ask("open CStartScene");
            backToOneScene(app);
            const double frame = medianFrame(app, screen);
            backToOneScene(app);
            const double layers = medianFrame(app, "ThreeLayersScene");
            std::cerr << "  " << screen << ": " << frame * 1000 << " ms against " << layers * 1000 << " ms, "
                      << app.residentMb() << " MB" << std::endl;
            // The frames are the first tour's; the later ones are for memory.
            if (tour > 0) continue;
            if (std::isfinite(frame) && std::isfinite(layers)) ++measured;
            if (std::isfinite(frame) && std::isfinite(layers) && frame / layers > worst) {
                worst = frame / layers;
                worstFrame = frame;
                worstLayers = layers;
                worstScreen = screen;
            }
        }
        app.ask("open CStartScene");
        backToOneScene(app);
        afterTourMb.push_back(app.residentMb());
        std::cerr << "tour " << tour + 1 << " ends at " << afterTourMb.back() << " MB on the home screen" << std::endl;
    }
    app.ask("quit");
    const long appPeakKb = app.finish();
    std::filesystem::remove_all(data);
    const size_t tried = screens.size() - std::count(screens.begin(), screens.end(), "ThreeLayersScene");
    std::cerr << "slowest screen: " << worstScreen << " (" << measured << " of " << tried << " screens)" << std::endl;
    if (measured == 0) worst = NAN;  // nothing measured is no figure

    Child bare({paths.java, "-cp", paths.bareJar, "org.hollowpike.bench.BareWindow", paths.bareLibrary});
    bare.readLine();  // its first frame is drawn
    const long barePeakKb = bare.finish();

    return {{"frame_vs_three_layers.all_screens", worst},
            {"frame_vs_three_layers.all_screens.slowest_ms", worstFrame * 1000},
            {"frame_vs_three_layers.all_screens.three_layers_ms", worstLayers * 1000},
            {"frame_vs_three_layers.all_screens.count", static_cast<double>(measured)},
            {"memory_over_bare_mb", (appPeakKb - barePeakKb) / 1024.0},
            {"memory_over_bare_mb.app_mb", appPeakKb / 1024.0},
            {"memory_over_bare_mb.bare_mb", barePeakKb / 1024.0},
            {"memory_over_bare_mb.home_after_first_tour_mb", afterTourMb.empty() ? NAN : afterTourMb.front()},
            {"memory_over_bare_mb.home_after_last_tour_mb", afterTourMb.empty() ? NAN : afterTourMb.back()}};
}

const FigureRegistration kTour("app_tour", measureTour);

}  // namespace
}  // namespace bench
