/*
 * Exercises the scene tree: child order and lookup, coordinate conversion, inherited colour and
 * opacity, and node lifetime. Most tests build a detached tree under a handle and query it
 * directly. Those about entering, timers and actions first put a scene into the shared director,
 * then move time on by calling its frames by hand. The lifetime test also drains the release pool,
 * so that the tree alone decides how long a node lives.
 */
#include "scene/Node.h"

#include <gtest/gtest.h>

#include "actions/Actions.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace {

using engine::Node;
using engine::Vec2;

// Relies on getChildren returning the children in drawing order, first drawn first, so the names
// alone show the sorting.
std::vector<std::string> drawOrder(Node* parent) {
    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

// A running scene for nodes that need one.
engine::Scene* runScene() {
    auto* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    // A frame of zero seconds passes before the scene is handed out, so tests start after a first
    // frame with no time gone by.
    engine::Director::instance().frame(0, false);
    return scene;
}

TEST(Node, ChildrenDrawByZOrderThenArrival) {
    engine::Handle<Node> parent = Node::create();
    for (auto [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}, {"e", -1}}) {
        parent->addChild(Node::create(), z, name);
    }
    // The groups run -1 (b, e), 0 (d), 1 (a, c), and within each group the order of adding is
    // kept.
    EXPECT_EQ(drawOrder(parent), (std::vector<std::string>{"b", "e", "d", "a", "c"}));

    // Re-setting a z order moves the node in front of its equals.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(drawOrder(parent), (std::vector<std::string>{"b", "e", "d", "c", "a"}));
}

TEST(Node, FindsAndRemovesChildrenByNameAndTag) {
    engine::Handle<Node> parent = Node::create();
    parent->addChild(Node::create(), 0, 7);
    parent->addChild(Node::create(), 0, "dialog");
    ASSERT_NE(parent->getChildByTag(7), nullptr);
    parent->removeChildByName("dialog");
    EXPECT_EQ(parent->getChildByName("dialog"), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // A node can have one parent only.
    Node* child = Node::create();
    parent->addChild(child);
    engine::Handle<Node> other = Node::create();
    other->addChild(child);
    // The second addChild does not move the child: it stays with the parent it already had.
    EXPECT_EQ(child->getParent(), parent.get());
}

TEST(Node, TransformsRotateClockwiseAndConvertPoints) {
    engine::Handle<Node> parent = Node::create();
    parent->setPosition(100, 200);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setRotation(90);
    child->setScale(2);
    parent->addChild(child);

    // The anchor sits on the position; a point right of it turns to below it.
    Vec2 centre = child->convertToWorldSpace({20, 10});
    EXPECT_NEAR(centre.x, 100, 1e-4);
    EXPECT_NEAR(centre.y, 200, 1e-4);
    // Ten units right of the anchor become 20 after scaling, and the clockwise quarter turn points
    // them down: 200 - 20 = 180, with y growing upwards.
    Vec2 right = child->convertToWorldSpace({30, 10});
    EXPECT_NEAR(right.x, 100, 1e-4);
    EXPECT_NEAR(right.y, 180, 1e-4);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 30, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
}

TEST(Node, LayersArePlacedByCornerAndScaleAboutTheirCentre) {
    auto* layer = engine::ColorLayer::create({0, 0, 0, 255}, 100, 50);
    engine::Handle<Node> keep = layer;
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getBoundingBox(), engine::Rect(10, 20, 100, 50));
    layer->setScale(0.5f);
    // The centre stays at (60, 45) while the size halves to 50 by 25, so the corner moves to 60 -
    // 25 = 35 and 45 - 12.5 = 32.5.
    EXPECT_EQ(layer->getBoundingBox(), engine::Rect(35, 32.5f, 50, 25));
}

TEST(Node, ColourAndOpacityReachChildrenOnlyOnRequest) {
    engine::Handle<Node> parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(0);
    parent->setColor({255, 0, 0});
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::white());

    // Cascading is switched on after the colour was set, and the child must still pick up that red
    // without another setColor.
    parent->setCascadeOpacity(true);
    parent->setCascadeColor(true);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 0, 0}));
    // The child does not cascade, so the grandchild keeps its own.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    child->setCascadeOpacity(true);
    child->setOpacity(128);
    // The factors multiply down the tree: 128 * 128 / 255 is about 64, and the grandchild's own
    // 255 leaves that as it is.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
}

TEST(Node, EnterAndExitFollowTheRunningScene) {
    auto* scene = runScene();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    EXPECT_FALSE(grandchild->isRunning());
    scene->addChild(child);
    EXPECT_TRUE(grandchild->isRunning());
    child->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(grandchild->isRunning());
}

// Counts its living instances, so a test can tell when a node is really destroyed without touching
// its memory.
struct Probe : Node {
    static inline int alive = 0;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init() override { return true; }
};

TEST(Node, RemovingItselfInItsOwnTimerOrActionLivesUntilTheCallReturns) {
    auto* scene = runScene();
    auto* probe = engine::make<Probe>();
    scene->addChild(probe);
    // Gives up the pool's hold on the probe, leaving the scene as its owner. Without this, the
    // pool could keep the probe alive and hide a removal that frees it too early.
    engine::drainReleasePool();
    bool touchedAfterRemoval = false;
    // The lambda captures a plain pointer, so it does not itself keep the probe alive during the
    // call.
    probe->scheduleOnce(
        [probe, &touchedAfterRemoval](float) {
            probe->removeFromParent();
            // Still alive here: reading a field must be safe.
            touchedAfterRemoval = probe->getName().empty() && Probe::alive == 1;
        },
        0.1f, "leave");
    engine::Director::instance().frame(0.2f, false);
    EXPECT_TRUE(touchedAfterRemoval);
    EXPECT_EQ(Probe::alive, 0);

    auto* second = engine::make<Probe>();
    scene->addChild(second);
    second->runAction(engine::Sequence::create(engine::Delay::create(0.1f), engine::RemoveSelf::create()));
    engine::drainReleasePool();
    engine::Director::instance().frame(0.05f, false);
    EXPECT_EQ(Probe::alive, 1);
    // The two frames add up to 0.11 seconds, just past the delay of 0.1, so the removal runs in
    // this frame and the probe is gone when it ends.
    engine::Director::instance().frame(0.06f, false);
    EXPECT_EQ(Probe::alive, 0);
}

}  // namespace
