#include "app/AppRunner.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <typeinfo>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "actions/AnimationCache.h"
#include "app/Application.h"
#include "app/FixedStep.h"
#include "base/Clock.h"
#include "base/EngineThread.h"
#include "base/Log.h"
#include "image/Image.h"
#include "input/KeyListener.h"
#include "input/Keyboard.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/SpriteFrameCache.h"
#include "storage/FileWriter.h"
#include "storage/KeyValueStore.h"

namespace engine {
namespace {

// At most this many update steps make up for one slow frame; beyond that the game slows down instead of spiralling.
constexpr int kMaxCatchUpSteps = 8;
// The wheel's pinch: two fingers this far either side of the pointer, spread by this factor a notch.
constexpr float kPinchHalfSpan = 60;
constexpr float kPinchPerNotch = 1.1f;

using Steady = std::chrono::steady_clock;

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    size_t cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void writeOptional(JsonWriter& json, const std::optional<std::string>& value) {
    if (value) {
        json.String(value->c_str(), rapidjson::SizeType(value->size()));
    } else {
        json.Null();
    }
}

void dumpNode(JsonWriter& json, Node& node, Node* extraChildren = nullptr) {
    json.StartObject();
    json.Key("class");
    json.String(className(node).c_str());
    json.Key("name");
    json.String(node.getName().c_str(), rapidjson::SizeType(node.getName().size()));
    json.Key("tag");
    json.Int(node.getTag());
    json.Key("image");
    writeOptional(json, node.describedImage());
    json.Key("text");
    writeOptional(json, node.describedText());
    Rect box = node.getWorldBoundingBox();
    json.Key("box");
    json.StartArray();
    for (float v : {box.origin.x, box.origin.y, box.size.width, box.size.height})
        json.Double(std::round(v * 100) / 100);
    json.EndArray();
    bool visible = node.isVisibleOnScreen();
    json.Key("visible");
    json.Bool(visible);
    json.Key("touch");
    json.Bool(visible && node.isRunning() && node.takesTaps());
    json.Key("children");
    json.StartArray();
    for (Node* child : node.getChildren()) dumpNode(json, *child);
    if (extraChildren) {
        for (Node* child : extraChildren->getChildren()) dumpNode(json, *child);
    }
    json.EndArray();
    json.EndObject();
}

// The largest rectangle of the frame's aspect that fits in the drawable, centred.
Rect letterbox(int drawableWidth, int drawableHeight, float frameWidth, float frameHeight) {
    float scale = std::min(drawableWidth / frameWidth, drawableHeight / frameHeight);
    float w = std::floor(frameWidth * scale), h = std::floor(frameHeight * scale);
    return {std::floor((drawableWidth - w) / 2), std::floor((drawableHeight - h) / 2), w, h};
}

}  // namespace

struct AppRunner::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int drawableWidth = 0;
    int drawableHeight = 0;
    Rect picture;
    bool mouseDown = false;
    bool motionPending = false;
    Vec2 motion;
    bool textInput = false;
    bool minimised = false;
};

AppRunner& AppRunner::instance() {
    static auto* runner = new AppRunner;
    return *runner;
}

bool AppRunner::start(const RunOptions& options) {
    if (_started) return true;
#if defined(__GLIBC__)
    // Pictures and a software GL's textures are large blocks that come and go with the screens. Left to itself, the C
    // heap raises the size from which a block gets a mapping of its own each time such a block is freed, and from then
    // on keeps what later ones leave behind. Blocks from a quarter of a megabyte up keep their own mapping, so that
    // each goes back to the system as it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // A second start in the same process (the phone makes the activity anew) begins in the foreground, running.
    _quit = false;
    _inBackground = false;
    _options = options;
    if (!options.window && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The video drivers read the class once, as they start; without it a desktop would name the window after the
    // program that runs it. One set by the user stays. Ours are taken away again once the video has started, so
    // that the programs the app starts (a browser) do not take the app's class for theirs.
    const char* classVariables[] = {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"};
    bool ours[2] = {false, false};
    if (!options.windowClass.empty()) {
        for (int i = 0; i < 2; ++i) {
            ours[i] = !std::getenv(classVariables[i]) && setenv(classVariables[i], options.windowClass.c_str(), 0) == 0;
        }
    }
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    const bool videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    for (int i = 0; i < 2; ++i) {
        if (ours[i]) unsetenv(classVariables[i]);
    }
    if (!videoStarted) {
        ENGINE_ERROR("no video: %s", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // Version 2.0 exactly: X11 refuses SDL's default minor version for ES 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = options.width, height = options.height;
    if (options.window && !options.driven) {
        // A tall frame fits on a desktop screen at its aspect.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            float scale = std::min(1.f, std::min(usable.w * 0.9f / width, usable.h * 0.9f / height));
            width = std::max(int(width * scale), options.minWidth);
            height = std::max(int(height * scale), options.minHeight);
        }
    }
    // Loading the GL library, setting up its display and making the window and its context take longer than the
    // app's launch. A worker does all of that while the app launches here, and lets the context go; this thread takes
    // it over after the launch, or as soon as the launch wants GL. A first scene needs no GL until it is drawn, since
    // textures go up at their first draw. Nothing on this thread calls the video driver meanwhile.
    _windowTried = false;
    _preparedWindow = nullptr;
    _windowError.clear();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (options.window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    markEngineThread();
    Clock::setDriven(options.driven);
    auto& director = Director::instance();
    director.setFrameSize({float(options.width), float(options.height)});
    director.setHasView(true);
    director.setViewOpener([this] { openWindow(); });
    // Made first, the application starts its own workers before the window's: loading the GL library holds the dynamic
    // loader's lock throughout, which each new thread waits for.
    Application* app = Application::createFromFactory();
    _preparingWindow = std::thread([this, width, height, flags] { prepareWindow(width, height, flags); });
    _started = app != nullptr;
    const bool launched = app && app->launched();
    // The first scene takes over now, so that the first look finds it running. Its first update needs no GL either,
    // so it runs while the worker may still be busy; what asks the director for the renderer meanwhile opens the
    // window first.
    if (launched) director.frame(0, false);
    director.setViewOpener({});
    const bool opened = launched && openWindow();
    if (!opened) {
        // A launch that failed leaves the worker's window unused.
        dropPreparedWindow();
        if (!app) ENGINE_ERROR("no application has been registered");
        if (app && !launched) ENGINE_ERROR("the application did not launch");
        // With a window, shutting down closes the video too.
        const bool hadWindow = _window != nullptr;
        shutdown();
        if (!hadWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

void AppRunner::prepareWindow(int width, int height, unsigned flags) {
    auto* window = new Window;
    window->window =
        SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window->window) window->context = SDL_GL_CreateContext(window->window);
    if (!window->context) {
        // The video driver keeps its error for the thread that met it.
        _windowError = SDL_GetError();
        if (window->window) SDL_DestroyWindow(window->window);
        delete window;
        return;
    }
    // Made current here, the context is let go for the engine thread to take.
    SDL_GL_MakeCurrent(window->window, nullptr);
    _preparedWindow = window;
}

void AppRunner::dropPreparedWindow() {
    if (_preparingWindow.joinable()) _preparingWindow.join();
    Window* window = std::exchange(_preparedWindow, nullptr);
    if (!window) return;
    SDL_GL_DeleteContext(window->context);
    SDL_DestroyWindow(window->window);
    delete window;
}

bool AppRunner::openWindow() {
    if (_windowTried) return _window != nullptr;
    _windowTried = true;
    if (_preparingWindow.joinable()) _preparingWindow.join();
    const RunOptions& options = _options;
    Window* window = std::exchange(_preparedWindow, nullptr);
    if (!window) {
        ENGINE_ERROR("no OpenGL ES 2 context: %s", _windowError.c_str());
        return false;
    }
    _window = window;
    if (options.window) {
        SDL_SetWindowMinimumSize(window->window, options.minWidth, options.minHeight);
        setIcon();
    }
    SDL_GL_MakeCurrent(window->window, window->context);
    SDL_GL_SetSwapInterval(options.vsync && !options.driven ? 1 : 0);
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    if (stencil < 8) ENGINE_WARN("only %d stencil bits: clipping may fail", stencil);
    Director::instance().setRenderer(std::make_unique<Renderer>());
    updateDrawTarget();
    return true;
}

void AppRunner::setIcon() {
    if (_options.icon.empty()) return;
    std::optional<Image> icon = loadImage(_options.icon);
    if (!icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ENGINE_WARN("no window icon: %s", SDL_GetError());
        return;
    }
    // The window keeps a copy.
    SDL_SetWindowIcon(_window->window, surface);
    SDL_FreeSurface(surface);
}

void AppRunner::updateDrawTarget() {
    if (!_window) return;
    SDL_GL_GetDrawableSize(_window->window, &_window->drawableWidth, &_window->drawableHeight);
    _window->picture =
        letterbox(_window->drawableWidth, _window->drawableHeight, float(_options.width), float(_options.height));
    Director::instance().setDrawTarget(_window->drawableWidth, _window->drawableHeight, _window->picture);
}

Vec2 AppRunner::windowToDesign(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window->window, &ww, &wh);
    float px = float(x) * float(_window->drawableWidth) / float(std::max(ww, 1));
    float py = float(y) * float(_window->drawableHeight) / float(std::max(wh, 1));
    const Rect& pic = _window->picture;
    float top = float(_window->drawableHeight) - pic.maxY();
    Vec2 frame{(px - pic.origin.x) * float(_options.width) / std::max(pic.size.width, 1.f),
               (py - top) * float(_options.height) / std::max(pic.size.height, 1.f)};
    return Director::instance().frameToDesign(frame);
}

void AppRunner::pinch(Vec2 centre, float notches) {
    auto& events = Director::instance().eventDispatcher();
    float spread = kPinchHalfSpan * std::pow(kPinchPerNotch, notches);
    auto fingers = [&](float half) {
        return std::vector<TouchPoint>{{0, centre - Vec2(half, 0)}, {1, centre + Vec2(half, 0)}};
    };
    events.dispatchTouches(TouchPhase::Began, fingers(kPinchHalfSpan));
    events.dispatchTouches(TouchPhase::Moved, fingers(spread));
    events.dispatchTouches(TouchPhase::Ended, fingers(spread));
}

void AppRunner::handleEvent(const SDL_Event& event) {
    auto& events = Director::instance().eventDispatcher();
    auto& keyboard = Keyboard::instance();
    switch (event.type) {
        case SDL_QUIT:
            background();
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    _window->minimised = true;
                    background();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    Director::instance().invalidateDrawing();
                    if (_window->minimised) {
                        _window->minimised = false;
                        foreground();
                    }
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window system may have lost what was presented.
                    Director::instance().invalidateDrawing();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateDrawTarget();
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || _window->mouseDown) break;
            _window->mouseDown = true;
            _window->motionPending = false;
            events.dispatchTouches(TouchPhase::Began, {{0, windowToDesign(event.button.x, event.button.y)}});
            break;
        case SDL_MOUSEMOTION:
            if (!_window->mouseDown) break;
            // Merged: only the last position of a frame goes out.
            _window->motionPending = true;
            _window->motion = windowToDesign(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !_window->mouseDown) break;
            flushMotion();
            _window->mouseDown = false;
            events.dispatchTouches(TouchPhase::Ended, {{0, windowToDesign(event.button.x, event.button.y)}});
            break;
        case SDL_MOUSEWHEEL: {
            int x = event.wheel.mouseX, y = event.wheel.mouseY;
            float lines = event.wheel.preciseY != 0 ? event.wheel.preciseY : float(event.wheel.y);
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) lines = -lines;
            if (lines == 0) break;
            Vec2 at = windowToDesign(x, y);
            if (!events.dispatchWheel(at, lines) && !_window->mouseDown) pinch(at, lines);
            break;
        }
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
                events.dispatchKey(kKeyBack, true);
            } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
                if (keyboard.isOpen()) {
                    keyboard.backspace();
                } else if (!event.key.repeat) {
                    events.dispatchKey(kKeyBackspace, true);
                }
            } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                keyboard.enter();
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                events.dispatchKey(kKeyBack, false);
            } else if (event.key.keysym.sym == SDLK_BACKSPACE && !keyboard.isOpen()) {
                events.dispatchKey(kKeyBackspace, false);
            }
            break;
        case SDL_TEXTINPUT:
            keyboard.type(event.text.text);
            break;
    }
}

void AppRunner::flushMotion() {
    if (!_window->motionPending) return;
    _window->motionPending = false;
    Director::instance().eventDispatcher().dispatchTouches(TouchPhase::Moved, {{0, _window->motion}});
}

int AppRunner::runLoop() {
    if (!_started) return 1;
    auto& director = Director::instance();
    auto last = Steady::now();
    FixedStep clock(kMaxCatchUpSteps);
    while (!_quit) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(event);
        if (_quit) break;
        flushMotion();
        bool wantText = Keyboard::instance().isOpen();
        if (wantText != _window->textInput) {
            _window->textInput = wantText;
            wantText ? SDL_StartTextInput() : SDL_StopTextInput();
        }

        auto now = Steady::now();
        double interval = director.getFrameInterval();
        // Updates run at the set rate whatever the display does: two a frame at 120 a second on a 60 Hz screen.
        int steps = clock.advance(std::chrono::duration<double>(now - last).count(), interval);
        last = now;
        for (int i = 0; i < steps; ++i) director.frame(float(interval), false);
        // An unchanged picture is neither drawn nor presented; the loop then sleeps until the next step is due,
        // waking at once for input.
        if (steps > 0 && !_window->minimised && director.drawSceneIfChanged()) {
            SDL_GL_SwapWindow(_window->window);
            continue;
        }
        const double untilNextStep = std::max(0.0, interval - clock.owed());
        SDL_WaitEventTimeout(nullptr, std::max(1, int(untilNextStep * 1000)));
    }
    shutdown();
    return 0;
}

void AppRunner::step(double seconds, bool draw) {
    auto& director = Director::instance();
    // Driven frames find the workers done: the files saved so far are written and their answers come this frame.
    FileWriter::instance().finish();
    TextureCache::instance().finishPendingLoads();
    double interval = director.getFrameInterval();
    long whole = seconds > 0 ? long(std::floor(seconds / interval + 1e-6)) : 0;
    double rest = seconds - double(whole) * interval;
    std::vector<double> steps(size_t(whole), interval);
    if (rest > 1e-6 || steps.empty()) steps.push_back(std::max(rest, 0.0));
    for (size_t i = 0; i < steps.size(); ++i) oneFrame(float(steps[i]), draw && i + 1 == steps.size());
}

void AppRunner::oneFrame(float dt, bool draw) {
    if (Clock::isDriven()) Clock::advance(dt);
    Director::instance().frame(dt, draw);
}

void AppRunner::touch(TouchPhase phase, const std::vector<TouchPoint>& points) {
    Director::instance().eventDispatcher().dispatchTouches(phase, points);
    step(Director::instance().getFrameInterval(), false);
}

void AppRunner::backKey() {
    auto& events = Director::instance().eventDispatcher();
    events.dispatchKey(kKeyBack, true);
    events.dispatchKey(kKeyBack, false);
    step(Director::instance().getFrameInterval(), false);
}

void AppRunner::background() {
    if (_inBackground || !_started) return;
    _inBackground = true;
    Director::instance().eventDispatcher().cancelAllTouches();
    if (Application* app = Application::instance()) app->enteredBackground();
    settleSaves();
}

void AppRunner::settleSaves() {
    // A phone may kill an app in the background without warning, so the files handed to the writer go to disk now,
    // then what their writes report (a works slot's date, say) runs, and only then is what the app and its
    // background hook set written, rather than after the store's gathering delay.
    // What a write reports may ask for another write; a few rounds settle any chain the app makes.
    auto& writer = FileWriter::instance();
    for (int round = 0; round < 4; ++round) {
        writer.finish();
        drainEngineThread();
        if (writer.pending() == 0) break;
    }
    KeyValueStore::instance().flush();
}

void AppRunner::foreground() {
    if (!_inBackground) return;
    _inBackground = false;
    if (Application* app = Application::instance()) app->enteringForeground();
}

bool AppRunner::screenshot(const std::string& pngPath) {
    auto& director = Director::instance();
    Renderer* renderer = director.renderer();
    if (!renderer || !_window) return false;
    TextureCache::instance().finishPendingLoads();
    updateDrawTarget();
    director.drawScene();
    Image image;
    image.width = _window->drawableWidth;
    image.height = _window->drawableHeight;
    image.rgba = renderer->readPixels(0, 0, image.width, image.height);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    bool saved = savePng(image, pngPath);
    if (!saved) ENGINE_ERROR("could not save the screenshot %s", pngPath.c_str());
    return saved;
}

std::string AppRunner::sceneJson() {
    auto& director = Director::instance();
    Scene* scene = director.getRunningScene();
    if (!scene) return "null";
    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    dumpNode(json, *scene, director.getOverlay());
    return buffer.GetString();
}

RunStats AppRunner::stats() const {
    return {missingAssetCount(), Ref::liveObjects(), Director::instance().sceneStackSize(), Texture::liveBytes()};
}

double AppRunner::timedFrame() {
    auto begin = Steady::now();
    // Timed as a whole frame drawn, changed or not, at what a changed frame costs the loop: the walk that
    // records what it would draw, then the draw.
    auto& director = Director::instance();
    oneFrame(float(director.getFrameInterval()), false);
    director.invalidateDrawing();
    director.drawSceneIfChanged();
    glFinish();
    const double seconds = std::chrono::duration<double>(Steady::now() - begin).count();
    // Never presented, so the next frame draws whatever it holds.
    director.invalidateDrawing();
    return seconds;
}

void AppRunner::shutdown() {
    if (_started) background();
    _started = false;
    auto& director = Director::instance();
    TextureCache::instance().dropPendingLoads();
    director.reset();
    Keyboard::instance().close();
    Application::destroy();
    drainReleasePool();
    TextureCache::instance().clear();
    SpriteFrameCache::instance().clear();
    AnimationCache::instance().clear();
    drainReleasePool();
    // What the screens saved as they ended, and what those writes report.
    settleSaves();
    director.setRenderer(nullptr);
    director.setHasView(false);
    if (_window) {
        SDL_GL_DeleteContext(_window->context);
        SDL_DestroyWindow(_window->window);
        delete _window;
        _window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

}  // namespace engine
