// The real loop's desktop input, fed through SDL's own event queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/AppRunner.h"
#include "app/Application.h"
#include "base/EngineThread.h"
#include "input/KeyListener.h"
#include "input/Keyboard.h"
#include "input/TouchListener.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

struct Heard {
    std::vector<std::string> events;
    std::string typed;
    int backgrounds = 0;
};
Heard heard;

struct Field : TextReceiver {
    void insertText(const std::string& text) override { heard.typed += text; }
    void deleteBackward() override { heard.events.push_back("field backspace"); }
};
Field field;

std::string at(Vec2 p) {
    return std::to_string(int(std::round(p.x))) + "," + std::to_string(int(std::round(p.y)));
}

class Recorder : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        auto* one = TouchListener::create();
        one->onTouchBegan = [](Touch* t) {
            heard.events.push_back("began " + at(t->getLocation()));
            return true;
        };
        one->onTouchMoved = [](Touch* t) { heard.events.push_back("moved " + at(t->getLocation())); };
        one->onTouchEnded = [](Touch* t) { heard.events.push_back("ended " + at(t->getLocation())); };
        scene->addTouchListener(one);
        auto* all = MultiTouchListener::create();
        auto fingers = [](const char* phase) {
            return [phase](const std::vector<Touch*>& touches) {
                if (touches.size() == 2) {
                    heard.events.push_back(std::string("pinch ") + phase + " " +
                                           at(touches[1]->getLocation() - touches[0]->getLocation()));
                }
            };
        };
        all->onTouchesBegan = fingers("began");
        all->onTouchesMoved = fingers("moved");
        all->onTouchesEnded = fingers("ended");
        scene->addTouchListener(all);
        auto* keys = KeyListener::create();
        keys->onKeyReleased = [](int key) {
            heard.events.push_back("key " + std::to_string(key));
            // The back key opens the text field, so that the next Backspace edits text.
            if (key == kKeyBack) Keyboard::instance().open(&field);
        };
        scene->addKeyListener(keys);
        Director::instance().runWithScene(scene);
        return true;
    }
    void enteredBackground() override { ++heard.backgrounds; }
};

void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    push(e);
}

void key(SDL_Keycode code) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        push(e);
    }
}

TEST(DesktopInput, MouseKeysWheelAndCloseBecomeTheEngineEvents) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    heard = {};  // what the other cases' runs heard is theirs
    Application::setFactory([] { return std::make_unique<Recorder>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = false, .window = false, .vsync = false}));

    mouse(SDL_MOUSEBUTTONDOWN, 360, 640);
    for (int x : {370, 380, 390}) mouse(SDL_MOUSEMOTION, x, 640);
    mouse(SDL_MOUSEBUTTONUP, 390, 630);
    key(SDLK_BACKSPACE);
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
    push(text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    wheel.wheel.mouseX = 100;
    wheel.wheel.mouseY = 1180;
    push(wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);

    EXPECT_EQ(runner.runLoop(), 0);
    // Three moves in one frame go out as one, the touch ends where the button came up (y grows upwards), Backspace
    // is key 7 until a field holds the keyboard, Escape is the back key once, and the wheel pinches about the pointer.
    EXPECT_EQ(heard.events, (std::vector<std::string>{
                                "began 360,640", "moved 390,640", "ended 390,650", "key 7", "key 6", "field backspace",
                                "began 40,100", "began 160,100", "pinch began 120,0", "moved 34,100", "moved 166,100",
                                "pinch moved 132,0", "ended 34,100", "ended 166,100", "pinch ended 132,0"}));
    EXPECT_EQ(heard.typed, "é");
    EXPECT_EQ(heard.backgrounds, 1);
    EXPECT_EQ(Application::instance(), nullptr);
}

}  // namespace

namespace {

class Plain : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        auto* listener = TouchListener::create();
        listener->onTouchBegan = [](Touch* t) {
            heard.events.push_back("began " + at(t->getLocation()));
            return false;
        };
        scene->addTouchListener(listener);
        Director::instance().runWithScene(scene);
        return true;
    }
};

TEST(DesktopInput, AResizedWindowKeepsItsPictureAndTheMouseFollowsIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Application::setFactory([] { return std::make_unique<Plain>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = false, .window = false, .vsync = false}));
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 900, 800);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w != 900) GTEST_SKIP() << "this video driver does not resize its surfaces";
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    push(resized);
    // The picture is 450 by 800 in the middle: its top-left corner and its centre.
    mouse(SDL_MOUSEBUTTONDOWN, 225, 0);
    mouse(SDL_MOUSEBUTTONUP, 225, 0);
    mouse(SDL_MOUSEBUTTONDOWN, 450, 400);
    mouse(SDL_MOUSEBUTTONUP, 450, 400);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    heard.events.clear();
    EXPECT_EQ(runner.runLoop(), 0);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"began 0,1280", "began 360,640"}));
}

}  // namespace

namespace {

std::string settingsFile;
std::string settingsSeen;

// Writes a setting in its background hook and reads the file back on the next frame, well inside the store's
// gathering delay, so that only a write made on minimising shows.
class Saver : public Application {
public:
    bool launched() override {
        Director::instance().runWithScene(Scene::create());
        return true;
    }
    void enteredBackground() override {
        KeyValueStore::instance().setInt("saved_in_background", 2);
        // Going to the background runs the tasks queued by then (what the writes report) before it writes the
        // settings; the file is read by a task queued from one of those, on the next frame.
        runOnEngineThread([] {
            runOnEngineThread([] {
                std::ifstream in(settingsFile);
                settingsSeen.assign(std::istreambuf_iterator<char>(in), {});
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            });
        });
    }
};

TEST(DesktopInput, MinimisingWritesTheSettingsAtOnceAlsoAfterARestart) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    support::TempDir dir;
    settingsFile = dir.file("settings.json");
    auto& store = KeyValueStore::instance();
    store.open(settingsFile);
    Application::setFactory([] { return std::make_unique<Saver>(); });
    auto& runner = AppRunner::instance();
    // The second round is the app started again in the same process, as a phone does when it remakes the activity.
    for (const char* key : {"set_in_the_first_run", "set_in_the_second_run"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = false, .window = false, .vsync = false}));
        store.setInt(key, 1);
        store.remove("saved_in_background");
        SDL_Event minimised{};
        minimised.type = SDL_WINDOWEVENT;
        minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
        push(minimised);
        settingsSeen.clear();
        EXPECT_EQ(runner.runLoop(), 0);
        // A kill right after minimising loses nothing.
        EXPECT_NE(settingsSeen.find(key), std::string::npos);
        EXPECT_NE(settingsSeen.find("saved_in_background"), std::string::npos);
    }
    store.open(dir.file("other.json"));
}

}  // namespace
