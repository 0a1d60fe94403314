#include <algorithm>
#include <mutex>
#include "BlockScreenTest.h"

#include "CFileRD.h"
#include "PubRandom.h"
#include "input/EventDispatcher.h"
#include "online/CNetOper.h"
#include "placement/FreeScene.h"
#include "placement/PlacementSave.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shared/BlockDialog.h"
#include "shared/CFreeOver.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class FreeGame : public BlockScreenTest {
protected:
    FreeGame() : BlockScreenTest(GAME_SET_MODE_FREE) {}

    void start() { show(FreeScene::createScene(), 1.0f); }
    static void touch(engine::TouchPhase phase, engine::Vec2 at) {
        engine::Director::instance().eventDispatcher().dispatchTouches(phase, {{0, at}});
        frames(1.0f / 60);
    }
    // Drags from `from` to `to` and lets go.
    static void drag(engine::Vec2 from, engine::Vec2 to) {
        touch(engine::TouchPhase::Began, from);
        touch(engine::TouchPhase::Moved, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        touch(engine::TouchPhase::Moved, to);
        touch(engine::TouchPhase::Ended, to);
    }
    static std::string labelAt(float y) {
        for (engine::Node* node : layer()->getChildren()) {
            auto* label = dynamic_cast<engine::AtlasLabel*>(node);
            if (label && label->getPosition().y == y) return label->getString();
        }
        return "?";
    }
    static engine::Node* layer() { return engine::Director::instance().getRunningScene()->getChildren().front(); }
    // A saved game with every third diagonal free, so no line is full and no 2 by 2 square fits but in the one hole
    // at rows and columns 5 and 6 (when there is one); three squares are offered.
    void startOnTheLastHole(bool withHole = true) {
        engine::KeyValueStore::instance().setBool("stf_isGuide", false);
        std::string cells;
        for (int i = 0; i < 100; ++i) {
            const int r = i / 10, c = i % 10;
            const bool hole = withHole && (r == 5 || r == 6) && (c == 5 || c == 6);
            cells += std::string(i ? "," : "") + ((r + c) % 3 == 0 || hole ? "0" : "1");
        }
        const std::string text = "{\"stf_bSave\":true,\"st_currentScore\":40,\"st_bestScore\":90,\"stf_arrays\":[" +
                                 cells + "],\"stf_shapeId\":[10,10,10]}";
        CFileRD("data.json").Write(text.data(), static_cast<int>(text.size()), false);
        start();
    }
    // A cell bought for row 5, column 5 leaves the squares no place.
    static void addCellInTheHole() {
        int code = kDialogAddCell;
        static_cast<FreeScene*>(layer())->playGameCallBack(nullptr, &code);
        const engine::Vec2 cell{45 + 5 * 63 + 31, 352 + 5 * 63 + 31};
        touch(engine::TouchPhase::Began, cell);
        touch(engine::TouchPhase::Ended, cell);
        frames(1.0f);
    }
    // The game writes behind; once its layer is gone the file holds the last save.
    SAVE_DATA_VALUE saved() {
        engine::Director::instance().replaceScene(engine::Scene::create());
        frames(0.1f);
        CFileRD file("data.json");
        void* buffer = nullptr;
        int n = 0;
        SAVE_DATA_VALUE save;
        if (file.Read(&buffer, &n)) save = decodePlacementSave(std::string(static_cast<char*>(buffer), n), CurGameSet);
        if (buffer) CFileRD::ReleaseBuff(static_cast<char*>(buffer));
        return save;
    }
};

// The guide's first piece (a two-cell bar in slot 1) rests at x 100, y 188; the board's cells start at (45, 352).
constexpr engine::Vec2 kFirstPiece{163, 220};
// Grabbed at kFirstPiece, the bar's first cell lands on row 0, column 1 when the finger is here.
constexpr engine::Vec2 kGuideTarget{171, 282};

TEST_F(FreeGame, TheGuideTakesOnlyItsTargetAndThePlacementSweepsTheRow) {
    start();
    EXPECT_EQ(labelAt(1140), "0");
    drag(kFirstPiece, {kGuideTarget.x + 126, kGuideTarget.y + 126});  // not the guide's cell: back to the slot
    frames(0.5f);
    EXPECT_EQ(labelAt(1140), "0");
    // The quick drop came before the hand had faded out; the hand shows again all the same.
    engine::Node* hand = nullptr;
    for (engine::Node* node : layer()->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(node) && node->getLocalZOrder() == 600) hand = node;
    }
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_GT(hand->getOpacity(), 200);
    drag(kFirstPiece, kGuideTarget);
    frames(1.5f);
    // Two cells and one line: the score counted up to 12, and row 0 is empty again.
    EXPECT_EQ(labelAt(1140), "12");
    const SAVE_DATA_VALUE save = saved();
    EXPECT_TRUE(save.saved);
    EXPECT_EQ(save.curScore, 12);
    EXPECT_EQ(save.shapeIds, (std::array<int, 3>{0, 10, 4}));
    for (int c = 0; c < 10; ++c) EXPECT_EQ(save.cellColours[c], 0) << c;
}

TEST_F(FreeGame, LeavingAndComingBackFindsTheGameAsItWas) {
    engine::KeyValueStore::instance().setBool("stf_isGuide", false);
    SAVE_DATA_VALUE save;
    save.saved = true;
    save.curScore = 40;
    save.bestScore = 90;
    save.shapeIds = {1, 1, 1};
    const std::string text = encodePlacementSave(save, CurGameSet);
    CFileRD("data.json").Write(text.data(), static_cast<int>(text.size()), false);
    start();
    EXPECT_EQ(labelAt(1140), "40");
    // The single cell of slot 1 rests at x 139; grabbed at x 170, it lands on row 5, column 5.
    drag({170, 220}, {391, 597});
    frames(1.5f);
    EXPECT_EQ(labelAt(1140), "41");
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(0.1f);
    start();
    EXPECT_EQ(labelAt(1140), "41");
    EXPECT_EQ(labelAt(1210), "90");
    const SAVE_DATA_VALUE back = saved();
    EXPECT_EQ(back.shapeIds, (std::array<int, 3>{0, 1, 1}));
    EXPECT_EQ(back.cellColours[55], 4);
}

TEST_F(FreeGame, ADamagedSaveStartsAFreshGameWithTheBestScore) {
    engine::KeyValueStore::instance().setBool("stf_isGuide", false);
    const std::string text =
        "{\"stf_bSave\":true,\"st_currentScore\":40,\"st_bestScore\":800,\"stf_arrays\":[],\"stf_shapeId\":[99,1,1]}";
    CFileRD("data.json").Write(text.data(), static_cast<int>(text.size()), false);
    start();
    EXPECT_EQ(labelAt(1140), "0");
    EXPECT_EQ(labelAt(1210), "800");
    const SAVE_DATA_VALUE save = saved();
    EXPECT_EQ(save.bestScore, 800);
    for (int id : save.shapeIds) EXPECT_TRUE((id >= 1 && id <= 12) || (id >= 29 && id <= 35)) << id;
}

TEST_F(FreeGame, AnAddedCellThatLeavesNoFitIsPaidForSavedAndEndsTheGame) {
    auto* player = ns_common::MyUserHelper::getInstance();
    player->changeUserGold(300 - player->getTotalUserGold());
    startOnTheLastHole();
    addCellInTheHole();
    EXPECT_EQ(player->getTotalUserGold(), 200);
    frames(2.5f);
    EXPECT_NE(layer()->getChildByName("CFreeAlive"), nullptr);
    // The cell was saved before the end: leaving now keeps what the coins bought.
    const SAVE_DATA_VALUE save = saved();
    EXPECT_TRUE(save.saved);
    EXPECT_EQ(save.cellColours[55], 1);
    EXPECT_EQ(save.cellColours[56], 0);
}

TEST_F(FreeGame, NewPiecesThatFitNowhereEndTheGameAsADropWould) {
    // Full but for the one cell that the single offered cell fits; the three new pieces of a refresh fit nowhere.
    engine::KeyValueStore::instance().setBool("stf_isGuide", false);
    auto* player = ns_common::MyUserHelper::getInstance();
    player->changeUserGold(300 - player->getTotalUserGold());
    std::string cells;
    for (int i = 0; i < 100; ++i) cells += std::string(i ? "," : "") + (i == 55 ? "0" : "2");
    const std::string text = "{\"stf_bSave\":true,\"st_currentScore\":40,\"st_bestScore\":90,\"stf_arrays\":[" + cells +
                             "],\"stf_shapeId\":[1,0,0]}";
    CFileRD("data.json").Write(text.data(), static_cast<int>(text.size()), false);
    PUB_SeedRand(1);  // deals no single cell on the refresh
    start();
    int code = kDialogRefreshPieces;
    static_cast<FreeScene*>(layer())->playGameCallBack(nullptr, &code);
    EXPECT_EQ(player->getTotalUserGold(), 200);
    frames(2.5f);
    EXPECT_NE(layer()->getChildByName("CFreeAlive"), nullptr);
}

TEST_F(FreeGame, AResumedGameWithNoMoveEndsAfterThreeSecondsWithoutAnOffer) {
    startOnTheLastHole(false);  // one second on
    frames(1.5f);
    EXPECT_EQ(layer()->getChildByName("CFreeOver"), nullptr);
    frames(1.0f);
    EXPECT_NE(layer()->getChildByName("CFreeOver"), nullptr);
    EXPECT_EQ(layer()->getChildByName("CFreeAlive"), nullptr);
    const SAVE_DATA_VALUE save = saved();
    EXPECT_FALSE(save.saved);
    EXPECT_EQ(save.bestScore, 90);
}

TEST_F(FreeGame, AReplayBeforeTheContinueOfferKeepsTheOldEndOffTheNewGame) {
    auto* player = ns_common::MyUserHelper::getInstance();
    player->changeUserGold(300 - player->getTotalUserGold());
    startOnTheLastHole();
    addCellInTheHole();  // no move is left: the offer is due two seconds on
    int code = kDialogReplay;
    static_cast<FreeScene*>(layer())->playGameCallBack(nullptr, &code);
    frames(3.0f);
    EXPECT_EQ(layer()->getChildByName("CFreeAlive"), nullptr);
    EXPECT_EQ(layer()->getChildByName("CFreeOver"), nullptr);
    EXPECT_EQ(labelAt(1140), "0");
    const SAVE_DATA_VALUE save = saved();
    EXPECT_TRUE(save.saved);
    EXPECT_EQ(save.bestScore, 90);
    EXPECT_EQ(std::count(save.cellColours.begin(), save.cellColours.end(), 0), 100);
}

TEST_F(FreeGame, TheEndDialogShowsTheShareOfPlayersBeatenOnce) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    CFreeOver* over = CFreeOver::create(10);
    scene->addChild(over);
    CNetOper* net = CNetOper::GetInstance();
    {
        std::lock_guard<std::mutex> lock(net->m_mtxResult);
        net->m_lstScoreRank.push_back({{10, 30, 60}});
    }
    frames(0.1f);
    bool shown = false;
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == "30") shown = true;
        for (engine::Node* child : node->getChildren()) find(child);
    };
    find(over);
    EXPECT_TRUE(shown);
    {
        std::lock_guard<std::mutex> lock(net->m_mtxResult);
        net->m_lstScoreRank.push_back({{0, 0, 0}});
    }
    frames(0.1f);
    std::lock_guard<std::mutex> lock(net->m_mtxResult);
    EXPECT_EQ(net->m_lstScoreRank.size(), 1u);  // left for the next reader
    const int none[3] = {0, 0, 0};
    EXPECT_EQ(CFreeOver::beatenShare(none), 0);
}

}  // namespace
