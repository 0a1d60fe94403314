#include "scene/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "actions/Action.h"
#include "base/EngineThread.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "scene/FadeTransition.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "scene/SpriteFrameCache.h"

namespace engine {

struct Director::Change {
    enum Kind { Replace, Push, Pop, Halfway } kind;
    Handle<Scene> scene;
};

Director& Director::instance() {
    // Never destroyed: nodes that die at exit still call in.
    static auto* director = new Director;
    return *director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actions(std::make_unique<ActionManager>()),
      _events(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

Scheduler& Director::scheduler() {
    return *_scheduler;
}

ActionManager& Director::actionManager() {
    return *_actions;
}

EventDispatcher& Director::eventDispatcher() {
    return *_events;
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    _lastDrawn.clear();
    _renderer = std::move(renderer);
}

Node* Director::getOverlay() {
    if (!_overlay) {
        _overlay = Node::create();
        _overlay->setContentSize(getVisibleSize());
        _overlay->onEnter();
        _overlay->onEnterTransitionFinished();
    }
    return _overlay;
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    _changes.push_back(std::make_unique<Change>(Change{Change::Replace, scene}));
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    _changes.push_back(std::make_unique<Change>(Change{Change::Push, scene}));
}

void Director::popScene() {
    _changes.push_back(std::make_unique<Change>(Change{Change::Pop, nullptr}));
}

void Director::transitionHalfway(Scene* transition) {
    _changes.push_back(std::make_unique<Change>(Change{Change::Halfway, transition}));
}

Scene* Director::getRunningScene() const {
    return _stack.empty() ? nullptr : _stack.back().get();
}

size_t Director::sceneStackSize() const {
    return _stack.size();
}

namespace {

void leave(Scene* scene) {
    if (scene->isRunning()) scene->onExit();
    scene->stopAllActions();
    scene->unscheduleAll();
    // A fade cut short takes the scene it was leaving with it.
    if (auto* fade = dynamic_cast<FadeTransition*>(scene)) {
        Handle<Scene> out = fade->getOutgoing();
        fade->setOutgoing(nullptr);
        if (out) leave(out);
    }
}

}  // namespace

void Director::applySceneChange() {
    // Changes asked for during these handlers wait for the next frame.
    auto changes = std::exchange(_changes, {});
    for (auto& change : changes) {
        Handle<Scene> next = change->scene;
        switch (change->kind) {
            case Change::Replace: {
                Handle<Scene> old = _stack.empty() ? Handle<Scene>() : _stack.back();
                auto* fade = dynamic_cast<FadeTransition*>(next.get());
                if (fade && old) {
                    // The old scene goes on moving under the fade; it ends halfway.
                    fade->setOutgoing(old);
                } else if (old) {
                    leave(old);
                    _sceneLeft = true;
                }
                if (_stack.empty()) {
                    _stack.push_back(next);
                } else {
                    _stack.back() = next;
                }
                next->onEnter();
                if (!fade) enterFinished(next);
                break;
            }
            case Change::Push:
                if (!_stack.empty() && _stack.back()->isRunning()) _stack.back()->onExit();
                _stack.push_back(next);
                next->onEnter();
                if (!dynamic_cast<FadeTransition*>(next.get())) enterFinished(next);
                break;
            case Change::Pop:
                if (_stack.size() < 2) break;
                leave(_stack.back());
                _stack.pop_back();
                _sceneLeft = true;
                _stack.back()->onEnter();
                enterFinished(_stack.back());
                break;
            case Change::Halfway: {
                auto* fade = dynamic_cast<FadeTransition*>(next.get());
                if (!fade || _stack.empty() || _stack.back().get() != fade) break;
                leave(fade);
                _sceneLeft = true;
                Handle<Scene> incoming = fade->getNextScene();
                _stack.back() = incoming;
                _coverColor = fade->getFadeColor();
                _coverLength = _coverLeft = fade->getDuration() / 2;
                incoming->onEnter();
                // The scene has entered once the cover has faded from it.
                if (_coverLeft > 0) {
                    _entering = incoming;
                } else {
                    enterFinished(incoming);
                }
                break;
            }
        }
    }
}

void Director::enterFinished(Scene* scene) {
    _entering = nullptr;
    // An enter handler may already have moved on to another scene.
    if (scene->isRunning() && scene == getRunningScene()) scene->onEnterTransitionFinished();
}

void Director::setFrameSize(Size pixels) {
    _lastDrawn.clear();
    _frameSize = pixels;
}

void Director::setDesignSize(float width, float height, FitRule rule) {
    _designSize = {width, height};
    _fitRule = rule;
    if (_overlay) _overlay->setContentSize(getVisibleSize());
}

Size Director::getVisibleSize() const {
    return _designSize;
}

Vec2 Director::getVisibleOrigin() const {
    return {0, 0};
}

Rect Director::getViewport() const {
    float fw = _frameSize.width, fh = _frameSize.height;
    if (_fitRule == FitRule::Stretch || _designSize.width <= 0 || _designSize.height <= 0) return {0, 0, fw, fh};
    float scale = std::min(fw / _designSize.width, fh / _designSize.height);
    float w = _designSize.width * scale, h = _designSize.height * scale;
    return {(fw - w) / 2, (fh - h) / 2, w, h};
}

float Director::pixelsPerUnit() const {
    if (_designSize.height <= 0 || _frameSize.height <= 0) return 1;
    float frameToTarget = _targetWidth > 0 ? _frameRect.size.height / _frameSize.height : 1;
    float perUnit = getViewport().size.height / _designSize.height * frameToTarget;
    return std::clamp(std::round(perUnit * 4) / 4, 1.f, 4.f);
}

Vec2 Director::frameToDesign(Vec2 pixels) const {
    Rect view = getViewport();
    if (view.size.width <= 0 || view.size.height <= 0) return {};
    float fromBottom = _frameSize.height - pixels.y;
    return {(pixels.x - view.origin.x) / view.size.width * _designSize.width,
            (fromBottom - view.origin.y) / view.size.height * _designSize.height};
}

void Director::setFrameInterval(double seconds) {
    if (seconds > 0) _frameInterval = seconds;
}

void Director::pause() {
    _paused = true;
}

void Director::resume() {
    _paused = false;
}

void Director::setDrawTarget(int width, int height, const Rect& frameRect) {
    _lastDrawn.clear();
    _targetWidth = width;
    _targetHeight = height;
    _frameRect = frameRect;
}

void Director::frame(float dt, bool draw) {
    drainEngineThread();
    applySceneChange();
    // What only the scene that left held goes before the next scene is drawn: else the frame that uploads the new
    // scene's textures would hold both scenes' at once. A software GL lets go of what it kept for the frames drawn
    // before (5 to 7 MB at the first frame of a screen here) only once it has finished them, so it finishes first.
    if (_sceneLeft) {
        dropUnusedArt();
        if (_renderer) glFinish();
    }
    if (!_paused) {
        _scheduler->tick(dt);
        _actions->tick(dt);
        _coverLeft = std::max(0.f, _coverLeft - dt);
        if (_entering && _coverLeft <= 0) enterFinished(Handle<Scene>(_entering));
    }
    if (draw && _renderer) drawSceneIfChanged();
    drainReleasePool();
    if (std::exchange(_sceneLeft, false)) {
        // Nodes of the scene that left that waited in the release pool have let go of theirs too.
        dropUnusedArt();
#if defined(__GLIBC__)
        // The C heap keeps what it frees; a software GL's textures live there, so hand the pages back.
        malloc_trim(0);
#endif
    }
    ++_frames;
}

void Director::dropUnusedArt() {
    // The textures that no running scene holds go, so that a tour of the games does not keep every game's art in
    // memory. Sprites made by name leave a frame in the frame cache, which holds its texture: the frames go first, or
    // no such texture would ever go.
    SpriteFrameCache::instance().removeUnused();
    TextureCache::instance().removeUnused();
}

void Director::frameGeometry(int& targetWidth, int& targetHeight, Rect& frame, Rect& viewport) const {
    targetWidth = _targetWidth > 0 ? _targetWidth : int(_frameSize.width);
    targetHeight = _targetHeight > 0 ? _targetHeight : int(_frameSize.height);
    frame = _targetWidth > 0 ? _frameRect : Rect(0, 0, _frameSize.width, _frameSize.height);
    Rect view = getViewport();
    float sx = frame.size.width / std::max(_frameSize.width, 1.f);
    float sy = frame.size.height / std::max(_frameSize.height, 1.f);
    viewport = {frame.origin.x + view.origin.x * sx, frame.origin.y + view.origin.y * sy, view.size.width * sx,
                view.size.height * sy};
}

void Director::visitScenes() {
    int tw = 0, th = 0;
    Rect frame, viewport;
    frameGeometry(tw, th, frame, viewport);
    _renderer->beginFrame(tw, th, frame, viewport, _designSize);
    if (Scene* scene = getRunningScene()) scene->visit(*_renderer, Transform());
    if (_coverLeft > 0 && _coverLength > 0) {
        auto alpha = static_cast<unsigned char>(255 * _coverLeft / _coverLength);
        _renderer->setFullFrame(true);
        _renderer->drawRect(Transform(), {0, 0, _designSize.width, _designSize.height}, Color4B(_coverColor, alpha));
        _renderer->setFullFrame(false);
    }
    getOverlay()->visit(*_renderer, Transform());
    _renderer->endFrame();
}

void Director::drawScene() {
    if (!_renderer) return;
    // Drawn as the loop draws, so that a screenshot shows what the player sees.
    _renderer->beginRecording();
    visitScenes();
    _renderer->endRecording();
    _renderer->skipCoveredDraws(_renderer->coveredDraws());
    visitScenes();
    ++_drawnFrames;
    // What it drew may not be what the window shows (a screenshot is never presented), so the next frame draws.
    _lastDrawn.clear();
}

bool Director::drawSceneIfChanged() {
    if (!_renderer) return false;
    // A walk through the scenes that reaches no GL: far cheaper than drawing, and exact, since everything that is
    // drawn passes the renderer.
    _renderer->beginRecording();
    visitScenes();
    std::vector<uint32_t> picture = _renderer->endRecording();
    if (!_lastDrawn.empty() && picture == _lastDrawn) return false;
    // What an opaque full-frame picture hides is not drawn at all: the software GL would fill it for nothing.
    _renderer->skipCoveredDraws(_renderer->coveredDraws());
    visitScenes();
    ++_drawnFrames;
    _lastDrawn = std::move(picture);
    return true;
}

void Director::reset() {
    _changes.clear();
    _events->cancelAllTouches();
    while (!_stack.empty()) {
        Handle<Scene> top = _stack.back();
        _stack.pop_back();
        leave(top);
    }
    if (_overlay) _overlay->removeAllChildren();
    _entering = nullptr;
    _coverLeft = 0;
    _paused = false;
    _frames = 0;
    _drawnFrames = 0;
    drainReleasePool();
}

}  // namespace engine
