/*
 * Turns one line of text into an action on the engine and one JSON object that reports the result.
 * Lines enter on a thread other than the engine's; `wait` is paced there and sends the engine one
 * step at a time, while the other orders are posted whole through EngineLoop::runAndWait. On the
 * engine thread the line is split into words, checked and matched against the command names.
 * Replies are built by `ok` and `error`, so they share one shape, and a false from runAndWait is
 * reported as the app having ended.
 */
#include "DriverCommands.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

#include "EngineLoop.h"
#include "app/AppRunner.h"
#include "base/Clock.h"
#include "input/EventDispatcher.h"
#include "input/Keyboard.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/SpriteFrameCache.h"
#include "screens/ScreenRegistry.h"
#include "storage/KeyValueStore.h"

namespace drive {
namespace {

// Longest `step`, `wait` or `clock` that one order may ask for: a day of game time.
constexpr double kMaxSeconds = 86400;
// Real pause between the steps of `wait`, about 16.7 ms.
constexpr double kRealFrame = 1.0 / 60;

// The writer adds the surrounding quotes as well as the escapes, so callers must not add their
// own.
std::string quote(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

// `fields` must already be JSON members without braces: "seconds":0.5 gives
// {"ok":true,"seconds":0.5}.
std::string ok(const std::string& fields = "") {
    return "{\"ok\":true" + (fields.empty() ? "" : "," + fields) + "}";
}

// Accepts the text only if strtod consumes it to the end, so 12px fails at the p. The finite check
// refuses inf, nan and overflows such as 1e999. `out` may be overwritten even when the result is
// false.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// The limit applies to the magnitude, so with `mayBeNegative` the range is -86400 to 86400,
// otherwise 0 to 86400.
bool parseSeconds(const std::string& text, double& out, bool mayBeNegative = false) {
    return parseNumber(text, out) && (mayBeNegative || out >= 0) && std::fabs(out) <= kMaxSeconds;
}

// The text after the first `skip` words and the blanks that follow them.
std::string restOf(const std::string& line, int skip) {
    // For "type  hello world" with skip 1, `at` goes 0, 4, 6 and the result is "hello world".
    // Blanks inside the rest survive, which joining the split words would lose.
    size_t at = 0;
    for (int i = 0; i < skip; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return "";
    }
    at = line.find_first_not_of(" \t", at);
    return at == std::string::npos ? "" : line.substr(at);
}

std::string touches(engine::TouchPhase phase, const std::vector<std::string>& words) {
    if (words.size() != 4 && words.size() != 7) return DriverCommands::error("usage: " + words[0] + " ID X Y [ID X Y]");
    std::vector<engine::TouchPoint> points;
    // Three words per finger after the command, so i is 1, then 4 when there are seven words.
    // Nothing is sent until all fingers have parsed: a bad second finger leaves the first unsent
    // too.
    for (size_t i = 1; i < words.size(); i += 3) {
        double id, x, y;
        if (!parseNumber(words[i], id) || id != std::floor(id) || id < 0 || id > 9 || !parseNumber(words[i + 1], x) ||
            !parseNumber(words[i + 2], y)) {
            return DriverCommands::error("bad finger: " + words[i] + " " + words[i + 1] + " " + words[i + 2]);
        }
        points.push_back({static_cast<int>(id), {static_cast<float>(x), static_cast<float>(y)}});
    }
    if (points.size() == 2 && points[0].id == points[1].id) return DriverCommands::error("two fingers with one id");
    engine::AppRunner::instance().touch(phase, points);
    return ok();
}

std::string runStep(double seconds) {
    // Pending texture loads are finished before game time moves, as no real time passes here for
    // them to catch up. The whole span then goes to a single step call.
    engine::TextureCache::instance().finishPendingLoads();
    engine::AppRunner::instance().step(seconds, false);
    return ok();
}

std::string stats() {
    const engine::RunStats s = engine::AppRunner::instance().stats();
    std::ostringstream out;
    out << "\"missing_assets\":" << s.missingAssets << ",\"live_objects\":" << s.liveObjects
        << ",\"scene_stack\":" << s.sceneStack << ",\"texture_bytes\":" << s.textureBytes
        << ",\"heap_bytes\":" << mallinfo2().uordblks;
    return ok(out.str());
}

std::string screens() {
    std::string list;
    for (const auto& name : ScreenRegistry::instance().names()) list += (list.empty() ? "" : ",") + quote(name);
    return ok("\"screens\":[" + list + "]");
}

std::string open(const std::string& name) {
    // The lookup comes before leaveAll, so a mistyped name leaves the current screens alone. An
    // opener that fails does so after they have been left.
    const auto* opener = ScreenRegistry::instance().find(name);
    if (!opener) return DriverCommands::error("no screen named " + name + "; screens lists them");
    ScreenRegistry::instance().leaveAll();
    if (!(*opener)()) return DriverCommands::error(name + " could not be made");
    // One frame, so that the change of scene has taken effect when the answer comes.
    engine::AppRunner::instance().step(engine::Director::instance().getFrameInterval(), true);
    return ok();
}

}  // namespace

// The message is escaped, so callers can echo input that holds quotes or backslashes.
std::string DriverCommands::error(const std::string& message) {
    return "{\"ok\":false,\"error\":" + quote(message) + "}";
}

std::string DriverCommands::answerOnEngineThread(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Words split at white space serve the fixed arguments; orders that take free text go back to
    // `line` through restOf.
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) return error("empty order");
    const std::string& command = words[0];
    auto& runner = engine::AppRunner::instance();
    double a = 0, b = 0;

    if (command == "tap") {
        if (words.size() != 3 || !parseNumber(words[1], a) || !parseNumber(words[2], b)) return error("usage: tap X Y");
        const engine::Vec2 at{static_cast<float>(a), static_cast<float>(b)};
        // Both phases go out with finger id 0 and no step between them, so a press that must last
        // needs `down`, `step` and `up`.
        runner.touch(engine::TouchPhase::Began, {{0, at}});
        runner.touch(engine::TouchPhase::Ended, {{0, at}});
        return ok();
    }
    if (command == "down") return touches(engine::TouchPhase::Began, words);
    if (command == "move") return touches(engine::TouchPhase::Moved, words);
    if (command == "up") return touches(engine::TouchPhase::Ended, words);
    if (command == "cancel") return touches(engine::TouchPhase::Cancelled, words);
    if (command == "key") {
        if (words.size() != 2 || words[1] != "back") return error("usage: key back");
        runner.backKey();
        return ok();
    }
    if (command == "type") {
        const std::string text = restOf(line, 1);
        if (text.empty()) return error("usage: type TEXT");
        if (!engine::Keyboard::instance().isOpen()) return error("no text field holds the keyboard");
        engine::Keyboard::instance().type(text);
        runner.step(engine::Director::instance().getFrameInterval(), true);
        return ok();
    }
    if (command == "step") {
        if (words.size() != 2 || !parseSeconds(words[1], a)) return error("usage: step SECONDS");
        return runStep(a);
    }
    if (command == "clock") {
        // Unlike `step`, this takes negative seconds, so the wall clock can be moved back.
        if (words.size() != 2 || !parseSeconds(words[1], a, true)) return error("usage: clock SECONDS");
        engine::Clock::moveWallClock(a);
        return ok();
    }
    if (command == "background") {
        runner.background();
        return ok();
    }
    if (command == "foreground") {
        runner.foreground();
        return ok();
    }
    if (command == "screens") return words.size() == 1 ? screens() : error("usage: screens");
    if (command == "open") return words.size() == 2 ? open(words[1]) : error("usage: open NAME");
    if (command == "tree") return ok("\"scene\":" + runner.sceneJson());
    if (command == "shot") {
        const std::string file = restOf(line, 1);
        if (file.empty()) return error("usage: shot FILE");
        return runner.screenshot(file) ? ok() : error("could not write " + file);
    }
    if (command == "get") {
        if (words.size() != 2) return error("usage: get KEY");
        // getJson's text is inserted unquoted, as it is expected to be JSON already.
        return ok("\"value\":" + engine::KeyValueStore::instance().getJson(words[1]));
    }
    if (command == "set") {
        const std::string json = restOf(line, 2);
        // At least three words, not exactly three, because JSON may hold blanks: {"a": 1} alone
        // splits into two.
        if (words.size() < 3 || json.empty()) return error("usage: set KEY JSON");
        if (!engine::KeyValueStore::instance().setJson(words[1], json))
            return error("not a value for the store: " + json);
        return ok();
    }
    if (command == "stats") return stats();
    if (command == "trim") {
        // As a phone's low-memory warning does: frames go first, since they hold their textures.
        if (words.size() != 1) return error("usage: trim");
        engine::SpriteFrameCache::instance().removeUnused();
        engine::TextureCache::instance().removeUnused();
        return ok();
    }
    if (command == "frame") {
        if (words.size() != 1) return error("usage: frame");
        const double seconds = runner.timedFrame();
        // to_string prints six decimals, so the time is given to the microsecond.
        return ok("\"seconds\":" + std::to_string(seconds));
    }
    return error("unknown order " + command);
}

std::string DriverCommands::answer(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    // `wait` lets real time pass between frames, so that workers and servers can answer meanwhile.
    if (command == "wait") {
        std::string seconds, more;
        double total = 0;
        // Reading `more` succeeds only if a surplus word follows, which makes the order malformed.
        if (!(in >> seconds) || (in >> more) || !parseSeconds(seconds, total)) return error("usage: wait SECONDS");
        const auto start = std::chrono::steady_clock::now();
        const auto until = start + std::chrono::duration<double>(total);
        double done = 0;
        while (true) {
            const auto now = std::chrono::steady_clock::now();
            const double due = std::chrono::duration<double>(now - start).count();
            // Each step covers the real time since the last one, capped so that the steps add up
            // to `total`. For 0.05 s with passes at 0, 0.02, 0.04 and 0.06, dt is 0, 0.02, 0.02
            // and 0.01. A slow frame makes the next dt larger, and `wait 0` takes no step.
            const double dt = std::min(due, total) - done;
            if (dt > 0 &&
                !host::EngineLoop::instance().runAndWait([dt] { engine::AppRunner::instance().step(dt, false); })) {
                return error("the app has ended");
            }
            done += std::max(dt, 0.0);
            if (now >= until) break;
            std::this_thread::sleep_for(std::chrono::duration<double>(kRealFrame));
        }
        return ok();
    }
    std::string answer;
    // The lambda writes to the local `answer` by reference, which relies on runAndWait blocking
    // until it has run.
    if (!host::EngineLoop::instance().runAndWait([&] { answer = answerOnEngineThread(line); })) {
        return error("the app has ended");
    }
    return answer;
}

// With no reply to carry it, the result of runAndWait is dropped.
void DriverCommands::stepFrame() {
    host::EngineLoop::instance().runAndWait(
        [] { engine::AppRunner::instance().step(engine::Director::instance().getFrameInterval(), true); });
}

}  // namespace drive
