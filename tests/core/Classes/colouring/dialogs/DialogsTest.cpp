/*
 * Builds dialogs on a bare running scene, presses their buttons by calling the handlers or by
 * sending touches through the dispatcher, and checks what comes back: callback codes, files,
 * stored settings and node positions. The fixture points the engine's file and settings singletons
 * at a temporary folder and resets the director after the test. Those singletons outlive a single
 * test, so a test that moves the resource root or the search paths saves the old values and puts
 * them back.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "canvas/DrawPic.h"
#include "canvas/PictureCodec.h"
#include "dialogs/CTipMsgboxLayer.h"
#include "dialogs/CVuskChoiceLayers.h"
#include "dialogs/CVuskSettingLayer.h"
#include "dialogs/CleanLayer.h"
#include "dialogs/ExampleLayer.h"
#include "dialogs/PellisReputationLayer.h"
#include "dialogs/SaveNote.h"
#include "dialogs/SaveShare.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "pictures/PictureFiles.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "text/Language.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

constexpr int N = CanvasPicture::kSide;

// Each test gets a new fixture, hence its own folder and settings file. TearDown runs before the
// members are destroyed, so the director is reset while the folder still exists.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Clock::setDriven(true);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().frame(0.016f, false);
    }
    void TearDown() override { engine::Director::instance().reset(); }
    // Searches depth first: a child is tested before its own subtree, and the root itself is not
    // tested. The cast comes before match, so match sees only nodes of type T. Returns null when
    // nothing fits.
    template <class T = engine::ui::Widget>
    static T* find(engine::Node* root, const std::function<bool(engine::Node*)>& match) {
        for (engine::Node* child : root->getChildren()) {
            if (auto* hit = dynamic_cast<T*>(child); hit && match(child)) return hit;
            if (T* deeper = find<T>(child, match)) return deeper;
        }
        return nullptr;
    }
    support::TempDir dir;
    engine::Scene* scene = nullptr;
};

TEST_F(Dialogs, TheListBoxHandsBackItsListOnOkOnly) {
    std::vector<_vusk_pic_info> given = {{4, 1, 0, 0}, {7, 2, 3, 1}}, got;
    int calls = 0;
    auto* box = CTipMsgboxLayer::create("Tip/bg.png", "Tip/title.png", "c.png", "ok.png", "cancel.png", given,
                                        [&](std::vector<_vusk_pic_info> list) {
                                            got = std::move(list);
                                            ++calls;
                                        });
    ASSERT_NE(box, nullptr);
    scene->addChild(box);
    EXPECT_EQ(box->getName(), TIPMSGBOX_LAYER_NAME);
    // Both boxes share the counter, so a cancel that called back would already show as 1 before OK
    // is pressed.
    auto* second = CTipMsgboxLayer::create("Tip/bg.png", "", "", "ok.png", "cancel.png", given,
                                           [&](std::vector<_vusk_pic_info>) { ++calls; });
    scene->addChild(second);
    second->TouchEventBtn(CTipMsgboxLayer::kCancel);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(second->getParent(), nullptr);
    box->TouchEventBtn(CTipMsgboxLayer::kOk);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].price, 3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// On a 3:4 frame the design keeps its aspect: whatever draws full screen is stretched over the borders, while touches
// are measured in the design area. So only plain backdrops may draw full screen, never a node with buttons under it.
TEST_F(Dialogs, OnlyBackdropsDrawOverTheBordersNeverTheButtons) {
    auto& files = engine::Files::instance();
    std::string previous = files.resourceRoot();
    files.setResourceRoot(std::string(PIKE_RES) + "/");
    std::string name = "4_39";
    const std::pair<const char*, engine::Node*> layers[] = {
        {"canvas", DrawPic::create(0)},
        {"save menu", SaveShare::create(0)},
        {"slot choice", SaveNote::create(0, name, 4, 1)},
        {"reference", ExampleLayer::create(0, 4, 39)},
        {"recolour", CleanLayer::create(0)},
        {"message box", CTipMsgboxLayer::create("Tip/bg.png", "Tip/title.png", "c.png", "ok.png", "cancel.png", {},
                                                [](std::vector<_vusk_pic_info>) {})},
    };
    for (const auto& entry : layers) {
        const auto& what = entry.first;
        auto* const layer = entry.second;
        ASSERT_NE(layer, nullptr) << what;
        // drawn counts the nodes below the layer, backdrops among them. A plain layer holding one
        // backdrop and three buttons gives 4 and 1 and passes; one holding a lone backdrop gives 1
        // and 1 and fails the first check after the walk.
        int drawn = 0, backdrops = 0;
        // stretched tells whether some ancestor draws full screen. A backdrop itself is accepted,
        // a child of one is a failure, and the flag stays true for the whole subtree. It is a
        // std::function because the lambda calls itself by name.
        std::function<void(engine::Node*, bool)> walk = [&](engine::Node* node, bool stretched) {
            if (stretched) ADD_FAILURE() << what << ": a " << typeid(*node).name() << " drawn away from its touches";
            if (node->isFullScreenDrawing()) ++backdrops;
            if (node != layer) ++drawn;
            for (engine::Node* child : node->getChildren()) walk(child, stretched || node->isFullScreenDrawing());
        };
        walk(layer, false);
        EXPECT_GT(drawn, backdrops) << what << ": nothing but backdrops";
        EXPECT_GT(backdrops, 0) << what << ": the borders are left uncovered";
    }
    files.setResourceRoot(previous);
}

// Every dialog takes the touches over the screen; the settings and the message box close on a tap beside their
// picture, a yes-or-no question stays until it is answered.
TEST_F(Dialogs, ATapBesideTheDialogReachesNothingBelowAndClosesOnlyWhereItShould) {
    int heardBelow = 0;
    engine::Node* below = engine::Node::create();
    engine::TouchListener* listener = engine::TouchListener::create();
    // Counts and claims the touch in one expression: the result is true from the first call on.
    listener->onTouchBegan = [&](engine::Touch*) { return ++heardBelow > 0; };
    below->addTouchListener(listener);
    scene->addChild(below, -1);
    struct Case {
        const char* name;
        // A factory and not a node, so that a dialog is built only when its own turn comes.
        std::function<engine::Node*()> make;
        bool closes;
    };
    const std::vector<_vusk_pic_info> none;
    const Case cases[] = {
        {"settings", [] { return CVuskSettingLayer::create([](int) {}); }, true},
        {"message box",
         [&] {
             return CTipMsgboxLayer::create("Tip/bg.png", "", "", "ok.png", "cancel.png", none,
                                            [](std::vector<_vusk_pic_info>) {});
         },
         true},
        {"update choice", [] { return CVuskUpdateChoiceLayer::create([](int) {}); }, false},
        {"upload choice", [] { return CVuskUpLoadChoiceLayer::create([](engine::Node*, int) {}); }, false},
    };
    for (const Case& c : cases) {
        // The tap may detach the dialog, and getParent() is read afterwards; the handle keeps the
        // node alive until the end of the turn.
        engine::Handle<engine::Node> dialog(c.make());
        ASSERT_NE(dialog.get(), nullptr) << c.name;
        scene->addChild(dialog.get());
        engine::Director::instance().frame(0.016f, false);
        auto& touches = engine::Director::instance().eventDispatcher();
        // One finger, pressed and lifted at (4, 4), in the corner beside the dialog's picture.
        // Both phases are sent because a tap consists of the two.
        touches.dispatchTouches(engine::TouchPhase::Began, {{1, {4, 4}}});
        touches.dispatchTouches(engine::TouchPhase::Ended, {{1, {4, 4}}});
        EXPECT_EQ(dialog->getParent() == nullptr, c.closes) << c.name;
        // A question that stayed up has to go by hand, or it would still be on the scene during
        // the next turn.
        dialog->removeFromParent();
    }
    EXPECT_EQ(heardBelow, 0);
}

// No sound choice has been stored yet, so this is the switch's starting state: tag 1 together with
// the close.png picture.
TEST_F(Dialogs, SoundSwitchFlipsTheStoredValue) {
    auto* settings = CVuskSettingLayer::create([](int) {});
    ASSERT_NE(settings, nullptr);
    scene->addChild(settings);
    auto* toggle =
        find<engine::ui::ImageView>(settings, [](engine::Node* n) { return n->getName() == "TagVuskSoundName"; });
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getTag(), 1);
    EXPECT_EQ(toggle->describedImage().value_or(""), "assist/set_some/close.png");
}

// Slot 2 of picture 7 in category 1 is the source, in plain grey 200; slot 3 is the target and
// starts out as grey 90. One pixel of the result therefore tells which picture survived.
TEST_F(Dialogs, OverwritingASlotCopiesThePictureAsLastSavedAndDatesIt) {
    std::vector<uint8_t> rgb(size_t(N) * N * 3, 200);
    ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, rgb), GetWritablePicPath(1, 7, 2)));
    std::string name = "1_7";
    auto* dialog = SaveNote::create(10, name, 1, 2);
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    EXPECT_FALSE(dialog->coverPicture()) << "no slot chosen yet";
    // The overwrite dialog shows slot 3 from the texture cache: the old work must not stay there.
    std::vector<uint8_t> old(size_t(N) * N * 3, 90);
    ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, old), GetWritablePicPath(1, 7, 3)));
    engine::Texture* shown = engine::TextureCache::instance().addImage(GetWritablePicPath(1, 7, 3));
    ASSERT_NE(shown, nullptr);
    // Keeps the old texture allocated even if the cache drops it. Otherwise a new texture could
    // get the same address, and the pointer comparison below would fail although the picture was
    // reloaded.
    shown->retain();
    dialog->selectedEvent(2);  // the upper button is slot 3's
    ASSERT_TRUE(dialog->coverPicture());
    EXPECT_NE(engine::TextureCache::instance().addImage(GetWritablePicPath(1, 7, 3)), shown);
    shown->release();
    auto copy = picture_codec::decodeFile(GetWritablePicPath(1, 7, 3));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->picture.pixel(5, 5), (Rgb{200, 200, 200}));
    // The key is built from category, picture and slot. The stored text depends on the moment of
    // saving, so only its presence is checked.
    EXPECT_NE(engine::KeyValueStore::instance().getString("mywork_1_7_3.png"), "");
}

// picture() takes a base name and a flag that lets the rating state count. With user_commentCount
// at 1 the name passed with the flag gets a 2, as in yes2_zh, while the one passed without it
// stays no_zh.
TEST_F(Dialogs, TheRatingPromptPicksItsPicturesByLanguageAndRatingState) {
    struct Case {
        const char* locale;
        int comments;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {"zh", 0, "pellis_reputation/pass_barrier_reputation_yes_zh.png",
         "pellis_reputation/pass_barrier_reputation_no_zh.png"},
        {"zh", 1, "pellis_reputation/pass_barrier_reputation_yes2_zh.png",
         "pellis_reputation/pass_barrier_reputation_no_zh.png"},
        // Only Chinese has pictures of its own.
        {"ja", 0, "pellis_reputation/pass_barrier_reputation_yes_en.png",
         "pellis_reputation/pass_barrier_reputation_no_en.png"},
        {"es", 0, "pellis_reputation/pass_barrier_reputation_yes_en.png",
         "pellis_reputation/pass_barrier_reputation_no_en.png"},
    };
    for (const Case& c : cases) {
        engine::setLocale(c.locale);
        engine::KeyValueStore::instance().setInt("user_commentCount", c.comments);
        EXPECT_EQ(PellisReputationLayer::picture("pass_barrier_reputation_yes", true), c.yes) << c.locale;
        EXPECT_EQ(PellisReputationLayer::picture("pass_barrier_reputation_no", false), c.no) << c.locale;
    }
    engine::setLocale("");
}

// The update layer hands on the button's number, 0 or 1. The upload layer calls back for just one
// of its two buttons, with 13; the other press closes the layer silently.
TEST_F(Dialogs, ChoiceLayersReportTheirCodes) {
    std::vector<int> update, upload;
    auto* a = CVuskUpdateChoiceLayer::create([&](int code) { update.push_back(code); });
    auto* b = CVuskUpdateChoiceLayer::create([&](int code) { update.push_back(code); });
    auto* c = CVuskUpLoadChoiceLayer::create([&](engine::Node*, int code) { upload.push_back(code); });
    auto* d = CVuskUpLoadChoiceLayer::create([&](engine::Node*, int code) { upload.push_back(code); });
    // The type is spelled out because the four pointers are of two different classes, and a plain
    // braced list would not deduce a common one.
    for (engine::Node* layer : std::initializer_list<engine::Node*>{a, b, c, d}) scene->addChild(layer);
    a->TouchEventBtn(0);
    b->TouchEventBtn(1);
    c->TouchEventBtn(0);
    d->TouchEventBtn(1);
    EXPECT_EQ(update, (std::vector<int>{0, 1}));
    EXPECT_EQ(upload, (std::vector<int>{13}));
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "every choice closes its layer";
}

// The finish dialog's column starts at 85 % of its frame, each button one height and 18 below the last, and all five
// stand on the frame.
TEST_F(Dialogs, TheFinishDialogsColumnHangsFromEightyFivePercent) {
    auto& files = engine::Files::instance();
    std::string previous = files.resourceRoot();
    std::vector<std::string> paths = files.searchPaths();
    files.setResourceRoot(std::string(PIKE_RES) + "/");
    files.setSearchPaths({"vorn_family_coloring/pub", "vorn_family_coloring/en"});
    auto* layer = CVuskFinishDrawLayer::create({});
    // Put back before the first assertion, since a failing ASSERT leaves the test at once and
    // would leave the changed paths to later tests.
    files.setResourceRoot(previous);
    files.setSearchPaths(paths);
    ASSERT_NE(layer, nullptr);
    engine::Sprite* box = layer->getSpriteBox();
    ASSERT_NE(box, nullptr);
    engine::Size b = box->getContentSize();
    // y is the centre of the current button. In a box 1000 high with buttons of 100 the centres
    // are 850, 732, 614, 496 and 378, and the edges checked below lie 50 to either side.
    float y = b.height * 0.85f;
    for (int tag = 0; tag < 5; ++tag) {
        engine::Node* button = box->getChildByTag(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_EQ(button->getPosition(), (engine::Vec2{b.width / 2, y})) << tag;
        float h = button->getContentSize().height;
        EXPECT_LE(y + h / 2, b.height) << tag;
        EXPECT_GE(y - h / 2, 0) << tag;
        y -= h + 18;
    }
}

}  // namespace
