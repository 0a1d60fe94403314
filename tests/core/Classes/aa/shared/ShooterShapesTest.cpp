/*
 * Checks the shapes of the shooter game by building them and reading back their vertices, children
 * and rotations. The ring circle is measured through extentOf, which reduces a draw node's vertex
 * list to distances and ranges, then turned ring by ring and robbed of one arc. The needle disc is
 * turned with a plain node beside its needles, and a lone needle is asked where its ball lies.
 * Order matters in the ring case, since later checks build on the turns and arcs before them.
 */
#include "shared/ShooterShapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../ShooterSceneFixture.h"
#include "scene/Sprite.h"

namespace {

class ShooterShapes : public shootertest::ShooterScene {};

// The nearest and farthest distance from the centre, and the x and y ranges, of what a draw node has filled.
struct Extent {
    // The ranges start inside out, so the first vertex replaces every value. A node with no
    // vertices keeps nearest at 1e9 and farthest at 0, which fails the band checks instead of
    // slipping through.
    float nearest = 1e9f, farthest = 0, minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};
Extent extentOf(const engine::DrawNode* node) {
    Extent e;
    const std::vector<float>& v = node->vertices();
    // A vertex takes six floats with x and y in front; the bound on i + 5 leaves out an incomplete
    // last one.
    for (size_t i = 0; i + 5 < v.size(); i += 6) {
        const float d = std::hypot(v[i], v[i + 1]);
        e.nearest = std::min(e.nearest, d);
        e.farthest = std::max(e.farthest, d);
        e.minX = std::min(e.minX, v[i]);
        e.maxX = std::max(e.maxX, v[i]);
        e.minY = std::min(e.minY, v[i + 1]);
        e.maxY = std::max(e.maxY, v[i + 1]);
    }
    return e;
}

TEST_F(ShooterShapes, BBRingsStandOutwardFromTheGreyCentreAndTurnOnTheirOwn) {
    // The second number is a sweep, not an end angle: 90, 90 and 180 give starts of 0, 90 and 180
    // and a last end of 360. The third number comes back from GetNumber().
    const std::vector<MyArc> none, two{{0, 180, 1}, {0, 180, 2}}, three{{0, 90, 3}, {0, 90, 4}, {0, 180, 5}};
    CBBCircle* circle = CBBCircle::create(MyBBCircle{300}, none, two, three);
    ASSERT_NE(circle, nullptr);
    // Two rings that are not empty: the grey centre has radius 300 - 96.
    auto* grey = circle->getChildByName<engine::Sprite>("SmallCircle");
    ASSERT_NE(grey, nullptr);
    EXPECT_NEAR(grey->getScale() * grey->getContentSize().width / 2, 204, 1e-3);
    ASSERT_TRUE(circle->Arcs(0).empty());
    ASSERT_EQ(circle->Arcs(1).size(), 2u);
    ASSERT_EQ(circle->Arcs(2).size(), 3u);
    struct Band {
        int ring;
        float inner, outer;
    };
    // Each band is 43 wide with a gap of 5 before it: 204 + 5 = 209 to 252, then 257 to 300. The
    // empty ring 0 takes up no room.
    for (const Band& band : {Band{1, 209, 252}, Band{2, 257, 300}}) {
        for (const CMyArcNode* arc : circle->Arcs(band.ring)) {
            const Extent e = extentOf(arc);
            EXPECT_NEAR(e.nearest, band.inner, 0.5f) << band.ring;
            EXPECT_NEAR(e.farthest, band.outer, 0.5f) << band.ring;
        }
    }
    // Arcs follow one another clockwise from 3 o'clock: 0 to 90 is the lower right quarter, y up.
    const std::vector<CMyArcNode*>& outer = circle->Arcs(2);
    EXPECT_FLOAT_EQ(outer[0]->Start(), 0);
    EXPECT_FLOAT_EQ(outer[1]->Start(), 90);
    EXPECT_FLOAT_EQ(outer[2]->Start(), 180);
    EXPECT_FLOAT_EQ(outer[2]->End(), 360);
    const Extent first = extentOf(outer[0]);
    // The quarter has x from 0 up and y from 0 down; one unit of slack allows for its edges.
    EXPECT_GT(first.minX, -1);
    EXPECT_LT(first.maxY, 1);
    EXPECT_EQ(outer[2]->GetNumber(), 5);

    // Rotation adds up per ring and wraps: 350 + 20 = 370 reads as 10, while -30 on the other ring
    // reads as 330.
    circle->ChangeBBRotationDelta(2, 350);
    circle->ChangeBBRotationDelta(2, 20);
    circle->ChangeBBRotationDelta(1, -30);
    for (const CMyArcNode* arc : circle->Arcs(2)) EXPECT_NEAR(arc->getRotation(), 10, 1e-3);
    for (const CMyArcNode* arc : circle->Arcs(1)) EXPECT_NEAR(arc->getRotation(), 330, 1e-3);

    CMyArcNode* hit = outer[1];
    circle->RemoveArc(2, hit);
    ASSERT_EQ(circle->Arcs(2).size(), 2u);
    // The last arc moves up to index 1 but keeps its start of 180, so the removed arc leaves a
    // gap.
    EXPECT_FLOAT_EQ(circle->Arcs(2)[1]->Start(), 180);
}

}  // namespace

namespace {

TEST_F(ShooterShapes, TheAADiscTurnsOnlyItsNeedlesAndKeepsThemWithinOneTurn) {
    CAACircle* disc = CAACircle::create(5, {});
    ASSERT_NE(disc, nullptr);
    auto* first = CBallNeedle::create(20, 280, 350, 1, 0);
    auto* second = CBallNeedle::create(20, 280, 10, 2, 1);
    disc->addChild(first);
    disc->addChild(second);
    auto* picture = engine::Node::create();
    picture->setRotation(15);
    disc->addChild(picture);
    const float before[2] = {first->getRotation(), second->getRotation()};
    disc->ChangeAARotationDelta(20);
    EXPECT_NEAR(first->getRotation(), std::fmod(before[0] + 20, 360.0f), 1e-3);
    EXPECT_NEAR(second->getRotation(), std::fmod(before[1] + 20, 360.0f), 1e-3);
    // More than a whole turn back: a needle at 10 would reach -390, and adding 360 once would
    // still leave it at -30.
    disc->ChangeAARotationDelta(-400);
    for (const engine::Node* needle : {static_cast<engine::Node*>(first), static_cast<engine::Node*>(second)}) {
        EXPECT_GE(needle->getRotation(), 0);
        EXPECT_LT(needle->getRotation(), 360);
    }
    EXPECT_FLOAT_EQ(picture->getRotation(), 15) << "only the needles turn";
}

TEST_F(ShooterShapes, ANeedlesBallTurnsClockwiseWithItsNode) {
    auto* needle = CBallNeedle::create(20, 280, 270, 0, 0);
    needle->setRotation(90);
    const engine::Vec2 at = needle->CalcPos();
    // A quarter turn clockwise carries a ball from straight below the centre, (0, -280), to its
    // left.
    EXPECT_NEAR(at.x, -280, 1e-3);
    EXPECT_NEAR(at.y, 0, 1e-3);
}

}  // namespace
