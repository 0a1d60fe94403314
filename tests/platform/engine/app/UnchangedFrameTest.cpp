// A frame whose picture would not change is neither drawn nor presented; every kind of change is drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "actions/Actions.h"
#include "app/AppRunner.h"
#include "app/Application.h"
#include "render/Texture.h"
#include "scene/ClipNode.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

// Checks when the engine draws a frame and when it rests, by comparing the Director's count of
// drawn frames before and after a step. Still builds one scene and leaves its nodes in the global
// stage; the tests change a node through it and ask frame() whether a drawing followed. The
// fixture draws the first frame during set-up, so its tests begin at rest. The last test runs the
// real loop instead and steers it with SDL events.
Image plain(int size, uint8_t red) {
    Image image{size, size, std::vector<uint8_t>(size_t(size) * size * 4, 255)};
    for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = red;
    return image;
}

// What the cases below change, found by name in the running scene.
struct Stage {
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
    Sprite* other = nullptr;
    Label* label = nullptr;
    DrawNode* shape = nullptr;
    RenderTexture* target = nullptr;
    Texture* texture = nullptr;
};
// Refilled each time a Still is launched. The pointers refer to nodes of the running scene and
// must not be used once that scene is replaced or the runner is shut down.
Stage stage;

class Still : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        stage = {};
        stage.scene = Scene::create();
        stage.texture = Texture::create(plain(64, 200));
        stage.sprite = Sprite::createWithTexture(stage.texture);
        stage.sprite->setPosition(200, 300);
        stage.scene->addChild(stage.sprite, 1);
        stage.other = Sprite::createWithTexture(Texture::create(plain(64, 20)));
        // The two 64 pixel sprites stand 20 apart and so overlap. Without the overlap, changing
        // their order would not alter the picture.
        stage.other->setPosition(220, 300);
        stage.scene->addChild(stage.other, 2);
        stage.label = Label::create("still", 30);
        stage.label->setPosition(360, 900);
        stage.scene->addChild(stage.label);
        stage.shape = DrawNode::create();
        stage.shape->drawSolidRect({10, 10}, {60, 60}, {0.2f, 0.4f, 0.6f, 1});
        stage.scene->addChild(stage.shape);
        // The stencil is an empty DrawNode, so the scene also holds a clip with nothing in its
        // window while the resting frames are checked.
        auto* clip = ClipNode::create(DrawNode::create());
        clip->addChild(Sprite::createWithTexture(stage.texture));
        stage.scene->addChild(clip);
        stage.target = RenderTexture::create(32, 32);
        stage.target->setPosition(500, 500);
        stage.scene->addChild(stage.target);
        Director::instance().runWithScene(stage.scene);
        return true;
    }
};

class UnchangedFrame : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Application::setFactory([] { return std::make_unique<Still>(); });
        ASSERT_TRUE(AppRunner::instance().start({.width = 720, .height = 1280, .driven = true, .window = false}));
        // The first frame after a start has to be drawn. Using it up here lets each test expect
        // rest until it changes something.
        frame();
    }
    void TearDown() override { AppRunner::instance().shutdown(); }

    // Steps one frame and tells whether it was drawn.
    static bool frame() {
        auto& director = Director::instance();
        const auto before = director.drawnFrameCount();
        // Each step lasts exactly one frame interval, which lets a test give an action's length in
        // frames.
        AppRunner::instance().step(director.getFrameInterval(), true);
        return director.drawnFrameCount() > before;
    }

    support::TempDir dir;
};

TEST_F(UnchangedFrame, AFrameAfterNoChangeDrawsNothingWhileTimeGoesOn) {
    int ticks = 0;
    stage.scene->schedule([&](float) { ++ticks; }, "count");
    // Actions that move nothing drawn run too.
    stage.sprite->runAction(Delay::create(10));
    // Setting a position or text that is already there must not count as a change.
    stage.sprite->setPosition(200, 300);
    stage.label->setString("still");
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame()) << "frame " << i;
    // The updates still ran in all five frames: only the drawing rests, not the time.
    EXPECT_EQ(ticks, 5);
}

TEST_F(UnchangedFrame, EachKindOfChangeIsDrawnOnceAndThenRests) {
    // The cases share one scene and build on each other, so their order matters: the sprite is
    // hidden before it is shown, and the other sprite gets its new texture before it is removed.
    // Replacing the scene comes last because the nodes in stage belong to the old one.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"moved", [] { stage.sprite->setPosition(201, 300); }},
        {"turned", [] { stage.sprite->setRotation(10); }},
        {"scaled", [] { stage.sprite->setScale(1.5f); }},
        {"hidden", [] { stage.sprite->setVisible(false); }},
        {"shown again", [] { stage.sprite->setVisible(true); }},
        {"faded", [] { stage.sprite->setOpacity(100); }},
        {"tinted",
         [] {
             stage.sprite->setColor({255, 0, 0});
         }},
        {"reordered", [] { stage.other->setLocalZOrder(0); }},
        {"new pixels", [] { stage.texture->update(plain(64, 90)); }},
        {"other texture", [] { stage.other->setTexture(stage.texture); }},
        {"label text", [] { stage.label->setString("moved on"); }},
        {"shape",
         [] {
             stage.shape->drawDot({300, 300}, 20, {1, 0, 0, 1});
         }},
        {"child added", [] { stage.scene->addChild(Sprite::createWithTexture(stage.texture)); }},
        {"child removed", [] { stage.other->removeFromParent(); }},
        {"drawn into a target",
         [] {
             // Nothing is drawn between the two calls; opening and closing the target is enough to
             // count as a change.
             stage.target->begin();
             stage.target->end();
         }},
        {"scene replaced", [] { Director::instance().replaceScene(Scene::create()); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(frame()) << name;
        // The second frame shows that a change is used up by one drawing and does not keep the
        // screen busy.
        EXPECT_FALSE(frame()) << "after " << name;
    }
}

TEST_F(UnchangedFrame, AnActionDrawsEveryFrameItMovesAndStopsWithIt) {
    // Three intervals long, so it moves the sprite 10 units in each of three frames. The fourth
    // finds nothing moving and rests.
    stage.sprite->runAction(MoveBy::create(3 * Director::instance().getFrameInterval(), {30, 0}));
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
}

TEST_F(UnchangedFrame, ScreenshotsTimedFramesAndALostPictureAlwaysDraw) {
    auto& director = Director::instance();
    auto drawn = director.drawnFrameCount();
    ASSERT_TRUE(AppRunner::instance().screenshot(dir.file("shot.png")));
    // Nothing has changed since the set-up's frame, so these counts show that a screenshot and a
    // timed frame draw regardless.
    EXPECT_EQ(director.drawnFrameCount(), drawn + 1);
    AppRunner::instance().timedFrame();
    EXPECT_EQ(director.drawnFrameCount(), drawn + 2);
    // What a screenshot drew was never presented, so the next frame draws whatever it holds.
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    director.invalidateDrawing();
    EXPECT_TRUE(frame());
}

// Counts the walks through the scenes that reach it.
class Walked : public Node {
public:
    // Draws nothing itself; it only counts how often a walk through the scene calls it.
    void draw(Renderer&, const Transform&) override { ++walks; }
    int walks = 0;
};

TEST_F(UnchangedFrame, ATimedFrameCostsWhatAChangedFrameOfTheLoopCosts) {
    auto* walked = make<Walked>();
    stage.scene->addChild(walked);
    // Adding the node is itself a change. This frame uses it up before counting starts.
    frame();
    walked->walks = 0;
    stage.label->setString("changed");
    ASSERT_TRUE(frame());
    // The number of walks is measured, not written down, so the test compares the two kinds of
    // frame without fixing how many walks one takes.
    const int changedFrame = walked->walks;
    walked->walks = 0;
    AppRunner::instance().timedFrame();
    EXPECT_EQ(walked->walks, changedFrame) << "the record and the draw";
    walked->walks = 0;
    AppRunner::instance().timedFrame();
    EXPECT_EQ(walked->walks, changedFrame) << "unchanged, and timed all the same";
    EXPECT_TRUE(frame()) << "a timed frame is never presented";
}

}  // namespace

namespace {

// The real loop draws the first frame, rests while nothing changes, and draws again when the window is exposed.
TEST(UnchangedFrameLoop, TheWindowDrawsWhenExposedAndRestsOtherwise) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Application::setFactory([] { return std::make_unique<Still>(); });
    auto& runner = AppRunner::instance();
    // Not driven: here the loop itself decides when to update and draw. The scene already exists
    // after start(), so the watcher below can be scheduled before the loop runs.
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = false, .window = false, .vsync = false}));
    auto& director = Director::instance();
    const auto before = director.drawnFrameCount();
    auto atExposure = before;
    auto atEnd = before;
    int frames = 0;
    // Updates may come several to a loop, so what is counted is the draws over forty of them.
    stage.scene->schedule(
        [&](float) {
            SDL_Event event{};
            // By the fourth update at most the first picture has been drawn. The exposure is sent
            // then, so a later drawing can be put down to it.
            if (++frames == 4) {
                atExposure = director.drawnFrameCount();
                event.type = SDL_WINDOWEVENT;
                event.window.event = SDL_WINDOWEVENT_EXPOSED;
                SDL_PushEvent(&event);
            } else if (frames == 40) {
                // Counted here: the loop's shutdown resets the director, and its counts with it.
                atEnd = director.drawnFrameCount();
                // Ends the loop, without which runLoop() would not return and the test would hang.
                event.type = SDL_QUIT;
                SDL_PushEvent(&event);
            }
        },
        "watch");
    EXPECT_EQ(runner.runLoop(), 0);
    // At least forty, not exactly: updates already due in the same turn may still run after the
    // quit event is queued.
    ASSERT_GE(frames, 40);
    EXPECT_LE(atExposure, before + 1);
    // The first picture and the exposed window's: nothing else changed in forty updates.
    EXPECT_EQ(atEnd, before + 2);
}

}  // namespace
