#include "scene/Director.h"

#include <gtest/gtest.h>

#include <optional>

#include "image/Image.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/FadeTransition.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"
#include "scene/SpriteFrameCache.h"

namespace {

using namespace engine;

// Records what the director showed it, and what was running at the time.
struct Probe : Scene {
    std::vector<std::string>* log = nullptr;
    bool init() override { return Scene::init(); }
    void onEnter() override {
        Scene::onEnter();
        log->push_back(getName() + " enter, running " + Director::instance().getRunningScene()->getName());
    }
    void onExit() override {
        Scene::onExit();
        log->push_back(getName() + " exit");
    }
};

// Ends the scenes of a case while the log they write to on their exit is still there.
struct EndScenes {
    EndScenes() = default;
    EndScenes(const EndScenes&) = delete;
    EndScenes& operator=(const EndScenes&) = delete;
    ~EndScenes() { Director::instance().reset(); }
};

Probe* probe(const std::string& name, std::vector<std::string>& log) {
    auto* scene = make<Probe>();
    scene->setName(name);
    scene->log = &log;
    return scene;
}

void frame(float dt = 1.f / 60) {
    Director::instance().frame(dt, false);
}

TEST(Director, SceneChangesTakeEffectBetweenFrames) {
    auto& director = Director::instance();
    std::vector<std::string> log;
    EndScenes end;
    director.runWithScene(probe("home", log));
    EXPECT_EQ(director.getRunningScene(), nullptr);
    frame();
    director.replaceScene(probe("game", log));
    EXPECT_EQ(director.getRunningScene()->getName(), "home");
    frame();
    // The new scene is already the running one during its own enter.
    EXPECT_EQ(log, (std::vector<std::string>{"home enter, running home", "home exit", "game enter, running game"}));
    EXPECT_EQ(director.sceneStackSize(), 1u);
}

TEST(Director, PushAndPopKeepTheSceneBelow) {
    auto& director = Director::instance();
    std::vector<std::string> log;
    EndScenes end;
    Handle<Probe> home = probe("home", log);
    director.runWithScene(home);
    frame();
    director.pushScene(probe("web", log));
    frame();
    EXPECT_EQ(director.sceneStackSize(), 2u);
    EXPECT_FALSE(home->isRunning());
    director.popScene();
    frame();
    EXPECT_EQ(director.getRunningScene(), home.get());
    EXPECT_TRUE(home->isRunning());
    // The last scene stays.
    director.popScene();
    frame();
    EXPECT_EQ(director.sceneStackSize(), 1u);
}

TEST(Director, AFadeSwapsScenesHalfwayAndBlocksTouchesUntilThen) {
    auto& director = Director::instance();
    std::vector<std::string> log;
    EndScenes end;
    director.runWithScene(probe("home", log));
    frame();
    log.clear();
    Probe* game = probe("game", log);
    director.replaceScene(FadeTransition::create(1, game, {30, 30, 30}));
    for (int i = 0; i < 25; ++i) frame(0.02f);
    EXPECT_TRUE(log.empty());
    EXPECT_NE(director.getRunningScene(), game);
    for (int i = 0; i < 5; ++i) frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"home exit", "game enter, running game"}));
    EXPECT_EQ(director.getRunningScene(), game);
    EXPECT_EQ(director.sceneStackSize(), 1u);
}

// Logs when a node hears that its scene has wholly entered.
struct Arrival : Node {
    std::vector<std::string>* log = nullptr;
    bool init() override { return true; }
    void onEnterTransitionFinished() override {
        Node::onEnterTransitionFinished();
        log->push_back(getName() + " arrived");
    }
};

Arrival* arrival(const std::string& name, std::vector<std::string>& log) {
    auto* node = make<Arrival>();
    node->setName(name);
    node->log = &log;
    return node;
}

TEST(Director, NodesHearThatTheSceneHasEnteredOnceItsFadeHasCleared) {
    auto& director = Director::instance();
    std::vector<std::string> log;
    EndScenes end;
    Scene* home = Scene::create();
    home->addChild(arrival("home banner", log));
    director.runWithScene(home);
    frame();
    // Without a fade the scene has arrived in the frame it enters.
    EXPECT_EQ(log, std::vector<std::string>{"home banner arrived"});

    log.clear();
    Scene* game = Scene::create();
    game->addChild(arrival("game banner", log));
    director.replaceScene(FadeTransition::create(1, game));
    // Halfway the game enters under the cover, which then fades for another half second.
    for (int i = 0; i < 45; ++i) frame(0.02f);
    EXPECT_TRUE(game->isRunning());
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 10; ++i) frame(0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"game banner arrived"});
    for (int i = 0; i < 10; ++i) frame(0.02f);
    EXPECT_EQ(log.size(), 1u);

    // A node added afterwards hears it at once; a scene popped back to hears it again.
    game->addChild(arrival("late", log));
    director.pushScene(Scene::create());
    frame();
    director.popScene();
    frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"game banner arrived", "late arrived", "game banner arrived", "late arrived"}));

    // A scene replaced while still under its cover never hears it.
    log.clear();
    Scene* brief = Scene::create();
    brief->addChild(arrival("brief", log));
    director.replaceScene(FadeTransition::create(1, brief));
    for (int i = 0; i < 30; ++i) frame(0.02f);
    director.replaceScene(Scene::create());
    for (int i = 0; i < 40; ++i) frame(0.02f);
    EXPECT_TRUE(log.empty());
}

TEST(Director, DesignKeepsItsAspectOnlyWhenAskedAndMapsFramePixels) {
    struct Fit {
        Size frame;
        FitRule rule;
        Rect viewport;
    };
    const Fit fits[] = {
        {{768, 1024}, FitRule::KeepAspect, {96, 0, 576, 1024}},
        {{1080, 1920}, FitRule::Stretch, {0, 0, 1080, 1920}},
        {{720, 1280}, FitRule::Stretch, {0, 0, 720, 1280}},
    };
    auto& director = Director::instance();
    for (const Fit& fit : fits) {
        director.setFrameSize(fit.frame);
        director.setDesignSize(720, 1280, fit.rule);
        EXPECT_EQ(director.getViewport(), fit.viewport);
        EXPECT_EQ(director.getVisibleSize(), Size(720, 1280));
    }
    // The top-left pixel of the picture is the top-left of the design; y grows upwards in design units.
    director.setFrameSize({768, 1024});
    director.setDesignSize(720, 1280, FitRule::KeepAspect);
    Vec2 topLeft = director.frameToDesign({96, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1280, 1e-3);
    Vec2 middle = director.frameToDesign({384, 512});
    EXPECT_NEAR(middle.x, 360, 1e-3);
    EXPECT_NEAR(middle.y, 640, 1e-3);
}

}  // namespace

namespace {

TEST(Director, LeavingASceneDropsTheCachedTexturesThatNoSceneHolds) {
    auto& director = Director::instance();
    auto& cache = TextureCache::instance();
    cache.clear();
    Texture* kept = Texture::create(Image{2, 2, std::vector<uint8_t>(16, 255)});
    Texture* left = Texture::create(Image{2, 2, std::vector<uint8_t>(16, 90)});
    cache.add("kept.png", kept);
    cache.add("left.png", left);
    // A sprite made by name leaves a frame in the frame cache, and the frame holds the texture.
    Texture* framed = Texture::create(Image{2, 2, std::vector<uint8_t>(16, 60)});
    cache.add("framed.png", framed);
    SpriteFrameCache::instance().add("framed.png", SpriteFrame::create(framed, {0, 0, 2, 2}));
    auto* home = Scene::create();
    home->addChild(Sprite::createWithTexture(left));
    home->addChild(Sprite::createWithSpriteFrameName("framed.png"));
    director.runWithScene(home);
    frame();
    // Loaded for later by a scene that is still running: kept until a scene leaves.
    cache.add("later.png", Texture::create(Image{2, 2, std::vector<uint8_t>(16, 30)}));
    frame();
    EXPECT_NE(cache.find("later.png"), nullptr);
    auto* game = Scene::create();
    game->addChild(Sprite::createWithTexture(kept));
    // The next scene's first frame already finds them gone, so that it never holds both scenes' art.
    std::optional<bool> goneAtFirstUpdate;
    game->schedule(
        [&](float) {
            if (!goneAtFirstUpdate) goneAtFirstUpdate = !cache.find("left.png") && !cache.find("later.png");
        },
        "probe");
    director.replaceScene(game);
    frame();
    EXPECT_EQ(goneAtFirstUpdate, true);
    EXPECT_EQ(cache.find("left.png"), nullptr);
    EXPECT_EQ(cache.find("later.png"), nullptr);
    EXPECT_EQ(cache.find("framed.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::instance().find("framed.png"), nullptr);
    EXPECT_EQ(cache.find("kept.png"), kept);
    director.reset();
    cache.clear();
    SpriteFrameCache::instance().clear();
}

}  // namespace
