/*
 * Puts the two room-sharing dialogs on a running scene and checks when they close, what text they
 * build and who gets the back key. A dialog is looked up by name among the scene's children, so a
 * missing name means that it has closed. The fixture supplies what the first dialog needs to stay
 * open: the Simplified Chinese locale and the share texts. Tests that expect it to close take one
 * of these away.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Classes/StoreFixture.h"

#include "input/EventDispatcher.h"
#include "input/KeyListener.h"
#include "player/MyUserHelper.h"
#include "promotion/KRUFriendRoomShareFLayer.h"
#include "promotion/KRUFriendRoomShareSLayer.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "text/Language.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"

namespace {

class FriendRoom : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Files::instance().setResourceRoot(std::string(PIKE_RES) + "/");
        engine::Files::instance().addSearchPath("PublicRes/pub");
        engine::Files::instance().addSearchPath("PublicRes/zh");
        engine::setLocale("zh_CN");
        // The link already has a query, so the invitation test can see the message joined with &
        // and not with a second question mark.
        shareTexts(R"({"kru_sharecontent2":"Room ","kru_shareurl2":"https://room.test/r?a=1"})");
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().frame(0, false);
    }
    void TearDown() override {
        director().reset();
        shareTexts("{}");  // the player store outlives the check
        engine::setLocale("");
    }
    static engine::Director& director() { return engine::Director::instance(); }
    static void shareTexts(const std::string& json) {
        // The length is handed over beside the pointer, so it must be that of the same string.
        ns_common::MyUserHelper::getInstance()->setCheckShareConfig(json.c_str(), static_cast<int>(json.size()));
    }
    // The default name holds a blank and an ampersand, two characters that a link must encode. Use
    // the returned pointer only where the dialog is expected to stay; the tests in which it closes
    // itself ignore it.
    KRUFriendRoomShareFLayer* first(const std::string& name = "Ann Lee&co") {
        auto* dialog = KRUFriendRoomShareFLayer::create(77, name);
        EXPECT_NE(dialog->panel(), nullptr) << "the layout file is packaged";
        scene->addChild(dialog);
        director().frame(0.2f, false);
        return dialog;
    }
    // Both phases carry touch id 0 and the same point, which makes them one tap without movement.
    // The frame afterwards lets a closing dialog leave the scene before shows() is asked.
    static void tap(engine::Vec2 at) {
        director().eventDispatcher().dispatchTouches(engine::TouchPhase::Began, {{0, at}});
        director().eventDispatcher().dispatchTouches(engine::TouchPhase::Ended, {{0, at}});
        director().frame(0, false);
    }
    bool shows(const char* name) const { return scene->getChildByName(name) != nullptr; }

    engine::Scene* scene = nullptr;
};

TEST_F(FriendRoom, TheFirstDialogClosesItselfOutsideSimplifiedChinese) {
    for (const char* locale : {"zh_TW", "en_US"}) {
        engine::setLocale(locale);
        first();
        EXPECT_FALSE(shows("KRUFriendRoomShareFLayer")) << locale;
    }
}

TEST_F(FriendRoom, WithoutShareTextsTheDialogCloses) {
    // The locale stays zh_CN from SetUp, so the missing texts are the only reason left for
    // closing.
    ns_common::MyUserHelper::getInstance()->setCheckShareConfig("{}", 2);
    first();
    EXPECT_FALSE(shows("KRUFriendRoomShareFLayer"));
}

TEST_F(FriendRoom, TheLinkCarriesTheEncodedNameAndTheIntentThePlainOne) {
    KRUFriendRoomShareFLayer* dialog = first();
    ASSERT_TRUE(shows("KRUFriendRoomShareFLayer"));
    // In the link the blank becomes +, the ampersand %26 and the colon %3A. An ampersand left
    // plain would end the msg value after "Ann Lee". The intent text below keeps the name as
    // typed.
    EXPECT_EQ(dialog->invitation(),
              "Room 77 https://room.test/r?a=1&msg=%7Busername%3A%27Ann+Lee%26co%27%2Croomid%3A%2777%27%7D");
    EXPECT_EQ(KRUFriendRoomShareSLayer::intentText(77, "Ann Lee&co"), "type=2&msg={username:'Ann Lee&co',roomid:'77'}");
    // Uncut, this text would have 22 + 200 + 14 = 236 characters; the result is held to 127 in
    // all.
    EXPECT_EQ(KRUFriendRoomShareSLayer::intentText(77, std::string(200, 'x')).size(), 127u);
}

TEST_F(FriendRoom, TapsInsideThePanelOrOnAMissingAppKeepTheDialogAndATapOutsideClosesIt) {
    KRUFriendRoomShareFLayer* dialog = first();
    ASSERT_NE(dialog->panel(), nullptr);
    const engine::Rect panel = dialog->panel()->getBoundingBox();
    tap({panel.minX() + 20, panel.maxY() - 20});
    EXPECT_TRUE(shows("KRUFriendRoomShareFLayer"));
    // The desktop has no chat apps installed.
    tap(dialog->appButton(0)->getParent()->convertToWorldSpace(dialog->appButton(0)->getPosition()));
    EXPECT_TRUE(shows("KRUFriendRoomShareFLayer"));
    // The tap on the app button must not move on to the second dialog either.
    EXPECT_FALSE(shows("KRUFriendRoomShareSLayer"));
    // 100 beyond the panel's edge, so the point lies outside it however tall the layout makes the
    // panel.
    tap({360, panel.maxY() + 100});
    EXPECT_FALSE(shows("KRUFriendRoomShareFLayer"));
}

TEST_F(FriendRoom, EachButtonOfTheSecondDialogClosesIt) {
    // Each button closes its dialog, so every round needs a new one. The callback is called
    // directly with the Ended phase, without a touch.
    for (const char* name : {"btn_noSharing", "btn_paste"}) {
        auto* dialog = KRUFriendRoomShareSLayer::create(1, 77, "Ann", 5, "Room 77");
        scene->addChild(dialog);
        director().frame(0, false);
        auto* button = engine::ui::LayoutReader::find<engine::ui::Button>(dialog, name);
        ASSERT_NE(button, nullptr) << name;
        dialog->btnCallBack(button, engine::ui::TouchEventType::Ended);
        director().frame(0, false);
        EXPECT_FALSE(shows("KRUFriendRoomShareSLayer")) << name;
    }
}

// The page below leaves on the back key, as the app's pages do; each dialog takes the key first and alone.
TEST_F(FriendRoom, TheBackKeyClosesTheTopDialogAloneAndThenReachesThePage) {
    int pageBacks = 0;
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [&](int) { ++pageBacks; };
    // The page's listener is registered before either dialog exists, yet both dialogs must get the
    // key ahead of it.
    scene->addKeyListener(keys);
    first();
    auto* second = KRUFriendRoomShareSLayer::create(1, 77, "Ann", 5, "Room 77");
    scene->addChild(second);
    director().frame(0, false);
    // The frame after the key lets the closed dialog go, so that the next press meets the one
    // below.
    auto back = [] {
        director().eventDispatcher().dispatchKey(engine::kKeyBack, false);
        director().frame(0, false);
    };

    back();
    EXPECT_FALSE(shows("KRUFriendRoomShareSLayer"));
    EXPECT_TRUE(shows("KRUFriendRoomShareFLayer"));
    back();
    EXPECT_FALSE(shows("KRUFriendRoomShareFLayer"));
    // Two presses closed two dialogs and the page has counted none; the third is the first to
    // reach it.
    EXPECT_EQ(pageBacks, 0);
    back();
    EXPECT_EQ(pageBacks, 1);
}

}  // namespace
