/*
 * Checks the lifetime of counted objects and the engine thread's task queue. Objects from make
 * belong to the release pool until it is drained, and a Handle keeps its object beyond that. Live
 * objects are compared with a count taken at the start.
 */
#include "base/Ref.h"

#include <gtest/gtest.h>

#include "base/EngineThread.h"

namespace {

struct Counted : engine::Ref {
    bool init(bool ok) { return ok; }
};

TEST(Ref, PoolDropsAutoreleasedObjectsAndHandlesKeepThem) {
    const int before = engine::Ref::liveObjects();
    engine::Handle<Counted> kept = engine::make<Counted>(true);
    engine::make<Counted>(true);
    // A false init gives null and leaves no object behind, so only the two above are counted.
    EXPECT_EQ(engine::make<Counted>(false), nullptr);
    EXPECT_EQ(engine::Ref::liveObjects(), before + 2);
    engine::drainReleasePool();
    EXPECT_EQ(engine::Ref::liveObjects(), before + 1);
    kept = nullptr;
    EXPECT_EQ(engine::Ref::liveObjects(), before);
}

TEST(Ref, CallbackGuardedByTokenDoesNothingOnceOwnerIsGone) {
    int calls = 0;
    // Made with new, so it is in no pool and the single release destroys it.
    auto* owner = new Counted;
    auto callback = engine::whileAlive(owner, [&] { ++calls; });
    callback();
    owner->release();
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(EngineThread, TasksRunInOrderAtTheNextDrain) {
    std::vector<int> order;
    engine::runOnEngineThread([&] { order.push_back(1); });
    // A task queued during a drain waits for the next one, so a task that queues itself again
    // cannot keep one drain going forever.
    engine::runOnEngineThread([&] {
        order.push_back(2);
        engine::runOnEngineThread([&] { order.push_back(3); });
    });
    engine::drainEngineThread();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    engine::drainEngineThread();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
