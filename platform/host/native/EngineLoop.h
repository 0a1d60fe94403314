#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace host {

/// How the engine thread runs: the real frame loop, or driven, where it waits for the driver's orders and a frame
/// advances only on request. The host's engine thread calls `run`; other threads hand it work.
class EngineLoop {
public:
    static EngineLoop& instance();

    /// Starts the engine and runs it until the app ends; returns the exit status. Engine thread.
    int run(bool driven);

    /// Driven: runs `task` on the engine thread and waits for it. False, without running it, once the loop ended.
    bool runAndWait(const std::function<void()>& task);
    /// Driven: the input has ended. With --window the app goes on under the mouse; otherwise it quits.
    void endOfInput();
    /// Ends the app as closing the window does, in either mode. Any thread.
    void quit();
    bool isDriven() const { return _driven; }

private:
    EngineLoop() = default;
    int serveDriver();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    bool _driven = false;
    bool _quit = false;
    bool _inputEnded = false;
    bool _ended = false;
};

}  // namespace host
