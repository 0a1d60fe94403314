// Bands and convex shapes are cut into cells rather than long thin triangles; each pixel must still be filled once,
// as the plain triangles fill it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Scene.h"
#include "support/DrivenApp.h"

namespace {

using namespace engine;

struct Lines {
    std::vector<Vec2> inner, outer;
};

// A ring sector about (360, 640), clockwise from straight up, one point per segment on each edge.
Lines sector(float inner, float outer, float startDegrees, float sweepDegrees, int segments) {
    Lines lines;
    for (int i = 0; i <= segments; ++i) {
        const float r = (startDegrees + sweepDegrees * float(i) / float(segments)) * 3.14159265f / 180;
        lines.inner.push_back({360 + inner * std::sin(r), 640 + inner * std::cos(r)});
        lines.outer.push_back({360 + outer * std::sin(r), 640 + outer * std::cos(r)});
    }
    return lines;
}

// What the band's quads fill, two plain triangles each.
DrawNode* quads(const Lines& lines, const Color4F& colour) {
    auto* node = DrawNode::create();
    for (size_t i = 0; i + 1 < lines.inner.size(); ++i) {
        node->drawTriangle(lines.inner[i], lines.outer[i], lines.outer[i + 1], colour);
        node->drawTriangle(lines.inner[i], lines.inner[i + 1], lines.outer[i + 1], colour);
    }
    return node;
}

// The edges of all of a node's triangles, summed: a software GL pays for every block of pixels that one crosses.
float edgeLength(const DrawNode& node) {
    const std::vector<float>& v = node.vertices();
    float total = 0;
    for (size_t t = 0; t + 18 <= v.size(); t += 18) {
        for (int k = 0; k < 3; ++k) {
            const size_t a = t + size_t(k) * 6, b = t + size_t((k + 1) % 3) * 6;
            total += std::hypot(v[b] - v[a], v[b + 1] - v[a + 1]);
        }
    }
    return total;
}

class DrawBand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(support::startDrivenApp(720, 1280)); }
    void TearDown() override { support::stopDrivenApp(); }

    // The frame with only this node on it, turned about the centre as the shooters' circles turn.
    static std::vector<unsigned char> alone(DrawNode* node, float rotation) {
        auto* scene = Scene::create();
        node->setRotation(rotation);
        scene->addChild(node);
        auto& director = Director::instance();
        director.replaceScene(scene);
        AppRunner::instance().step(0.1, false);
        director.invalidateDrawing();
        EXPECT_TRUE(director.drawSceneIfChanged());
        node->removeFromParent();
        return director.renderer()->readPixels(0, 0, 720, 1280);
    }
};

TEST_F(DrawBand, FillsThePixelsOfItsQuadsExactly) {
    struct Case {
        std::string name;
        Lines lines;
        bool cut;  // into cells, rather than drawn as the quads
    };
    Lines folded = sector(95, 300, 0, 90, 60);
    std::swap(folded.outer[30], folded.outer[31]);
    const Case cases[] = {
        {"a wide sector", sector(95, 300, 20, 120, 300), true},
        {"a ring's arc too narrow to cut", sector(200, 243, -40, 75, 37), false},
        {"a narrower arc", sector(200, 270, -40, 75, 37), true},
        {"clockwise the other way", sector(95, 300, 200, -60, 300), true},
        {"almost a whole ring", sector(95, 300, 0, 359.5f, 300), true},
        {"more than a whole ring, see-through", sector(95, 300, 10, 420, 300), true},
        {"a straight band",
         {{{100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}},
          {{100, 400}, {200, 400}, {300, 400}, {400, 400}, {500, 400}}},
         true},
        {"a band that folds", folded, false},
        {"too few points to cut", sector(95, 300, 0, 30, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Color4F colour = c.name.find("see-through") != std::string::npos ? Color4F{0.2f, 0.6f, 0.9f, 0.5f}
                                                                               : Color4F{0.5f, 0.5f, 0.5f, 1};
        const Handle<DrawNode> plain = quads(c.lines, colour), band = DrawNode::create();
        band->drawBand(c.lines.inner, c.lines.outer, colour);
        if (c.cut) {
            EXPECT_NE(band->vertices(), plain->vertices());
        } else {
            EXPECT_EQ(band->vertices(), plain->vertices());
        }
        if (c.name == "a wide sector") {
            EXPECT_LT(edgeLength(*band), edgeLength(*plain) / 3);
        }
        for (float rotation : {0.f, 17.3f}) {
            SCOPED_TRACE(rotation);
            const std::vector<unsigned char> expected = alone(plain, rotation), drawn = alone(band, rotation);
            size_t differ = 0;
            for (size_t i = 0; i < expected.size(); ++i) differ += expected[i] != drawn[i];
            EXPECT_EQ(differ, 0u);
        }
    }
}

TEST_F(DrawBand, ConvexShapesAreFilledOnceWithFewLongTriangles) {
    // See-through, so that a pixel filled twice is darker and one left out is black.
    const Color4F colour{0.2f, 0.6f, 0.9f, 0.5f};
    struct Case {
        std::string name;
        std::function<void(DrawNode&)> draw;
        Vec2 from, to;  // the ends of the shape's spine; its points lie within `radius` of it
        float radius;
    };
    const Case cases[] = {
        {"a line",
         [&](DrawNode& n) {
             n.drawSegment({160, 400}, {560, 900}, 20, colour);
         },
         {160, 400},
         {560, 900},
         20},
        {"a dot",
         [&](DrawNode& n) {
             n.drawDot({360, 640}, 150, colour);
         },
         {360, 640},
         {360, 640},
         150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<DrawNode> node = DrawNode::create();
        c.draw(*node);
        // The fill's triangles (no vertex of the fading rim): few reach across more than a quarter of the shape.
        const std::vector<float>& v = node->vertices();
        const float across = (c.to - c.from).length() + 2 * c.radius;
        int long_ = 0;
        for (size_t t = 0; t + 18 <= v.size(); t += 18) {
            if (v[t + 5] == 0 || v[t + 11] == 0 || v[t + 17] == 0) continue;
            for (int k = 0; k < 3; ++k) {
                const size_t a = t + size_t(k) * 6, b = t + size_t((k + 1) % 3) * 6;
                if (std::hypot(v[b] - v[a], v[b + 1] - v[a + 1]) > across / 4) {
                    ++long_;
                    break;
                }
            }
        }
        EXPECT_LE(long_, 20);
        const std::vector<unsigned char> frame = alone(node, 0);
        // Every pixel two units inside the outline has the one colour that a single fill leaves.
        const unsigned char* first = nullptr;
        size_t inside = 0, differ = 0;
        for (int y = 0; y < 1280; ++y) {
            for (int x = 0; x < 720; ++x) {
                const Vec2 p{float(x) + 0.5f, float(y) + 0.5f}, spine = c.to - c.from;
                const float along =
                    spine.dot(spine) > 0 ? std::clamp((p - c.from).dot(spine) / spine.dot(spine), 0.f, 1.f) : 0.f;
                if ((p - (c.from + spine * along)).length() > c.radius - 2) continue;
                const unsigned char* px = &frame[(size_t(1279 - y) * 720 + size_t(x)) * 4];
                if (!first) first = px;
                ++inside;
                differ += !std::equal(px, px + 4, first);
            }
        }
        EXPECT_GT(inside, 1000u);
        EXPECT_EQ(differ, 0u);
        ASSERT_TRUE(first);
        EXPECT_GT(first[0], 0) << "filled";
    }
}

}  // namespace
