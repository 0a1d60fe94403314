#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "math/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;

/// How the design size fills the frame.
enum class FitRule {
    /// Scaled whole with its aspect kept, with borders where needed.
    KeepAspect,
    /// Stretched to fill the frame.
    Stretch,
};

/// Runs the scenes: a stack of scenes, the frame (engine-thread tasks, updates, timers, actions, drawing, release
/// pool) and the design size. Scene changes take effect between frames. Engine thread only.
class Director {
public:
    static Director& instance();

    // Scenes
    /// The first scene, or a replacement when one already runs.
    void runWithScene(Scene* scene);
    /// Replaces the running scene (the top of the stack). A `FadeTransition` fades to its next scene.
    void replaceScene(Scene* scene);
    /// Puts a scene above the running one, which stops running until it comes back.
    void pushScene(Scene* scene);
    /// Back to the scene below; with only one left, nothing happens.
    void popScene();
    /// The scene on top of the stack. A scene handed over takes its place between frames and is already the running
    /// scene during its `onEnter`. Null before the first.
    Scene* getRunningScene() const;
    size_t sceneStackSize() const;
    /// Drawn above every scene and touched first: toasts and the host's dialogs go here.
    Node* getOverlay();

    // Design size and frame
    /// The frame in pixels (the window's picture, or the driver's size).
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return _frameSize; }
    void setDesignSize(float width, float height, FitRule rule);
    Size getDesignSize() const { return _designSize; }
    FitRule getFitRule() const { return _fitRule; }
    /// The part of the design that is on screen, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    /// Where the design lands in the frame, in pixels from the bottom left.
    Rect getViewport() const;
    /// Screen pixels per design unit, in steps of a quarter and never below 1: how finely text is worth drawing.
    float pixelsPerUnit() const;
    /// Frame pixels (origin top left, as the window reports them) to design units.
    Vec2 frameToDesign(Vec2 pixels) const;
    /// Whether a GL view exists. The desktop loop makes it before launch; headless tests have none.
    bool hasView() const { return _hasView; }
    void setHasView(bool hasView) { _hasView = hasView; }

    // Time
    /// Seconds per update step; 1/60 by default.
    void setFrameInterval(double seconds);
    double getFrameInterval() const { return _frameInterval; }
    /// Stops updates and actions (background); drawing still works.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    unsigned long long frameCount() const { return _frames; }
    /// Frames drawn so far, counted as each one is finished.
    unsigned long long drawnFrameCount() const { return _drawnFrames; }

    /// One whole frame of `dt` seconds: engine-thread tasks, a pending scene change, updates, timers, actions, then
    /// (with `draw` and a renderer) drawing, then the release pool.
    void frame(float dt, bool draw = true);
    /// Draws the current scenes and overlay without advancing time, whether or not anything changed (screenshots,
    /// timed frames).
    void drawScene();
    /// Draws them only when the picture would differ from the last one drawn (or the window lost it): an unchanged
    /// frame is neither drawn nor presented. True when it drew.
    bool drawSceneIfChanged();
    /// The window's picture is gone or stale (shown again, exposed, resized): the next frame draws whatever it holds.
    void invalidateDrawing() { _lastDrawn.clear(); }
    /// Where drawing lands: a target of that many pixels, the frame lying at `frameRect` in it (the window's
    /// letterboxed picture). By default the target is the frame.
    void setDrawTarget(int width, int height, const Rect& frameRect);
    /// Called by a fade halfway: the outgoing scene ends and its next scene takes over (between frames).
    void transitionHalfway(Scene* transition);

    Scheduler& scheduler();
    ActionManager& actionManager();
    EventDispatcher& eventDispatcher();
    /// Null when there is no GL context.
    /// Null without a view. While the view is still being opened (the app's launch), asking for it opens it now.
    Renderer* renderer() const {
        if (!_renderer && _openView) std::exchange(_openView, {})();
        return _renderer.get();
    }
    void setRenderer(std::unique_ptr<Renderer> renderer);
    /// What opens the view and sets its renderer, for `renderer` to call when GL is wanted before it is open.
    void setViewOpener(std::function<void()> open) { _openView = std::move(open); }

    /// Ends every scene (each gets `onExit`), empties the stack and counts frames from 0 again; for shutdown and tests.
    void reset();

private:
    Director();
    ~Director();
    void applySceneChange();
    void dropUnusedArt();
    void enterFinished(Scene* scene);
    void drawTransition(Renderer& renderer);
    // Returns the viewport and target of the current frame.
    void frameGeometry(int& targetWidth, int& targetHeight, Rect& frame, Rect& viewport) const;
    void visitScenes();

    struct Change;
    std::vector<Handle<Scene>> _stack;
    std::vector<std::unique_ptr<Change>> _changes;
    Handle<Node> _overlay;
    Handle<Node> _fadeCover;
    /// The scene under a fading cover, told that it has entered when the cover is gone.
    Handle<Scene> _entering;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actions;
    std::unique_ptr<EventDispatcher> _events;
    std::unique_ptr<Renderer> _renderer;
    mutable std::function<void()> _openView;
    Size _frameSize{720, 1280};
    int _targetWidth = 0;
    int _targetHeight = 0;
    Rect _frameRect;
    Color3B _coverColor;
    float _coverLeft = 0;
    float _coverLength = 0;
    Size _designSize{720, 1280};
    FitRule _fitRule = FitRule::Stretch;
    double _frameInterval = 1.0 / 60;
    bool _paused = false;
    bool _hasView = false;
    unsigned long long _frames = 0;
    unsigned long long _drawnFrames = 0;
    bool _sceneLeft = false;
    /// What the last drawn frame showed, as the renderer records it; empty when the next frame must draw.
    std::vector<uint32_t> _lastDrawn;
};

}  // namespace engine
