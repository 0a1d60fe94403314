/*
 * Runs the colouring screen in a scene with a clock driven by the tests, and feeds it touches,
 * menu commands, server answers and back presses. Gestures go straight to the canvas's handlers,
 * while one test sends touches through the event dispatcher to reach a toolbar button. Results are
 * read from the picture, its sprite, the files and the key-value store. Scene changes take effect
 * in the director's next frame, and saves are answered there too, so many checks come after a
 * frame or after settle(). The last tests cover leaving the screen by button and by key.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "PubTime.h"
#include "base/Clock.h"
#include "canvas/DrawPic.h"
#include "canvas/DrawPicGlobals.h"
#include "canvas/DrawPicScene.h"
#include "canvas/PictureCodec.h"
#include "dialogs/SaveShare.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "net/HttpClient.h"
#include "pictures/PictureFiles.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

constexpr int N = CanvasPicture::kSide;

// The canvas with its gesture handlers in reach.
class TestCanvas : public DrawPic {
public:
    using DrawPic::onTouchesBegan;
    using DrawPic::onTouchesEnded;
    using DrawPic::onTouchesMoved;
    using DrawPic::touchBlockBtnEvent;
    using DrawPic::touchColorBtnEvent;
    using DrawPic::touchEventItem;
};

class CanvasInput : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        // With a driven clock, time moves when a test advances it, which the tests on uptime and
        // repeated presses need.
        engine::Clock::setDriven(true);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        // A white sheet split by one vertical line at x 360.
        std::vector<uint8_t> rgb(size_t(N) * N * 3, 255);
        for (int y = 0; y < N; ++y) std::fill_n(&rgb[(size_t(y) * N + 360) * 3], 3, 0);
        // The line art must be on disk before loadPicture() below looks for it.
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, rgb), GetRemoteOriginalPicPath(1, 7)));
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        canvas = engine::make<TestCanvas>(1);
        canvas->loadPicture(1, 7, 0);
        scene->addChild(canvas);
        // One frame makes the scene the running one before a test touches the canvas.
        engine::Director::instance().frame(0.016f, false);
    }
    void TearDown() override {
        // Outstanding saves are answered while the canvas still exists; the reset afterwards takes
        // the scene down.
        settle();
        engine::Director::instance().reset();
    }
    // Saves are written off the frame: this waits for the writer and runs the frame that hears its answers.
    static void settle() {
        engine::FileWriter::instance().finish();
        engine::Director::instance().frame(0.016f, false);
    }

    std::vector<engine::Touch*> touches(std::initializer_list<engine::Vec2> at) {
        std::vector<engine::Touch*> out;
        int id = 0;
        // Ids count from 0 in each call, so the touches made for the begin and for the end of a
        // tap have matching ids.
        for (engine::Vec2 p : at) out.push_back(engine::Touch::create(id++, p));
        return out;
    }
    void tap(engine::Vec2 at) {
        canvas->onTouchesBegan(touches({at}));
        canvas->onTouchesEnded(touches({at}));
    }
    void drag(engine::Vec2 from, engine::Vec2 step, int moves) {
        // The same Touch is moved along for the whole drag, so the canvas sees one finger
        // travelling and not a new one in each move.
        engine::Touch* finger = engine::Touch::create(0, from);
        canvas->onTouchesBegan({finger});
        for (int i = 0; i < moves; ++i) {
            finger->moveTo(finger->getLocation() + step);
            canvas->onTouchesMoved({finger});
        }
        canvas->onTouchesEnded({finger});
    }
    // Each finger moves by `spread`, so the distance between them changes by twice that in a move.
    // Fingers 120 apart with a spread of 20 are 240 apart after three moves. A negative spread
    // brings them together.
    void pinch(engine::Vec2 a, engine::Vec2 b, float spread, int moves) {
        engine::Touch* one = engine::Touch::create(0, a);
        engine::Touch* two = engine::Touch::create(1, b);
        canvas->onTouchesBegan({one, two});
        for (int i = 0; i < moves; ++i) {
            one->moveTo(one->getLocation() - engine::Vec2{spread, 0});
            two->moveTo(two->getLocation() + engine::Vec2{spread, 0});
            canvas->onTouchesMoved({one, two});
        }
        canvas->onTouchesEnded({one, two});
    }
    // The pixel under a screen point at scale 1.
    Rgb at(float x, float y) { return canvas->work().picture().pixel(int(x), int(1183 - y)); }

    support::TempDir dir;
    engine::Scene* scene = nullptr;
    TestCanvas* canvas = nullptr;
};

TEST_F(CanvasInput, OnlyTapsInsideThePictureBandFill) {
    // Both limits are outside the band. 463 would be row 720, one past the last, and 464 is row
    // 719, which fills.
    tap({100, 463});
    tap({100, 1183});
    EXPECT_EQ(canvas->work().picture().undoDepth(), 0u);
    tap({100, 464});
    EXPECT_EQ(canvas->work().picture().undoDepth(), 1u);
    EXPECT_EQ(at(100, 600), canvas->currentColor());
    EXPECT_EQ(at(500, 600), (Rgb{255, 255, 255})) << "the line keeps the other half white";
    // Begun below the band, or ended outside it: nothing.
    canvas->onTouchesBegan(touches({{500, 300}}));
    canvas->onTouchesEnded(touches({{500, 600}}));
    canvas->onTouchesBegan(touches({{500, 600}}));
    canvas->onTouchesEnded(touches({{500, 300}}));
    EXPECT_EQ(canvas->work().picture().undoDepth(), 1u);
}

TEST_F(CanvasInput, SlowDragsStillTapAndFastOnesPan) {
    engine::Vec2 home = canvas->pictureSprite()->getPosition();
    // The finger travels 40 units in all, but just 2 in each move. The single move decides whether
    // a drag pans, not the total distance.
    drag({100, 800}, {2, 0}, 20);
    EXPECT_EQ(canvas->pictureSprite()->getPosition().x, home.x);
    EXPECT_EQ(canvas->work().picture().undoDepth(), 1u) << "the release filled";
    pinch({300, 800}, {420, 800}, 20, 3);
    float zoomed = canvas->pictureSprite()->getScale();
    EXPECT_GT(zoomed, 1.5f);
    // The finger travels 1200 units, far more than the zoomed picture can follow, so the pan has
    // to be pulled back to the edge.
    drag({360, 800}, {40, 0}, 30);  // far to the right: the left edge comes back to x 0
    EXPECT_EQ(canvas->work().picture().undoDepth(), 1u) << "a pan never fills";
    // The position is the sprite's centre, so half the zoomed width as x puts the left edge at 0.
    float half = N / 2 * zoomed;
    EXPECT_FLOAT_EQ(canvas->pictureSprite()->getPosition().x, half);
}

TEST_F(CanvasInput, ZoomStopsBelowFourteenAndSnapsBackBelowOne) {
    // The fingers go from 20 to 1820 units apart, 91 times the distance, so it is the limit that
    // stops the zoom.
    pinch({350, 800}, {370, 800}, 30, 30);
    EXPECT_LT(canvas->pictureSprite()->getScale(), DrawPic::kMaxScale);
    EXPECT_GT(canvas->pictureSprite()->getScale(), 10.f);
    // The distance shrinks from 520 to 40 units. A scale below 1 is put back to exactly 1, and the
    // picture returns to its home position.
    pinch({100, 800}, {620, 800}, -20, 12);
    EXPECT_EQ(canvas->pictureSprite()->getScale(), 1.f);
    EXPECT_EQ(canvas->pictureSprite()->getPosition(), (engine::Vec2{360, 823}));
}

TEST_F(CanvasInput, EachPenRemembersItsShade) {
    canvas->touchColorBtnEvent(3);
    canvas->touchBlockBtnEvent(12);
    canvas->touchColorBtnEvent(5);
    // Pen 5 has not been given a shade yet, so it shows 7, the middle one, and not the 12 chosen
    // for pen 3.
    EXPECT_EQ(canvas->shadeIndex(), 7);
    canvas->touchColorBtnEvent(3);
    EXPECT_EQ(canvas->shadeIndex(), 12);
    EXPECT_EQ(canvas->currentColor(), palette::g_sColor()[3][12]);
}

TEST_F(CanvasInput, TheEleventhTapSavesAndGoingToTheBackgroundSavesToo) {
    // Only the first of these taps paints, as the others land on its colour. They still count
    // towards the eleven.
    for (int i = 0; i < 10; ++i) tap({100.f + i, 600});
    EXPECT_FALSE(engine::Files::isFile(GetPaintedPicPath(1, 7)));
    tap({500, 600});
    EXPECT_TRUE(engine::Files::isFile(GetPaintedPicPath(1, 7)));
    // The file is removed so that finding it again proves a second save.
    engine::Files::removeFile(GetPaintedPicPath(1, 7));
    // The right half already has the old pen's colour, and another tap with it would change
    // nothing. A new pen gives the background save something to write.
    canvas->touchColorBtnEvent(4);
    tap({500, 600});
    canvas->EnterBackGround();
    EXPECT_TRUE(engine::Files::isFile(GetPaintedPicPath(1, 7)));
}

TEST_F(CanvasInput, AReferenceIsWrittenOnlyWhenItsLengthMatches) {
    g_iType = 1;
    // 5039 becomes 39, its remainder modulo 1000. Numbers outside 1000 to 9999 stay as they are,
    // as the last check shows with 12345.
    g_iNumber = ReferenceNumber(5039);
    EXPECT_EQ(DrawPic::getUpdateName(), "1_39_11.png");
    engine::HttpResponse response;
    response.succeeded = true;
    response.status = 200;
    response.tag = "1_39_11.png";
    // The body is one byte short of the 5000 announced, as after a broken download, and must be
    // refused.
    response.body = std::string(4999, 'x');
    response.headers = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n";
    canvas->onHttpResponse(response);
    EXPECT_FALSE(DrawPic::checkReference(1, 39));
    // Without a length the body cannot be checked, so it is refused as well.
    response.headers = "HTTP/1.1 200 OK\r\n\r\n";
    canvas->onHttpResponse(response);
    EXPECT_FALSE(DrawPic::checkReference(1, 39));
    // From here the body has the full 5000 bytes, so the header alone decides the outcome.
    response.body.push_back('x');
    response.headers = "HTTP/1.1 200 OK\r\nX-Content-Length: 5000\r\n\r\n";
    canvas->onHttpResponse(response);
    EXPECT_FALSE(DrawPic::checkReference(1, 39)) << "another header's name is no length";
    // Header names are matched in any case: an HTTP/2 server writes them in lower case. The picture is written by
    // the file writer, not in the frame that heard the answer, and counts as there at once.
    std::promise<void> open;
    // This first job holds the writer until `open` is set, so the reference queued behind it
    // cannot reach the disk yet. The ten seconds keep the test from hanging if something waits for
    // the writer before then. The future is shared because the job may have to be copyable.
    engine::FileWriter::instance().replace(dir.file("held"), [opened = open.get_future().share()] {
        opened.wait_for(std::chrono::seconds(10));
        return std::vector<uint8_t>{'x'};
    });
    // The length follows a tab here, so the value has to be read past any blank and not just a
    // space.
    response.headers = "HTTP/2 200\r\ncontent-length:\t5000\r\n\r\n";
    canvas->onHttpResponse(response);
    EXPECT_TRUE(DrawPic::checkReference(1, 39));
    // std::filesystem looks at the disk itself, whereas checkReference() also counts a picture
    // that is still waiting to be written.
    EXPECT_FALSE(std::filesystem::exists(dir.file("1_39_11.png"))) << "the frame wrote the reference itself";
    open.set_value();
    EXPECT_EQ(engine::Files::instance().readText(dir.file("1_39_11.png")).value_or("").size(), 5000u);
    EXPECT_EQ(ReferenceNumber(12345), 12345);
}

TEST_F(CanvasInput, WorksSlotsAndTheGalleryTakeTheFilesJustWritten) {
    tap({100, 600});
    size_t children = canvas->getChildrenCount();
    // The two saves come without a settle() between them. The second has to find slot 2 taken
    // already, or both would write the same file.
    canvas->layerCallBack(nullptr, DrawPic::SaveToWorks);
    canvas->layerCallBack(nullptr, DrawPic::SaveToWorks);
    settle();
    EXPECT_EQ(canvas->getChildrenCount(), children + 2) << "a success picture for each, once it is written";
    // The slot's date is looked up after settle(), because it is set when the write is answered
    // and not when it is asked for.
    EXPECT_NE(engine::KeyValueStore::instance().getString(GetMyworkTag(1, 7, 3)), "");
    EXPECT_TRUE(engine::Files::isFile(GetWritablePicPath(1, 7, 2)));
    EXPECT_TRUE(engine::Files::isFile(GetWritablePicPath(1, 7, 3)));
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("choose_myworks_type", 0), 1);
    canvas->layerCallBack(nullptr, DrawPic::SaveToWorks);
    EXPECT_NE(canvas->getChildByName("SaveNote"), nullptr) << "both taken: the player chooses";

    canvas->layerCallBack(nullptr, DrawPic::SaveToGallery);
    EXPECT_TRUE(engine::Files::isFile(GetPaintedPicPath(1, 7)));
}

TEST_F(CanvasInput, RecolourShowsAFreshPictureAndKeepsTheUndoRecords) {
    tap({100, 600});
    Rgb painted = at(100, 600);
    ASSERT_NE(painted, (Rgb{255, 255, 255}));
    // The picture is zoomed and moved first, so that scale 1 and the home position afterwards can
    // only come from the recolour.
    pinch({300, 800}, {420, 800}, 20, 3);
    drag({200, 700}, {5, 5}, 6);
    engine::Sprite* old = canvas->pictureSprite();
    ASSERT_NE(old->getScale(), 1.f);

    canvas->layerCallBack(nullptr, DrawPic::Recolour);
    // The sprite is fetched again because the recolour puts a new one in place; `old` must not be
    // used any more.
    engine::Sprite* fresh = canvas->pictureSprite();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getScale(), 1.f);
    EXPECT_EQ(fresh->getPosition(), (engine::Vec2{360, 823}));
    EXPECT_EQ(fresh->getParent(), canvas);
    EXPECT_EQ(fresh->getLocalZOrder(), 0);
    EXPECT_EQ(at(100, 600), (Rgb{255, 255, 255}));
    EXPECT_TRUE(canvas->work().changed()) << "the changed mark stays";
    EXPECT_EQ(canvas->work().picture().undoDepth(), 1u);
    // The recorded fill's point gets the colour it had before that fill.
    canvas->UnDrawColor();
    EXPECT_EQ(at(100, 600), (Rgb{255, 255, 255}));
    EXPECT_EQ(canvas->work().picture().undoDepth(), 0u);
}

TEST_F(CanvasInput, ASlotThatCannotBeWrittenIsNeitherDatedNorShownAsSaved) {
    tap({100, 600});
    // A folder in the slot file's place makes the write fail.
    ASSERT_TRUE(engine::Files::makeFolders(GetWritablePicPath(1, 7, 2)));
    size_t children = canvas->getChildrenCount();
    canvas->layerCallBack(nullptr, DrawPic::SaveToWorks);
    settle();
    EXPECT_EQ(canvas->getChildrenCount(), children) << "no success picture";
    EXPECT_EQ(engine::KeyValueStore::instance().getString(GetMyworkTag(1, 7, 2)), "");
}

TEST_F(CanvasInput, TheReferenceIsShownUnderTheNumberItWasLookedUpBy) {
    // Ids from 1000 to 9999 look their reference up under the id modulo 1000.
    std::vector<uint8_t> rgb(size_t(N) * N * 3, 90);
    // The reference is stored under 39 and the line art under 5039, so the test passes only if
    // both lookups use their own number.
    ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, rgb),
                                          engine::Files::instance().writableFolder() + GetReferPicName(1, 39)));
    ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(N, N, rgb), GetRemoteOriginalPicPath(1, 5039)));
    auto* opened = DrawPicScene::create(1, 5039, 1, 1);
    ASSERT_NE(opened, nullptr);
    // The fixture's scene is replaced here and its canvas goes with it, so `canvas` must not be
    // used in the rest of this test.
    engine::Director::instance().replaceScene(opened);
    engine::Director::instance().frame(0.016f, false);
    EXPECT_EQ(g_iNumber, 39);
    // The toolbar's reference button, fourth in the row.
    auto& events = engine::Director::instance().eventDispatcher();
    // Began and Ended are sent at the same point with the same finger id, which makes a click on
    // the button there.
    events.dispatchTouches(engine::TouchPhase::Began, {{0, {485, 1230}}});
    events.dispatchTouches(engine::TouchPhase::Ended, {{0, {485, 1230}}});
    engine::Node* view = nullptr;
    for (engine::Node* child : opened->getChildren()) {
        // The view is recognised by its z-order of 9999, which places it above the rest of the
        // scene.
        if (child->getLocalZOrder() == 9999) view = child;
    }
    ASSERT_NE(view, nullptr);
    bool shown = false;
    // The sprite child is the reference picture. If the view looked under 5039, it would find no
    // file and have none to show.
    for (engine::Node* child : view->getChildren()) shown = shown || dynamic_cast<engine::Sprite*>(child) != nullptr;
    EXPECT_TRUE(shown) << "the view finds the reference the toolbar found";
}

TEST(SaveMenu, ButtonTagsMapToCommands) {
    // Tags 3 and 10 have no command and give 0.
    const std::pair<int, int> table[] = {{1, 5},  {2, 6},  {4, 7},  {5, 8}, {6, 9},
                                         {7, 11}, {8, 12}, {9, 13}, {3, 0}, {10, 0}};
    for (auto [tag, code] : table) EXPECT_EQ(SaveShare::commandOf(tag), code) << tag;
}

}  // namespace

#include "canvas/DrawPicScene.h"
#include "hub/CCategoryScene.h"

namespace {

TEST_F(CanvasInput, TheBackButtonLeavesOnceASecondAtAnyUptime) {
    auto& director = engine::Director::instance();
    auto tickTo = [](uint32_t target) {
        // The subtraction is done in 32 bits without sign, so a target below the present count
        // means going forward through the wrap. From 300 before the top to 200 is about 500 ms.
        engine::Clock::advance(double(target - static_cast<uint32_t>(PUB_GetTickCount())) / 1000);
    };
    // The canvas outlives its scene here, so that presses after the first can be made on it.
    canvas->retain();
    auto press = [&] {
        canvas->touchEventItem(DrawPic::kBack);
        // The frame carries out the scene change, so the running scene read next is the one the
        // press led to.
        director.frame(0.016f, false);
        return director.getRunningScene();
    };
    // This is 2,160,000,000 ms, just above the largest signed 32-bit value of 2,147,483,647. A
    // time kept as a signed int would be negative by now.
    const uint32_t kDays25 = 25u * 24 * 3600 * 1000;
    tickTo(kDays25);
    engine::Scene* first = press();
    EXPECT_NE(dynamic_cast<CCategoryScene*>(first), nullptr) << "leaves after 25 days of uptime";
    tickTo(0xFFFFFFFFu - 300);
    engine::Scene* second = press();
    EXPECT_NE(second, first);
    tickTo(200);  // the tick count wrapped half a second later
    EXPECT_EQ(press(), second) << "a second press within the second only saves";
    // The last press that left was about 1.8 seconds ago, so the canvas may leave again.
    tickTo(1500);
    EXPECT_NE(press(), second);
    // This gives back the reference taken by retain() above.
    canvas->release();
}

TEST_F(CanvasInput, TheBackKeyClosesAnOpenMenuBeforeItLeaves) {
    // The fixture's scene is dropped so that the director can run a complete canvas scene, whose
    // key handler is under test.
    engine::Director::instance().reset();
    auto* canvasScene = DrawPicScene::create(1, 7, 0, 1);
    ASSERT_NE(canvasScene, nullptr);
    auto& director = engine::Director::instance();
    director.runWithScene(canvasScene);
    director.frame(0.016f, false);
    canvasScene->addChild(SaveShare::create(2));
    canvasScene->onKeyReleased(6, nullptr);
    // The frame runs before the check, so a scene change wrongly asked for by the first key press
    // would show here.
    director.frame(0.016f, false);
    EXPECT_EQ(director.getRunningScene(), canvasScene);
    EXPECT_EQ(canvasScene->getChildByName("SaveShare"), nullptr);
    canvasScene->onKeyReleased(6, nullptr);
    director.frame(0.016f, false);
    EXPECT_NE(dynamic_cast<CCategoryScene*>(director.getRunningScene()), nullptr);
}

}  // namespace
