#pragma once

#include <cstdint>
#include <sys/time.h>

namespace tovalin::sdk {

/// The one source of time of the SDK: the wall clock and the monotonic tick. Tests and the driver move them by
/// offsets; nothing else of the SDK reads the system clocks for game time. Any thread.
class Clock {
public:
    /// Wall-clock time, moved by the wall offset.
    static timeval wallNow();
    /// Monotonic milliseconds (64 bits, never wraps here), moved by the tick offset.
    static int64_t monotonicMs();

    /// Moves the wall clock alone (the device clock set by hand).
    static void moveWall(int64_t seconds);
    /// Moves game time: the tick and the wall clock together.
    static void advance(int64_t milliseconds);
    /// Back to the system clocks.
    static void reset();
};

}  // namespace tovalin::sdk
