/*
 * Drives the hexagon game's real scene with touches, dialog answers and passing time, then looks
 * at the board's rules, the coins, the dialogs and the saved game. The fixture turns the
 * first-time guide off, finds the layer and map by name in the running scene, and can write a
 * saved board before the scene is shown. Many tests replace the scene to make the layer go and its
 * save reach the file, then show the game again to see what was kept. Each show builds a new
 * layer, so pointers from before it must not be used.
 */
#include <typeinfo>

#include "BlockScreenTest.h"
#include "CFileRD.h"
#include "dialogs/CGuideUI.h"
#include "hexagon/CHexagonLayer.h"
#include "hexagon/CHexagonPieces.h"
#include "input/EventDispatcher.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "shared/BlockDialog.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class HexGame : public BlockScreenTest {
protected:
    HexGame() : BlockScreenTest(GAME_SET_MODE_HEX) {}
    void SetUp() override {
        BlockScreenTest::SetUp();
        // Comes after the base setup and before a test shows the scene; with the guide up, taps
        // would turn its pages and not play.
        engine::KeyValueStore::instance().setBool("hexmodeguide", false);
    }
    static void show(engine::Scene* scene) { BlockScreenTest::show(scene, 0.2f); }
    static void touch(engine::TouchPhase phase, engine::Vec2 at) {
        engine::Director::instance().eventDispatcher().dispatchTouches(phase, {{0, at}});
        frames(1.0f / 60);
    }
    static CHexagonMap* board() {
        engine::Node* layer = engine::Director::instance().getRunningScene()->getChildByName("CHexagonLayer");
        // Looked up afresh on each call, as the map changes with the scene. It is null when no
        // game layer is running.
        return layer ? dynamic_cast<CHexagonMap*>(layer->getChildByName("HexMapName")) : nullptr;
    }
    static CHexagonLayer* layer() {
        return dynamic_cast<CHexagonLayer*>(
            engine::Director::instance().getRunningScene()->getChildByName("CHexagonLayer"));
    }
    // Does what a dialog's button does: the callback gets a pointer to the code, which lives only
    // for the length of this call.
    static void answer(int code) { layer()->playGameCallBack(nullptr, &code); }
    static engine::Vec2 onScreen(HexCell cell) {
        // Centres are measured from the middle of the board, cell (4, 4), so adding the map's
        // position gives the point to touch.
        const HexPoint p = hexCellCentre(cell.row, cell.col, kHexBoardRows);
        return board()->getPosition() + engine::Vec2{p.x, p.y};
    }
    static void tapAt(engine::Vec2 at) {
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
    }
    static void setCoins(int coins) {
        auto* player = ns_common::MyUserHelper::getInstance();
        // The player only offers a change of the amount, so the difference to the wanted sum is
        // booked.
        player->changeUserGold(coins - player->getTotalUserGold());
    }
    // A saved game that goes on: the board filled but for `holes`, three offered pieces of `type`.
    static void saveBoard(const std::vector<HexCell>& holes, int type) {
        HexData data;
        data.flag = 1;
        size_t n = 0;
        for (int r = 0; r < kHexBoardRows; ++r) {
            for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
                // Filled cells are written one after another without gaps, so n counts cells
                // written and not cells visited.
                if (std::find(holes.begin(), holes.end(), HexCell{r, c}) == holes.end()) data.cells[n++] = {r, c, 2};
            }
        }
        for (int slot = 0; slot < 3; ++slot) data.offers[slot] = {type, slot};
        const std::vector<unsigned char> bytes = data.encode();
        // Must happen before the scene is shown, since that is when the layer picks up the saved
        // game.
        CFileRD("hex.data").Write(bytes.data(), static_cast<int>(bytes.size()), false);
    }
};

TEST_F(HexGame, EachTypeIsMadeByItsOwnClassWithTheTablesCellsAndItsShadowIsTheDarkClone) {
    for (int type = 0; type < kHexTypes; ++type) {
        engine::Handle<CHexagonGroup> piece(createHexPiece(type));
        ASSERT_NE(piece.get(), nullptr) << type;
        EXPECT_EQ(piece->GetShapeId(), type);
        EXPECT_EQ(piece->GetCount(), type == 0 ? 1 : 4);
        EXPECT_EQ(piece->gridCells, hexPieceType(type).grid);
        // The cell matrix holds the drawn cells at their entries; the shape matrix marks the shape's cells.
        int marks = 0;
        for (const HexCell& c : hexPieceType(type).shape) marks += piece->shapeMatrix.at(c);
        EXPECT_EQ(marks, piece->GetCount()) << type;
        for (size_t i = 0; i < piece->cells.size(); ++i) {
            EXPECT_EQ(piece->cellMatrix.at(piece->gridCells[i]), piece->cells[i]) << type;
        }
        engine::Handle<CHexagonGroup> shadow(piece->clone());
        ASSERT_NE(shadow.get(), nullptr);
        EXPECT_EQ(shadow->GetShapeId(), type);
        // Bright colours run from 1 to 7 and each dark one lies 7 above its own, so 3 becomes 10.
        EXPECT_EQ(shadow->colour, piece->colour + 7);
        // On a reference to a polymorphic object typeid gives the real class; on the pointers it
        // would only compare the declared types and prove nothing.
        const CHexagonGroup& shadowPiece = *shadow;
        const CHexagonGroup& offeredPiece = *piece;
        EXPECT_EQ(typeid(shadowPiece), typeid(offeredPiece));
    }
    EXPECT_NE(dynamic_cast<CHexagon_1*>(engine::Handle<CHexagonGroup>(createHexPiece(0)).get()), nullptr);
    EXPECT_NE(dynamic_cast<CHexgon_Arch_4_6*>(engine::Handle<CHexagonGroup>(createHexPiece(24)).get()), nullptr);
    // The table ends at type 24, so one past either end yields no piece.
    EXPECT_EQ(createHexPiece(25), nullptr);
    EXPECT_EQ(createHexPiece(-1), nullptr);
}

// Every cell shown in a dark colour anywhere under `node`.
void darkCells(engine::Node* node, std::vector<CHexagon*>& out) {
    // A hidden parent hides its children too, so the search stops here and doesn't count cells
    // that aren't drawn.
    if (!node->isVisible()) return;
    auto* cell = dynamic_cast<CHexagon*>(node);
    if (cell && cell->colour > 7) out.push_back(cell);
    for (engine::Node* child : node->getChildren()) darkCells(child, out);
}

TEST_F(HexGame, TheHeldPiecesDarkCloneShowsWhereItWouldLandAndNothingElseDoes) {
    show(CHexagonScene::create());
    touch(engine::TouchPhase::Began, {360, 170});
    CHexagonGroup* held = nullptr;
    for (engine::Node* child : layer()->getChildren()) {
        auto* piece = dynamic_cast<CHexagonGroup*>(child);
        // The piece in hand is told from the ones still in their slots by its z-order of 5.
        if (piece && piece->getLocalZOrder() == 5) held = piece;
    }
    ASSERT_NE(held, nullptr);
    auto* hint = held->getChildByName<CHexagonGroup>("NodeHintName");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(hint->GetShapeId(), held->GetShapeId());

    touch(engine::TouchPhase::Moved, {360, 400});
    touch(engine::TouchPhase::Moved, {360, 560});
    ASSERT_TRUE(hint->isVisible());
    std::vector<CHexagon*> dark;
    darkCells(engine::Director::instance().getRunningScene(), dark);
    // Has to hold before the loop below uses one index for both lists.
    ASSERT_EQ(dark.size(), hint->cells.size()) << "the only dark cells on screen are the held piece's clone";
    std::vector<HexCell> shown;
    for (size_t i = 0; i < hint->cells.size(); ++i) {
        EXPECT_EQ(dark[i], hint->cells[i]);
        const engine::Vec2 at = hint->cells[i]->convertToWorldSpace({0, 0});
        // The held cells remember the board cell they are over, and the clone's cell must be drawn
        // at exactly that cell's centre.
        const HexCell over{held->cells[i]->boardRow, held->cells[i]->boardCol};
        EXPECT_NEAR(at.x, onScreen(over).x, 0.01f) << i;
        EXPECT_NEAR(at.y, onScreen(over).y, 0.01f) << i;
        // Showing the landing place must not write to the board.
        EXPECT_EQ(board()->rules().at(over), 0);
        shown.push_back(over);
    }

    touch(engine::TouchPhase::Moved, {360, 1200});  // off the board
    EXPECT_FALSE(hint->isVisible());
    touch(engine::TouchPhase::Moved, {360, 560});
    EXPECT_TRUE(hint->isVisible());
    touch(engine::TouchPhase::Ended, {360, 560});
    // The board was empty, and a piece of at most 4 cells can't fill a line of 5 or more, so
    // nothing is cleared and the placed cells are still there.
    for (const HexCell& at : shown) EXPECT_NE(board()->rules().at(at), 0) << at.row << " " << at.col;
}

TEST_F(HexGame, TheFirstGuideClosesForGoodAfterItsLastPage) {
    // Undoes the fixture's setting, and has to come before the scene is shown.
    engine::KeyValueStore::instance().setBool("hexmodeguide", true);
    show(CHexagonScene::create());
    auto guides = [] {
        int n = 0;
        for (engine::Node* child : layer()->getChildren()) n += dynamic_cast<CGuideUI*>(child) != nullptr;
        return n;
    };
    ASSERT_EQ(guides(), 1);
    for (int page = 0; page < 3; ++page) {
        touch(engine::TouchPhase::Began, {360, 640});
        touch(engine::TouchPhase::Ended, {360, 640});
        // Gives the page change time to finish before the next tap.
        frames(1.0f);
    }
    EXPECT_EQ(guides(), 0);
    // The default is true, so a key that was never written would fail here as well.
    EXPECT_FALSE(engine::KeyValueStore::instance().getBool("hexmodeguide", true));
}

TEST_F(HexGame, APieceInHandWhenTheScreenGoesDoesNotLockTheNextGame) {
    show(CHexagonScene::create());
    touch(engine::TouchPhase::Began, {360, 170});  // the middle slot's piece
    // This global is 1 while a piece is held and outlives the scene. If a scene left without a
    // touch end kept it at 1, the next game would take no piece.
    ASSERT_EQ(g_hex_control, 1);
    show(engine::Scene::create());
    EXPECT_EQ(g_hex_control, 0);
    show(CHexagonScene::create());
    touch(engine::TouchPhase::Began, {360, 170});
    EXPECT_EQ(g_hex_control, 1);
}

TEST_F(HexGame, ADropOnTheBoardIsSavedAndResumed) {
    show(CHexagonScene::create());
    touch(engine::TouchPhase::Began, {360, 170});
    touch(engine::TouchPhase::Moved, {360, 400});
    touch(engine::TouchPhase::Moved, {360, 560});
    touch(engine::TouchPhase::Ended, {360, 560});
    frames(0.5f);
    ASSERT_NE(board(), nullptr);
    ASSERT_FALSE(board()->IsEmpty());
    // A copy, because the map that owns these rules is gone after the next show.
    const HexBoard placed = board()->rules();
    show(engine::Scene::create());  // the layer goes and its file writes what is pending
    show(CHexagonScene::create());
    ASSERT_NE(board(), nullptr);
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            EXPECT_EQ(board()->rules().at({r, c}), placed.at({r, c})) << r << " " << c;
        }
    }
}

TEST_F(HexGame, ASaveOfAnotherLengthStartsFresh) {
    std::vector<unsigned char> bytes = HexData{}.encode();
    bytes[0] = 1;       // flag: goes on
    bytes[32 + 8] = 3;  // a cell at (0, 0) of colour 3
    // Cuts off one cell record of three ints. The flag and the coloured cell stay readable, so a
    // loader that ignored the length would resume with a cell on the board.
    bytes.resize(bytes.size() - 12);
    CFileRD("hex.data").Write(bytes.data(), static_cast<int>(bytes.size()), false);
    show(CHexagonScene::create());
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->IsEmpty());
}

TEST_F(HexGame, AnAddedCellIsPaidForCountedAndSavedAtOnce) {
    setCoins(150);
    show(CHexagonScene::create());
    answer(kDialogAddCell);
    // The prop costs 100 coins and is paid when chosen, before a cell is tapped.
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), 50);
    const HexCell cell{0, 0};
    // A cancelled touch leaves the mode: the next tap still adds the cell.
    touch(engine::TouchPhase::Began, onScreen(cell));
    touch(engine::TouchPhase::Cancelled, onScreen(cell));
    EXPECT_EQ(board()->rules().at(cell), 0);
    tapAt(onScreen(cell));
    frames(0.6f);
    EXPECT_EQ(board()->rules().at(cell), 1);
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("hex_add_cell", 0), 1);
    // Without enough coins a prop takes nothing and the board takes no touch for it.
    answer(kDialogAddCell);
    // 50 coins are less than the price of 100, so neither the coins nor the mode change.
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), 50);
    tapAt(onScreen({0, 1}));
    frames(0.6f);
    EXPECT_EQ(board()->rules().at({0, 1}), 0);
    // Leaving before the next drop keeps what the coins bought.
    show(engine::Scene::create());
    show(CHexagonScene::create());
    EXPECT_EQ(board()->rules().at(cell), 1);
    // A cell paid for and not yet chosen when the screen goes is given back.
    setCoins(150);
    // Paid and left open on purpose: no cell is tapped before the scene goes, so the 100 coins
    // must return.
    answer(kDialogDeleteCell);
    ASSERT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), 50);
    show(engine::Scene::create());
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), 150);
}

TEST_F(HexGame, ADeletedCellThatLeavesNoFitEndsTheGameAndHoldsTheControlsMeanwhile) {
    setCoins(500);
    saveBoard({}, 24);  // a full board: nothing of five cells fits once one cell is broken
    show(CHexagonScene::create());
    // Proves that this button opens its offer at this spot; otherwise its silence later on would
    // say nothing.
    tapAt({80, 1090});  // the refresh button opens its offer while the game goes on
    engine::Node* offer = layer()->getChildByName("CFreePropRefresh");
    ASSERT_NE(offer, nullptr);
    // Taken away so the later search by name can't find this old offer.
    offer->removeFromParent();
    answer(kDialogDeleteCell);
    tapAt(onScreen({4, 4}));
    frames(1.0f);  // the break effect runs out
    // Breaking the cell leaves one hole that none of the three offered pieces fits, which starts
    // the wait for the end.
    ASSERT_EQ(board()->rules().at({4, 4}), 0);
    // Within the three seconds no piece is taken and no prop opens.
    touch(engine::TouchPhase::Began, {360, 170});
    EXPECT_EQ(g_hex_control, 0);
    tapAt({80, 1090});  // the refresh button
    EXPECT_EQ(layer()->getChildByName("CFreePropRefresh"), nullptr);
    // Together with the second already spent on the break effect this passes the three seconds, so
    // the offer to continue must be up.
    frames(3.0f);
    EXPECT_NE(layer()->getChildByName("CFreeAlive"), nullptr);
    // The saved game ends here: coming back starts fresh.
    show(engine::Scene::create());
    show(CHexagonScene::create());
    EXPECT_TRUE(board()->IsEmpty());
}

TEST_F(HexGame, NewPiecesOnAFullBoardEndTheGameAsADropWould) {
    setCoins(500);
    saveBoard({}, 24);
    show(CHexagonScene::create());
    answer(kDialogRefreshPieces);
    // The refresh is paid for although none of its new pieces can fit on the full board.
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), 400);
    // Half a second more than the wait between a stuck board and the continue offer.
    frames(3.5f);
    EXPECT_NE(layer()->getChildByName("CFreeAlive"), nullptr);
}

TEST_F(HexGame, AReplayDuringTheThreeSecondsKeepsTheOldEndOffTheNewGame) {
    setCoins(500);
    saveBoard({}, 24);
    show(CHexagonScene::create());
    answer(kDialogDeleteCell);
    tapAt(onScreen({4, 4}));
    frames(1.0f);
    ASSERT_EQ(board()->rules().at({4, 4}), 0);
    // Falls inside the three seconds while the old game's end is pending; the replay has to drop
    // it.
    answer(kDialogReplay);
    // Runs past the moment the old end was due. A leftover timer would open one of the two dialogs
    // looked for below, over a game that has only begun.
    frames(3.5f);
    EXPECT_EQ(layer()->getChildByName("CFreeAlive"), nullptr);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getChildByName("CFreeOver"), nullptr);
    EXPECT_TRUE(board()->IsEmpty());
    touch(engine::TouchPhase::Began, {360, 170});  // the new game's pieces can be taken
    EXPECT_EQ(g_hex_control, 1);
}

}  // namespace
