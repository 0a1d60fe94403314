#pragma once

#include <string>

namespace drive {

/// The driver's orders that the engine answers (all but `host` and `native`, which the host answers itself). Each
/// line runs on the engine thread between frames and gives one line of JSON.
class DriverCommands {
public:
    /// Runs one line. Any thread but the engine's: it waits until the engine thread has run it.
    static std::string answer(const std::string& line);
    /// Runs one line on the calling thread, which must be the engine thread.
    static std::string answerOnEngineThread(const std::string& line);

    /// Advances one frame (after `native`). Any thread but the engine's.
    static void stepFrame();
    static std::string error(const std::string& message);
};

}  // namespace drive
