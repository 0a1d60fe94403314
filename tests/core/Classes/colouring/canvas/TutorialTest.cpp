/*
 * Drives the drawing guide with made-up touches and hand-fed frame times, and checks when it lets
 * the picture move and when it ends. A second group follows the guide's hand frames through
 * background decoding, changes of scene and release, and a last table checks which heights each
 * step lets through. The engine's singletons are shared by these tests, so each group sets up what
 * it needs and resets the director or the file settings afterwards.
 */
#include <gtest/gtest.h>

#include "ColouringSupport.h"
#include "actions/Animation.h"
#include "actions/AnimationCache.h"
#include "base/Clock.h"
#include "base/EngineThread.h"
#include "base/Ref.h"
#include "canvas/CDrawGuideLayer.h"
#include "canvas/PictureCodec.h"
#include "input/Touch.h"
#include "pictures/PictureFiles.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"
#include "scene/SpriteFrameCache.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Layout.h"

namespace {

constexpr int N = CanvasPicture::kSide;

// Makes the touch handlers public, so that the tests can call them directly without going through
// the event dispatcher.
class TestTutorial : public CDrawGuideLayer {
public:
    using CDrawGuideLayer::onTouchesBegan;
    using CDrawGuideLayer::onTouchesEnded;
    using CDrawGuideLayer::onTouchesMoved;
};

class Tutorial : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Clock::setDriven(true);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        std::vector<uint8_t> rgb(size_t(N) * N * 3, 255);
        // The picture is written before loadPicture is given the same pair, 4 and 39. If the save
        // fails, the assertion ends SetUp and gtest skips the test body, so no test runs with a
        // null guide.
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, rgb), GetRemoteOriginalPicPath(4, 39)));
        engine::Scene* scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        guide = engine::make<TestTutorial>(1);
        guide->loadPicture(4, 39, 0);
        scene->addChild(guide);
        engine::Director::instance().frame(0.016f, false);
    }
    void TearDown() override { engine::Director::instance().reset(); }

    // Both fingers land in one event, as a trackpad or a quick hand does.
    void pinch(float from, float to) {
        engine::Touch* a = engine::Touch::create(0, {360 - from, 800});
        engine::Touch* b = engine::Touch::create(1, {360 + from, 800});
        guide->onTouchesBegan({a, b});
        for (int i = 1; i <= 4; ++i) {
            // The fingers stay mirrored around x = 360, and half is their distance from it. For
            // pinch(50, 150) the four moves give 75, 100, 125 and 150.
            float half = from + (to - from) * i / 4;
            a->moveTo({360 - half, 800});
            b->moveTo({360 + half, 800});
            guide->onTouchesMoved({a, b});
        }
        guide->onTouchesEnded({a, b});
    }
    void tap(engine::Vec2 at) {
        // Press and lift are separate Touch objects that share id 0 and the position.
        guide->onTouchesBegan({engine::Touch::create(0, at)});
        guide->onTouchesEnded({engine::Touch::create(0, at)});
    }
    float scale() { return guide->pictureSprite()->getScale(); }

    support::TempDir dir;
    TestTutorial* guide = nullptr;
};

TEST_F(Tutorial, NothingMovesBeforeTheFirstFill) {
    pinch(50, 150);
    EXPECT_EQ(scale(), 1.f);
    EXPECT_EQ(guide->status(), 0);
}

TEST_F(Tutorial, AZoomInAndOutAfterTheFirstFillEndsItASecondLater) {
    tap({200, 900});
    EXPECT_EQ(guide->status(), 1);
    pinch(50, 150);
    // From the landing points the fingers spread 150 / 50 = 3 times. Measured from the first move
    // it would be 150 / 75 = 2, which this strict bound rejects.
    EXPECT_GT(scale(), 2.f) << "the pinch measured from where both fingers landed";
    EXPECT_EQ(guide->status(), 3);
    pinch(150, 60);
    auto& director = engine::Director::instance();
    // Half a second in, the layer must still show; the next frame brings the total to 1.1 seconds,
    // just past the one-second wait.
    director.frame(0.5f, false);
    EXPECT_TRUE(guide->getLayoutZhezhao2()->isVisible());
    director.frame(0.6f, false);
    EXPECT_FALSE(guide->getLayoutZhezhao2()->isVisible()) << "the guide is over";
}

TEST_F(Tutorial, TheHandAnimationsAreLetGoWhenTheGuideLeaves) {
    auto& animations = engine::AnimationCache::instance();
    // Checked first, since the null results below would prove nothing had the animations never
    // been cached.
    EXPECT_NE(animations.get("Guide_ClickName"), nullptr) << "the hand plays from the cache";
    guide->removeFromParent();
    for (const char* name : {"Guide_ClickName", "Guide_Zoom", "Guide_Small", "Guide_TopDrag"}) {
        EXPECT_EQ(animations.get(name), nullptr) << name << " keeps its frames after the guide";
    }
}

// The guide's frames are decoded in the background from the start screen on; the player may change screens before the
// last is in, and a change of scene drops what only the texture cache holds.
TEST(GuideHandFrames, DecodedFramesOutliveAChangeOfSceneAndAnEndedGuideLeavesThemOut) {
    auto& textures = engine::TextureCache::instance();
    auto& animations = engine::AnimationCache::instance();
    engine::Files::instance().setResourceRoot(std::string(PIKE_RES) + "/");
    engine::Files::instance().setSearchPaths({"vorn_family_coloring/pub"});
    // What a change of scene lets go: what only the caches hold.
    auto leaveScene = [&] {
        // The order matters: pending releases go first so that they no longer count as users, then
        // sprite frames, whose textures can be dropped only once the frames are gone.
        engine::drainReleasePool();
        engine::SpriteFrameCache::instance().removeUnused();
        textures.removeUnused();
    };
    // Starts from empty caches, whatever earlier tests in the same process left loaded.
    VuskReleaseGuideIcon();
    leaveScene();
    // All but the last frame are in; the last is still being decoded.
    std::vector<std::string> decoded;
    // Each entry is a folder and its frame count: "Zoom:7" becomes Guide/Zoom/Zoom_1.png to
    // Zoom_7.png. Small stands last, so the frame held back below is Small_7.png.
    for (const char* folder : {"LeftDrag:11", "Click:13", "BottomDrag:11", "TopDrag:11", "Zoom:7", "Small:7"}) {
        const std::string row(folder);
        const std::string name = row.substr(0, row.find(':'));
        const int count = std::stoi(row.substr(row.find(':') + 1));
        for (int k = 1; k <= count; ++k)
            decoded.push_back("Guide/" + name + "/" + name + "_" + std::to_string(k) + ".png");
    }
    const std::string last = decoded.back();
    decoded.pop_back();
    for (const std::string& path : decoded) ASSERT_NE(textures.addImage(path), nullptr) << path;
    VuskLoadGuideIconSoon();
    engine::drainEngineThread();
    // The background decoder may win the race. With nothing pending, the state under test never
    // arose, so the test is skipped instead of passing for the wrong reason.
    if (textures.pendingLoads() == 0) GTEST_SKIP() << "the last frame was decoded before the frame could run";
    leaveScene();
    // The texture cache alone would have let these go in leaveScene, so finding them shows that
    // something else holds them while the last frame is awaited.
    for (const std::string& path : decoded) EXPECT_NE(textures.find(path), nullptr) << path << " was dropped";
    textures.finishPendingLoads();
    engine::Animation* small = animations.get("Guide_Small");
    ASSERT_NE(small, nullptr);
    // Comparing pointers shows that the animation uses the cached texture and not a second copy.
    EXPECT_EQ(small->getFrames().front()->getTexture(), textures.find("Guide/Small/Small_1.png"));

    // A guide that ends before the decoding does keeps the animations out for the rest of the run.
    VuskReleaseGuideIcon();
    leaveScene();
    VuskLoadGuideIconSoon();
    // Released right after the request, so the loads that finish on the next line must not bring
    // the animations back.
    VuskReleaseGuideIcon();
    textures.finishPendingLoads();
    EXPECT_EQ(animations.get("Guide_Small"), nullptr);
    EXPECT_EQ(animations.get("Guide_ClickName"), nullptr);
    leaveScene();
    EXPECT_EQ(textures.find(last), nullptr) << "the decoder's frames outlived the guide";
    // The resource root and search paths belong to a singleton and would otherwise carry over into
    // later tests.
    engine::Files::instance().reset();
}

}  // namespace

#include "canvas/GuideLayer.h"

namespace {

// The bands differ by step: height 300 passes in step 1 but not in steps 0, 2 or 5. The failure
// message prints step and height, because the rows have no names.
TEST(CanvasGuide, EachStepOpensItsBand) {
    struct Case {
        int step;
        float y;
        bool passes;
    } cases[] = {{0, 430, true}, {0, 300, false}, {1, 300, true},  {2, 150, true}, {2, 300, false},
                 {3, 800, true}, {5, 463, true},  {5, 300, false}, {6, 800, false}};
    for (auto c : cases) EXPECT_EQ(GuideLayer::passes(c.step, c.y), c.passes) << c.step << " " << c.y;
}

}  // namespace
