/*
 * Runs the engine on the thread that calls `run` and, when driven, carries out tasks that other
 * threads queue. `_mutex` guards the queue and the state flags, and `_wake` signals both ways: new
 * work to the engine thread, progress to the waiters. A driver calls `waitUntilReady`, then
 * `runAndWait` for each task, and last `endOfInput` or `quit`.
 */
#include "EngineLoop.h"

#include "HostSettings.h"
#include "app/AppRunner.h"
#include "base/Clock.h"
#include "base/EngineThread.h"
#include "base/Log.h"

namespace host {

EngineLoop& EngineLoop::instance() {
    static EngineLoop loop;
    return loop;
}

int EngineLoop::run(bool driven) {
    const auto& settings = HostSettings::instance();
    engine::RunOptions options;
    _driven = driven;
    options.driven = driven;
    options.window = !driven || settings.showWindow();
    // The driver draws at the design size, so that its shots show every unit; a window starts at a size that fits
    // a laptop's screen.
    options.width = settings.windowWidth() ? settings.windowWidth() : (options.window ? 450 : 720);
    options.height = settings.windowHeight() ? settings.windowHeight() : (options.window ? 800 : 1280);
    if (options.window) options.icon = "icon/hollow-pike.png";
    _frameWidth = options.width;
    _frameHeight = options.height;
    auto& runner = engine::AppRunner::instance();
    engine::markEngineThread();
    if (!runner.start(options)) {
        ENGINE_ERROR("the engine could not start");
        // `_ended` without `_ready` makes `waitUntilReady` return false instead of waiting on.
        std::lock_guard lock(_mutex);
        _ended = true;
        _wake.notify_all();
        return 1;
    }
    int status = 0;
    // After a quit, or with no window to go on in, a driven run falls through to the shutdown and
    // status 0.
    if (driven && serveDriver() == 0 && settings.showWindow()) {
        // The input has ended: the app goes on in real time under the mouse.
        engine::Clock::setDriven(false);
        status = runner.runLoop();
    } else if (!driven) {
        status = runner.runLoop();
    } else {
        runner.shutdown();
    }
    std::lock_guard lock(_mutex);
    _ended = true;
    _wake.notify_all();
    return status;
}

// Returns 0 when the input ended, 1 when the app was asked to quit.
int EngineLoop::serveDriver() {
    std::unique_lock lock(_mutex);
    _ready = true;
    _wake.notify_all();
    for (;;) {
        // Waiting tasks go before quit and ended input, so what was queued is still run.
        _wake.wait(lock, [&] { return !_tasks.empty() || _quit || _inputEnded; });
        if (!_tasks.empty()) {
            auto task = std::move(_tasks.front());
            _tasks.pop_front();
            // The task runs unlocked, because the queued wrapper takes `_mutex` itself at its end.
            lock.unlock();
            task();
            lock.lock();
            continue;
        }
        return _quit ? 1 : 0;
    }
}

bool EngineLoop::runAndWait(const std::function<void()>& task) {
    std::unique_lock lock(_mutex);
    if (_ended || _quit || _inputEnded) return false;
    bool done = false;
    // The queued lambda refers to this call's locals, so the call stays until it has run or the
    // loop has ended. The engine thread must not make this call: it would wait for itself.
    _tasks.push_back([&] {
        task();
        std::lock_guard inner(_mutex);
        done = true;
        _wake.notify_all();
    });
    _wake.notify_all();
    _wake.wait(lock, [&] { return done || _ended; });
    return done;
}

bool EngineLoop::waitUntilReady() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [&] { return _ready || _ended; });
    return _ready && !_ended;
}

void EngineLoop::endOfInput() {
    std::lock_guard lock(_mutex);
    _inputEnded = true;
    _wake.notify_all();
}

void EngineLoop::quit() {
    {
        std::lock_guard lock(_mutex);
        _quit = true;
        _wake.notify_all();
    }
    // The flag ends `serveDriver`; this request is for the runner, made once `_mutex` is released.
    engine::runOnEngineThread([] { engine::AppRunner::instance().requestQuit(); });
}

}  // namespace host
