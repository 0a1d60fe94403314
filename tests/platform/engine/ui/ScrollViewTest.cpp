/*
 * Drives scroll views with simulated fingers and wheel turns on a UiStage, and checks the inner
 * container's position and the events that come out. The fixture builds a vertical list with one
 * button row and records list events and row touches separately, so a test can tell whether a
 * touch ended as a tap or was taken over for scrolling. The stage runs a frame after each touch
 * step, and that passing time gives a drag its speed. The last test builds a horizontal strip of
 * its own.
 */
#include <vector>

#include <gtest/gtest.h>

#include "UiStage.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace engine::ui {
namespace {

using S = ScrollEventType;

// A list window 720 by 400 at y 100..500 over 1000 units of rows; one button row near the content's top.
class ScrollViewTest : public ::testing::Test {
protected:
    UiStage stage;
    ScrollView* list = nullptr;
    Button* row = nullptr;
    std::vector<S> events;
    std::vector<TouchEventType> rowEvents;

    void SetUp() override {
        list = ScrollView::create();
        list->setContentSize({720, 400});
        list->setPosition(0, 100);
        list->setInnerContainerSize({720, 1000});
        row = Button::create(stage.picture("row.png", 600, 100));
        row->setPosition(360, 900);  // content y 850..950
        list->addChild(row);
        stage.scene()->addChild(list);
        list->addEventListener([this](Ref*, S t) { events.push_back(t); });
        row->addTouchEventListener([this](Ref*, TouchEventType t) { rowEvents.push_back(t); });
        stage.frame();
    }

    // Runs from -600, where the content's top shows (400 - 1000), up to 0 at its bottom.
    float top() const { return list->getInnerContainerPosition().y; }
};

TEST_F(ScrollViewTest, OpensAtItsTopAndSettingThePositionFiresNothing) {
    EXPECT_EQ(top(), -600);
    EXPECT_EQ(row->getParent(), list->getInnerContainer());
    list->setInnerContainerPosition({0, -300});
    list->jumpToBottom();
    // The extra frames give a late event the chance to show up before the list of events is
    // checked.
    stage.frame(5);
    EXPECT_EQ(top(), 0);
    EXPECT_TRUE(events.empty());

    // The row is now far above the window, at 950..1050 on screen.
    stage.tap(360, 1000);
    EXPECT_TRUE(rowEvents.empty());
}

TEST_F(ScrollViewTest, ATapOnARowIsATapAndADragIsNot) {
    // On screen the row is at its content y plus the list's 100 and the inner offset: 850 + 100 -
    // 600 = 350.
    stage.tap(360, 400);  // row on screen at 350..450
    EXPECT_EQ(rowEvents, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));

    rowEvents.clear();
    // 80 units in moves of 10: the row sees the touch begin, then loses it to the list once the
    // finger has gone far enough to scroll.
    stage.drag({360, 400}, {360, 480}, 8);
    EXPECT_EQ(rowEvents.front(), TouchEventType::Began);
    EXPECT_EQ(rowEvents.back(), TouchEventType::Canceled);
    EXPECT_EQ(std::count(rowEvents.begin(), rowEvents.end(), TouchEventType::Ended), 0);
    EXPECT_GT(top(), -600);
    EXPECT_NE(std::find(events.begin(), events.end(), S::Scrolling), events.end());
}

TEST_F(ScrollViewTest, ARowTakenAwayInMidTouchDoesNotLockTheList) {
    row->addTouchEventListener([this](Ref*, TouchEventType t) {
        // The row leaves the tree from inside its own touch callback, so the list must not go on
        // waiting for that touch to end.
        if (t == TouchEventType::Moved) row->removeFromParent();  // a list rebuilt under the finger
    });
    stage.down(360, 400);
    stage.move(360, 404);  // too little to scroll; the row goes, and its touch with it
    stage.up(360, 404);
    stage.frame(60);
    // A fresh drag starting below the row's old place shows that the list still accepts touches.
    stage.drag({360, 200}, {360, 300}, 5);
    stage.frame(60);
    EXPECT_GT(top(), -600);
}

TEST_F(ScrollViewTest, ClipsTouchesToItsWindow) {
    list->setInnerContainerPosition({0, -450});  // the row now spans y 500..600 on screen, above the window
    stage.frame();
    stage.tap(360, 550);
    EXPECT_TRUE(rowEvents.empty());
}

TEST_F(ScrollViewTest, AFlickKeepsScrollingAfterTheFingerLiftsAndReachesTheBottom) {
    // 20 units a frame, or 1200 a second, which runs out before the bottom.
    stage.drag({360, 200}, {360, 260}, 3);
    float released = top();
    stage.frame(10);
    EXPECT_GT(top(), released);
    stage.frame(240);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_LT(top(), 0);

    list->setInnerContainerPosition({0, -600});
    events.clear();
    // 70 units a frame, or 4200 a second. The drag covers at most 280 of the 600 units, so the
    // throw has to do the rest.
    stage.drag({360, 200}, {360, 480}, 4);  // far enough to hit the bottom edge
    stage.frame(240);
    EXPECT_EQ(top(), 0);
    EXPECT_NE(std::find(events.begin(), events.end(), S::ScrollToBottom), events.end());
    EXPECT_EQ(events.back(), S::ScrollingEnded);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheListUnderItOnly) {
    // y 800 lies outside the window at 100..500, so the wheel is refused and the list stays put.
    EXPECT_FALSE(list->takeWheel({360, 800}, -1));
    EXPECT_TRUE(list->takeWheel({360, 300}, -1));  // towards the player: further down the list
    EXPECT_EQ(top(), -600 + ScrollView::kWheelStep);
    EXPECT_EQ(events.front(), S::Scrolling);
    // Five steps back from one step down would pass the top; the wheel stops at the edge and does
    // not overscroll.
    list->takeWheel({360, 300}, 5);
    EXPECT_EQ(top(), -600);
}

TEST_F(ScrollViewTest, ResizingKeepsWhatShowedAtTheTop) {
    // The top is now at 400 - 2000 = -1600, so the offset has to move with the size to keep the
    // same rows in view.
    list->setInnerContainerSize({720, 2000});
    EXPECT_EQ(top(), -1600);
    list->setInnerContainerSize({720, 100});  // smaller than the window: as big as the window
    EXPECT_EQ(list->getInnerContainerSize(), Size(720, 400));
    EXPECT_EQ(top(), 0);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST(HorizontalScrollView, OpensAtItsLeftAndMovesOnlySideways) {
    UiStage stage;
    auto* strip = ScrollView::create();
    strip->setDirection(ScrollDirection::Horizontal);
    strip->setContentSize({720, 136});
    strip->setInnerContainerSize({1400, 136});
    // Without bounce the strip stops exactly at its right end, 720 - 1400 = -680.
    strip->setBounceEnabled(false);
    std::vector<ScrollEventType> events;
    strip->addEventListener([&](Ref*, ScrollEventType t) { events.push_back(t); });
    stage.scene()->addChild(strip);
    stage.frame();
    EXPECT_EQ(strip->getInnerContainerPosition(), Vec2(0, 0));

    // The finger goes 600 left and 40 up. The upward part must be dropped, and the last 80 units
    // to the end must come from the throw.
    stage.drag({600, 60}, {0, 100}, 6);
    stage.frame(120);
    EXPECT_EQ(strip->getInnerContainerPosition().y, 0);
    EXPECT_EQ(strip->getInnerContainerPosition().x, -680);
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollEventType::ScrollToRight), events.end());
    // A positive turn leads back towards the start, here the left, so x grows.
    EXPECT_TRUE(strip->takeWheel({100, 60}, 1));
    EXPECT_EQ(strip->getInnerContainerPosition().x, -680 + ScrollView::kWheelStep);
}

}  // namespace
}  // namespace engine::ui
