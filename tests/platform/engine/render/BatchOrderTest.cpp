// Draws read alike share a call across others only where the order of drawing cannot show: the pixels stay those of
// drawing one after the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "base/Ref.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/DrivenApp.h"

namespace {

using namespace engine;

Image solid(uint8_t red, uint8_t green, uint8_t blue) {
    Image image{100, 100, std::vector<uint8_t>(size_t(100) * 100 * 4, 255)};
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = red;
        image.rgba[i + 1] = green;
        image.rgba[i + 2] = blue;
    }
    return image;
}

struct Placed {
    char picture;  // 'r' or 'b' for the two pictures, 's' for an untextured half-clear green box
    float x, y;    // the centre, in design units
};

struct Probe {
    float x, y;  // in design units
    char shows;  // 'r', 'b', 's' over black, 'S' over red, or '.' for the black of an empty frame
};

struct Case {
    std::string name;
    std::vector<Placed> placed;  // in drawing order
    int calls;
    std::vector<Probe> probes;
};

class BatchOrder : public ::testing::Test {
protected:
    // Half the design: a design unit is half a pixel.
    void SetUp() override { ASSERT_TRUE(support::startDrivenApp(360, 640)); }
    void TearDown() override { support::stopDrivenApp(); }
};

TEST_F(BatchOrder, APictureJoinsAnEarlierCallOnlyPastDrawsItDoesNotOverlap) {
    const Case cases[] = {
        // A board of two colours in turn: one call a colour.
        {"tiles apart",
         {{'r', 100, 100}, {'b', 300, 100}, {'r', 500, 100}, {'b', 100, 300}, {'r', 300, 300}},
         2,
         {{100, 100, 'r'}, {300, 100, 'b'}, {500, 100, 'r'}, {100, 300, 'b'}, {300, 300, 'r'}, {200, 200, '.'}}},
        // Edges on one line share no pixel, also where a pixel's centre lies on them.
        {"tiles touching",
         {{'r', 100, 100}, {'b', 200, 100}, {'r', 300, 100}, {'b', 401, 100}},
         2,
         {{148, 100, 'r'}, {150, 100, 'b'}, {248, 100, 'b'}, {250, 100, 'r'}, {349, 100, 'r'}, {352, 100, 'b'}}},
        // The third overlaps the second, which overlaps the first: each stays over the one before.
        {"overlapping in turn",
         {{'r', 200, 200}, {'b', 250, 250}, {'r', 300, 300}},
         3,
         {{220, 220, 'b'}, {280, 280, 'r'}, {170, 170, 'r'}, {330, 330, 'r'}}},
        // Joining looks past a draw apart to one it overlaps, and stops there.
        {"overlapping further back",
         {{'r', 200, 200}, {'b', 250, 250}, {'b', 600, 600}, {'r', 300, 300}},
         3,
         {{280, 280, 'r'}, {220, 220, 'b'}, {600, 600, 'b'}}},
        // Untextured shapes batch by themselves, and pictures join across them.
        {"a shape between",
         {{'r', 100, 100}, {'s', 300, 100}, {'r', 500, 100}, {'s', 100, 300}},
         2,
         {{100, 100, 'r'}, {300, 100, 's'}, {500, 100, 'r'}, {100, 300, 's'}}},
        {"a shape over",
         {{'r', 100, 100}, {'s', 120, 100}, {'r', 140, 100}},
         3,
         {{60, 100, 'r'}, {80, 100, 'S'}, {100, 100, 'r'}, {180, 100, 'r'}}},
    };
    const Handle<Texture> red = Texture::create(solid(200, 30, 20));
    const Handle<Texture> blue = Texture::create(solid(20, 40, 210));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scene = Scene::create();
        for (const Placed& p : c.placed) {
            if (p.picture == 's') {
                auto* shape = DrawNode::create();
                shape->drawSolidRect({p.x - 50, p.y - 50}, {p.x + 50, p.y + 50}, {0, 1, 0, 0.5f});
                scene->addChild(shape);
                continue;
            }
            auto* sprite = Sprite::createWithTexture(p.picture == 'r' ? red : blue);
            sprite->setPosition(p.x, p.y);
            scene->addChild(sprite);
        }
        auto& director = Director::instance();
        director.replaceScene(scene);
        AppRunner::instance().step(0.1, false);
        director.drawScene();
        Renderer& renderer = *director.renderer();
        EXPECT_EQ(renderer.drawCalls(), c.calls);
        const std::vector<unsigned char> pixels = renderer.readPixels(0, 0, 360, 640);
        for (const Probe& probe : c.probes) {
            const unsigned char* at = &pixels[(size_t(639 - int(probe.y / 2)) * 360 + int(probe.x / 2)) * 4];
            const std::vector<int> seen{at[0], at[1], at[2]};
            const std::vector<int> wanted = probe.shows == 'r'   ? std::vector<int>{200, 30, 20}
                                            : probe.shows == 'b' ? std::vector<int>{20, 40, 210}
                                            : probe.shows == 's' ? std::vector<int>{0, 128, 0}
                                            : probe.shows == 'S' ? std::vector<int>{100, 143, 10}
                                                                 : std::vector<int>{0, 0, 0};
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(seen[k], wanted[k], 1) << "at " << probe.x << ", " << probe.y << " channel " << k;
            }
        }
    }
}

}  // namespace
