// Many opaque triangles that stay where they were are copied from a picture of their own; the frame's pixels are
// those of the triangles, and whatever moves or changes is drawn anew.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/ClipNode.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/DrivenApp.h"

namespace {

using namespace engine;

constexpr int kWidth = 360, kHeight = 640;

// Stripes of three tones at half alpha, so that what lies under the band shows in every pixel it leaves alone.
Image stripes(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = uint8_t(60 + (x / 7) % 3 * 70);
            p[1] = uint8_t(200 - (y / 5) % 4 * 40);
            p[2] = 150;
            p[3] = 128;
        }
    }
    return image;
}

// A grey sector of a ring, fine enough to be many triangles, as the shooters shade their discs.
void sector(DrawNode* node, float start, Color4F colour) {
    constexpr int kSpokes = 400;
    constexpr float kDegrees = 3.14159265f / 180;
    std::vector<Vec2> inner, outer;
    for (int i = 0; i <= kSpokes; ++i) {
        const float a = (start + 130.0f * float(i) / kSpokes) * kDegrees;
        inner.push_back({95 * std::sin(a), 95 * std::cos(a)});
        outer.push_back({300.3f * std::sin(a), 300.3f * std::cos(a)});
    }
    node->drawBand(inner, outer, colour);
}

// What a case may change.
struct Parts {
    Scene* scene;
    DrawNode* band;
    Sprite* over;
};

class StillShape : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support::startDrivenApp(kWidth, kHeight));
        scene = Scene::create();
        auto* ground = Sprite::createWithTexture(Texture::create(stripes(720, 1280)));
        ground->setPosition(360, 640);
        scene->addChild(ground);
        band = DrawNode::create();
        sector(band, 10, {0.5f, 0.5f, 0.5f, 1});
        sector(band, 200, {0.3f, 0.6f, 0.9f, 1});
        band->setPosition(361.3f, 790.7f);
        scene->addChild(band);
        // A picture laid over part of the band: it must stay over it.
        over = Sprite::createWithTexture(Texture::create(stripes(120, 160)));
        over->setPosition(470, 900);
        scene->addChild(over);
        Director::instance().replaceScene(scene);
        AppRunner::instance().step(1, false);
    }
    void TearDown() override { support::stopDrivenApp(); }

    static Renderer& renderer() { return *Director::instance().renderer(); }
    // A frame as the loop draws it.
    static std::vector<unsigned char> frame() {
        auto& director = Director::instance();
        director.invalidateDrawing();
        EXPECT_TRUE(director.drawSceneIfChanged());
        return renderer().readPixels(0, 0, kWidth, kHeight);
    }

    Scene* scene = nullptr;
    DrawNode* band = nullptr;
    Sprite* over = nullptr;
};

TEST_F(StillShape, AStillBandIsCopiedFromItsPictureWithTheTrianglesPixels) {
    const std::vector<unsigned char> triangles = frame();
    EXPECT_EQ(renderer().stillPictures(), 0) << "a shape first seen is drawn as triangles";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frame(), triangles) << "frame " << i + 2;
        EXPECT_EQ(renderer().stillPictures(), 1);
    }
    // A frame that does not draw it lets the picture go.
    band->setVisible(false);
    frame();
    EXPECT_EQ(renderer().stillPictures(), 0);
}

TEST_F(StillShape, WhatMovesChangesFadesOrIsClippedIsDrawnAsItIsNow) {
    struct Case {
        std::string name;
        std::function<void(const Parts&)> change;
        bool pictured;  // whether it is copied from a picture once it stays so
    };
    const Case cases[] = {
        {"moved", [](const Parts& t) { t.band->setPosition(300.5f, 700.25f); }, true},
        {"turned", [](const Parts& t) { t.band->setRotation(12); }, true},
        {"redrawn",
         [](const Parts& t) {
             sector(t.band, 150, {0.9f, 0.2f, 0.2f, 1});
         },
         true},
        {"cleared and drawn smaller",
         [](const Parts& t) {
             t.band->clear();
             t.band->drawSolidRect({0, 0}, {50, 50}, {0.2f, 0.8f, 0.2f, 1});
         },
         false},
        {"half opacity", [](const Parts& t) { t.band->setOpacity(128); }, false},
        {"with soft edges",
         [](const Parts& t) {
             t.band->drawDot({0, 0}, 200, {0.1f, 0.1f, 0.7f, 1});
         },
         false},
        {"clipped",
         [](const Parts& t) {
             auto* stencil = DrawNode::create();
             stencil->drawSolidRect({0, 0}, {500, 900}, {1, 1, 1, 1});
             auto* clip = ClipNode::create(stencil);
             t.band->retain();
             t.band->removeFromParent();
             clip->addChild(t.band);
             t.band->release();
             t.scene->addChild(clip);
             t.over->setLocalZOrder(1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::vector<unsigned char> before = frame();
        frame();
        ASSERT_EQ(renderer().stillPictures(), 1);
        c.change({scene, band, over});
        // The first frame after the change draws the triangles; later ones keep their pixels.
        const std::vector<unsigned char> changed = frame();
        EXPECT_NE(changed, before);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(frame(), changed);
        EXPECT_EQ(renderer().stillPictures(), c.pictured ? 1 : 0);
    }
}

}  // namespace
