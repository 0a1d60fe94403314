#pragma once

#include <atomic>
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
    /// Driven: waits until the app has launched and takes orders (or could not start). False when it could not.
    bool waitUntilReady();
    /// Driven: the input has ended. With --window the app goes on under the mouse; otherwise it quits.
    void endOfInput();
    /// Ends the app as closing the window does, in either mode. Any thread.
    void quit();
    bool isDriven() const { return _driven; }
    /// The frame's size in pixels as the loop opened it; 0 before it starts. Any thread.
    int frameWidth() const { return _frameWidth; }
    int frameHeight() const { return _frameHeight; }

private:
    EngineLoop() = default;
    int serveDriver();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    std::atomic<bool> _driven = false;
    std::atomic<int> _frameWidth = 0;
    std::atomic<int> _frameHeight = 0;
    bool _quit = false;
    bool _inputEnded = false;
    bool _ready = false;
    bool _ended = false;
};

}  // namespace host
