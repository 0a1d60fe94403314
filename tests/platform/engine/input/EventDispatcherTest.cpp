/*
 * Checks the order in which touches, keys and the wheel reach nodes, and who may keep them from
 * the rest. A test puts up a fresh scene with runScene, hangs listeners on nodes, sends events
 * straight to the Director's dispatcher, and compares a log of what was heard. One-by-one
 * listeners are asked from front to back and claim a touch when it begins; touches that nobody
 * swallows go on to the all-at-once listeners. Some handlers remove nodes while an event is being
 * sent, so the dispatcher must cope with a tree that changes under it.
 */
#include "input/EventDispatcher.h"

#include <gtest/gtest.h>

#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace {

using namespace engine;

Scene* runScene() {
    auto* scene = Scene::create();
    Director::instance().runWithScene(scene);
    // One frame of no length, with nothing drawn, passes before the test sends its events to the
    // new scene.
    Director::instance().frame(0, false);
    return scene;
}

EventDispatcher& events() {
    return Director::instance().eventDispatcher();
}

void touch(TouchPhase phase, Vec2 at, int id = 0) {
    events().dispatchTouches(phase, {{id, at}});
}

// The small move between press and release makes a claiming listener hear all three phases.
void tap(Vec2 at) {
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Moved, at + Vec2(5, 0));
    touch(TouchPhase::Ended, at + Vec2(5, 0));
}

// A one-by-one listener that records what it hears under a name, claiming when told to.
TouchListener* recorder(Node* node, const std::string& name, std::vector<std::string>& log, bool claims,
                        bool swallows) {
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(swallows);
    // The log is held by reference and must outlive the listener's events. The name is copied,
    // since callers pass string literals whose temporary strings are gone once this returns.
    listener->onTouchBegan = [&log, name, claims](Touch*) {
        log.push_back(name + " began");
        return claims;
    };
    listener->onTouchMoved = [&log, name](Touch*) { log.push_back(name + " moved"); };
    listener->onTouchEnded = [&log, name](Touch*) { log.push_back(name + " ended"); };
    node->addTouchListener(listener);
    return listener;
}

// These listeners have no claim to make: their handlers return nothing and take all the touches of
// a phase in one list.
MultiTouchListener* allAtOnce(Node* node, const std::string& name, std::vector<std::string>& log) {
    auto* listener = MultiTouchListener::create();
    listener->onTouchesBegan = [&log, name](const std::vector<Touch*>&) { log.push_back(name + " began"); };
    listener->onTouchesMoved = [&log, name](const std::vector<Touch*>&) { log.push_back(name + " moved"); };
    listener->onTouchesEnded = [&log, name](const std::vector<Touch*>&) { log.push_back(name + " ended"); };
    node->addTouchListener(listener);
    return listener;
}

TEST(EventDispatcher, AsksFrontToBackAndStopsAtASwallowingClaim) {
    Scene* scene = runScene();
    Node* back = Node::create();
    Node* front = Node::create();
    Node* behindParent = Node::create();
    scene->addChild(front, 2);
    scene->addChild(back, 1);
    // A child with a negative order lies behind its own parent, so it is asked after it.
    back->addChild(behindParent, -1);
    std::vector<std::string> log;
    recorder(back, "back", log, true, false);
    recorder(front, "front", log, false, false);
    recorder(behindParent, "behind", log, true, true);
    allAtOnce(scene, "all", log);

    tap({10, 10});
    // The front one declines, so it hears nothing more; the back one claims without swallowing, the one behind
    // its parent claims and swallows, and so the all-at-once listener hears nothing in any phase.
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "back began", "behind began", "back moved", "behind moved",
                                             "back ended", "behind ended"}));
}

TEST(EventDispatcher, UnswallowedTouchesReachAllAtOnceListenersWithBothFingers) {
    Scene* scene = runScene();
    std::vector<size_t> moved;
    auto* listener = MultiTouchListener::create();
    listener->onTouchesMoved = [&](const std::vector<Touch*>& touches) {
        // Recorded once with size 2: both fingers arrive in one call, not one call for each.
        moved.push_back(touches.size());
        EXPECT_EQ(touches[0]->getPreviousLocation(), Vec2(100, 100));
        EXPECT_EQ(touches[0]->getLocation(), Vec2(90, 100));
    };
    scene->addTouchListener(listener);
    events().dispatchTouches(TouchPhase::Began, {{0, {100, 100}}, {1, {200, 100}}});
    events().dispatchTouches(TouchPhase::Moved, {{0, {90, 100}}, {1, {210, 100}}});
    events().dispatchTouches(TouchPhase::Ended, {{0, {90, 100}}, {1, {210, 100}}});
    EXPECT_EQ(moved, std::vector<size_t>{2});
    // Ended touches are forgotten, so none is left over for the next test.
    EXPECT_EQ(events().touchesDown(), 0u);
}

TEST(EventDispatcher, OfTwoFingersOnlyTheOneNotSwallowedReachesAllAtOnceListeners) {
    Scene* scene = runScene();
    Node* leftHalf = Node::create();
    scene->addChild(leftHalf, 1);
    auto* swallower = TouchListener::create();
    swallower->setSwallowTouches(true);
    // Finger 0 begins at 100 and is claimed; finger 1 at 600 is not. The choice is made for each
    // finger alone, so one swallowed touch does not take the other with it.
    swallower->onTouchBegan = [](Touch* t) { return t->getLocation().x < 360; };
    leftHalf->addTouchListener(swallower);
    std::vector<std::string> heard;
    auto* listener = MultiTouchListener::create();
    auto record = [&heard](const char* phase) {
        // The phase is kept as a bare pointer, which holds because only string literals are passed
        // in.
        return [&heard, phase](const std::vector<Touch*>& touches) {
            for (Touch* t : touches) heard.push_back(phase + std::to_string(t->getId()));
        };
    };
    listener->onTouchesBegan = record("began ");
    listener->onTouchesMoved = record("moved ");
    listener->onTouchesEnded = record("ended ");
    scene->addTouchListener(listener);

    events().dispatchTouches(TouchPhase::Began, {{0, {100, 100}}, {1, {600, 100}}});
    events().dispatchTouches(TouchPhase::Moved, {{0, {110, 100}}, {1, {590, 100}}});
    events().dispatchTouches(TouchPhase::Ended, {{0, {110, 100}}, {1, {590, 100}}});
    EXPECT_EQ(heard, (std::vector<std::string>{"began 1", "moved 1", "ended 1"}));
}

TEST(EventDispatcher, HiddenNodesHearNoTouchesButAClearLayerDoes) {
    Scene* scene = runScene();
    Node* hiddenParent = Node::create();
    // Only the parent is hidden; the child's own flag stays on, so the dispatcher has to look at
    // the ancestors too.
    hiddenParent->setVisible(false);
    Node* child = Node::create();
    hiddenParent->addChild(child);
    // In front of the layer, so it would be asked first and swallow the touch if hidden nodes
    // counted.
    scene->addChild(hiddenParent, 5);
    // Alpha 0 makes the layer invisible to the eye but not hidden: visibility decides who hears,
    // not opacity.
    auto* clearLayer = ColorLayer::create({0, 0, 0, 0});
    scene->addChild(clearLayer, 1);
    std::vector<std::string> log;
    recorder(child, "hidden", log, true, true);
    allAtOnce(child, "hidden all", log);
    recorder(clearLayer, "layer", log, true, true);
    tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"layer began", "layer moved", "layer ended"}));
    // With nothing in front to swallow it, the hidden node still hears nothing, one by one or all at once.
    clearLayer->removeFromParent();
    log.clear();
    tap({1, 1});
    EXPECT_TRUE(log.empty());
}

TEST(EventDispatcher, ANodeRemovedMidDragHearsNoMoreAndNothingBreaks) {
    Scene* scene = runScene();
    Node* dragged = Node::create();
    scene->addChild(dragged);
    std::vector<std::string> log;
    auto* listener = recorder(dragged, "dragged", log, true, true);
    // Replaces the recorder's handler, so this one has to write its own log line. It removes the
    // node first touched by this drag, while the dispatcher is still in the middle of the call.
    listener->onTouchMoved = [&](Touch*) {
        log.push_back("dragged moved");
        dragged->removeFromParent();
    };
    // Drops the pool's hold on the new nodes, leaving the scene to keep them. Without this the
    // removed node would live on in the pool, and the test would not reach the case of a node that
    // goes away in its own handler.
    drainReleasePool();
    touch(TouchPhase::Began, {5, 5});
    touch(TouchPhase::Moved, {6, 5});
    // The finger is still down but its claimer has left the scene, so this move and the end that
    // follows go unheard.
    touch(TouchPhase::Moved, {7, 5});
    touch(TouchPhase::Ended, {7, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"dragged began", "dragged moved"}));
}

TEST(EventDispatcher, AHandlerMayRemoveANodeFurtherBack) {
    Scene* scene = runScene();
    Node* front = Node::create();
    Node* back = Node::create();
    scene->addChild(back, 0);
    scene->addChild(front, 1);
    std::vector<std::string> log;
    auto* first = recorder(front, "front", log, false, false);
    first->onTouchBegan = [&](Touch*) {
        // The back node is due to be asked next for this same touch. It must be skipped, though it
        // was in the scene when the touch began.
        back->removeFromParent();
        return false;
    };
    recorder(back, "back", log, true, false);
    // As above, so that removal can really end the back node's life and not just detach it.
    drainReleasePool();
    tap({0, 0});
    EXPECT_TRUE(log.empty());
}

// A page with a back handler and two dialogs above it, each with its own.
TEST(EventDispatcher, ASwallowingKeyListenerOnAVisibleNodeKeepsTheKeyFromThoseBehind) {
    Scene* scene = runScene();
    std::vector<std::string> heard;
    // Adds a key listener that logs its name on release and, if closes is set, takes its own node
    // out of the scene as a dialog would.
    auto listen = [&](Node* node, const std::string& name, bool swallows, bool closes) {
        auto* keys = KeyListener::create();
        keys->setSwallowKeys(swallows);
        keys->onKeyReleased = [&heard, name, node, closes](int) {
            heard.push_back(name);
            // Comes last in the handler, because the removal may end the life of the node that
            // holds this listener.
            if (closes) node->removeFromParent();
        };
        node->addKeyListener(keys);
    };
    listen(scene, "page", false, false);
    Node* lower = Node::create();
    Node* upper = Node::create();
    scene->addChild(lower, 5);
    scene->addChild(upper, 6);
    listen(lower, "lower", true, true);
    listen(upper, "upper", true, true);

    // Each back key closes the top dialog alone, even though the dialog is gone once its handler returns.
    events().dispatchKey(kKeyBack, false);
    EXPECT_EQ(heard, std::vector<std::string>{"upper"});
    events().dispatchKey(kKeyBack, false);
    // Both dialogs have gone, so the third key gets down to the page.
    events().dispatchKey(kKeyBack, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"upper", "lower", "page"}));

    // A hidden dialog still hears the key but lets it through.
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden, 7);
    // Set to swallow, but its node is not visible, so the page behind still hears the key.
    listen(hidden, "hidden", true, false);
    heard.clear();
    events().dispatchKey(kKeyBack, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden", "page"}));
}

TEST(EventDispatcher, KeysReachEveryRunningListenerAndTheWheelTheFrontmostTaker) {
    Scene* scene = runScene();
    std::vector<int> released;
    auto* keys = KeyListener::create();
    keys->onKeyReleased = [&](int key) { released.push_back(key); };
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    hidden->addKeyListener(keys);
    // The press has no handler here, so only the release that follows is recorded.
    events().dispatchKey(kKeyBack, true);
    events().dispatchKey(kKeyBack, false);
    EXPECT_EQ(released, std::vector<int>{kKeyBack});

    // Takes each wheel turn it is offered and counts them, so a count of zero on the lower node
    // shows that the search ended at the upper one.
    struct Wheel : Node {
        int taken = 0;
        bool init() override { return true; }
        bool takeWheel(Vec2, float) override {
            ++taken;
            return true;
        }
    };
    auto* lower = make<Wheel>();
    auto* upper = make<Wheel>();
    scene->addChild(lower, 1);
    scene->addChild(upper, 2);
    // The result says whether some node took the turn.
    EXPECT_TRUE(events().dispatchWheel({0, 0}, 1));
    EXPECT_EQ(upper->taken, 1);
    EXPECT_EQ(lower->taken, 0);
}

}  // namespace

namespace {

using namespace engine;

TEST(EventDispatcher, AStencilHearsTouchesAfterWhatItsClipShowsAndGoesWithIt) {
    auto* scene = Scene::create();
    Director::instance().runWithScene(scene);
    Director::instance().frame(0, false);
    auto* hole = Node::create();
    hole->setContentSize({100, 100});
    // The stencil is handed to the clip node here and not added with addChild, yet it must still
    // hear touches and follow the clip's visibility.
    auto* clip = ClipNode::create(hole);
    clip->setPosition(50, 60);
    auto* shade = Node::create();
    clip->addChild(shade);
    scene->addChild(clip);
    std::vector<std::string> log;
    // Neither listener claims, so both are asked and the log shows the order alone; the end of the
    // touch adds nothing.
    recorder(hole, "hole", log, false, false);
    recorder(shade, "shade", log, false, false);
    touch(TouchPhase::Began, {70, 70});
    touch(TouchPhase::Ended, {70, 70});
    EXPECT_EQ(log, (std::vector<std::string>{"shade began", "hole began"}));
    // The stencil is placed in the clip node's space, and hides with it.
    EXPECT_TRUE(hole->containsWorldPoint({70, 70}));
    EXPECT_TRUE(clip->showsWorldPoint({70, 70}));
    // With the clip at (50, 60) the 100 by 100 hole covers x from 50 to 150 and y from 60 to 160,
    // so 70 is inside and 40 lies to its left.
    EXPECT_FALSE(clip->showsWorldPoint({40, 70}));
    clip->setVisible(false);
    // Only the clip was hidden; the stencil's own flag was not touched.
    EXPECT_FALSE(hole->isVisibleOnScreen());
    log.clear();
    touch(TouchPhase::Began, {70, 70});
    EXPECT_TRUE(log.empty());
}

}  // namespace
