#include "ui/PageTrack.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

constexpr float kFrame = 1.0f / 60;

int settle(PageTrack& track) {
    int turns = 0;
    for (int i = 0; i < 120; ++i) turns += track.update(kFrame);
    return turns;
}

// A drag of `total` units over `frames` frames, then a release.
void swipe(PageTrack& track, float total, int frames) {
    track.beginDrag();
    for (int i = 0; i < frames; ++i) {
        track.update(kFrame);
        track.drag(total / frames);
    }
    track.endDrag();
}

TEST(PageTrack, ReleaseSettlesOnTheNearestPageOrTurnsOnAFlick) {
    struct Case {
        float drag;
        int frames;
        int page;
        int turns;
    } cases[] = {
        {-300, 60, 1, 0},   // a slow third of a page falls back
        {-500, 60, 2, 1},   // a slow drag past half way turns
        {-150, 3, 2, 1},    // a quick flick turns however short
        {150, 3, 0, 1},     // back as well
        {-1600, 80, 3, 1},  // a long drag lands where it is, not one page further
    };
    for (const Case& c : cases) {
        PageTrack track;
        track.setPages(4, 720);
        track.jumpToPage(1);
        swipe(track, c.drag, c.frames);
        EXPECT_EQ(settle(track), c.turns) << c.drag;
        EXPECT_EQ(track.currentPage(), c.page) << c.drag;
        EXPECT_EQ(track.offset(), -720.0f * c.page) << c.drag;
    }
}

TEST(PageTrack, EdgesHoldAndScrollToPageTurnsOnce) {
    PageTrack track;
    track.setPages(3, 720);
    swipe(track, 400, 3);  // flick right on the first page
    EXPECT_EQ(settle(track), 0);
    EXPECT_EQ(track.currentPage(), 0);
    EXPECT_EQ(track.offset(), 0);

    track.scrollToPage(9);
    EXPECT_EQ(track.currentPage(), 2);
    EXPECT_EQ(settle(track), 1);
    EXPECT_EQ(track.offset(), -1440);

    track.jumpToPage(0);
    EXPECT_EQ(settle(track), 0);  // a jump is no turn
}

TEST(PageTrack, NoPagesIsHarmless) {
    PageTrack track;
    track.setPages(0, 720);
    swipe(track, -500, 5);
    EXPECT_EQ(settle(track), 0);
    EXPECT_EQ(track.currentPage(), 0);
}

}  // namespace
}  // namespace engine::ui
