/*
 * Tests the motion of one scroll axis as plain numbers, without a scene or real touches. A drag
 * runs from beginDrag through drag calls to endDrag, with update calls between them supplying the
 * time from which the release speed is worked out. After the release, update alone carries the
 * throw, the spring back or the glide until moving turns false.
 */
#include "ui/ScrollAxis.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

constexpr float kFrame = 1.0f / 60;

// A vertical list 1000 high in a view of 400: the inner container rests between -600 (top shown) and 0.
ScrollAxis list() {
    ScrollAxis axis;
    axis.setBounds(-600, 0);
    axis.jumpTo(-600);
    return axis;
}

void settle(ScrollAxis& axis, int frames = 600) {
    // The cap of 600 frames, ten seconds, keeps a motion that never rests from hanging the test;
    // callers check where it ended.
    for (int i = 0; i < frames && axis.moving(); ++i) axis.update(kFrame);
}

TEST(ScrollAxis, AFlickCarriesOnAndSlowsToAStopInsideTheBounds) {
    ScrollAxis axis = list();
    axis.beginDrag();
    for (int i = 0; i < 5; ++i) {
        axis.update(kFrame);
        axis.drag(20);  // 1200 units a second
    }
    axis.endDrag();
    EXPECT_NEAR(axis.releaseVelocity(), 1200, 1);
    float released = axis.offset();
    EXPECT_TRUE(axis.moving());
    settle(axis);
    EXPECT_FALSE(axis.moving());
    // The drag moved 5 times 20, so release is at -500 and the throw must carry past -300.
    EXPECT_GT(axis.offset(), released + 200);
    EXPECT_LE(axis.offset(), 0);
}

TEST(ScrollAxis, AFingerThatStopsBeforeLiftingThrowsNothing) {
    ScrollAxis axis = list();
    axis.beginDrag();
    axis.update(kFrame);
    axis.drag(30);
    for (int i = 0; i < 12; ++i) axis.update(kFrame);  // held still for 0.2 s
    axis.endDrag();
    EXPECT_EQ(axis.releaseVelocity(), 0);
    EXPECT_FALSE(axis.moving());
    EXPECT_EQ(axis.offset(), -570);
}

TEST(ScrollAxis, PullingPastAnEdgeFollowsAtHalfSpeedAndSpringsBack) {
    ScrollAxis axis = list();
    axis.beginDrag();
    axis.drag(-100);
    // Half of the 100 pulled: -600 - 50 = -650.
    EXPECT_EQ(axis.offset(), -650);
    axis.drag(-1000);
    EXPECT_EQ(axis.offset(), -800);  // held at the overscroll limit
    axis.endDrag();
    settle(axis);
    EXPECT_EQ(axis.offset(), -600);
}

TEST(ScrollAxis, WithoutBounceAnEdgeIsAWall) {
    ScrollAxis axis = list();
    axis.setBounce(false);
    axis.beginDrag();
    axis.drag(-100);
    EXPECT_EQ(axis.offset(), -600);
    axis.drag(800);
    EXPECT_EQ(axis.offset(), 0);
    axis.endDrag();
    settle(axis);
    EXPECT_EQ(axis.offset(), 0);
}

TEST(ScrollAxis, ContentSmallerThanTheViewRestsAtItsTop) {
    ScrollAxis axis;
    // The lower bound is above the upper one here, and the axis must then rest at 0, the second.
    axis.setBounds(200, 0);  // content 200 shorter than the view
    axis.jumpTo(-50);
    EXPECT_EQ(axis.offset(), 0);
    axis.beginDrag();
    axis.drag(100);
    axis.endDrag();
    settle(axis);
    EXPECT_EQ(axis.offset(), 0);
}

TEST(ScrollAxis, AGlideEasesToItsClampedTarget) {
    ScrollAxis axis = list();
    axis.glideTo(500, 0.2f);
    axis.update(0.1f);
    // The target 500 is clamped to 0, so an even glide from -600 would be at -300 now.
    EXPECT_GT(axis.offset(), -300);  // eased out: past half way at half time
    EXPECT_LT(axis.offset(), 0);
    axis.update(0.1f);
    EXPECT_EQ(axis.offset(), 0);
    EXPECT_FALSE(axis.moving());
}

}  // namespace
}  // namespace engine::ui
