/*
 * Drives the hub's remote list in a real scene, with two known pictures on disk and the frames
 * stepped by hand. Opening the remote tab sends a request to the worker unless a stored time shows
 * that today's was already sent, and the answer reaches the hub on a later frame. The tests read
 * the outcome from the spinner, the notice, the load-more picture and the cells. Director, stores
 * and worker are shared singletons, so the set-up prepares them before it makes the hub.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "PubTime.h"
#include "base/Clock.h"
#include "canvas/PictureCodec.h"
#include "catalogue/CNetCmdHandle.h"
#include "catalogue/CatalogueRecords.h"
#include "hub/CCategoryLayer.h"
#include "hub/CLayoutWithData.h"
#include "pictures/PictureFiles.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"

namespace {

// Changes nothing in the hub's behaviour: the using declarations make the touch handlers callable
// from a test, and the accessors read members that a derived class can reach.
class TestHub : public CCategoryLayer {
public:
    using CCategoryLayer::TouchEventItem;
    using CCategoryLayer::TouchEventLoadMore;
    engine::Node* spinner() const { return m_requestSpinner; }
    engine::Node* noUpdate() const { return m_noUpdate; }
    // Empty both without a load-more control and with one that describes no picture, so a
    // comparison with a picture name fails instead of following a null pointer.
    std::string more() const { return m_more ? m_more->describedImage().value_or("") : ""; }
};

class RemoteList : public ::testing::Test {
protected:
    void SetUp() override {
        std::string data = dir.path().string() + "/";
        engine::Files::instance().setResourceRoot(data + "res");
        engine::Files::instance().setWritableFolder(data);
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Clock::setDriven(true);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        // Two catalogue pictures of the flowers with their thumbnails, the later one first by its order key.
        std::vector<IMAGES_INFO> known = {{1, 201, 1, 5, 0, "http://t", "http://p"},
                                          {2, 202, 1, 2, 0, "http://t", "http://p"}};
        // Records and thumbnails are written before the hub exists, so it finds them whenever it
        // first reads them.
        auto bytes = catalogue::encodeInfos(known);
        ASSERT_TRUE(engine::Files::replaceFile(data + "VuskRemotePicCfgPath.dat", bytes.data(), bytes.size()));
        std::vector<uint8_t> rgb(size_t(200) * 200 * 3, 255);
        for (int id : {201, 202}) {
            ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(200, 200, rgb), GetRemoteLitPicPath(1, id)));
        }
        scene = engine::Scene::create();
        scene->setName("CategorySceneName");
        engine::Director::instance().runWithScene(scene);
        hub = engine::make<TestHub>(0, false);
        scene->addChild(hub);
        engine::Director::instance().frame(0.016f, false);
    }
    // Runs while the fixture's members still exist, so what the director lets go can still find
    // its folder.
    void TearDown() override { engine::Director::instance().reset(); }
    // The worker runs on its own thread and hands its answer to the hub on a frame: frames are stepped until the
    // worker is idle and that answer has been taken, with a bound in real time so that a lost answer fails.
    void stepUntilAnswered() {
        // The steady clock and not the engine's, which is driven by hand here and could not bound
        // a real wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Both conditions are needed: the worker can be idle while its answer still waits for a
        // frame, which the spinner gives away.
        do {
            engine::Director::instance().frame(0.016f, false);
        } while ((!CNetCmdHandle::getInstance()->idle() || hub->spinner()) &&
                 std::chrono::steady_clock::now() < deadline);
        engine::Director::instance().frame(0.016f, false);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on to its
        // own checks.
        ASSERT_TRUE(CNetCmdHandle::getInstance()->idle());
    }
    // Picture ids in child order; children that are not picture cells drop out through the cast.
    std::vector<int> cells() {
        std::vector<int> ids;
        for (engine::Node* node : hub->getScrollView()->getChildren()) {
            if (auto* cell = dynamic_cast<CLayoutWithData*>(node)) ids.push_back(cell->remote.pictureId);
        }
        return ids;
    }
    support::TempDir dir;
    engine::Scene* scene = nullptr;
    TestHub* hub = nullptr;
};

TEST_F(RemoteList, ShowsUndownloadedThumbnailsByOrderAndAsksOnceADay) {
    hub->TouchEventItem(CCategoryLayer::kRemote);
    // The smaller order key comes first: 202 carries 2 and 201 carries 5.
    EXPECT_EQ(cells(), (std::vector<int>{202, 201}));
    auto& store = engine::KeyValueStore::instance();
    int asked = store.getInt("VuskNetPicCmd_1", 0);
    EXPECT_NE(asked, 0);
    hub->TouchEventItem(CCategoryLayer::kPackaged);
    hub->TouchEventItem(CCategoryLayer::kRemote);
    EXPECT_EQ(store.getInt("VuskNetPicCmd_1", 0), asked) << "the same day asks no more";

    // A thumbnail of another category only grows the shown list; one of this category rebuilds it.
    hub->UpdateScrollviewCb({9, 301, 2, 0, 0, "http://t", "http://p"}, CNetCmdHandle::ThumbSaved);
    // Picture 301 belongs to category 2, so the known list goes from 2 to 3 while the cells stay
    // at 2.
    EXPECT_EQ(hub->shownRemote().size(), 3u);
    EXPECT_EQ(cells().size(), 2u);
    // The original on disk is what marks 202 as downloaded, so it is saved before the callback
    // that rebuilds the list. Even a failed result with an empty record causes that rebuild.
    picture_codec::saveRgbPng(CanvasPicture(10, 10, std::vector<uint8_t>(300, 255)), GetRemoteOriginalPicPath(1, 202));
    hub->UpdateScrollviewCb({}, CNetCmdHandle::ThumbFailed);
    EXPECT_EQ(cells(), (std::vector<int>{201})) << "a downloaded picture leaves the list";
}

TEST_F(RemoteList, WithNoServerSetTheRequestEndsInTheNoUpdateNotice) {
    // Nothing to show: the thumbnails are gone.
    for (int id : {201, 202}) engine::Files::removeFile(GetRemoteLitPicPath(1, id));
    hub->TouchEventItem(CCategoryLayer::kRemote);
    ASSERT_NE(hub->spinner(), nullptr) << "the daily request was sent";
    // The notice waits for the answer and does not appear beside the spinner.
    EXPECT_EQ(hub->noUpdate(), nullptr);
    stepUntilAnswered();
    EXPECT_EQ(hub->spinner(), nullptr);
    EXPECT_NE(hub->noUpdate(), nullptr);
    EXPECT_EQ(hub->more(), "choose/NoLoadMore.png");
}

TEST_F(RemoteList, LoadMoreOnASecondVisitTheSameDayEndsInNoMore) {
    for (int id : {201, 202}) engine::Files::removeFile(GetRemoteLitPicPath(1, id));
    // Asked earlier today: opening the tab sends nothing and offers to load more.
    engine::KeyValueStore::instance().setInt("VuskNetPicCmd_1", static_cast<int>(PUB_GetCurrentTime()));
    hub->TouchEventItem(CCategoryLayer::kRemote);
    EXPECT_EQ(hub->spinner(), nullptr);
    EXPECT_NE(hub->noUpdate(), nullptr);
    // No request has been answered on this visit, so the control still offers more. The touch
    // below relies on that, hence the fatal check.
    ASSERT_EQ(hub->more(), "choose/LoadMore.png");

    hub->TouchEventLoadMore();
    // The once-a-day rule holds for opening the tab; load more sends its request in spite of the
    // stored time.
    ASSERT_NE(hub->spinner(), nullptr);
    stepUntilAnswered();
    EXPECT_EQ(hub->spinner(), nullptr) << "the spinner stops";
    EXPECT_NE(hub->noUpdate(), nullptr);
    EXPECT_EQ(hub->more(), "choose/NoLoadMore.png");
}

TEST_F(RemoteList, ResultsForAHubThatIsNotShownChangeNothing) {
    hub->TouchEventItem(CCategoryLayer::kRemote);
    // The scene holds the hub as its child, so replacing the scene could destroy it. This handle
    // keeps it alive for the late result below.
    engine::Handle<TestHub> keep(hub);
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().frame(0.016f, false);
    hub->UpdateScrollviewCb({9, 203, 1, 0, 0, "http://t", "http://p"}, CNetCmdHandle::ThumbSaved);
    // Picture 203 is new and of category 1, so a hub that took the result would now count 3.
    EXPECT_EQ(hub->shownRemote().size(), 2u);
}

}  // namespace
