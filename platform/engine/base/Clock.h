#pragma once

#include <cstdint>

namespace engine {

/// The one source of time. Game time (`seconds`, `tickMillis`) is monotonic and counts from the system's monotonic
/// origin (its start), as a phone's tick count does, so that tick counts kept in settings still compare after the
/// app restarts. In the real loop it follows the system's monotonic clock; in driven mode it moves only when the
/// driver steps. The wall clock is the system's, plus an offset that the driver can move. Any thread.
class Clock {
public:
    /// Game time in seconds.
    static double seconds();
    /// Game time in whole milliseconds; what tick counts read.
    static int64_t tickMillis();
    /// Seconds since 1970, with the driver's offset.
    static double wallSeconds();

    /// Driven mode: game time stops following the system and moves only by `advance`.
    static void setDriven(bool driven);
    static bool isDriven();
    static void advance(double seconds);
    /// Moves the wall clock alone.
    static void moveWallClock(double seconds);
    /// Follows the system again, both clocks without an offset, as in a new process; for tests.
    static void reset();
};

}  // namespace engine
