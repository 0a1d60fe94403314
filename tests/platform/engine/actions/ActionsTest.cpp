/*
 * Runs node actions on the shared Director by stepping frames by hand, so time moves by exactly
 * the amounts a test passes in. A test puts a fresh scene on stage, attaches actions to nodes,
 * steps some frames and then compares node state or callback counts. The later tests remove nodes
 * from inside their own callbacks, and drain the release pool first so that leftover references do
 * not keep those nodes alive. The last one checks sprite animation after the caches have been
 * emptied.
 */
#include "actions/Actions.h"

#include <gtest/gtest.h>

#include <functional>

#include "actions/Animate.h"
#include "actions/AnimationCache.h"
#include "image/Image.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

// The zero-length frame lets the director take up the scene without using any action time, so a
// test's own frames count from zero.
Scene* runScene() {
    auto* scene = Scene::create();
    Director::instance().runWithScene(scene);
    Director::instance().frame(0, false);
    return scene;
}

void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Director::instance().frame(dt, false);
}

Node* runningNode() {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    return node;
}

// The action is a factory, not a ready object, so it is created after its node has been set up and
// just before it runs.
struct Case {
    const char* name;
    std::function<void(Node*)> setUp;
    std::function<Action*()> action;
    std::function<void(Node*)> expectHalfway;
    std::function<void(Node*)> expectEnd;
};

TEST(Actions, EachPropertyActionReachesItsValue) {
    // Each case lasts one second in total. Rotating from 350 to 10 takes the short way, 20 degrees
    // forward, so it passes 360 and ends at 370; the angle is not wrapped back into 0 to 360.
    const Case cases[] = {
        {"move by", [](Node* n) { n->setPosition(10, 10); },
         [] {
             return MoveBy::create(1, {100, -10});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(60, 5)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(110, 0)); }},
        {"move to", [](Node* n) { n->setPosition(10, 10); },
         [] {
             return MoveTo::create(1, {30, 50});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(20, 30)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(30, 50)); }},
        {"scale by then back", [](Node* n) { n->setScale(2); },
         [] {
             // Scale 2 grows by the factor 1.5 to 3 in the first half second, and the reverse
             // divides it back to 2 in the second.
             auto* grow = ScaleBy::create(0.5f, 1.5f);
             return Sequence::create(grow, grow->reverse());
         },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 3); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 2); }},
        {"rotate to the short way", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 360); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370); }},
        {"fade out", [](Node*) {}, [] { return FadeOut::create(1); },
         [](Node* n) { EXPECT_NEAR(n->getOpacity(), 128, 1); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"tint to",
         [](Node* n) {
             n->setColor({0, 0, 0});
         },
         [] {
             return TintTo::create(1, {200, 100, 50});
         },
         [](Node* n) {
             EXPECT_EQ(n->getColor(), (Color3B{100, 50, 25}));
         },
         [](Node* n) {
             EXPECT_EQ(n->getColor(), (Color3B{200, 100, 50}));
         }},
        {"blink leaves it as it was", [](Node*) {}, [] { return Blink::create(1, 3); }, [](Node*) {},
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        c.setUp(node);
        node->runAction(c.action());
        frames(5, 0.1f);
        c.expectHalfway(node);
        // Brings the total to 1.1 s. The extra frame makes sure the action has ended even if the
        // summed 0.1 steps fall slightly short of one second.
        frames(6, 0.1f);
        c.expectEnd(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST(Actions, SequenceHandsOverLeftTimeAndCallsInOrder) {
    Node* node = runningNode();
    std::vector<std::string> calls;
    node->runAction(Sequence::create(MoveBy::create(0.25f, {100, 0}), CallFunc::create([&] { calls.push_back("a"); }),
                                     MoveBy::create(0.25f, {0, 100}), CallFunc::create([&] { calls.push_back("b"); })));
    frames(1, 0.3f);
    // The 0.05 s past the first move already went into the second.
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    // 0.05 s of a 0.25 s move is a fifth of the way, so 20 of 100.
    EXPECT_NEAR(node->getPosition().y, 20, 1e-3);
    frames(1, 0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST(Actions, SpawnEndsWithItsLongestAndRepeatCountsRounds) {
    Node* node = runningNode();
    int rounds = 0;
    node->runAction(
        Spawn::create(MoveBy::create(1, {10, 0}),
                      Repeat::create(Sequence::create(Delay::create(0.2f), CallFunc::create([&] { ++rounds; })), 3)));
    // Three rounds of 0.2 s are done after 0.6 s, before the one-second move. Running on to 2 s
    // shows that no fourth round starts and that the spawn ends with the move.
    frames(20, 0.1f);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(Actions, RepeatForeverOfAnInstantRunsOnceAFrameUntilStopped) {
    Node* node = runningNode();
    int calls = 0;
    // An instant uses up no time, so repeating it until the frame's time is spent would never end;
    // one call per frame is the rule checked here. runAction returns the action, which allows the
    // tag to be set afterwards.
    Action* forever = node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    forever->setTag(5);
    frames(4, 0.1f);
    EXPECT_EQ(calls, 4);
    node->stopActionByTag(5);
    frames(2, 0.1f);
    EXPECT_EQ(calls, 4);
}

TEST(Actions, ActionsWaitWhileTheNodeIsOffStageAndStopWithCleanup) {
    Scene* scene = runScene();
    // The handle keeps the node alive while it has no parent, both before it is first added and
    // between removal and re-adding.
    Handle<Node> node = Node::create();
    node->runAction(MoveBy::create(1, {100, 0}));
    frames(5, 0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    scene->addChild(node);
    frames(5, 0.1f);
    EXPECT_NEAR(node->getPosition().x, 50, 1e-3);
    // Passing false keeps the action and its progress: the move stands at 50 and goes on to 100
    // once the node is back. Passing true, further down, drops the actions.
    node->removeFromParent(false);
    scene->addChild(node);
    frames(5, 0.1f);
    EXPECT_NEAR(node->getPosition().x, 100, 1e-3);
    node->runAction(MoveBy::create(1, {100, 0}));
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(Actions, ACallbackThatRemovesItsNodeFinishesSafely) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    bool after = false;
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         node->removeFromParent();
                                         // Reads the node after its removal, so the node has to
                                         // survive at least until the running callback returns.
                                         after = node->getParent() == nullptr;
                                     }),
                                     MoveBy::create(1, {1, 1})));
    // Drops the pool's references, which leaves the scene holding the node. Without this the
    // removal in the callback would not free it and the test would prove less.
    drainReleasePool();
    frames(2, 0.1f);
    EXPECT_TRUE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST(Actions, ACallbackThatFreesOtherBusyNodesLeavesTheFrameWhole) {
    Scene* scene = runScene();
    std::vector<Node*> stars;
    for (int i = 0; i < 6; ++i) {
        Node* star = Node::create();
        scene->addChild(star);
        // Endless rotations keep the stars registered with the action manager, so the removal hits
        // entries on both sides of the one being stepped.
        star->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        stars.push_back(star);
    }
    int calls = 0;
    // The third star's callback frees every star, itself and those whose actions come before and after it.
    stars[2]->runAction(CallFunc::create([&] {
        ++calls;
        // The loop goes on after the third star has removed itself and still reads this lambda's
        // captures, so the running action must stay alive until the call returns.
        for (Node* star : stars) star->removeFromParent();
    }));
    drainReleasePool();
    frames(3, 0.1f);
    drainReleasePool();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Director::instance().actionManager().count(scene), 0u);
}

TEST(Actions, ACallbackThatFreesTheLayerAboveItsOwnNodeLeavesTheFrameWhole) {
    // A star's own sequence takes its board away, star and neighbours with it, and has steps left to run.
    Scene* scene = runScene();
    Node* board = Node::create();
    scene->addChild(board);
    std::vector<Node*> stars;
    for (int i = 0; i < 4; ++i) {
        Node* star = Node::create();
        board->addChild(star);
        // Lasts 0.5 s, so the neighbours are still scaling when the board goes after about 0.1 s.
        star->runAction(ScaleTo::create(0.5f, 1.08f));
        stars.push_back(star);
    }
    int calls = 0;
    stars[1]->runAction(Sequence::create(Delay::create(0.1f), CallFunc::create([&] {
                                             ++calls;
                                             board->removeFromParent();
                                         }),
                                         MoveBy::create(1, {1, 1}), CallFunc::create([&] { ++calls; })));
    drainReleasePool();
    // Two seconds is more than the 1.1 s the whole sequence needs. If it kept running after the
    // removal, its last callback would raise the count to 2.
    frames(20, 0.1f);
    drainReleasePool();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST(Actions, FrameAnimationStepsThroughItsFramesAndSurvivesACacheClear) {
    // Frames from files, as screens build them, so that clearing the caches has something to take away.
    support::TempDir dir;
    Files::instance().setSearchPaths({dir.path().string() + "/"});
    // The widths serve as identities: 2, 3 and 4 are the animation's frames and 7 is the sprite's
    // own picture, so reading a texture's width tells which one is showing.
    for (int width : {2, 3, 4, 7}) {
        // Four bytes per pixel and two rows, so the image of width 7 needs 56 bytes.
        Image image{width, 2, std::vector<uint8_t>(size_t(width) * 2 * 4, 255)};
        ASSERT_TRUE(savePng(image, dir.file("w" + std::to_string(width) + ".png")));
    }
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restoring" : "keeping the last frame");
        Scene* scene = runScene();
        auto* walk = Animation::create({}, 0.1f);
        for (const char* file : {"w2.png", "w3.png", "w4.png"}) ASSERT_TRUE(walk->addFrameWithFile(file));
        walk->setRestoreOriginalFrame(restore);
        AnimationCache::instance().add("walk", walk);
        auto* sprite = Sprite::create("w7.png");
        scene->addChild(sprite);
        // Emptied after the animation and the sprite were built but before anything plays, so the
        // pictures must remain available without these caches.
        TextureCache::instance().clear();
        SpriteFrameCache::instance().clear();
        drainReleasePool();

        sprite->runAction(Animate::create(AnimationCache::instance().get("walk")));
        std::vector<int> widths;
        for (int i = 0; i < 3; ++i) {
            // Each step equals one animation frame. After 0.1 s the second picture shows, after
            // 0.2 s the third, and at 0.3 s the animation ends, so width 2 is never sampled and
            // the last value depends on the restore setting.
            Director::instance().frame(0.1f, false);
            ASSERT_TRUE(sprite->hasTexture());
            widths.push_back(sprite->getTexture()->pixelsWide());
        }
        // The sprite's own picture comes back only when asked for.
        EXPECT_EQ(widths, (std::vector<int>{3, 4, restore ? 7 : 4}));
        // The next round stores a new animation under the same name with the other restore
        // setting, so this one is taken out first.
        AnimationCache::instance().clear();
    }
}

}  // namespace
