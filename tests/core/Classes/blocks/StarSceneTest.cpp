/*
 * Plays the star game's screen as a player would, through touches, keys and direct calls on
 * PlayScene, lets simulated time pass, and then compares board, score, gold, stored values and
 * pictures with what the rules give. A test begins either with start(), on a board the game deals
 * itself, or with continueWith(), which writes a chosen board to the save file and lets the game
 * load it. Frames have to run between an action and its check, because moves, sweeps and dialogs
 * take time. Gold, the current level, the continue flag and the key-value store are shared between
 * the game and the tests, so they are set before a scene is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>

#include "BlockScreenTest.h"
#include "CFileRD.h"
#include "input/EventDispatcher.h"
#include "online/CNetOper.h"
#include "player/MyUserHelper.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shared/GameSetMode.h"
#include "star/CPopAlive.h"
#include "star/PlayScene.h"
#include "star/StarHelpers.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Widget.h"

namespace {

// PlayScene is reached through a cached instance, so the helpers clear that cache whenever one
// game gives way to another. A PlayScene pointer taken before such a change must be replaced by
// the one the helper returns.
class StarGame : public BlockScreenTest {
protected:
    StarGame() : BlockScreenTest(GAME_SET_MODE_CLEAN) {}
    void SetUp() override {
        BlockScreenTest::SetUp();
        // A player who has scored before is not shown the guide pages.
        engine::KeyValueStore::instance().setInt("starBestScore", 5);
        // continueWith() turns this global on, so it has to be put back here, or a later test's
        // start() would ask for a saved game instead of a new one.
        Is_Continue = false;
        Cur_Level = 1;
        ns_common::MyUserHelper::getInstance()->setTotalUserGold(100000);
    }
    void TearDown() override {
        // The cached scene is let go first, while what the base fixture set up still stands.
        PlayScene::clearCache();
        BlockScreenTest::TearDown();
    }

    // A new game screen, as the home screen opens it.
    static void showGame() {
        // The cache goes before createScene(), so that getInstance() afterwards means the new game
        // and not the one before it.
        PlayScene::clearCache();
        show(PlayScene::createScene(), 0);
    }
    // A fresh game, past its level banner and waiting for a tap.
    PlayScene* start() {
        showGame();
        frames(4.0f);
        PlayScene* game = PlayScene::getInstance();
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value. A missing game therefore comes back as null, and the calling test has
        // to stop on it itself.
        EXPECT_NE(game, nullptr);
        if (game) {
            EXPECT_EQ(game->getState(), kStateWaiting);
        }
        return game;
    }
    static void frames(float seconds) {
        // The loop runs one frame for each started sixtieth: 1/60 gives one frame, 2/60 gives two,
        // and zero gives none.
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().frame(1.0f / 60, false);
    }
    static void tap(StarCell c) { tapAt(PlayScene::getCellPosition(c.col, c.row)); }
    static void tapAt(engine::Vec2 at) {
        // Both phases carry touch id 0, which makes them one finger, and no frame runs between
        // them. Whatever the tap sets off moves on with the caller's next frames().
        auto& events = engine::Director::instance().eventDispatcher();
        events.dispatchTouches(engine::TouchPhase::Began, {{0, at}});
        events.dispatchTouches(engine::TouchPhase::Ended, {{0, at}});
    }
    // The first star, in cell order, that belongs to a group.
    static StarCell movable(const StarBoard& board) {
        for (int i = 0; i < board.size(); ++i) {
            const StarCell c = board.cellOf(i);
            // The empty check comes first, so group() is asked about real stars and not about
            // holes. A lone star is a group of one and no move.
            if (board.at(c) != StarBoard::kEmpty && board.group(c).size() >= 2) return c;
        }
        // This marks the test as failed without stopping it, so a cell still has to be returned.
        ADD_FAILURE() << "no move on the board";
        return {0, 0};
    }
    // A saved level with this board (colour per cell, column-major, -1 empty) and total, continued as from the home
    // screen.
    PlayScene* continueWith(const std::function<int(int col, int row)>& colour, int level = 1, int total = 0,
                            int hp = 0) {
        std::string board;
        for (int col = 0; col < 10; ++col) {
            // The comma goes before each number except the first. Cell (col, row) ends up as
            // number col * 10 + row, so column 5, row 9 is number 59 of 0 to 99.
            for (int row = 0; row < 10; ++row) board += (board.empty() ? "" : ",") + std::to_string(colour(col, row));
        }
        // The game writes behind: once the last game's layer is gone, nothing of it lands on the file later.
        auto& director = engine::Director::instance();
        if (director.getRunningScene()) {
            director.replaceScene(engine::Scene::create());
            PlayScene::clearCache();
            frames(0.1f);
        }
        StarSave save;
        // The total is stored twice, here in the save file and below under the level score key, so
        // that both sources agree when the game is continued.
        save.position = board;
        save.score = total;
        save.hp = hp;
        const std::string text = encodeStarSave(save);
        {
            // The inner block ends the file object's life before the new game opens the same file.
            CFileRD file("standard.data");
            EXPECT_TRUE(file.Write(text.data(), static_cast<int>(text.size()), false));
        }
        engine::KeyValueStore::instance().setInt(GAME_SET_MODE_STANDARD.keys[kSaveLevel], level);
        engine::KeyValueStore::instance().setInt(GAME_SET_MODE_STANDARD.keys[kSaveLevelScore], total);
        // The flag and the stored values must be in place before showGame(), because the scene
        // made there is the one that has to find them.
        Is_Continue = true;
        showGame();
        // One second is enough for a board without a move to be swept, so a caller may find the
        // level already ending when it gets the game back.
        frames(1.0f);
        return PlayScene::getInstance();
    }
    // Leaves the game, so that its record file is written out, and reads the saved game.
    static bool leaveAndReadSave(StarSave& save) {
        // The order matters: the scene is replaced, the cache drops its hold on the game, and a
        // few frames run so the pending write reaches the file. Reading earlier could give an
        // older save.
        engine::Director::instance().replaceScene(engine::Scene::create());
        PlayScene::clearCache();
        frames(0.1f);
        CFileRD file("standard.data");
        void* buffer = nullptr;
        int length = 0;
        if (!file.Read(&buffer, &length)) return false;
        // The string is built from pointer and length, so the buffer needs no terminating zero.
        // The buffer belongs to this function after a successful read and is released whether or
        // not decoding worked.
        const bool read = decodeStarSave(std::string(static_cast<char*>(buffer), static_cast<size_t>(length)), save);
        CFileRD::ReleaseBuff(static_cast<char*>(buffer));
        return read;
    }
    // A touch that begins and ends on the middle of a node, as a finger would give it.
    static void tapNode(engine::Node* node) {
        // A fatal assertion in a helper leaves the helper, not the test, so after a null node the
        // test goes on with a failure recorded and no tap made.
        ASSERT_NE(node, nullptr);
        // The bounding box is in the parent's coordinates, which is why the parent and not the
        // node converts its middle to world space.
        const engine::Rect box = node->getBoundingBox();
        tapAt(node->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    }
    static engine::Node* findByTag(engine::Node* root, int tag) {
        // Depth first: a child is compared before its own children, and the first match wins. The
        // root's own tag is not looked at, and the root must not be null.
        for (engine::Node* child : root->getChildren()) {
            if (child->getTag() == tag) return child;
            if (engine::Node* found = findByTag(child, tag)) return found;
        }
        return nullptr;
    }
    // Whether a visible sprite under `node` shows this picture.
    static bool showsPicture(engine::Node* node, const std::string& picture) {
        // An invisible node ends the search below it, since hiding a parent hides its children
        // even if they are marked visible themselves.
        if (!node->isVisible()) return false;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->describedImage() == picture)
            return true;
        for (engine::Node* child : node->getChildren()) {
            if (showsPicture(child, picture)) return true;
        }
        return false;
    }
};

TEST_F(StarGame, UndoAfterTheFirstMoveBringsBackThatBoardAndScore) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    // A copy, not a reference: it has to keep the cells as they were while the game's own board
    // changes.
    const StarBoard before = game->getBoard();
    const StarCell c = movable(before);
    const int n = static_cast<int>(before.group(c).size());
    tap(c);
    // Larger groups take longer to clear, so the wait grows with the group: 1.3 seconds for three
    // stars, 1.8 for eight.
    frames(0.1f * n + 1.0f);
    ASSERT_EQ(game->getTotalScore(), StarBoard::groupPoints(n));
    ASSERT_NE(game->getBoard().count(), before.count());

    game->doUndo();
    frames(1.0f);
    // The use is counted though the score goes back to zero, so undoing a move does not undo the
    // cost of the undo.
    EXPECT_EQ(game->gameUses(PlayScene::kUndo), 1);
    EXPECT_EQ(game->getTotalScore(), 0);
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(game->getBoard().at(before.cellOf(i)), before.at(before.cellOf(i))) << "cell " << i;
    }
    EXPECT_TRUE(game->isTouchable());

    // Both board texts are now the same: a second undo is refused and costs nothing.
    const int gold = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    game->doUndo();
    frames(0.5f);
    EXPECT_EQ(game->gameUses(PlayScene::kUndo), 1);
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), gold);
}

TEST_F(StarGame, AFourthUseInOneGameIsRefusedAndItsButtonGreyed) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    auto* player = ns_common::MyUserHelper::getInstance();
    for (int use = 1; use <= 3; ++use) {
        const int gold = player->getTotalUserGold();
        // Gold is read anew in each round, so every one of the three uses must lower it on its
        // own; a single charge for the first would not pass.
        game->doRefresh();
        frames(0.5f);
        EXPECT_EQ(game->gameUses(PlayScene::kRefresh), use);
        EXPECT_LT(player->getTotalUserGold(), gold) << "use " << use;
        EXPECT_TRUE(game->getBoard().hasMove());
    }
    const int gold = player->getTotalUserGold();
    const StarBoard before = game->getBoard();
    game->doRefresh();
    frames(0.5f);
    EXPECT_EQ(game->gameUses(PlayScene::kRefresh), 3);
    EXPECT_EQ(player->getTotalUserGold(), gold);
    // The board is compared cell by cell, because a refused refresh that still reshuffled the
    // stars would leave both the use count and the gold unchanged.
    for (int i = 0; i < before.size(); ++i)
        ASSERT_EQ(game->getBoard().at(before.cellOf(i)), before.at(before.cellOf(i)));
}

TEST_F(StarGame, ItemsAndPauseWaitWhileAMoveIsUnderWay) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    const StarCell c = movable(game->getBoard());
    tap(c);
    // A single frame is enough for the move to have begun and too little for it to end, which the
    // assertion on isTouchable() makes sure of before the items are tried.
    frames(1.0f / 60);
    ASSERT_FALSE(game->isTouchable());
    const int gold = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    game->doRefresh();
    game->doLucky();
    EXPECT_EQ(game->gameUses(PlayScene::kRefresh), 0);
    EXPECT_EQ(game->gameUses(PlayScene::kLucky), 0);
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), gold);
    // Nor does the pause button take the game away from stars still at work.
    tapAt({655, 1200});
    frames(0.1f);
    EXPECT_NE(game->getState(), kStatePaused);
    frames(3.0f);
    EXPECT_TRUE(game->isTouchable());
    EXPECT_EQ(game->getState(), kStateWaiting);
    // The same point as before, now with the stars at rest. That it pauses here proves the earlier
    // tap did hit the button and was turned away because of the move.
    tapAt({655, 1200});
    frames(0.1f);
    EXPECT_EQ(game->getState(), kStatePaused);
}

TEST_F(StarGame, BigGroupsArePraisedByTheirSize) {
    struct Case {
        int group;
        const char* praise;  // null: no praise
    } cases[] = {{7, nullptr}, {8, "str/ico_good_str.png"}, {10, "str/ico_praise_str.png"}};
    // All three pictures are looked for in each case, so a wrong praise or a second one shown
    // beside the right one fails as well.
    const char* const all[] = {"str/ico_good_str.png", "str/ico_praise_str.png", "str/ico_smart_str.png"};
    for (const Case& c : cases) {
        // Column 0 holds the group from the bottom; everything else alternates two other colours.
        PlayScene* game =
            continueWith([&](int col, int row) { return col == 0 && row < c.group ? 0 : (col + row) % 2 + 1; });
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->getState(), kStateWaiting) << c.group;
        tap({0, 0});
        frames(0.5f);
        engine::Node* scene = engine::Director::instance().getRunningScene();
        for (const char* picture : all) {
            // The null test must come first: comparing a std::string with a null char pointer is
            // undefined.
            const bool expected = c.praise && std::string(picture) == c.praise;
            EXPECT_EQ(showsPicture(scene, picture), expected) << c.group << " " << picture;
        }
        frames(3.0f);
        // The total is exactly the group's points, so the praise is a picture and adds no score.
        EXPECT_EQ(game->getTotalScore(), StarBoard::groupPoints(c.group)) << c.group;
    }
}

TEST_F(StarGame, AContinuedBoardWithoutAMoveEndsItsLevel) {
    // Colours 1 and 2 alternate over the whole board, so no star has a neighbour of its own
    // colour, and the second that continueWith() lets pass already covers the sweep.
    PlayScene* game = continueWith([](int col, int row) { return (col + row) % 2 + 1; });
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->getState(), kStateWaiting);
    EXPECT_EQ(game->getBoard().count(), 0);  // swept
}

TEST_F(StarGame, RecolouringTheLastPairEndsTheLevel) {
    // The pair in cells (0,0) and (0,1) is the one move on this board, so changing either star
    // leaves none.
    PlayScene* game = continueWith([](int col, int row) { return col == 0 && row < 2 ? 0 : (col + row) % 2 + 1; });
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getState(), kStateWaiting);
    game->doMagicColor();
    // While the item waits for its star, the back key does not pause the game away from it.
    auto& events = engine::Director::instance().eventDispatcher();
    events.dispatchKey(6, true);
    events.dispatchKey(6, false);
    frames(0.1f);
    EXPECT_EQ(game->getState(), kStateWaiting);
    // The first tap picks the star to recolour, and the next one picks the new colour from the
    // panel that has opened.
    tap({0, 0});
    frames(0.2f);
    // The new colour may match neither the 0 left above the star nor the 2 at its right, (1 + 0) %
    // 2 + 1, or a move would remain and the level would go on.
    tapAt({540, 495});  // yellow, in the colour panel
    frames(0.5f);
    EXPECT_EQ(game->gameUses(PlayScene::kMagicColor), 1);
    EXPECT_EQ(game->getBoard().count(), 0);  // no move left: the level ended and swept its stars
}

TEST_F(StarGame, ABrokenStarIsSavedOnceTheColumnHasFallen) {
    PlayScene* game = continueWith([](int col, int row) { return col == 0 && row < 2 ? 0 : (col + row) % 2 + 1; });
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getState(), kStateWaiting);
    // The tapped star at (5,5) has no neighbour of its colour, so without the item the tap would
    // be no move. The pair in column 0 keeps the level from ending once the star is gone.
    game->doBreak();
    tap({5, 5});
    frames(1.0f);
    EXPECT_EQ(game->getTotalScore(), 10);
    StarSave save;
    ASSERT_TRUE(leaveAndReadSave(save));
    EXPECT_EQ(save.score, 10);
    // Column 5 fell by one: its top cell is the only empty one.
    const size_t hole = 5 * 10 + 9;
    int cell = 0;
    for (size_t at = 0; at <= save.position.size(); ++cell) {
        // The last number has no comma after it: find() then gives npos, which min() cuts to the
        // text's length. The next start lies one past the length and ends the loop.
        const size_t comma = std::min(save.position.find(',', at), save.position.size());
        EXPECT_EQ(save.position.substr(at, comma - at) == "-1", static_cast<size_t>(cell) == hole) << "cell " << cell;
        at = comma + 1;
    }
    // Without this count, a shorter text whose cells all matched would pass, for the loop checks
    // just the cells it finds.
    EXPECT_EQ(cell, 100);
}

TEST_F(StarGame, ANewGameStoresARevivedCountOfNothing) {
    // A count left over from an earlier game. Reading it back with a default of -1 tells a stored
    // zero from a key that was merely removed.
    engine::KeyValueStore::instance().setInt("BuyItemRetry", 2);
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameUses(PlayScene::kRetry), 0);
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("BuyItemRetry", -1), 0);
}

TEST_F(StarGame, APaidRevivePassesTheLevelAndTheNextMissEndsTheGame) {
    auto& store = engine::KeyValueStore::instance();
    auto* player = ns_common::MyUserHelper::getInstance();
    const auto noMove = [](int col, int row) { return (col + row) % 2 + 1; };
    PlayScene* game = continueWith(noMove);
    ASSERT_NE(game, nullptr);
    frames(12.0f);  // 100 stars left: no bonus, the sweep, and the target of 1000 missed
    engine::Node* offer = game->getChildByName("CFreeAlive");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(game->getState(), kStateSettling);

    // One short of the price: the tap must leave both the offer and the gold as they are.
    player->setTotalUserGold(99);
    tapNode(findByTag(offer, CPopAlive::kPay));
    frames(0.1f);
    EXPECT_EQ(game->getChildByName("CFreeAlive"), offer);
    EXPECT_EQ(player->getTotalUserGold(), 99);

    // Exactly the price, so the limit itself is enough to pay and nothing is left. The gold the
    // second game pays out below can then be read as a plain 1.
    player->setTotalUserGold(100);
    tapNode(findByTag(offer, CPopAlive::kPay));
    frames(3.5f);
    EXPECT_EQ(game->getChildByName("CFreeAlive"), nullptr);
    EXPECT_EQ(player->getTotalUserGold(), 0);
    EXPECT_EQ(Cur_Level, 2);
    EXPECT_EQ(game->getState(), kStateWaiting);
    EXPECT_EQ(store.getInt("BuyItemRetry", -1), 1);
    EXPECT_EQ(store.getInt("SaveLevel", -1), 2);

    // Left and continued later on a board without a move, the game still knows its revive was used.
    game = continueWith(noMove, 2, 1995);
    ASSERT_NE(game, nullptr);
    frames(12.0f);
    EXPECT_EQ(game->getChildByName("CFreeAlive"), nullptr);
    EXPECT_NE(game->getChildByName("CFreeOver"), nullptr);
    EXPECT_EQ(game->getState(), kStateOver);
    EXPECT_EQ(player->getTotalUserGold(), 1);  // 1995 / 1000
    // The default of -1 again shows that a zero was really stored: after the end there is no level
    // to continue.
    EXPECT_EQ(store.getInt("SaveLevel", -1), 0);
}

TEST_F(StarGame, TheReviveOffersTouchHandlerActsOnTheEndOfATouchByTheWidgetsTag) {
    PlayScene* game = continueWith([](int col, int row) { return (col + row) % 2 + 1; });
    ASSERT_NE(game, nullptr);
    frames(12.0f);
    auto* offer = dynamic_cast<CPopAlive*>(game->getChildByName("CFreeAlive"));
    ASSERT_NE(offer, nullptr);
    // The tag tells the handler which choice was made, so the node itself is looked up and passed
    // in, with no touch on the screen.
    engine::Node* decline = findByTag(offer, CPopAlive::kNo);
    ASSERT_NE(decline, nullptr);
    offer->touchEventItem(decline, engine::ui::TouchEventType::Began);
    frames(0.1f);
    // The start of a touch must do nothing, or the offer would close before the finger is lifted.
    EXPECT_EQ(game->getChildByName("CFreeAlive"), offer);
    offer->touchEventItem(decline, engine::ui::TouchEventType::Ended);
    frames(3.5f);
    EXPECT_EQ(game->getChildByName("CFreeAlive"), nullptr);
    EXPECT_EQ(game->getState(), kStateOver);
}

TEST_F(StarGame, ALoadedRecordBringsBackItsTotalAndCountsOnANewBoard) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    game->doRefresh();
    frames(0.5f);
    const int n = static_cast<int>(game->getBoard().group(movable(game->getBoard())).size());
    // movable() gives the same cell as in the count above, since no frame runs and no star changes
    // between the two calls.
    tap(movable(game->getBoard()));
    frames(0.1f * n + 1.0f);
    const int total = game->getTotalScore();
    ASSERT_GT(total, 0);
    // Saved with one refresh used and one group scored. These are the values the loaded game has
    // to show again.
    game->saveRecord();
    ASSERT_FALSE(game->getRecordFileName().empty());
    EXPECT_EQ(engine::KeyValueStore::instance().getString("SaveProgressFiles"), game->getRecordFileName());

    // Played on past the record...
    game->doRefresh();
    frames(0.5f);
    tap(movable(game->getBoard()));
    frames(3.0f);
    ASSERT_GT(game->getTotalScore(), total);
    // Total and refresh count have both moved on from the record, so finding the old values after
    // loading can't come from loading having done nothing.
    ASSERT_EQ(game->gameUses(PlayScene::kRefresh), 2);

    // ...and started again from it.
    g_recordFileName = game->getRecordFileName();
    game->loadRecord();
    frames(3.0f);
    // Cleared before the checks, with no assertion in between that could leave early, so the
    // global name can't reach a later test.
    g_recordFileName.clear();
    EXPECT_EQ(game->getState(), kStateWaiting);
    EXPECT_EQ(game->getTotalScore(), total);
    EXPECT_EQ(game->gameUses(PlayScene::kRefresh), 1);
    EXPECT_EQ(game->levelUses(PlayScene::kRefresh), 1);
    // A full board of 100 although a group had been cleared before saving: the record brings back
    // total and counts, not the stars.
    EXPECT_EQ(game->getBoard().count(), 100);
    EXPECT_EQ(Cur_Level, 1);
}

TEST_F(StarGame, DestroyingAStarCostsHpAndIsRefusedWithoutIt) {
    PlayScene* game =
        continueWith([](int col, int row) { return col == 0 && row < 2 ? 0 : (col + row) % 2 + 1; }, 1, 0, 1);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getState(), kStateWaiting);
    engine::Node* scene = engine::Director::instance().getRunningScene();
    game->destroyStar(game->starAt(5, 5));
    frames(0.1f);
    // The picture is looked for early, after 0.1 seconds; hp, score and board are checked once the
    // star has gone and its column has settled.
    EXPECT_TRUE(showsPicture(scene, "img_baozha.png"));
    frames(1.0f);
    EXPECT_EQ(game->getHp(), 0);
    EXPECT_EQ(game->getTotalScore(), 10);
    EXPECT_EQ(game->getBoard().count(), 99);

    // Column 6 was not touched by the first star's fall, so there is a star in this cell to be
    // refused.
    game->destroyStar(game->starAt(6, 5));
    frames(0.5f);
    EXPECT_TRUE(showsPicture(scene, "str/ico_noBreak_str.png"));
    EXPECT_EQ(game->getBoard().count(), 99);
    EXPECT_EQ(game->getTotalScore(), 10);
    EXPECT_TRUE(game->isTouchable());
}

TEST_F(StarGame, NewStarsFillOnlyTheEmptyCellsAndAreCounted) {
    // One blue pair keeps a move on the board; the top of the last column is empty.
    PlayScene* game = continueWith([](int col, int row) {
        if (col == 0 && row < 2) return 0;
        return col == 9 && row > 6 ? -1 : (col + row) % 2 + 1;
    });
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getBoard().count(), 97);
    game->refreshStar(0, 5);  // three cells to fill, five asked for
    frames(0.5f);
    EXPECT_EQ(game->getBoard().count(), 100);
    // The five are the two of the pair and the three new ones, not the five asked for; the other
    // two found no empty cell.
    EXPECT_EQ(game->getBoard().countOf(0), 5);
    for (int row = 7; row < 10; ++row) EXPECT_EQ(game->getBoard().at(9, row), 0) << row;

    // The array holds a weight per colour. With every weight zero there is nothing to draw and the
    // answer is -1; with weight on index 3 alone, each draw must give 3.
    const int none[5] = {};
    const int onlyRed[5] = {0, 0, 0, 4, 0};
    EXPECT_EQ(PlayScene::randomStarColor(none), -1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(PlayScene::randomStarColor(onlyRed), 3);
}

TEST_F(StarGame, LeavingInTheMiddleOfAMoveKeepsTheBoardAndTotalFromBeforeTheTap) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    const StarCell first = movable(game->getBoard());
    const int n = static_cast<int>(game->getBoard().group(first).size());
    tap(first);
    frames(0.1f * n + 1.0f);
    // Taken after the first move has settled, so this text and total are the last state at rest
    // before the second tap.
    const std::string before = game->getBoard().text();
    const int total = game->getTotalScore();
    tap(movable(game->getBoard()));
    frames(2.0f / 60);  // the first stars of the group are gone
    // Makes sure the move is already changing the board; otherwise the save would equal the old
    // text for no better reason than that nothing had happened yet.
    ASSERT_NE(game->getBoard().text(), before);
    StarSave save;
    ASSERT_TRUE(leaveAndReadSave(save));
    EXPECT_EQ(save.position, before);
    EXPECT_EQ(save.score, total);
}

}  // namespace

namespace {

// What no widget binds: each still does its one job when a layout or a later screen reaches it.
TEST_F(StarGame, TheUnboundOperationsStillDoTheirJobs) {
    PlayScene* game = start();
    ASSERT_NE(game, nullptr);
    tap(movable(game->getBoard()));
    frames(2.0f);
    ASSERT_GT(game->getTotalScore(), 0);

    // No widget is passed, so neither callback may depend on its sender. The total was above zero
    // before, which makes the zero below a sign of a new game.
    game->continueCallback(nullptr, engine::ui::TouchEventType::Began);
    game->startCallback(nullptr, engine::ui::TouchEventType::Ended);
    frames(4.0f);
    EXPECT_EQ(game->getTotalScore(), 0) << "start begins a new game";

    auto* parent = engine::Node::create();
    engine::Node* label = PlayScene::createScoreLabel(parent, {300, 400}, "120");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), parent);
    EXPECT_EQ(label->getLocalZOrder(), 10000);
    // Anchored at its right edge, the label keeps x = 300 as its end and longer numbers grow to
    // the left.
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 1.0f);

    CNetOper* net = CNetOper::GetInstance();
    {
        // The lock covers the push alone and is released before customUpdate() runs: a std::mutex
        // locked twice by the same thread is undefined, should the update take it too.
        std::lock_guard<std::mutex> lock(net->m_mtxResult);
        net->m_lstNearRank.push_back({});
    }
    game->customUpdate(0.1f);
    {
        std::lock_guard<std::mutex> lock(net->m_mtxResult);
        // The update has to take the waiting result off the list, not just read it, or it would be
        // handled again.
        EXPECT_TRUE(net->m_lstNearRank.empty());
    }

    const size_t before = engine::Director::instance().sceneStackSize();
    game->rankingCallback(nullptr, engine::ui::TouchEventType::Ended);
    frames(0.1f);
    // One scene more on the stack means the game still lies beneath the ranking; replacing it
    // would leave the size as it was.
    EXPECT_EQ(engine::Director::instance().sceneStackSize(), before + 1) << "the ranking is pushed over the game";
}

}  // namespace
