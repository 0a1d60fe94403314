/*
 * Reads the system's wall and monotonic clocks and adds atomic offsets, so time can be moved
 * without touching the system; `advance` shifts both, `moveWall` only one.
 */
#include "SdkClock.h"

#include <atomic>
#include <ctime>

namespace tovalin::sdk {
namespace {

std::atomic<int64_t> wallOffsetUs{0};
std::atomic<int64_t> tickOffsetMs{0};

}  // namespace

timeval Clock::wallNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    int64_t us = int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000 + wallOffsetUs.load();
    timeval out{};
    out.tv_sec = static_cast<time_t>(us / 1000000);
    out.tv_usec = static_cast<suseconds_t>(us % 1000000);
    // Division truncates toward zero, so -1 microsecond splits into 0 s and -1 us; this makes it
    // -1 s and 999999 us.
    if (out.tv_usec < 0) {
        out.tv_usec += 1000000;
        out.tv_sec -= 1;
    }
    return out;
}

int64_t Clock::monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000 + tickOffsetMs.load();
}

void Clock::moveWall(int64_t seconds) {
    wallOffsetUs += seconds * 1000000;
}

void Clock::advance(int64_t milliseconds) {
    tickOffsetMs += milliseconds;
    wallOffsetUs += milliseconds * 1000;
}

void Clock::reset() {
    wallOffsetUs = 0;
    tickOffsetMs = 0;
}

}  // namespace tovalin::sdk
