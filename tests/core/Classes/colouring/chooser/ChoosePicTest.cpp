#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ColouringSupport.h"
#include "PubTime.h"
#include "base/Clock.h"
#include "canvas/CanvasWork.h"
#include "canvas/DrawPicGlobals.h"
#include "canvas/DrawPicScene.h"
#include "chooser/ChoosePic.h"
#include "chooser/ChooserDialogs.h"
#include "dialogs/CVuskChoiceLayers.h"
#include "dialogs/GameReputationLayer.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

// The chooser on the packaged pictures, with theme 5's lists: 41 to 44, picture 44 behind a lock of kind 1.
class Chooser : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setWritableFolder(dir.path().string() + "/");
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"vorn_family_coloring/pub", "vorn_family_coloring/en"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Clock::setDriven(true);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        initVuskDict();
        s_ReputationConfig = 2;  // a rating is still wanted
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::Files::instance().setSearchPaths({});
        s_ReputationConfig = 0;
    }
    ChoosePic* open(int theme) {
        engine::KeyValueStore::instance().setInt("choose_pic_type", theme);
        ChoosePic* chooser = ChoosePic::create(1);
        scene->addChild(chooser);
        frame();
        return chooser;
    }
    void frame() { engine::Director::instance().frame(0.016f, false); }
    std::string writable(const std::string& name) { return dir.path().string() + "/" + name; }
    void saveWork(const std::string& name) {
        std::vector<uint8_t> png = *engine::Files::instance().read("picture/5_41_0.png");
        ASSERT_TRUE(engine::Files::replaceFile(writable(name), png.data(), png.size()));
    }
    engine::Node* cell(ChoosePic* chooser, int position) {
        return chooser->grid()->getChildByTag(ChoosePic::kCellBase + position);
    }

    support::TempDir dir;
    engine::Scene* scene = nullptr;
};

TEST_F(Chooser, StoredThemeOutsideTheSixReadsAsTheFirst) {
    for (int stored : {0, 7}) {
        ChoosePic* chooser = open(stored);
        EXPECT_EQ(chooser->type(), 1) << stored;
        chooser->removeFromParent();
    }
}

// The theme buttons are drawn lower than a finger: a tap a little above or below the art still picks the theme,
// also where it falls just outside the strip, and a tap beside the button does not.
TEST_F(Chooser, ThemeButtonsTakeTapsAroundTheirArt) {
    struct Case {
        float x, dy;
        int theme;
    };
    // Theme 2 stands at x 240, its middle 21 + 77 / 2 above the foot; its art is 73 high.
    for (const Case& c : {Case{240, 0, 2}, Case{240, 42, 2}, Case{240, -42, 2}, Case{400, 42, 3}, Case{160, 0, 1}}) {
        ChoosePic* chooser = open(1);
        const engine::Vec2 at{c.x, 21 + 77 / 2.0f + c.dy};
        auto& events = engine::Director::instance().eventDispatcher();
        events.dispatchTouches(engine::TouchPhase::Began, {{1, at}});
        events.dispatchTouches(engine::TouchPhase::Ended, {{1, at}});
        frame();
        EXPECT_EQ(chooser->type(), c.theme) << c.x << " " << c.dy;
        chooser->removeFromParent();
    }
}

// A locked cell asks for a rating instead of opening the canvas; once the player has rated, every lock goes.
TEST_F(Chooser, LockedCellAsksForARatingUntilThePlayerHasRated) {
    ChoosePic* chooser = open(5);
    ASSERT_EQ(chooser->orderCount(), 4);
    ASSERT_EQ(chooser->lockIcons().size(), 1u);
    EXPECT_NE(cell(chooser, 4)->getChildByName("lockname"), nullptr);
    chooser->touchEventItem(cell(chooser, 4));
    EXPECT_NE(scene->getChildByName("CCommentUnlockLayer"), nullptr);

    engine::KeyValueStore::instance().setBool("deal_reputation_result", true);
    frame();
    EXPECT_TRUE(chooser->lockIcons().empty());
    EXPECT_EQ(cell(chooser, 4)->getChildByName("lockname"), nullptr);
    chooser->touchEventItem(cell(chooser, 4));
    frame();
    EXPECT_NE(dynamic_cast<DrawPicScene*>(engine::Director::instance().getRunningScene()), nullptr);
}

TEST_F(Chooser, WorksTabWithoutWorksSaysSoInGrey) {
    ChoosePic* chooser = open(5);
    chooser->touchEventItem(chooser->getChildByTag(ChoosePic::kWorksTab));
    ASSERT_NE(chooser->noWorksText(), nullptr);
    EXPECT_EQ(chooser->noWorksText()->getString(), Ln_NoWorks);
    EXPECT_EQ(chooser->noWorksText()->getColor(), (engine::Color3B{150, 150, 150}));
    EXPECT_EQ(chooser->grid()->getInnerContainerSize().height, chooser->grid()->getContentSize().height);
}

// The badge opens one picture's works; deleting one rebuilds that same view; a work opens as itself.
TEST_F(Chooser, WorksOfOnePictureDeleteAndOpen) {
    saveWork("5_42_2.png");
    saveWork("5_42_3.png");
    saveWork("5_43_2.png");
    ChoosePic* chooser = open(5);
    chooser->touchMoreBtnEventItem(42);
    EXPECT_EQ(chooser->mode(), ChoosePic::kPictureWorks);
    EXPECT_EQ(chooser->shownCount(), 2);

    chooser->touchRemoveBtnEventItem(3042);
    auto* confirm = dynamic_cast<RemoveLayer*>(scene->getChildren().back());
    ASSERT_NE(confirm, nullptr);
    confirm->touchEventItem(RemoveLayer::kOk);
    EXPECT_FALSE(engine::Files::isFile(writable("5_42_3.png")));
    EXPECT_EQ(chooser->mode(), ChoosePic::kPictureWorks);
    EXPECT_EQ(chooser->shownCount(), 1);

    engine::Node* work = chooser->grid()->getChildByTag(2042);
    ASSERT_NE(work, nullptr);
    chooser->touchEventItem(work);
    frame();
    EXPECT_NE(dynamic_cast<DrawPicScene*>(engine::Director::instance().getRunningScene()), nullptr);
}

// A downloaded picture joins the grid after the started ones and opens on the canvas from its download folder.
TEST_F(Chooser, DownloadedPictureShowsAndOpens) {
    engine::Files::makeFolders(writable("ServPicSaveDir/"));
    engine::Files::makeFolders(writable("local_lastest/"));
    saveWork("ServPicSaveDir/5_601_0.png");
    ASSERT_TRUE(engine::Files::replaceFile(writable("local_lastest/lastest_5.txt"), "601;602"));
    saveWork("5_43_1.png");
    ChoosePic* chooser = open(5);
    ASSERT_EQ(chooser->orderCount(), 5);
    EXPECT_EQ(std::vector<int>(chooser->order() + 1, chooser->order() + 6), (std::vector<int>{43, 601, 41, 42, 44}));
    CanvasWork work;
    EXPECT_TRUE(work.loadPicture(5, 601, 1));
}

// Over the chooser, the confirmation takes taps on its buttons alone and the help picture closes on any tap; the
// chooser below hears none of them.
TEST_F(Chooser, OverlaysSwallowEveryTouch) {
    open(5);
    auto tap = [](engine::Vec2 at) {
        auto& events = engine::Director::instance().eventDispatcher();
        events.dispatchTouches(engine::TouchPhase::Began, {{0, at}});
        events.dispatchTouches(engine::TouchPhase::Ended, {{0, at}});
        engine::Director::instance().frame(0.016f, false);
    };
    const engine::Vec2 firstCell{180, 960};
    std::vector<int> confirmed;
    engine::Handle<RemoveLayer> confirm = RemoveLayer::create(5, 2041);
    confirm->setCallbackFunc([&](engine::Node*, int value) { confirmed.push_back(value); });
    scene->addChild(confirm);
    engine::Handle<ExplainLayer> help = ExplainLayer::create(6);  // kept, to look at it once it has closed
    scene->addChild(help);
    frame();
    tap(firstCell);
    EXPECT_EQ(help->getParent(), nullptr);
    EXPECT_EQ(confirm->getParent(), scene);
    tap(firstCell);
    EXPECT_EQ(confirm->getParent(), scene);
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(engine::Director::instance().getRunningScene(), scene);

    // OK sits at a quarter of the card's width and height.
    engine::Node* card = confirm->getChildren().front();
    engine::Size size = card->getContentSize();
    tap(card->convertToWorldSpace({size.width * 0.25f, size.height * 0.25f}));
    EXPECT_EQ(confirmed, std::vector<int>{2041});
    EXPECT_EQ(confirm->getParent(), nullptr);

    engine::Handle<RemoveLayer> bare = RemoveLayer::create(5, 2041);
    scene->addChild(bare);
    bare->touchEventItem(RemoveLayer::kOk);  // no callback set: it only closes
    EXPECT_EQ(bare->getParent(), nullptr);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), scene);
}

// However far and whichever way the list is scrolled, every cell in sight exists and no more than ten do.
TEST_F(Chooser, ScrollingWindowKeepsTheCellsInSight) {
    std::string order;
    for (int i = 0; i < 22; ++i) order += std::to_string(41 + i % 4) + ";";
    engine::Files::makeFolders(writable("choose/"));
    ASSERT_TRUE(engine::Files::replaceFile(writable("choose/5.txt"), order.substr(0, order.size() - 1)));
    ChoosePic* chooser = open(5);
    ASSERT_EQ(chooser->orderCount(), 22);
    engine::ui::ScrollView* grid = chooser->grid();
    float view = grid->getContentSize().height, inner = grid->getInnerContainerSize().height;
    // The first event of a fresh grid at inner y 0 only takes its reference; the window moves from the next one on.
    grid->setInnerContainerPosition({0, 0});
    chooser->selectedItemEventScrollView(engine::ui::ScrollEventType::Scrolling);
    EXPECT_NE(cell(chooser, 1), nullptr);
    EXPECT_EQ(cell(chooser, 22), nullptr);
    auto check = [&](float y) {
        grid->setInnerContainerPosition({0, y});
        chooser->selectedItemEventScrollView(engine::ui::ScrollEventType::Scrolling);
        int cells = 0;
        for (int p = 1; p <= 22; ++p) {
            float centre = inner - 400 * ((p - 1) / 2) - 200 + y;
            bool inSight = centre + 143 > 0 && centre - 143 < view;
            bool exists = cell(chooser, p) != nullptr;
            cells += exists;
            if (inSight) {
                EXPECT_TRUE(exists) << "position " << p << " at y " << y;
            }
        }
        EXPECT_LE(cells, ChoosePic::kWindow) << "at y " << y;
    };
    for (float y = view - inner; y <= 0; y += 37) check(y);
    check(0);
    for (float y = 0; y >= view - inner; y -= 53) check(y);
    // A throw that crosses several rows between two events.
    check(view - inner);
    check(-300);
    check(view - inner);
}

// After the canvas saved a work, the chooser glides to that picture's row (its first place, when it is listed twice),
// with its cells there, and explains the works badge once.
TEST_F(Chooser, SavedWorkIsShownAndExplainedOnce) {
    std::string order;
    for (int i = 1; i <= 22; ++i) order += std::to_string(i == 20 || i == 22 ? 44 : 41 + i % 3) + (i < 22 ? ";" : "");
    engine::Files::makeFolders(writable("choose/"));
    ASSERT_TRUE(engine::Files::replaceFile(writable("choose/5.txt"), order));
    engine::KeyValueStore::instance().setBool("is_show", true);
    saveNote.flag = 1;
    saveNote.type = 5;
    saveNote.number = 44;
    ChoosePic* chooser = open(5);
    EXPECT_EQ(saveNote.flag, 0);
    EXPECT_FALSE(engine::KeyValueStore::instance().getBool("is_show", true));
    int explained = 0;
    for (engine::Node* child : chooser->getChildren()) explained += dynamic_cast<ExplainLayer*>(child) != nullptr;
    EXPECT_EQ(explained, 1);
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_EQ(cell(chooser, 1), nullptr);
    // Position 20 is in row 10 of 11: the grid glides to 90 % (in whole percents) of its range, where that row
    // stands whole in the view.
    engine::ui::ScrollView* grid = chooser->grid();
    float range = grid->getContentSize().height - grid->getInnerContainerSize().height;
    EXPECT_EQ(range, 1040.f - (11 * 400 + 20));
    EXPECT_NEAR(grid->getInnerContainerPosition().y, range * 0.10f, 0.5f);
    engine::Node* saved = cell(chooser, 20);
    ASSERT_NE(saved, nullptr);
    float bottom = saved->getBoundingBox().minY() + grid->getInnerContainerPosition().y;
    EXPECT_GE(bottom, 0);
    EXPECT_LE(bottom + saved->getBoundingBox().size.height, grid->getContentSize().height);

    // Row 1 of 11 is 9 %.
    saveNote.flag = 1;
    saveNote.number = 42;
    chooser->addPicture2(ChoosePic::kPictures, 5, 0);
    for (int i = 0; i < 90; ++i) frame();
    grid = chooser->grid();
    EXPECT_NEAR(grid->getInnerContainerPosition().y, range * 0.91f, 0.5f);
}

// The update question: counted from 0 again on a new day, asked at most twice a day (at the start and when the app
// goes to the background); yes covers the chooser until the download is over, here at once as nothing is fetched.
TEST_F(Chooser, UpdateQuestionTwiceADayAndTheDownloadCover) {
    engine::Files::makeFolders(writable("serv_lastest/"));
    for (int n = 0; n <= 6; ++n)
        ASSERT_TRUE(engine::Files::replaceFile(writable("serv_lastest/lastest_" + std::to_string(n) + ".txt"), ""));
    ASSERT_TRUE(engine::Files::replaceFile(writable("serv_lastest/lastest_1.txt"), "101"));
    auto& store = engine::KeyValueStore::instance();
    int now = static_cast<int>(PUB_GetCurrentTime());
    store.setInt("VuskUpdateLastTm", now - 86400);
    store.setInt("TagTodayShowTimes", 2);
    ChooseScene* chooser = ChooseScene::create(false);
    engine::Director::instance().replaceScene(chooser);
    frame();
    auto* question = dynamic_cast<CVuskUpdateChoiceLayer*>(chooser->getChildByName(VUSK_UPDATECHOICELAYER_NAME));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(store.getInt("TagTodayShowTimes", 0), 1);
    EXPECT_GE(store.getInt("VuskUpdateLastTm", 0), now);
    question->TouchEventBtn(1);
    chooser->EnterBackGround();
    ASSERT_NE(chooser->getChildByName(VUSK_UPDATECHOICELAYER_NAME), nullptr);
    EXPECT_EQ(store.getInt("TagTodayShowTimes", 0), 2);

    // Asked while the works of one picture are shown: they are shown again once the download is over.
    saveWork("1_3_2.png");
    auto* layer = dynamic_cast<ChoosePic*>(chooser->getChildByName("choosePic"));
    layer->touchMoreBtnEventItem(3);
    ASSERT_EQ(layer->shownCount(), 1);
    dynamic_cast<CVuskUpdateChoiceLayer*>(chooser->getChildByName(VUSK_UPDATECHOICELAYER_NAME))->TouchEventBtn(0);
    EXPECT_NE(chooser->getChildByName("ProcessLayer"), nullptr);
    for (int i = 0; i < 200 && chooser->getChildByName("ProcessLayer"); ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(chooser->getChildByName("ProcessLayer"), nullptr);
    EXPECT_EQ(layer->mode(), ChoosePic::kPictureWorks);
    EXPECT_EQ(layer->shownCount(), 1);
    EXPECT_EQ(engine::Files::instance().readText(writable("local_lastest/lastest_1.txt")), "101");
    ASSERT_TRUE(engine::Files::replaceFile(writable("serv_lastest/lastest_1.txt"), "101;102"));
    chooser->EnterBackGround();
    EXPECT_EQ(chooser->getChildByName(VUSK_UPDATECHOICELAYER_NAME), nullptr);
    EXPECT_EQ(store.getInt("TagTodayShowTimes", 0), 2);
}

// The older grid: the list as it stands, button cells, and the last four positions locked while a rating is wanted.
TEST_F(Chooser, OlderGridLocksTheLastFour) {
    saveWork("5_43_1.png");
    ChoosePic* chooser = open(5);
    chooser->addPicture(1, 5, 0);
    EXPECT_EQ(std::vector<int>(chooser->order() + 1, chooser->order() + 5), (std::vector<int>{41, 42, 43, 44}));
    EXPECT_NE(dynamic_cast<engine::ui::Button*>(cell(chooser, 1)), nullptr);
    ASSERT_EQ(chooser->lockIcons().size(), 4u);
    for (engine::Sprite* lock : chooser->lockIcons()) EXPECT_EQ(lock->getParent(), cell(chooser, 1)->getParent());
    engine::KeyValueStore::instance().setString("user_lastComment", "REWARD");
    chooser->addPicture(1, 5, 0);
    EXPECT_TRUE(chooser->lockIcons().empty());
}

}  // namespace
