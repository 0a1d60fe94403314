/*
 * Drives timers and per-frame updates through the shared director with hand-made frames, and
 * counts the calls. Each test puts in a fresh scene first, because timers run only while their
 * node is running.
 */
#include "scene/Scheduler.h"

#include <gtest/gtest.h>

#include "scene/Director.h"
#include "scene/Scene.h"

namespace {

using engine::Director;
using engine::Node;

engine::Scene* runScene() {
    auto* scene = engine::Scene::create();
    Director::instance().runWithScene(scene);
    Director::instance().frame(0, false);
    return scene;
}

// With the default step, ten frames make one second.
void frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) Director::instance().frame(dt, false);
}

TEST(Scheduler, TimersFireAtTheirIntervalForTheirCount) {
    auto* scene = runScene();
    std::vector<float> ticks;
    int once = 0, forever = 0;
    // Calls can only fall on frames, so 0.25 is first reached at about 0.3 seconds, yet the
    // callback is handed its interval and not the time that really passed.
    scene->schedule([&](float dt) { ticks.push_back(dt); }, 0.25f, "limited", 2);
    scene->scheduleOnce([&](float) { ++once; }, 0.3f, "once");
    scene->schedule([&](float) { ++forever; }, "every frame");
    frames(10);
    // A first call and two repeats, each a quarter second apart.
    EXPECT_EQ(ticks, (std::vector<float>{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(once, 1);
    EXPECT_EQ(forever, 10);
    EXPECT_FALSE(scene->isScheduled("limited"));
    EXPECT_TRUE(scene->isScheduled("every frame"));
}

TEST(Scheduler, TimersWaitWhileTheirNodeIsNotRunning) {
    auto* scene = runScene();
    engine::Handle<Node> node = Node::create();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "tick");
    frames(3);
    EXPECT_EQ(calls, 0);
    scene->addChild(node);
    frames(3);
    // Three calls and not six: the frames spent outside the scene are not made up for.
    EXPECT_EQ(calls, 3);
    // Pausing the director stops every timer.
    Director::instance().pause();
    frames(3);
    EXPECT_EQ(calls, 3);
    // The director is shared between tests, so leaving it paused would stop the timers of those
    // that follow.
    Director::instance().resume();
}

TEST(Scheduler, ATimerUnscheduledOrAddedInATickDoesNotRunInIt) {
    auto* scene = runScene();
    int first = 0, second = 0, late = 0;
    scene->schedule(
        [&](float) {
            // The changes are made in the first tick alone; later ticks return here, so "late" is
            // not scheduled again.
            if (++first > 1) return;
            scene->unschedule("second");
            scene->schedule([&](float) { ++late; }, "late");
        },
        "first");
    // Scheduled after "first", so it is still waiting its turn in the frame when "first" cancels
    // it.
    scene->schedule([&](float) { ++second; }, "second");
    frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    frames(1);
    EXPECT_EQ(late, 1);
}

struct Counter : Node {
    int updates = 0;
    bool init() override { return true; }
    void update(float) override { ++updates; }
};

TEST(Scheduler, UpdatesRunEveryFrameAndStopWithTheNode) {
    auto* scene = runScene();
    auto* counter = engine::make<Counter>();
    scene->addChild(counter);
    counter->scheduleUpdate();
    frames(4);
    EXPECT_EQ(counter->updates, 4);
    counter->unscheduleUpdate();
    frames(2);
    EXPECT_EQ(counter->updates, 4);
    // A dying node drops its timers: nothing calls into freed memory.
    counter->scheduleUpdate();
    counter->removeFromParent();
    // Lets go of references still in the pool, so the counter must not be read from here on; the
    // test passes if the last frames run without a crash.
    engine::drainReleasePool();
    frames(2);
}

}  // namespace
