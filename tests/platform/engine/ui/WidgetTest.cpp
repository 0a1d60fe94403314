/*
 * Drives touch widgets on a simulated stage and checks what they report back. The fixture puts one
 * picture button in the scene, hooks listeners to it and runs a frame, and the tests then send
 * taps or separate down, move and up steps at scene coordinates. Results are read from the
 * recorded events and click count, or from the widget's own state. Tests that add more nodes to
 * tap on run another frame before the first touch.
 */
#include <vector>

#include <gtest/gtest.h>

#include "UiStage.h"
#include "input/TouchListener.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/TextAtlas.h"

namespace engine::ui {
namespace {

// Both listeners capture `this`, so a recorder has to stay alive and in place as long as its
// widget can still receive touches. Counts add up over a test unless the test clears them.
struct Recorder {
    std::vector<TouchEventType> events;
    int clicks = 0;
    void attach(Widget* w) {
        w->addTouchEventListener([this](Ref*, TouchEventType t) { events.push_back(t); });
        w->addClickEventListener([this](Ref*) { ++clicks; });
    }
};

using E = TouchEventType;

class WidgetTest : public ::testing::Test {
protected:
    UiStage stage;
    Button* button = nullptr;
    Recorder rec;

    void SetUp() override {
        button = Button::create(stage.picture("b.png", 100, 60));
        button->setPosition(200, 300);  // spans 150..250 by 270..330
        stage.scene()->addChild(button);
        rec.attach(button);
        stage.frame();
    }
};

TEST_F(WidgetTest, ATapInsideIsPressAndReleaseAndOneClick) {
    stage.tap(210, 310);
    EXPECT_EQ(rec.events, (std::vector<E>{E::Began, E::Ended}));
    EXPECT_EQ(rec.clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(WidgetTest, ReleasingOutsideCancelsAndMovingBackInReleasesAgain) {
    stage.down(210, 310);
    EXPECT_TRUE(button->isHighlighted());
    // Only x leaves the button (400 against a right edge of 250). The highlight drops while the
    // finger is still down, before any release.
    stage.move(400, 310);
    EXPECT_FALSE(button->isHighlighted());
    stage.up(400, 310);
    EXPECT_EQ(rec.events, (std::vector<E>{E::Began, E::Moved, E::Canceled}));
    EXPECT_EQ(rec.clicks, 0);

    // Clicks are not reset: they stand at 0 after the cancelled gesture, so the 1 below comes from
    // the second gesture alone.
    rec.events.clear();
    stage.down(210, 310);
    stage.move(400, 310);
    stage.move(220, 300);
    stage.up(220, 300);
    EXPECT_EQ(rec.events.back(), E::Ended);
    EXPECT_EQ(rec.clicks, 1);
}

TEST_F(WidgetTest, HiddenDisabledOrUntouchableWidgetsLetTouchesThrough) {
    int behind = 0;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*) {
        ++behind;
        return true;
    };
    auto* back = Node::create();
    stage.scene()->addChild(back, -1);
    back->addTouchListener(listener);
    stage.frame();

    stage.tap(210, 310);
    EXPECT_EQ(behind, 0);  // swallowed by the button
    EXPECT_TRUE(button->takesTaps());

    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three closures have different types and the braced list has no common element type.
    for (auto change : {+[](Button* b) { b->setVisible(false); }, +[](Button* b) { b->setEnabled(false); },
                        +[](Button* b) { b->setTouchEnabled(false); }}) {
        change(button);
        EXPECT_FALSE(button->takesTaps());
        int before = behind;
        stage.tap(210, 310);
        EXPECT_EQ(behind, before + 1);
        // All three switches go back on, so each pass tests one of them alone.
        button->setVisible(true);
        button->setEnabled(true);
        button->setTouchEnabled(true);
    }
    // The one click is from the first tap; the three taps that reached the node behind added none.
    EXPECT_EQ(rec.clicks, 1);
}

TEST_F(WidgetTest, AClippingPanelHidesTheTapsOfWhatItCuts) {
    auto* panel = Layout::create();
    panel->setContentSize({100, 100});
    panel->setPosition(500, 500);
    panel->setClippingEnabled(true);
    auto* inner = Button::create("b.png");
    inner->setPosition(100, 50);  // half inside: 550..650
    panel->addChild(inner);
    stage.scene()->addChild(panel);
    // A recorder of its own keeps these clicks apart from those of the fixture's button.
    Recorder r;
    r.attach(inner);
    stage.frame();

    stage.tap(630, 550);  // on the button, outside the panel
    EXPECT_EQ(r.clicks, 0);
    // x = 580 lies in both the panel (500..600) and the button (550..650).
    stage.tap(580, 550);
    EXPECT_EQ(r.clicks, 1);
}

TEST_F(WidgetTest, PicturesSizeTheirWidgetsAndFailuresLeaveThemEmpty) {
    auto* image = ImageView::create("b.png");
    EXPECT_EQ(image->getContentSize(), Size(100, 60));
    EXPECT_FALSE(image->loadFailed());
    // A picture loaded later, also over a size set by hand, brings its own size.
    image->setContentSize({10, 10});
    EXPECT_TRUE(image->loadTexture(stage.picture("wide.png", 300, 20)));
    EXPECT_EQ(image->getContentSize(), Size(300, 20));
    // A failed load also drops the earlier picture: the size falls from 300 x 20 to 0 x 0, while
    // the requested name is kept.
    EXPECT_FALSE(image->loadTexture("missing.png"));
    EXPECT_TRUE(image->loadFailed());
    EXPECT_FALSE(image->hasTexture());
    EXPECT_EQ(image->getContentSize(), Size(0, 0));
    EXPECT_EQ(image->describedImage(), "missing.png");

    stage.file("broken.png", "not a picture");
    auto* broken = Button::create("broken.png");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->hasTexture());
    EXPECT_EQ(broken->getContentSize(), Size(0, 0));
}

TEST_F(WidgetTest, ACheckBoxFlipsOnTapsButNotWhenSetInCode) {
    auto* box = CheckBox::create(stage.picture("box.png", 40, 40), stage.picture("mark.png", 30, 30));
    box->setPosition(600, 1000);
    stage.scene()->addChild(box);
    std::vector<CheckBoxEventType> seen;
    box->addEventListener([&](Ref*, CheckBoxEventType t) { seen.push_back(t); });
    stage.frame();

    // The box is now selected without an event, which is why the first tap reports Unselected and
    // the second Selected.
    box->setSelected(true);
    EXPECT_TRUE(seen.empty());
    stage.tap(600, 1000);
    stage.tap(600, 1000);
    EXPECT_EQ(seen, (std::vector<CheckBoxEventType>{CheckBoxEventType::Unselected, CheckBoxEventType::Selected}));
    EXPECT_TRUE(box->isSelected());
}

TEST_F(WidgetTest, ATitledButtonReportsItsTitleAndADigitAtlasItsText) {
    button->setTitleText("Play");
    EXPECT_EQ(button->describedText(), "Play");
    EXPECT_EQ(button->describedImage(), "b.png");

    auto* digits = TextAtlas::create("120", stage.picture("digits.png", 170, 22), 17, 22, '0');
    ASSERT_NE(digits, nullptr);
    // Three characters of 17 give 51; the height is that of one cell.
    EXPECT_EQ(digits->getContentSize(), Size(51, 22));
    digits->setString("1-2");  // a character the strip lacks still takes its cell
    EXPECT_EQ(digits->getContentSize(), Size(51, 22));
    EXPECT_EQ(digits->describedText(), "1-2");
}

}  // namespace
}  // namespace engine::ui
