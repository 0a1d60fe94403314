/*
 * Checks how a render texture saves to disk and how a menu shares touches with what lies beneath
 * it. Both tests use one fixture, whose base points the writable folder at a temporary directory,
 * so the relative names given to the texture land where the fixture reads them back. The menu test
 * runs a real scene and sends taps through the director's dispatcher, counting presses and touches
 * that reach the layer below.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/Classes/StoreFixture.h"

#include "image/Image.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "promotion/KRU_Menu.h"
#include "promotion/KRU_RenderTexture.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "ui/MenuItem.h"

namespace {

class PromotionNodes : public shelltest::StoreFixture {
protected:
    // Runs before the fixture's members are destroyed, so the scene is gone while the folder still
    // exists.
    void TearDown() override { engine::Director::instance().reset(); }
    // A file that can't be opened yields an empty string, so callers assert the size before they
    // index into it.
    std::string bytesOf(const std::string& name) {
        std::ifstream file(dir.path().string() + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(PromotionNodes, SavingNowWritesTheFileByItsExtensionWithoutMarkingTheDeferredSave) {
    KRU_RenderTexture* texture = KRU_RenderTexture::create(8, 6, KRU_RenderTexture::PixelFormat::RGBA8888);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isSaved());
    ASSERT_TRUE(texture->saveToFileNow("card.png", true));
    const std::string png = bytesOf("card.png");
    ASSERT_GT(png.size(), 8u);
    // The PNG signature has a non-letter byte at index 0; the letters stand at 1 to 3.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // A JPEG asked for with alpha is still written, without it.
    ASSERT_TRUE(texture->saveToFileNow("card.jpg", true));
    const std::string jpg = bytesOf("card.jpg");
    ASSERT_GT(jpg.size(), 2u);
    // Without the cast, a signed char holding 0xFF would compare as -1, not 255.
    EXPECT_EQ(static_cast<unsigned char>(jpg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpg[1]), 0xD8);
    EXPECT_FALSE(texture->isSaved());
    EXPECT_FALSE(texture->saveToFileNow("no/such/folder/card.png", false));

    EXPECT_TRUE(texture->saveToFile("later.png", true));
    // No frame has run since the request, so the flag is already up before any drawing.
    EXPECT_TRUE(texture->isSaved());
}

TEST_F(PromotionNodes, AMenuThatStopsSwallowingLetsTouchesThroughAndAHiddenParentHidesItsItems) {
    auto& director = engine::Director::instance();
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    int below = 0;
    auto* under = engine::Layer::create();
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&below](engine::Touch*) {
        ++below;
        return true;
    };
    under->addTouchListener(listener);
    scene->addChild(under, 0);
    auto* holder = engine::Layer::create();
    // A parent of its own lets the menu be hidden later without touching the menu's own
    // visibility.
    scene->addChild(holder, 1);
    int pressed = 0;
    auto* item =
        engine::ui::MenuItemLabel::create(engine::Label::create("Play", 40), [&pressed](engine::Ref*) { ++pressed; });
    KRU_Menu* menu = KRU_Menu::createWithArray({item});
    holder->addChild(menu);
    director.frame(0, false);

    // The item's position is relative to its parent, while touches are sent in world coordinates.
    const engine::Vec2 centre = item->getParent()->convertToWorldSpace(item->getPosition());
    auto tap = [&] {
        director.eventDispatcher().dispatchTouches(engine::TouchPhase::Began, {{0, centre}});
        director.eventDispatcher().dispatchTouches(engine::TouchPhase::Ended, {{0, centre}});
        director.frame(0, false);
    };
    tap();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(below, 0);
    menu->setSwallowTouches(false);
    tap();
    EXPECT_EQ(pressed, 2);
    // The counts add up over both taps: 0 after the first, 1 after the second.
    EXPECT_EQ(below, 1);

    engine::Touch* touch = engine::Touch::create(0, centre);
    EXPECT_EQ(menu->checkOnTouch(touch), item);
    holder->setVisible(false);
    EXPECT_EQ(menu->checkOnTouch(touch), nullptr);
}

}  // namespace
