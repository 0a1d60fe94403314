/*
 * Exercises several small online services on the test's own thread: the daily control parameter,
 * the level update dialog, the promotion buttons and layers, and the update prompt. Workers are
 * switched off where a service has one, answers are canned, and touches are simulated by calling
 * the handlers directly. Results are read from the store, from the codes given to a callback and
 * from the number of children left in the scene. The dialogs share the global
 * s_LevelDownloadState, so the dialog tests set it and leave it idle again.
 */
#include <gtest/gtest.h>

#include "core/Classes/StoreFixture.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "image/Image.h"
#include "input/Touch.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CUpdateLevels.h"
#include "online/KruCommonParamGet.h"
#include "online/KruGetGameControlParam.h"
#include "online/PromotionButtons.h"
#include "online/RemoteFetch.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Button.h"

using ns_common::KruGetGameControlParam;

namespace {

// What the next fetch returns; null makes the fetch fail. It sits at file scope because answer()
// is a plain function with nowhere else to keep state.
const char* s_answer = nullptr;

bool answer(const char*, char* out, int size) {
    if (!s_answer) return false;
    // The terminator comes from strncpy's zero padding, so an answer has to be shorter than size -
    // 1. The longest one here has three characters.
    std::strncpy(out, s_answer, size - 1);
    return true;
}

class SmallServices : public shelltest::StoreFixture {
protected:
};

TEST_F(SmallServices, TheControlParameterIsMirroredOnceADayWhenItIsANumber) {
    KruGetGameControlParam::setFetch(answer);
    KruGetGameControlParam::withoutWorker();
    auto* param = KruGetGameControlParam::getInstance();
    // An empty name does not start the service, which is why the next call can still set one.
    EXPECT_EQ(param->init(""), 0);
    EXPECT_EQ(param->init("GameControl"), 1);
    EXPECT_EQ(param->init("Other"), 1);  // started: the name stays
    auto& store = engine::KeyValueStore::instance();
    struct Case {
        const char* answer;
        int day;
        int stored;
    };
    // Each day the fetch happens once; what is not a whole number leaves the stored value.
    const Case cases[] = {{"-12", 3, -12}, {"40", 3, -12}, {"40x", 4, -12}, {nullptr, 5, -12}, {"7", 6, 7}};
    for (const Case& c : cases) {
        s_answer = c.answer;
        param->pass(c.day);
        // The default of 0 differs from each expected value, so a missing key cannot pass as a
        // stored one.
        EXPECT_EQ(store.getInt("GameControl", 0), c.stored) << (c.answer ? c.answer : "no answer");
    }
    // A started instance keeps its name, so it is dropped here and not left to later tests.
    KruGetGameControlParam::destroy();
}

TEST_F(SmallServices, TheUpdateDialogReportsLaterAndSuccess) {
    ns_common::CCheckUpdateLevels::withoutWorker();
    auto* scene = engine::Scene::create();
    // The scene is not handed to the director; the handle holds it for the length of the test.
    engine::Handle<engine::Scene> keep(scene);
    std::vector<int> codes;
    auto callback = [&](engine::Node* node, int* code) {
        EXPECT_EQ(node, nullptr);
        codes.push_back(*code);
    };
    auto* later = ns_common::CUpdateLevels::create(10, scene, "aa_update", callback);
    // "Later" reports 0x1002 and takes the dialog out of the scene, so `later` is not used after
    // this call.
    later->touchEventItem(ns_common::CUpdateLevels::kLaterButton);
    EXPECT_EQ(codes, (std::vector<int>{0x1002}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    auto* done = ns_common::CUpdateLevels::create(10, scene, "aa_update", callback);
    // Set by hand in place of a finished download. The next tap then reports 0x1001, whichever
    // item it hits, and puts the state back to idle.
    ns_common::s_LevelDownloadState = ns_common::kLevelsDone;
    done->touchEventItem(ns_common::CUpdateLevels::kNow);  // any tap once the pack is in
    EXPECT_EQ(codes, (std::vector<int>{0x1002, 0x1001}));
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsIdle);
}

// Without a stored version file there is nothing to fetch: "now" fails at once instead of waiting for ever, a tap
// offers "now" again, and the dialog stays until the player leaves it.
TEST_F(SmallServices, TheUpdateDialogWithNothingToFetchFailsAtOnce) {
    ns_common::CCheckUpdateLevels::withoutWorker();
    ns_common::s_LevelDownloadState = ns_common::kLevelsIdle;
    auto* scene = engine::Scene::create();
    engine::Handle<engine::Scene> keep(scene);
    std::vector<int> codes;
    auto* dialog = ns_common::CUpdateLevels::create(10, scene, "aa_update",
                                                    [&](engine::Node*, int* code) { codes.push_back(*code); });
    // The card's middle holds what the dialog offers until the spinner, then the result, take its place.
    auto shown = [&](const char* image) {
        std::vector<std::string> found;
        for (engine::Node* card : dialog->getChildren()) {
            for (engine::Node* child : card->getChildren()) {
                auto name = child->describedImage();
                if (name && child->isVisible()) found.push_back(*name);
            }
        }
        return std::count(found.begin(), found.end(), image);
    };
    EXPECT_EQ(shown("update_levels/news.png"), 1);
    dialog->touchEventItem(ns_common::CUpdateLevels::kNow);
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsFailed);
    EXPECT_EQ(shown("update_levels/news.png"), 0);
    // The tap changed the state and hid the offer at once, but the failure picture appears only
    // when update() next looks at the state.
    dialog->update(0);
    EXPECT_EQ(shown("update_levels/fail.png"), 1);
    EXPECT_EQ(shown("update_levels/news.png"), 0);
    dialog->touchEventItem(ns_common::CUpdateLevels::kNow);  // a tap after the failure
    // This tap only clears the failure; it does not try again by itself, as the state is idle and
    // not failed.
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsIdle);
    EXPECT_EQ(shown("update_levels/fail.png"), 0);
    EXPECT_EQ(shown("update_levels/news.png"), 1);
    // A failure is not reported to the callback, and the dialog is still in the scene. The one
    // code comes from leaving through "later".
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    dialog->touchEventItem(ns_common::CUpdateLevels::kLaterButton);
    EXPECT_EQ(codes, (std::vector<int>{0x1002}));
}

TEST_F(SmallServices, OnlyTheFirstAdSlotKindHasAButton) {
    ns_common::KruCommonParamGet::withoutWorker();
    ns_common::KruCommonParamGet::getInstance()->init();
    auto* scene = engine::Scene::create();
    engine::Handle<engine::Scene> keep(scene);
    for (int kind : {4, 5, 1}) EXPECT_EQ(ns_common::ComShosAdsBtnCreate(scene, {0, 0}, 1, kind), nullptr) << kind;
    EXPECT_EQ(ns_common::ComMoreGameBtnCreate(scene, {0, 0}, 1), nullptr);
    // A refused creation must leave nothing behind in the scene.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The more-games layer needs the game centre's large picture; it and the update prompt close when a touch on their
// buttons ends or is cancelled.
TEST_F(SmallServices, TheMoreGamesLayerAndTheUpdatePromptCloseOnAnEndedOrCancelledTouch) {
    auto* config = ns_common::KruCommonParamGet::getInstance();
    ns_common::KruCommonParamGet::withoutWorker();
    config->init();
    // Four bytes per pixel, 2,880,000 in all. The width is chosen to exceed the screen, which the
    // scaling check further down depends on.
    engine::Image big{1200, 600, std::vector<uint8_t>(1200 * 600 * 4, 200)};
    const std::string drawn = engine::Files::instance().writableFolder() + "drawn.png";
    ASSERT_TRUE(engine::savePng(big, drawn));
    std::ifstream file(drawn, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ns_common::setRemoteGetter([&](const std::string&) { return ns_common::RemoteAnswer{true, 200, bytes}; });
    auto* scene = engine::Scene::create();
    engine::Handle<engine::Scene> keep(scene);
    EXPECT_EQ(ns_common::CMoreGameLayer::create(10, nullptr), nullptr) << "no game centre yet";

    config->takeAnswer("getgameinfo", {true, 200, "version:4;order:1;{item:com.example.a,https://a,http://pic/1;}"});
    std::string large;
    // A result of 0 gives the path where the picture belongs, not a promise that the file exists.
    // The layer is refused until it does.
    ASSERT_EQ(config->getLargePicture(large), 0);
    EXPECT_EQ(ns_common::CMoreGameLayer::create(10, nullptr), nullptr) << "the large picture is not there yet";
    ASSERT_TRUE(engine::savePng(big, large));
    // The getter refers to the local `bytes`, so it must be gone before this test returns.
    ns_common::setRemoteGetter({});

    auto* layer = ns_common::CMoreGameLayer::create(10, nullptr);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    engine::ui::Button* picture = nullptr;
    // Keeps the first child that is a button; for other nodes the cast gives null and the search
    // goes on.
    for (engine::Node* child : layer->getChildren())
        picture = picture ? picture : dynamic_cast<engine::ui::Button*>(child);
    ASSERT_NE(picture, nullptr);
    // A picture wider than the screen is shown whole.
    EXPECT_LE(picture->getContentSize().width * picture->getScaleX(),
              engine::Director::instance().getVisibleSize().width);
    // Movement alone must leave the layer open, unlike the cancelled touch after it.
    layer->touchEventItem(picture, engine::ui::TouchEventType::Moved);
    EXPECT_EQ(layer->getParent(), scene);
    layer->touchEventItem(picture, engine::ui::TouchEventType::Canceled);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A touch that ends on the picture is the picture's; one beside it closes the layer.
    layer = ns_common::CMoreGameLayer::create(10, nullptr);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // The middle of the screen lies on the picture, while the point (4, 4) in the corner lies
    // beside it.
    engine::Handle<engine::Touch> onPicture(engine::Touch::create(1, {visible.width / 2, visible.height / 2}));
    engine::Handle<engine::Touch> beside(engine::Touch::create(2, {4, 4}));
    EXPECT_TRUE(layer->onTouchBegan(onPicture.get()));
    layer->onTouchEnded(onPicture.get());
    EXPECT_EQ(layer->getParent(), scene);
    layer->onTouchEnded(beside.get());
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    engine::Files::instance().setResourceRoot(std::string(PIKE_RES) + "/");
    engine::Files::instance().addSearchPath("PublicRes/pub");
    engine::Files::instance().addSearchPath("PublicRes/en");
    // Closing removes the prompt from the scene, so each of the two touch types gets a fresh one.
    for (auto type : {engine::ui::TouchEventType::Ended, engine::ui::TouchEventType::Canceled}) {
        auto* prompt = ns_common::CGetUpdateInfo::create(10, "New", "com.example.a");
        scene->addChild(prompt);
        engine::ui::Button* no = nullptr;
        // The buttons are not direct children of the prompt but hang under its first child; the
        // one wanted here carries tag 2.
        for (engine::Node* child : prompt->getChildren().front()->getChildren())
            if (child->getTag() == 2) no = dynamic_cast<engine::ui::Button*>(child);
        ASSERT_NE(no, nullptr);
        prompt->touchEventItem(no, engine::ui::TouchEventType::Began);
        // The start of a touch must not close the prompt yet.
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        prompt->touchEventItem(no, type);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

}  // namespace
