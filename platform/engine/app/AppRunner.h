#pragma once

#include <thread>

#include <string>
#include <vector>

#include "input/EventDispatcher.h"

union SDL_Event;

namespace engine {

struct RunOptions {
    /// The frame in pixels: the window's picture, or the driven frame.
    int width = 720;
    int height = 1280;
    /// Frames advance only through `step` and the other calls; game time stops following the system clock.
    bool driven = false;
    /// A visible window (otherwise the offscreen video driver is fine too).
    bool window = true;
    bool vsync = true;
    std::string title = "Hollow Pike";
    /// The window's class, by which a desktop groups the app's windows and finds its launcher and icon.
    std::string windowClass = "hollow-pike";
    /// A packaged picture for the window's icon; none when empty.
    std::string icon = {};
    /// The smallest window, in pixels, at which the app can still be played.
    int minWidth = 270;
    int minHeight = 480;
};

/// What the driver's `stats` reports.
struct RunStats {
    int missingAssets = 0;
    int liveObjects = 0;
    size_t sceneStack = 0;
    size_t textureBytes = 0;
};

/// The GL context, the application and the frame loop, as the host's native glue drives them. Engine thread: the
/// thread that calls `start`.
class AppRunner {
public:
    static AppRunner& instance();

    /// Opens the window and GL context (ES 2 with a stencil buffer), makes the application through its factory and
    /// runs its launch. False, with a log line, when any step fails.
    bool start(const RunOptions& options);
    bool isStarted() const { return _started; }

    /// The real loop: updates at the director's frame interval whatever the display does, with a bounded
    /// catch-up, until the window closes (background, then a clean exit). Returns the exit status.
    int runLoop();
    /// Asks the real loop to end after this frame, as closing the window does.
    void requestQuit() { _quit = true; }

    // Driven mode
    /// Advances game time by `seconds` in update steps of the frame interval, drawing only the last when `draw`.
    void step(double seconds, bool draw);
    /// One touch event for one or two fingers (design units), then a frame.
    void touch(TouchPhase phase, const std::vector<TouchPoint>& points);
    /// The back key, pressed and released, then a frame.
    void backKey();
    void background();
    void foreground();
    /// Draws a frame into a PNG; false when that failed.
    bool screenshot(const std::string& pngPath);
    /// The running scene (and the overlay's children, when any) as JSON nodes.
    std::string sceneJson();
    RunStats stats() const;
    /// Runs one whole frame (engine tasks, updates, drawing, finishing the GPU work) and returns its seconds.
    double timedFrame();

    /// Ends the application (background first when it is in the foreground), the scenes and the context.
    void shutdown();

private:
    AppRunner() = default;
    /// On the worker: makes the window and its context, and lets the context go.
    void prepareWindow(int width, int height, unsigned flags);
    /// Takes over the worker's window and context on this thread; false, with a log line, when there is none.
    bool openWindow();
    /// Waits for the worker and closes a window that nothing took over.
    void dropPreparedWindow();
    void setIcon();
    void oneFrame(float dt, bool draw);
    /// Writes every queued file, runs what their writes report on this thread, then flushes the store.
    void settleSaves();
    void updateDrawTarget();
    Vec2 windowToDesign(int x, int y) const;
    void handleEvent(const ::SDL_Event& event);
    void flushMotion();
    void pinch(Vec2 centre, float notches);

    struct Window;
    Window* _window = nullptr;
    // The window and its context are made on `_preparingWindow` while the app launches.
    std::thread _preparingWindow;
    Window* _preparedWindow = nullptr;
    std::string _windowError;
    bool _windowTried = false;
    RunOptions _options;
    bool _started = false;
    bool _quit = false;
    bool _inBackground = false;
};

}  // namespace engine
