/*
 * Sends touches through a stage to a menu and counts what they set off. Each fixture test starts
 * with one item at (300, 300) above a listening node, so a touch either activates the item, is
 * swallowed by the menu or also reaches the node behind. The other checks cover toggles, inherited
 * looks and the default position.
 */
#include <gtest/gtest.h>

#include "UiStage.h"
#include "input/TouchListener.h"
#include "ui/Menu.h"

namespace engine::ui {
namespace {

class MenuTest : public ::testing::Test {
protected:
    UiStage stage;
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    int activations = 0;
    // Touches that got past the menu to the node behind it.
    int behind = 0;

    void SetUp() override {
        auto* listener = TouchListener::create();
        listener->onTouchBegan = [this](Touch*) {
            ++behind;
            return true;
        };
        auto* back = Node::create();
        back->addTouchListener(listener);
        stage.scene()->addChild(back, -1);

        item = MenuItemImage::create(stage.picture("item.png", 100, 100), "", [this](Ref*) { ++activations; });
        menu = Menu::create({item});
        // Puts the menu at the origin, so the item's position is also its place on the stage. Left
        // at its default, the menu would shift the item away from the touches at (300, 300).
        menu->setPosition(0, 0);
        item->setPosition(300, 300);
        stage.scene()->addChild(menu);
        stage.frame();
    }
};

TEST_F(MenuTest, ReleasingOnTheItemActivatesItAndMovingOffDoesNot) {
    EXPECT_TRUE(item->takesTaps());
    stage.down(300, 300);
    EXPECT_TRUE(item->isSelected());
    stage.up(300, 300);
    EXPECT_EQ(activations, 1);

    stage.down(300, 300);
    stage.move(500, 500);
    EXPECT_FALSE(item->isSelected());
    stage.up(500, 500);
    EXPECT_EQ(activations, 1);
    // The menu swallowed both touches, including the one that moved off the item and activated
    // nothing.
    EXPECT_EQ(behind, 0);
}

TEST_F(MenuTest, SwallowingCanBeSwitchedOffAndHiddenParentsHideItems) {
    menu->setSwallowTouches(false);
    EXPECT_FALSE(menu->getTouchListener()->isSwallowTouches());
    stage.tap(300, 300);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(behind, 1);

    auto* touch = Touch::create(0, {300, 300});
    EXPECT_EQ(menu->itemForTouch(touch), item);
    // Only the scene is hidden while the item's own flag stays set, so the whole chain of parents
    // has to be looked at.
    stage.scene()->setVisible(false);
    EXPECT_EQ(menu->itemForTouch(touch), nullptr);
    EXPECT_FALSE(item->takesTaps());
    // Shown again first, so that the null below can only come from the disabled menu.
    stage.scene()->setVisible(true);
    menu->setEnabled(false);
    EXPECT_EQ(menu->itemForTouch(touch), nullptr);
}

TEST_F(MenuTest, AToggleCyclesBeforeItCallsAndTheMenuCascadesItsLook) {
    auto* on = MenuItemImage::create(stage.picture("on.png", 50, 50), "");
    auto* off = MenuItemImage::create(stage.picture("off.png", 60, 50), "");
    int seen = -1;
    auto* toggle = MenuItemToggle::create(
        {on, off}, [&](Ref* sender) { seen = static_cast<MenuItemToggle*>(sender)->getSelectedIndex(); });
    toggle->setPosition(600, 600);
    menu->addItem(toggle);
    stage.frame();
    EXPECT_EQ(toggle->describedImage(), "on.png");
    stage.tap(600, 600);
    // The index moved from 0 to 1 before the callback ran; calling first would have reported 0.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(toggle->describedImage(), "off.png");
    // The toggle takes the size of the item now showing: 60 wide, where the first was 50.
    EXPECT_EQ(toggle->getContentSize().width, 60);

    menu->setOpacity(100);
    menu->setColor({10, 20, 30});
    // The item's own opacity and colour were not touched, so these values can only have come down
    // from the menu.
    EXPECT_EQ(item->getDisplayedOpacity(), 100);
    EXPECT_EQ(item->getDisplayedColor(), (Color3B{10, 20, 30}));
}

TEST(MenuPlacement, AMenuStandsWithItsCornerAtTheVisibleCentre) {
    UiStage stage;
    auto* menu = Menu::create();
    // Half of a 720 by 1280 view.
    EXPECT_EQ(menu->getPosition(), Vec2(360, 640));
}

}  // namespace
}  // namespace engine::ui
