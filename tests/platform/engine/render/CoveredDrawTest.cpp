// What an opaque picture over the whole frame hides is not drawn, and opaque pictures are drawn unblended; neither
// changes a pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/DrivenApp.h"

namespace {

using namespace engine;

Image filled(int width, int height, uint8_t red, uint8_t alpha) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 90)};
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = red;
        image.rgba[i + 3] = alpha;
    }
    return image;
}

class CoveredDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support::startDrivenApp(360, 640));
        scene = Scene::create();
        // Three pictures below whatever each case puts over them: half see-through, opaque, and a shape.
        auto* soft = Sprite::createWithTexture(Texture::create(filled(300, 300, 200, 120)));
        soft->setPosition(300, 500);
        scene->addChild(soft);
        under.push_back(soft);
        auto* solid = Sprite::createWithTexture(Texture::create(filled(200, 100, 40, 255)));
        solid->setPosition(400, 700);
        scene->addChild(solid);
        under.push_back(solid);
        auto* shape = DrawNode::create();
        shape->drawSolidRect({100, 100}, {600, 300}, {0.2f, 0.5f, 0.3f, 1});
        scene->addChild(shape);
        under.push_back(shape);
        Director::instance().replaceScene(scene);
        AppRunner::instance().step(1, false);
    }
    void TearDown() override { support::stopDrivenApp(); }

    static Renderer& renderer() { return *Director::instance().renderer(); }
    static std::vector<unsigned char> pixels() { return renderer().readPixels(0, 0, 360, 640); }

    // A frame as the loop draws it: recorded first, so that covered draws may be left out.
    static std::vector<unsigned char> loopFrame(int& calls) {
        auto& director = Director::instance();
        director.invalidateDrawing();
        EXPECT_TRUE(director.drawSceneIfChanged());
        calls = renderer().drawCalls();
        return pixels();
    }

    std::vector<Node*> under;
    Scene* scene = nullptr;
};

Sprite* cover(const Image& image) {
    auto* sprite = Sprite::createWithTexture(Texture::create(image));
    sprite->setPosition(360, 640);
    return sprite;
}

TEST_F(CoveredDraw, OnlyAnOpaqueUprightCoverOfTheWholeFrameHidesWhatIsUnder) {
    struct Case {
        std::string name;
        std::function<Node*()> make;
        bool hides = false;
    };
    const Case cases[] = {
        {"opaque picture", [] { return cover(filled(720, 1280, 30, 255)); }, true},
        {"larger than the frame", [] { return cover(filled(800, 1400, 30, 255)); }, true},
        {"opaque colour layer",
         [] {
             return ColorLayer::create({10, 20, 30, 255}, 720, 1280);
         },
         true},
        {"one see-through pixel",
         [] {
             Image image = filled(720, 1280, 30, 255);
             image.rgba[4 * 1000 + 3] = 254;
             return cover(image);
         }},
        {"faded",
         [] {
             Node* node = cover(filled(720, 1280, 30, 255));
             node->setOpacity(254);
             return node;
         }},
        {"short of the frame", [] { return cover(filled(720, 1270, 30, 255)); }},
        {"turned",
         [] {
             Node* node = cover(filled(1500, 1500, 30, 255));
             node->setRotation(45);
             return node;
         }},
        {"clipped",
         [] {
             auto* stencil = DrawNode::create();
             stencil->drawSolidRect({0, 0}, {720, 1280}, {1, 1, 1, 1});
             auto* clip = ClipNode::create(stencil);
             clip->addChild(cover(filled(720, 1280, 30, 255)));
             return static_cast<Node*>(clip);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* top = c.make();
        scene->addChild(top);
        // What is drawn over the cover still shows.
        auto* above = Sprite::createWithTexture(Texture::create(filled(50, 50, 250, 200)));
        above->setPosition(100, 100);
        scene->addChild(above);
        int calls = 0;
        const std::vector<unsigned char> loop = loopFrame(calls);
        if (c.hides) {
            EXPECT_EQ(calls, 2) << "the cover and what is above it";
            // The same picture as with nothing under the cover.
            for (Node* node : under) node->setVisible(false);
            int bare = 0;
            EXPECT_EQ(loopFrame(bare), loop);
            for (Node* node : under) node->setVisible(true);
        } else {
            EXPECT_GT(calls, 2);
        }
        top->removeFromParent();
        above->removeFromParent();
    }
}

TEST_F(CoveredDraw, OpaqueAndBlendedPicturesOverlapAsBlendingWouldLeaveThem) {
    // Opaque over see-through over opaque, each of one texture, so that blending turns on and off between batches.
    const Image opaque = filled(120, 120, 180, 255), soft = filled(120, 120, 60, 100);
    Texture* textures[2] = {Texture::create(opaque), Texture::create(soft)};
    ASSERT_TRUE(textures[0]->isOpaque());
    ASSERT_FALSE(textures[1]->isOpaque());
    for (int i = 0; i < 6; ++i) {
        auto* sprite = Sprite::createWithTexture(textures[i % 2]);
        sprite->setPosition(200 + 40 * i, 400 + 30 * i);
        if (i == 4) sprite->setOpacity(128);
        scene->addChild(sprite);
    }
    int calls = 0;
    const std::vector<unsigned char> loop = loopFrame(calls);
    // In window pixels at half the design, rows from the top.
    auto at = [&](int designX, int designY) { return &loop[(size_t(640 - designY / 2) * 360 + designX / 2) * 4]; };
    // The third picture, opaque, over the second: its own colour exactly.
    const unsigned char* own = at(240, 416);
    EXPECT_EQ(own[0], 180);
    EXPECT_EQ(own[1], 90);
    EXPECT_EQ(own[3], 255);
    // The fourth, see-through, over the third: blended, 60 and 180 weighed by 100 / 255.
    const unsigned char* blended = at(280, 446);
    EXPECT_NEAR(blended[0], 133, 2);
    EXPECT_EQ(blended[1], 90);
}

}  // namespace
