/*
 * Runs the hub against pictures and lists that a test writes into its own temporary folder: the
 * packaged list, the saved works, the category strip, the guide and the trip to the canvas. Files
 * and stored settings come first, because a hub reads them while it is built; then a scene is run,
 * and frames alternate with finishPendingLoads() to carry pictures into their cells. Small
 * subclasses open the hub's own handlers so that a test can send events by hand. Picture lists and
 * scroll positions live outside the hub, so the fixture clears them between tests.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "canvas/DrawPic.h"
#include "canvas/DrawPicScene.h"
#include "canvas/PictureCodec.h"
#include "hub/CCateGuideLayer.h"
#include "hub/CCategoryLayer.h"
#include "hub/CCategoryScene.h"
#include "hub/CLayoutWithData.h"
#include "pictures/PictureFiles.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"

namespace {

constexpr int N = CanvasPicture::kSide;

class Hub : public ::testing::Test {
protected:
    // Resources lie under res/ and works under data/, with no search paths, so a picture is found
    // straight below the root. The 720 x 1280 design size is what the pixel positions in later
    // tests are worked out from.
    void SetUp() override {
        root = dir.path().string() + "/res/";
        engine::Files::makeFolders(root + "picture");
        engine::Files::makeFolders(root + "choose");
        engine::Files::makeFolders(dir.path().string() + "/data");
        engine::Files::instance().setResourceRoot(root);
        engine::Files::instance().setSearchPaths({});
        engine::Files::instance().setWritableFolder(dir.path().string() + "/data/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Clock::setDriven(true);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        // Positions outlive the layer that stored them, so a place left by an earlier test would
        // shift this one.
        CCategoryLayer::forgetPositions();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        FreeVuskCateJson(g_vctVuskLocalPicInfo);
        g_vctVuskPicAttachInfo.clear();
    }
    void picture(const std::string& path) {
        std::vector<uint8_t> rgb(size_t(N) * N * 3, 255);
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, rgb), path));
    }
    // A row starts with the id and then the category: [39, 4, 0, 0] belongs to picture/4_39_0.png.
    // The leading 0 is not a picture.
    void list(const std::string& json) {
        ASSERT_TRUE(engine::Files::replaceFile(root + "choose/VuskLocalPic.json", json));
    }
    // Returns the hub the scene made for itself, after one frame and without finishing its loads,
    // or null when the scene has none. Each call runs a new scene, so a test goes on with the hub
    // from the latest call.
    CCategoryLayer* open(int mode) {
        auto* scene = CCategoryScene::create(mode, 1, false);
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().frame(0.016f, false);
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<CCategoryLayer*>(child)) return layer;
        }
        return nullptr;
    }
    // A hub layer of a test's own class on a hub scene, its first pictures loaded.
    template <class Layer>
    Layer* openAs(int mode) {
        // The scene brings a plain hub of its own; the test's is added beside it.
        auto* scene = CCategoryScene::create(0, 1, false);
        engine::Director::instance().runWithScene(scene);
        auto* hub = engine::make<Layer>(mode, false);
        if (!hub) return nullptr;
        scene->addChild(hub);
        // The first frame lets the hub start its loads, finishPendingLoads() completes them, and
        // the second frame lets the cells take their textures.
        engine::Director::instance().frame(0.016f, false);
        engine::TextureCache::instance().finishPendingLoads();
        engine::Director::instance().frame(0.016f, false);
        return hub;
    }
    std::vector<int> shownIds(CCategoryLayer* hub) {
        std::vector<int> ids;
        for (engine::Node* node : hub->getScrollView()->getChildren()) {
            if (auto* cell = dynamic_cast<CLayoutWithData*>(node)) ids.push_back(cell->info.id);
        }
        return ids;
    }
    support::TempDir dir;
    std::string root;
};

TEST_F(Hub, OrderPutsWorkInProgressFirstAndSavedWorksLast) {
    for (int id : {1, 2, 3, 4, 5, 6}) picture(root + "picture/1_" + std::to_string(id) + "_0.png");
    // The rows stand in another order than the expected one, so the sorting has to do the work.
    list("[0, [5, 1, 0, 0], [4, 1, 0, 0], [3, 1, 0, 0], [2, 1, 0, 0], [1, 1, 0, 0], [6, 1, 0, 0]]");
    picture(GetPaintedPicPath(1, 1));                                 // A: work in progress
    picture(GetWritablePicPath(1, 5, 2));                             // E: a saved work
    std::vector<_vusk_pic_attach> records = {{2, 1, 2, 1, 0, 0, 0},   // B: new, priced
                                             {3, 1, 0, 1, 0, 0, 0},   // C: new
                                             {6, 1, 0, 0, 0, 0, 1}};  // removed: never shown
    WritePicAttach(records);
    CCategoryLayer* hub = open(0);
    ASSERT_NE(hub, nullptr);
    // Picture 1 has work in progress, 2 and 3 are new with the priced one ahead, 4 has neither a
    // work nor a record, and 5 has a saved work. 6 is in the list and on disk, but its record
    // marks it removed.
    EXPECT_EQ(shownIds(hub), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Hub, ADamagedPictureStillEndsTheLoadingSpinner) {
    picture(root + "picture/1_1_0.png");
    ASSERT_TRUE(engine::Files::replaceFile(root + "picture/1_2_0.png", "not a picture"));
    list("[0, [1, 1, 0, 0], [2, 1, 0, 0]]");
    CCategoryLayer* hub = open(0);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->pendingLoads(), 2);
    engine::TextureCache::instance().finishPendingLoads();
    engine::Director::instance().frame(0.016f, false);
    // The damaged file exists, so its load is started, and its failure counts as finished.
    // Counting successes alone would stop at 1 of 2 and the spinner would stay.
    EXPECT_EQ(hub->finishedLoads(), 2);
    EXPECT_FALSE(hub->IsLoadAct());
    // The delete button carries the picture's tag too: the texture goes to the picture all the same.
    auto* good = dynamic_cast<engine::ui::ImageView*>(hub->getScrollView()->getChildByTag(1)->getChildByName("1_1"));
    ASSERT_NE(good, nullptr);
    EXPECT_TRUE(good->hasTexture());
}

TEST_F(Hub, WorksListHasOneCellPerSlotAndEmptyTextWithout) {
    picture(root + "picture/1_1_0.png");
    list("[0, [1, 1, 0, 0]]");
    engine::KeyValueStore::instance().setInt("choose_myworks_type", 1);
    engine::KeyValueStore::instance().setInt("choose_item_type", 140);
    CCategoryLayer* hub = open(1);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->source(), CCategoryLayer::kWorks);
    EXPECT_TRUE(shownIds(hub).empty());
    // These works are saved after the hub was built, so a new one is opened to list them.
    picture(GetWritablePicPath(1, 1, 2));
    picture(GetWritablePicPath(1, 1, 3));
    hub = open(1);
    std::vector<std::string> names;
    for (engine::Node* node : hub->getScrollView()->getChildren()) {
        if (dynamic_cast<CLayoutWithData*>(node)) names.push_back(node->getName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1_1_2", "1_1_3"}));
}

TEST_F(Hub, APackedCodeRemovesTheWorkItNames) {
    for (int id : {5, 10007}) picture(root + "picture/1_" + std::to_string(id) + "_0.png");
    list("[0, [5, 1, 0, 0], [10007, 1, 0, 0]]");
    for (int id : {5, 10007}) {
        for (int slot : {2, 3}) picture(GetWritablePicPath(1, id, slot));
    }
    engine::KeyValueStore::instance().setInt("choose_myworks_type", 1);
    CCategoryLayer* hub = open(1);
    ASSERT_NE(hub, nullptr);
    // A code is slot * 1000 + picture id: 2 * 1000 + 5 = 2005.
    hub->RemoveCallBack(nullptr, 2005);   // slot 2 of picture 5
    // 3 * 1000 + 10007 = 13007. Splitting by 1000 alone would give slot 13 of picture 7, so ids
    // from 1000 on need more than a division.
    hub->RemoveCallBack(nullptr, 13007);  // slot 3 of picture 10007
    std::vector<std::string> names;
    for (engine::Node* node : hub->getScrollView()->getChildren()) {
        if (dynamic_cast<CLayoutWithData*>(node)) names.push_back(node->getName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1_5_3", "1_10007_2"}));
}

// The lists' own handlers, in reach.
class WorksHub : public CCategoryLayer {
public:
    using CCategoryLayer::AfterRestoreMyworkPos;
    using CCategoryLayer::CreateLoadAct;
    using CCategoryLayer::RemoveMyworkCb;
    using CCategoryLayer::TouchEventBtnMywork;
    using CCategoryLayer::TouchEventImgMyWorks;
    using CCategoryLayer::TouchEventItem;
    using CCategoryLayer::TouchEventMyworksScrollview;
    using CCategoryLayer::TouchEventPicScrollview;
};

TEST_F(Hub, AWorkAndItsEditButtonBothOpenTheCanvasOnThatSlot) {
    picture(root + "picture/1_1_0.png");
    list("[0, [1, 1, 0, 0]]");
    picture(GetWritablePicPath(1, 1, 2));
    picture(GetWritablePicPath(1, 1, 3));
    engine::KeyValueStore::instance().setInt("choose_myworks_type", 1);
    auto& director = engine::Director::instance();
    for (bool viaEdit : {false, true}) {
        auto* hub = openAs<WorksHub>(1);
        ASSERT_NE(hub, nullptr);
        // Slot 3 is the second cell, so a handler that simply took the first work would be caught.
        auto* cell = dynamic_cast<CLayoutWithData*>(hub->getScrollView()->getChildByName("1_1_3"));
        ASSERT_NE(cell, nullptr);
        viaEdit ? hub->TouchEventBtnMywork(cell, false) : hub->TouchEventImgMyWorks(cell);
        director.frame(0.016f, false);
        auto* canvas = dynamic_cast<DrawPic*>(director.getRunningScene()->getChildByName("DrawPic"));
        ASSERT_NE(canvas, nullptr) << (viaEdit ? "edit" : "work");
        EXPECT_EQ(canvas->work().variant(), 3);
        EXPECT_EQ(canvas->work().loadedPath(), GetWritablePicPath(1, 1, 3));
        director.reset();
    }
}

// Normally the last finished load takes the spinner down. A pass with no loads has no such moment,
// so it has to hide the spinner itself.
TEST_F(Hub, APassThatStartsNoLoadHidesTheSpinner) {
    picture(root + "picture/1_1_0.png");
    list("[0, [1, 1, 0, 0]]");
    picture(GetWritablePicPath(1, 1, 2));
    engine::KeyValueStore::instance().setInt("choose_myworks_type", 1);
    auto* hub = openAs<WorksHub>(1);
    ASSERT_NE(hub, nullptr);
    ASSERT_FALSE(hub->IsLoadAct());
    // The work's file went while its cell was listed: the next pass finds nothing to load.
    hub->CreateLoadAct();
    engine::Files::removeFile(GetWritablePicPath(1, 1, 2));
    hub->AfterRestoreMyworkPos();
    EXPECT_EQ(hub->pendingLoads(), 0);
    EXPECT_FALSE(hub->IsLoadAct()) << "a spinner left up would keep the hub deaf";
    // Switching the source proves that the hub takes taps again.
    hub->TouchEventItem(CCategoryLayer::kPackaged);
    EXPECT_EQ(hub->source(), CCategoryLayer::kPackaged);
}

TEST_F(Hub, CellsScrolledIntoViewWhileLoadingGetTheirPicturesAfterwards) {
    std::string rows = "[0";
    for (int id = 1; id <= 10; ++id) {
        picture(root + "picture/1_" + std::to_string(id) + "_0.png");
        rows += ", [" + std::to_string(id) + ", 1, 0, 0]";
    }
    list(rows + "]");
    // Not openAs(), which would finish the loads: the scroll has to happen while they are running.
    auto* scene = CCategoryScene::create(0, 1, false);
    engine::Director::instance().runWithScene(scene);
    auto* hub = engine::make<WorksHub>(0, false);
    ASSERT_NE(hub, nullptr);
    scene->addChild(hub);
    engine::Director::instance().frame(0.016f, false);
    ASSERT_TRUE(hub->IsLoadAct());
    // Five rows of 370 in a window of 1030: the last row is off screen until the list scrolls to its end.
    hub->getScrollView()->setInnerContainerPosition({0, 0});
    // The rows add up to 1850 and the last one starts at 1480, past the 1030 shown at first; y = 0
    // is the end of the list. The handler is then told of the move by hand.
    hub->TouchEventPicScrollview(static_cast<int>(engine::ui::ScrollEventType::Scrolling));
    // The first round completes the loads already running; the further ones leave room for those
    // started afterwards.
    for (int i = 0; i < 3; ++i) {
        engine::TextureCache::instance().finishPendingLoads();
        engine::Director::instance().frame(0.016f, false);
    }
    EXPECT_FALSE(hub->IsLoadAct());
    // Ten pictures in five rows make two to a row, so 9 and 10 are the last one.
    for (int id : {9, 10}) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(
            hub->getScrollView()->getChildByTag(id)->getChildByName("1_" + std::to_string(id)));
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->hasTexture()) << "picture " << id << " scrolled in while the others loaded";
    }
}

TEST_F(Hub, DeletingAWorkRemovesOnlyItsSlotAndKeepsTheListInRange) {
    for (int id : {1, 2}) picture(root + "picture/1_" + std::to_string(id) + "_0.png");
    list("[0, [1, 1, 0, 0], [2, 1, 0, 0]]");
    for (int id : {1, 2}) {
        for (int slot : {2, 3}) picture(GetWritablePicPath(1, id, slot));
    }
    engine::KeyValueStore::instance().setInt("choose_myworks_type", 1);
    engine::KeyValueStore::instance().setString(GetMyworkTag(1, 2, 3), "2026-12-29 10:00:00");
    auto* hub = openAs<WorksHub>(1);
    ASSERT_NE(hub, nullptr);
    // Four works are 2672 high in a list of 1000: scrolled to the last one.
    engine::ui::ScrollView* works = hub->getScrollView();
    works->setInnerContainerPosition({0, -1672});
    hub->TouchEventMyworksScrollview(static_cast<int>(engine::ui::ScrollEventType::Scrolling));
    // An entry holds id, category, price and slot. Of the four works 1_1_2, 1_1_3, 1_2_2 and
    // 1_2_3, only 1_2_2 is left out of the call.
    hub->RemoveMyworkCb({{1, 1, 0, 2}, {1, 1, 0, 3}, {2, 1, 0, 3}});
    EXPECT_FALSE(engine::Files::isFile(GetWritablePicPath(1, 2, 3)));
    EXPECT_TRUE(engine::Files::isFile(GetWritablePicPath(1, 2, 2)));
    EXPECT_EQ(engine::KeyValueStore::instance().getString(GetMyworkTag(1, 2, 3), ""), "2026-12-29 10:00:00")
        << "the save date stays";
    ASSERT_NE(hub->getScrollView(), works);
    std::vector<std::string> names;
    for (engine::Node* node : hub->getScrollView()->getChildren()) {
        if (dynamic_cast<CLayoutWithData*>(node)) names.push_back(node->getName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1_2_2"}));
    // If four works take 2672, one takes about 668, less than the list's 1000, so nothing is left
    // to scroll.
    EXPECT_FLOAT_EQ(hub->getScrollView()->getInnerContainerPosition().y, 0) << "the stored place is past the end";
    EXPECT_EQ(hub->pendingLoads(), 1) << "the remaining work is on screen and loads";
}

// Opens the strip's handlers to the test. The using lines change access only, so the behaviour
// checked is the hub's own.
class StripHub : public CCategoryLayer {
public:
    using CCategoryLayer::CreateScrollBtn;
    using CCategoryLayer::TouchEventCateScrollview;
    using CCategoryLayer::TouchEventItem;
    using CCategoryLayer::TouchEventScrollBtn;
};

TEST_F(Hub, TheStripKeepsAPositionPerSourceAndItsArrowsStopAtTheEdges) {
    list("[0]");
    auto* scene = CCategoryScene::create(0, 1, false);
    auto& director = engine::Director::instance();
    director.runWithScene(scene);
    auto* hub = engine::make<StripHub>(0, false);
    ASSERT_NE(hub, nullptr);
    scene->addChild(hub);
    director.frame(0.016f, false);
    engine::ui::ScrollView* strip = hub->getScrollCate();
    // A strip wider than the screen, as more categories would make it.
    strip->setInnerContainerSize({1000, 136});
    // Twenty frames of 0.016 s, 0.32 s in all, give the scroll time to end before the position is
    // read.
    auto glide = [&](int tag) {
        hub->TouchEventScrollBtn(tag);
        for (int i = 0; i < 20; ++i) director.frame(0.016f, false);
        return strip->getInnerContainerPosition().x;
    };
    // The strip is 1000 wide on a 720 screen, so it can move by 280. An arrow moves it by 130:
    // from 0 to -130 and -260, then only 20 remain; back from -280 it reaches -150.
    EXPECT_FLOAT_EQ(glide(CCategoryLayer::kRightArrowTag), -130);
    EXPECT_FLOAT_EQ(glide(CCategoryLayer::kRightArrowTag), -260);
    EXPECT_FLOAT_EQ(glide(CCategoryLayer::kRightArrowTag), -280) << "only what is left to the edge";
    EXPECT_FLOAT_EQ(glide(CCategoryLayer::kLeftArrowTag), -150);

    // Each source comes back to its own place on the strip.
    hub->TouchEventItem(CCategoryLayer::kWorks);
    strip->setInnerContainerPosition({-40, 0});
    // Reports the move by hand, so that -40 is known as the place of the works before the source
    // changes.
    hub->TouchEventCateScrollview(static_cast<int>(engine::ui::ScrollEventType::Scrolling));
    hub->TouchEventItem(CCategoryLayer::kPackaged);
    EXPECT_FLOAT_EQ(strip->getInnerContainerPosition().x, -150);
    hub->TouchEventItem(CCategoryLayer::kWorks);
    EXPECT_FLOAT_EQ(strip->getInnerContainerPosition().x, -40);

    // The arrows have to exist before shown() reads them, as it uses the lookups without a null
    // check.
    hub->CreateScrollBtn();
    auto shown = [&] {
        return std::pair{hub->getChildByTag(CCategoryLayer::kLeftArrowTag)->isVisible(),
                         hub->getChildByTag(CCategoryLayer::kRightArrowTag)->isVisible()};
    };
    using Event = engine::ui::ScrollEventType;
    // The first flag is the left arrow, the second the right one. The strip stays at -40
    // throughout, so the arrows follow the event and not the position.
    const std::pair<Event, std::pair<bool, bool>> cases[] = {
        {Event::ScrollToLeft, {false, true}}, {Event::Scrolling, {true, true}}, {Event::ScrollToRight, {true, false}}};
    for (const auto& [event, arrows] : cases) {
        hub->TouchEventCateScrollview(static_cast<int>(event));
        EXPECT_EQ(shown(), arrows) << static_cast<int>(event);
    }
}

// The guide's handlers, in reach.
class TestGuide : public CCateGuideLayer {
public:
    using CCateGuideLayer::TouchEventImgType;
    using CCateGuideLayer::TouchEventPicScrollview;
};

TEST_F(Hub, TheGuideLeadsFromCategoryFourToTheGuidePicture) {
    // Picture 39 is the one the guide leads to; 31 and 32 are its neighbours in the list.
    for (int id : {31, 39, 32}) picture(root + "picture/4_" + std::to_string(id) + "_0.png");
    list("[0, [31, 4, 0, 0], [39, 4, 0, 0], [32, 4, 0, 0]]");
    auto* scene = CCategoryScene::create(0, 1, false);
    engine::Director::instance().runWithScene(scene);
    auto* guide = engine::make<TestGuide>(0, 0, false);
    ASSERT_NE(guide, nullptr);
    scene->addChild(guide);
    engine::Director::instance().frame(0.016f, false);
    EXPECT_EQ(guide->guideStep(), 1);
    int touchable = 0;
    for (engine::Node* node : guide->getScrollCate()->getChildren()) {
        if (auto* button = dynamic_cast<engine::ui::Widget*>(node); button && button->isTouchEnabled()) {
            ++touchable;
            EXPECT_EQ(button->getTag(), 4);
        }
    }
    EXPECT_EQ(touchable, 1) << "only the animals take the first tap";
    guide->TouchEventImgType(2);
    EXPECT_EQ(guide->packagedCategory(), 4) << "any category shows the animals";
    int scrolling = static_cast<int>(engine::ui::ScrollEventType::Scrolling);
    // Two events in a row, as a real scroll sends many: the step ends at 2 and does not run on.
    guide->TouchEventPicScrollview(scrolling);
    guide->TouchEventPicScrollview(scrolling);
    EXPECT_EQ(guide->guideStep(), 2);
    // 0.5 s is short of the second; 0.5 + 0.6 = 1.1 s is past it.
    engine::Director::instance().frame(0.5f, false);
    EXPECT_NE(guide->getChildByName("ZheZhaoLayout"), nullptr) << "the last step waits a second";
    engine::Director::instance().frame(0.6f, false);
    EXPECT_EQ(guide->getChildByName("ZheZhaoLayout"), nullptr);
    EXPECT_FALSE(guide->getScrollView()->isEnabled()) << "the wheel must not move the picture out of its hole";
    auto* cell = guide->getScrollView()->getChildByTag(39);
    ASSERT_NE(cell, nullptr);
    // The cell and the image inside it both carry the picture's id as their tag, hence the two
    // lookups.
    auto* image = dynamic_cast<engine::ui::Widget*>(cell->getChildByTag(39));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isTouchEnabled()) << "the guide picture alone takes a tap";
    auto* other = dynamic_cast<engine::ui::Widget*>(guide->getScrollView()->getChildByTag(31)->getChildByTag(31));
    EXPECT_FALSE(other->isTouchEnabled());
}

TEST_F(Hub, HundredTripsToTheCanvasLeaveNothingBehind) {
    for (int id : {1, 2, 3}) picture(root + "picture/1_" + std::to_string(id) + "_0.png");
    list("[0, [1, 1, 0, 0], [2, 1, 0, 0], [3, 1, 0, 0]]");
    auto& director = engine::Director::instance();
    director.runWithScene(CCategoryScene::create(2, 1, false));
    // A trip goes to the canvas and back and ends with the hub's loads done, so both counts are
    // taken in the same state.
    auto trip = [&] {
        director.replaceScene(DrawPicScene::create(1, 1, 1, 1));
        director.frame(0.016f, false);
        director.replaceScene(CCategoryScene::create(2, 1, false));
        director.frame(0.016f, false);
        engine::TextureCache::instance().finishPendingLoads();
        director.frame(0.016f, false);
    };
    // Ten trips first, so that caches and other things made once are already in the counts.
    for (int i = 0; i < 10; ++i) trip();
    int objects = engine::Ref::liveObjects();
    size_t bytes = engine::Texture::liveBytes();
    for (int i = 0; i < 90; ++i) trip();
    // At most and not equal, since a lower count is no leak. A single object left behind per trip
    // would add 90.
    EXPECT_LE(engine::Ref::liveObjects(), objects);
    EXPECT_LE(engine::Texture::liveBytes(), bytes);
}

}  // namespace
