/*
 * Game time is a stored base plus, while the clock is not driven, the system time passed since the
 * last switch; wall time is the system's plus an offset. One mutex guards mode, base, instant and
 * offset, so no thread sees a half-made switch.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

struct ClockState {
    std::mutex mutex;
    bool driven = false;
    // Game time at the moment the clock last switched mode, and the system instant of that switch.
    Steady::time_point since = Steady::now();
    double base = std::chrono::duration<double>(since.time_since_epoch()).count();
    double wallOffset = 0;
};

ClockState& state() {
    // Never destroyed, so a thread still running at exit can read the time.
    static auto* clock = new ClockState;
    return *clock;
}

// The caller holds the mutex, as `since` changes under it.
double systemSeconds(const ClockState& s) {
    return std::chrono::duration<double>(Steady::now() - s.since).count();
}

}  // namespace

double Clock::seconds() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.driven ? s.base : s.base + systemSeconds(s);
}

int64_t Clock::tickMillis() {
    // Rounds down: 1.9996 s reads as 1999.
    return static_cast<int64_t>(std::floor(seconds() * 1000));
}

double Clock::wallSeconds() {
    auto& s = state();
    double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::lock_guard lock(s.mutex);
    return now + s.wallOffset;
}

void Clock::setDriven(bool driven) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.driven == driven) return;
    // Leaving driven mode restarts `since`, so the time spent driven is not added. Entering it
    // folds the time passed into `base`: 100 s with 2.5 s since the switch freezes at 102.5.
    if (!driven) {
        s.since = Steady::now();
    } else {
        s.base += systemSeconds(s);
    }
    s.driven = driven;
}

bool Clock::isDriven() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.driven;
}

void Clock::advance(double seconds) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ignoring negative steps keeps game time from running backwards.
    if (seconds <= 0) return;
    s.base += seconds;
    // Driven steps move the wall clock along with game time, as real time would.
    if (s.driven) s.wallOffset += seconds;
}

void Clock::reset() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.driven = false;
    s.since = Steady::now();
    s.base = std::chrono::duration<double>(s.since.time_since_epoch()).count();
    s.wallOffset = 0;
}

void Clock::moveWallClock(double seconds) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.wallOffset += seconds;
}

}  // namespace engine
