/*
 * Drives the stacking game through its real scene: start shows a new one, touches go in through
 * touchEventItem, dialog choices through playGameCallBack, and frames lets time pass. The tests
 * then read the board behind the layer, the sprites that show it and the dialogs hung on the
 * scene. CStackGame.dat is the state that scenes share, so what one game leaves there decides
 * whether the next start offers to continue. Several tests therefore write that file themselves or
 * replace the scene first, so that a pending save is done before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "CFileRD.h"
#include "PubRandom.h"
#include "core/Classes/blocks/BlockScreenTest.h"
#include "core/Classes/blocks/stacking/SeededStackGame.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/GameSetMode.h"
#include "shared/StackDialogs.h"
#include "stacking/CCellSprite.h"
#include "stacking/CStackGame.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Widget.h"

namespace {

class StackGame : public BlockScreenTest {
protected:
    StackGame() : BlockScreenTest(GAME_SET_MODE_STACK) {}

    void start() { show(CStackGameScene::create(), 1.0f / 60); }
    // Looks the layer up in the running scene on each call, so after another start it gives the
    // new game and not the one before. A pointer kept across start would refer to the old scene.
    static CStackGame* layer() { return dynamic_cast<CStackGame*>(scene()->getChildByName("CStackGame")); }
    static void save(const std::vector<uint8_t>& bytes) {
        CFileRD file("CStackGame.dat");
        file.Write(bytes.data(), static_cast<int>(bytes.size()), false);
    }
};

TEST_F(StackGame, ASavedGameIsOfferedPausedAndAnImpossibleOneStartsAnewWithoutAsking) {
    start();
    frames(3);
    ASSERT_EQ(layer()->board().state(), StackBoard::Falling);
    EXPECT_FALSE(scene()->getChildByName("CStackChoose"));
    const std::vector<uint8_t> bytes = layer()->board().encode();

    save(bytes);
    start();
    ASSERT_TRUE(scene()->getChildByName("CStackChoose"));
    EXPECT_EQ(scene()->getChildByName("CStackChoose")->getLocalZOrder(), layer()->getLocalZOrder() + 1);
    // The row is read while the dialog is open and compared three seconds later, long enough for
    // gravity to have moved a falling piece.
    const int row = layer()->board().row();
    frames(3);
    EXPECT_EQ(layer()->board().row(), row) << "nothing falls until the player chooses";

    std::vector<uint8_t> noPiece = bytes;
    // The 16 bytes from 208 to 223 are the grid of the falling piece. With all of them zero the
    // record has its normal length but no piece to play, so it must be refused by content and not
    // by size.
    std::fill(noPiece.begin() + 208, noPiece.begin() + 224, 0);
    save(noPiece);
    start();
    EXPECT_FALSE(scene()->getChildByName("CStackChoose"));
    EXPECT_EQ(layer()->board().state(), StackBoard::Falling);

    // A file that is no record at all; the game that saved last is gone first, with its pending write.
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(3.0f / 60);
    {
        // Written straight to disk and not through CFileRD, so the file lacks the form that
        // CFileRD gives a record. The inner scope closes the stream, and so flushes it, before
        // start reads the file.
        std::ofstream garbage(dir.file("CStackGame.dat"), std::ios::binary | std::ios::trunc);
        garbage << std::string(300, '\x5a');
    }
    start();
    EXPECT_FALSE(scene()->getChildByName("CStackChoose"));
    EXPECT_EQ(layer()->board().state(), StackBoard::Falling);
}

TEST_F(StackGame, OnlyAFastDropShakesTheBoardWhenThePieceComesToRest) {
    for (bool fast : {false, true}) {
        start();
        engine::Node* frame = nullptr;
        for (engine::Node* child : layer()->getChildren()) {
            if (child->describedImage() == std::optional<std::string>("StackGame/CTGfm.png")) frame = child;
        }
        ASSERT_TRUE(frame);
        // The second pass finds the game saved by the first and gets the dialog. The replay code
        // is sent to the layer directly, as a choice in the dialog would be, and the dialog is
        // then taken away by hand; the empty board checked below depends on it.
        if (engine::Node* choose = scene()->getChildByName("CStackChoose")) {
            int code = kStackReplay;
            layer()->playGameCallBack(nullptr, &code);
            choose->removeFromParent();
        }
        auto settled = [] {
            int cells = 0;
            // One index walks the whole board: with ten columns, k = 25 is column 5 of row 2.
            for (int k = 0; k < StackBoard::kCols * StackBoard::kRows; ++k) {
                cells += layer()->board().at(k % StackBoard::kCols, k / StackBoard::kCols) != 0;
            }
            return cells;
        };
        ASSERT_EQ(settled(), 0);
        if (fast) layer()->touchEventItem(CStackGame::kDrop, static_cast<int>(engine::ui::TouchEventType::Began), true);
        bool shook = false;
        // Runs until the first cells settle, for at most 20 seconds of play. The shake is sampled
        // after each frame, the landing frame included, before the loop condition ends the loop.
        for (int f = 0; f < 60 * 20 && settled() == 0; ++f) {
            frames(1.0f / 60);
            shook = shook || frame->getNumberOfRunningActions() > 0;
        }
        ASSERT_GT(settled(), 0);
        EXPECT_EQ(shook, fast) << (fast ? "fast drop" : "gravity");
    }
}

TEST_F(StackGame, TheFallingCellsShowThePieceAndHideWhatStandsAboveTheTopRow) {
    // The lying bar, just come in at the left wall of row 19, stands up in column 2 when turned.
    StackBoard saved;
    saved.newGame();
    // The bar enters at column 3, so three steps left bring it to the wall at column 0. The next
    // piece is set to another shape so that the search by the bar's picture finds the falling
    // piece and not the preview.
    saved.setNext(StackPiece::fromShape(11));
    ASSERT_TRUE(saved.startNext());
    ASSERT_TRUE(saved.moveLeft(3));
    saved.setNext(StackPiece::fromShape(10));
    save(saved.encode());
    start();
    engine::Node* choose = scene()->getChildByName("CStackChoose");
    ASSERT_TRUE(choose);
    int code = kStackContinue;
    layer()->playGameCallBack(nullptr, &code);
    choose->removeFromParent();
    layer()->touchEventItem(CStackGame::kRotate, static_cast<int>(engine::ui::TouchEventType::Began), true);
    ASSERT_EQ(layer()->board().col(), 2);

    const std::string bar = "cell/" + std::to_string(StackPiece::fromShape(11).at(0, 0)) + ".png";
    std::vector<std::pair<int, int>> cells;
    // A std::function, because the lambda calls itself by name to go down the node tree.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        auto* cell = dynamic_cast<CCellSprite*>(node);
        if (cell && cell->describedImage() == std::optional<std::string>(bar)) {
            cells.emplace_back(cell->getPos().x, cell->getPos().y);
            // The y of a cell counts up from the piece's lowest row, here 19. The standing bar
            // fills rows 19 to 22, and only the cell at y = 0 is on the board.
            EXPECT_EQ(cell->isVisible(), cell->getPos().y == 0) << "row " << 19 + cell->getPos().y;
            const engine::Vec2 at = cell->getParent()->convertToWorldSpace(cell->getPosition());
            // The expected x is 139 + 88 = 227, the place of column 2 with cells 44 wide.
            EXPECT_FLOAT_EQ(at.x, std::floor(360 - 221) + 44 * 2);
        }
        for (engine::Node* child : node->getChildren()) walk(child);
    };
    walk(layer());
    // Sorted so that the comparison does not depend on the order in which the tree holds the
    // cells.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
}

TEST_F(StackGame, AFinishedGameLeavesNothingToContinue) {
    start();
    // Every piece dropped straight down piles up in the middle until one comes to rest at the top.
    for (int f = 0; f < 60 * 120 && !layer()->isGameOver(); ++f) {
        // Presses once for each piece: while the fast drop is on, or no piece is falling, the
        // button is left alone.
        if (layer()->board().state() == StackBoard::Falling && !layer()->board().fastDropping()) {
            layer()->touchEventItem(CStackGame::kDrop, static_cast<int>(engine::ui::TouchEventType::Began), true);
        }
        frames(1.0f / 60);
    }
    ASSERT_TRUE(layer()->isGameOver());
    EXPECT_TRUE(scene()->getChildByName("CStackOver"));
    // An empty scene takes the game off the screen, and the few frames give its pending write time
    // to reach the file before it is read.
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(3.0f / 60);
    {
        CFileRD file("CStackGame.dat");
        void* bytes = nullptr;
        int size = 0;
        ASSERT_TRUE(file.Read(&bytes, &size));
        CFileRD::ReleaseBuff(static_cast<char*>(bytes));
        // One byte is too short to decode as a board, so the next start has nothing to offer.
        EXPECT_EQ(size, 1) << "the finished game is marked as no game";
    }
    start();
    EXPECT_FALSE(scene()->getChildByName("CStackChoose"));
    EXPECT_EQ(layer()->board().state(), StackBoard::Falling);
    EXPECT_EQ(layer()->board().row(), StackBoard::kRows - 1) << "a new piece at the top of an empty board";
    for (int k = 0; k < StackBoard::kCols * StackBoard::kRows; ++k) {
        EXPECT_EQ(layer()->board().at(k % StackBoard::kCols, k / StackBoard::kCols), 0);
    }
}

TEST_F(StackGame, TheScreenPlaysTheSeededGameAsTheRulesAloneDo) {
    start();
    frames(1.0f / 60);
    // Seeded after the scene is up, so draws made while it opened do not count, and before the
    // replay, whose pieces must come from the seeded sequence.
    PUB_SeedRand(seededstack::kSeed);
    int replay = kStackReplay;
    layer()->playGameCallBack(nullptr, &replay);
    uint64_t run = 0;
    for (int frame = 0; frame < seededstack::kFrames; ++frame) {
        if (layer()->isGameOver()) {
            run = seededstack::fold(run, seededstack::hash(layer()->board()));
            for (engine::Node* child : scene()->getChildren()) {
                if (child->getName() == "CStackOver") child->removeFromParent();
            }
            layer()->playGameCallBack(nullptr, &replay);
        }
        // One draw is taken on every frame, even when it gives no touch, which keeps the sequence
        // in step with the frames. A draw of 40 has 40 % 16 = 8, a slide off control 40 / 16 % 4 =
        // 2; a draw of 9 gives tag -1 and is skipped.
        const seededstack::Touch touch = seededstack::touchFor(PUB_Rand());
        if (touch.tag >= 0) layer()->touchEventItem(touch.tag, touch.type, false);
        frames(1.0f / 60);
    }
    run = seededstack::fold(run, seededstack::hash(layer()->board()));
    EXPECT_EQ(run, seededstack::kHash);
}

// A game in play as the stacking game saved it before its turn moved into a round of its own: the file's length and
// its bytes that are not zero. Three pieces settled on the right, a piece falling at the top, nothing cleared.
constexpr size_t kSavedFileSize = 260;
constexpr std::pair<size_t, uint8_t> kSavedFile[] = {
    {0, 252}, {9, 2},   {19, 2},  {28, 2},  {29, 2},    {39, 2},    {40, 2},    {48, 2},   {49, 2},  {58, 5},
    {59, 5},  {69, 5},  {70, 5},  {204, 4}, {208, 19},  {213, 4},   {216, 4},   {217, 4},  {218, 4}, {229, 2},
    {230, 2}, {232, 2}, {233, 2}, {252, 1}, {256, 111}, {257, 118}, {258, 101}, {259, 114}};

TEST_F(StackGame, AGameSavedBeforeTheRoundResumesAsItWasSaved) {
    std::vector<uint8_t> file(kSavedFileSize, 0);
    for (auto [offset, value] : kSavedFile) file[offset] = value;
    {
        std::ofstream out(engine::Files::instance().writableFolder() + "CStackGame.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    void* buffer = nullptr;
    int size = 0;
    ASSERT_TRUE(CFileRD("CStackGame.dat").Read(&buffer, &size));
    // The record is copied before its buffer is released, and read before start, so it cannot be
    // something the resumed game wrote.
    const std::vector<uint8_t> record(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    CFileRD::ReleaseBuff(static_cast<char*>(buffer));

    start();
    ASSERT_TRUE(scene()->getChildByName("CStackChoose")) << "the saved game is offered";
    int settled = 0;
    for (int k = 0; k < StackBoard::kCols * StackBoard::kRows; ++k) {
        settled += layer()->board().at(k % StackBoard::kCols, k / StackBoard::kCols) != 0;
    }
    // Three settled pieces of four cells each.
    EXPECT_EQ(settled, 12);
    EXPECT_EQ(layer()->board().row(), StackBoard::kRows - 1);
    EXPECT_EQ(layer()->board().score(), 0);
    EXPECT_EQ(layer()->round().record(), std::optional<std::vector<uint8_t>>(record))
        << "saved again, the game is the same record";
}

}  // namespace
