/*
 * Drives the whole pill game screen in simulated time and compares what the player sees with the
 * board behind it. A test puts a level or score into the key-value store and, where it needs a
 * given position, writes a record to PillGame.data; start() then builds the scene that picks them
 * up, and frames() lets time pass. Controls and dialog answers go straight to the layer. A second
 * start() stands for leaving the game and coming back, so what was stored has to carry the game
 * across.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <utility>
#include <vector>

#include "CFileRD.h"
#include "PubRandom.h"
#include "actions/AnimationCache.h"
#include "core/Classes/blocks/BlockScreenTest.h"
#include "core/Classes/blocks/pills/SeededPillGame.h"
#include "input/EventDispatcher.h"
#include "pills/CBroadRes.h"
#include "pills/CPillLayer.h"
#include "pills/CPillRes.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shared/GameSetMode.h"
#include "shared/StackDialogs.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

// Fixture for the screen tests. layer() and over() look into the scene on show at each call, so a
// pointer taken from them before a start() belongs to the scene that was left and has to be
// fetched again.
class PillGame : public BlockScreenTest {
protected:
    PillGame() : BlockScreenTest(GAME_SET_MODE_PILL) {}
    void SetUp() override {
        BlockScreenTest::SetUp();
        // A pill waits as long as the guide is open, so the guide's key is set here, before a test
        // builds its first scene.
        engine::KeyValueStore::instance().setBool("pillmodeguide", true);
    }

    void start() { show(CPillScene::create(), 1.0f / 60); }
    static CPillLayer* layer() { return dynamic_cast<CPillLayer*>(scene()->getChildByName("PillLayerName")); }
    // Gives null as long as the game has not ended, which lets the tests use it as the stop
    // condition of their waiting loops.
    static engine::Node* over() {
        for (engine::Node* child : scene()->getChildren()) {
            if (child->getName() == "CStackOver") return child;
        }
        return nullptr;
    }
    // Searches depth first, the node itself before its children, and compares the whole text:
    // looking for "2" does not stop at a label that reads "12" or "2500".
    static engine::AtlasLabel* findAtlas(engine::Node* node, const std::string& text) {
        if (auto* atlas = dynamic_cast<engine::AtlasLabel*>(node); atlas && atlas->getString() == text) return atlas;
        for (engine::Node* child : node->getChildren()) {
            if (engine::AtlasLabel* found = findAtlas(child, text)) return found;
        }
        return nullptr;
    }

    // Writes a game in play with 10 pills left, to be resumed by the next start(). The level is
    // not an argument of the record: it comes from PillHurdleIdTag, so a test that needs another
    // level than the first sets that key as well.
    static void save(const PillPiece& current, const PillBoard& board) {
        const PillPiece next = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 1, 1);
        std::vector<uint8_t> bytes = PillBoard::encode(1, 10, &current, &next, board);
        CFileRD file("PillGame.data");
        file.Write(bytes.data(), static_cast<int>(bytes.size()), false);
    }
};

// The stored 2500 points are worth 2 coins at the end. The test checks that the same 2 reaches the
// user's gold and the label of the end dialog, and that the level key is back at 1.
TEST_F(PillGame, ControlsWithoutAPillDoNothingAndGameOverPaysWhatItShows) {
    engine::KeyValueStore::instance().setInt("PillCurScoreTag", 2500);
    start();
    // The level screen is showing: there is no pill yet.
    for (CPillLayer::Control control :
         {CPillLayer::kRotate, CPillLayer::kRight, CPillLayer::kLeft, CPillLayer::kDown}) {
        layer()->controlDown(control);
        // Both calls are made for each control, since the press and its handling each have to cope
        // with a missing pill.
        layer()->HandledOptBtn(control);
    }
    // The gold is read before play and compared as a difference, so whatever the user already
    // owned does not matter.
    const int gold = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    // Ten minutes of game time is only an upper limit; the loop stops in the second in which the
    // dialog appears.
    for (int second = 0; second < 600 && !over(); ++second) frames(1);
    ASSERT_TRUE(over()) << "pills dropped straight down fill the middle columns";
    EXPECT_EQ(over()->getLocalZOrder(), layer()->getLocalZOrder() + 1) << "just above the game";
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold() - gold, 2);
    EXPECT_TRUE(findAtlas(over(), "2"));
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("PillHurdleIdTag", 0), 1);
}

// Two starts from a record: one left by the game itself, which must bring back the same viruses,
// and one that has the right length but holds no pills, which must lead to a new level.
TEST_F(PillGame, AGameInPlayResumesAndAnImpossibleSaveStartsAnew) {
    start();
    frames(20);  // the first pill lands and the next comes in, which saves the level
    ASSERT_GT(layer()->pillsLeft(), 0);
    // Lists the places of the viruses in the order of pieces(), so two equal lists mean the same
    // level and not just the same number of viruses. It asks layer() at each call and therefore
    // works across a start().
    auto viruses = [] {
        std::vector<std::pair<int, int>> cells;
        for (const auto& [id, piece] : layer()->board().pieces()) {
            if (piece.virus) cells.emplace_back(piece.row, piece.col);
        }
        return cells;
    };
    const auto before = viruses();
    ASSERT_FALSE(before.empty());
    start();
    frames(1.0f / 60);
    EXPECT_EQ(viruses(), before) << "the level in play comes back";

    // A record of the right size whose pills are missing is not a game to resume.
    std::vector<uint8_t> empty(39208, 0);
    empty[0] = 1;
    // The flag in the first field says that a game is in play and the second field says 3 pills
    // are left. Seeing 3 pills later would mean that the record had been taken after all.
    empty[4] = 3;
    {
        CFileRD file("PillGame.data");
        file.Write(empty.data(), static_cast<int>(empty.size()), false);
    }
    // Level 20 lies past the last one, so the new game also has to turn the stored level back into
    // 1.
    engine::KeyValueStore::instance().setInt("PillHurdleIdTag", 20);
    start();
    frames(3);
    EXPECT_NE(layer()->pillsLeft(), 3);
    EXPECT_EQ(layer()->board().virusCount(), PillBoard::CalcVirusCountByHurdle(1));
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("PillHurdleIdTag", 0), 1) << "after the last level, the first";
}

TEST_F(PillGame, APillLandingWithACellAboveTheTopRowEndsTheGame) {
    PillBoard board;
    // The colours alternate from row to row, so the 19 viruses hold no run of four, and the pill's
    // colour 2 differs from both. Nothing can clear and make room before the game ends.
    for (int row = 0; row < 19; ++row) board.add(PillPiece::makeVirus(row, 5, row % 2));
    // Turned in row 19, the pill stands in column 5 with its upper half in row 20, above the board.
    PillPiece standing = PillPiece::pill(19, 4, 2, 2);
    standing.turn();
    save(standing, board);
    // Starting from level 4 makes the return to level 1 visible; from level 1 the last check would
    // prove nothing.
    engine::KeyValueStore::instance().setInt("PillHurdleIdTag", 4);
    start();
    frames(1.5f);
    EXPECT_TRUE(over());
    EXPECT_FALSE(layer()->board().occupied(19, 5)) << "the pill stays off the board";
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("PillHurdleIdTag", 0), 1);
}

// Three red viruses in the bottom row with a pill resting on two of them; the pill about to fall completes the row.
void saveLineAboutToGo() {
    PillBoard board;
    // Columns 4 to 6 of row 0 are one short of a line. The falling pill covers columns 2 and 3,
    // and its right half in column 3 makes the four; the blue half in column 2 has no part in the
    // line and stays behind.
    for (int col = 4; col < 7; ++col) board.add(PillPiece::makeVirus(0, col, 0));
    board.add(PillPiece::pill(1, 5, 1, 2));
    board.add(PillPiece::makeVirus(0, 9, 1));  // so that the level goes on
    // Blue on the left, red on the right: the red half completes the row of four.
    const PillPiece current = PillPiece::pill(PillBoard::kSpawnRow, 2, 2, 0);
    const PillPiece next = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 1, 1);
    std::vector<uint8_t> bytes = PillBoard::encode(1, 10, &current, &next, board);
    CFileRD file("PillGame.data");
    file.Write(bytes.data(), static_cast<int>(bytes.size()), false);
}

// Follows one line from landing to rest. The three viruses and the red half vanish, the pill
// resting on them comes down from row 1 to row 0, and the blue half is left as a single cell. The
// score is 3 * 30 + 10 = 100.
TEST_F(PillGame, ALineShrinksAwayAndThePillsAboveGlideDown) {
    saveLineAboutToGo();
    start();
    int resting = -1;
    for (const auto& [id, piece] : layer()->board().pieces()) {
        // The falling pill is not among the pieces on the board, so the resting pill is the one
        // piece here that is no virus.
        if (!piece.virus) resting = id;
    }
    ASSERT_GE(resting, 0);
    // The node is fetched before the line goes and watched to the end. Were the pill drawn anew in
    // its new place, this node would not be seen moving.
    engine::Handle<engine::Node> node(layer()->pieceNode(resting));
    ASSERT_TRUE(node.get());
    layer()->controlDown(CPillLayer::kDown);
    bool gliding = false;
    for (int f = 0; f < 180; ++f) {
        frames(1.0f / 60);
        const float y = node->getPosition().y;
        // A row is 44 units high, so a height strictly between 0 and 44 is seen only while the
        // pill is between row 1 and row 0. A jump from one row to the other never sets the flag.
        gliding = gliding || (y > 0 && y < 44);
    }
    layer()->HandledOptBtn(CPillLayer::kDown);
    EXPECT_TRUE(gliding) << "the pill above moves down, it is not redrawn";
    // Column 5 at 44 units each gives x = 220, and row 0 gives y = 0: the pill keeps its columns
    // while it falls.
    EXPECT_EQ(node->getPosition(), (engine::Vec2{5 * 44, 0}));
    EXPECT_EQ(node->getParent(), layer()->pieceNode(resting)->getParent());
    EXPECT_EQ(layer()->board().virusCount(), 1);
    const PillCell* alone = layer()->board().cellAt(0, 2);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->part, 0);
    bool single = false;
    for (const auto& [id, piece] : layer()->board().pieces()) {
        if (piece.count() != 1) continue;
        for (engine::Node* cell : layer()->pieceNode(id)->getChildren()) {
            single = cell->describedImage() == std::optional<std::string>("PillGame/BlueSingle.png");
        }
    }
    EXPECT_TRUE(single) << "the half left alone shows the single picture";
    EXPECT_TRUE(findAtlas(layer(), "100")) << "three viruses and a pill half";
}

// ArrangeBroad() changes the board at once and lets the picture follow. The cell is in row 0 of
// the board right after the call, while its node still has 7 * 44 = 308 units to go; it is under
// way after 0.25 s and has arrived after 0.35 s.
TEST_F(PillGame, TheOtherGravityGlidesALoneCellDownInAThirdOfASecond) {
    PillBoard board;
    board.add(PillPiece::makeVirus(0, 9, 1));
    PillPiece lone = PillPiece::pill(7, 2, 0, 0);
    // A lying pill keeps its halves in cells 0 and 1. Taking out the second and setting the part
    // of the first to 0 gives the same state as a half whose partner went with a line.
    lone.cells[1].reset();
    lone.cell(0, 0)->part = 0;
    board.add(lone);
    save(PillPiece::pill(PillBoard::kSpawnRow, 6, 1, 2), board);
    start();
    ASSERT_TRUE(layer()->board().cellAt(7, 2));
    int id = -1;
    for (const auto& [key, piece] : layer()->board().pieces()) {
        if (!piece.virus) id = key;
    }
    engine::Handle<engine::Node> node(layer()->pieceNode(id));
    ASSERT_TRUE(node.get());
    layer()->ArrangeBroad();
    EXPECT_TRUE(layer()->board().cellAt(0, 2));
    frames(0.25f);
    EXPECT_GT(node->getPosition().y, 0) << "still on its way";
    frames(0.1f);
    EXPECT_EQ(node->getPosition(), (engine::Vec2{2 * 44, 0}));
}

// The pills carried over are 12 from the old level plus the reward of 11 for level 2, so 23. They
// must be the same right after the level is passed, after leaving and coming back, and once level
// 2 is in play, so the reward may be added only once.
TEST_F(PillGame, PillsCarriedIntoTheNextLevelSurviveLeavingTheGameBeforeItStarts) {
    // The red half completes the row of the only three viruses: the level is passed with 10 + 3 - 1 pills.
    PillBoard board;
    for (int col = 4; col < 7; ++col) board.add(PillPiece::makeVirus(0, col, 0));
    save(PillPiece::pill(PillBoard::kSpawnRow, 2, 2, 0), board);
    start();
    layer()->controlDown(CPillLayer::kDown);
    // The level key turns to 2 as soon as the level is passed, before the next one is set up.
    // Stopping at that frame puts the following start() into the gap between the two levels. A
    // missing key reads as 1 and keeps the loop going.
    for (int f = 0; f < 600 && engine::KeyValueStore::instance().getInt("PillHurdleIdTag", 1) == 1; ++f) {
        frames(1.0f / 60);
    }
    ASSERT_EQ(engine::KeyValueStore::instance().getInt("PillHurdleIdTag", 1), 2);
    const int carried = 12 + PillBoard::CalcRewardByHurdle(2);
    EXPECT_EQ(layer()->pillsLeft(), carried);
    start();  // back in while the next level has not started
    EXPECT_EQ(layer()->pillsLeft(), carried);
    frames(3);
    ASSERT_TRUE(layer()->current());
    EXPECT_EQ(layer()->board().virusCount(), PillBoard::CalcVirusCountByHurdle(2));
    EXPECT_EQ(layer()->pillsLeft(), carried);
}

// The round is over as soon as the pills run out, but the dialog comes later. Leaving in between
// must neither lose the end of the game nor pay for it twice.
TEST_F(PillGame, LeavingWhileThePillsRunOutEndsTheGameOnceWithoutAReward) {
    // Level 3, one pill left: the falling pill lands beside the viruses without a line and the last pill comes in.
    auto& keys = engine::KeyValueStore::instance();
    keys.setInt("PillHurdleIdTag", 3);
    keys.setInt("PillCurScoreTag", 2500);
    PillBoard board;
    // The viruses take columns 6 to 8 and the pill comes down in columns 1 and 2 with other
    // colours, so no line can win a pill back.
    for (int col = 6; col < 9; ++col) board.add(PillPiece::makeVirus(0, col, 0));
    const PillPiece current = PillPiece::pill(PillBoard::kSpawnRow, 1, 1, 2);
    const PillPiece next = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 1, 1);
    {
        const std::vector<uint8_t> bytes = PillBoard::encode(1, 1, &current, &next, board);
        CFileRD("PillGame.data").Write(bytes.data(), static_cast<int>(bytes.size()), false);
    }
    // Read before the first start(), so the difference covers both visits: a payment at each of
    // them would show as 4 coins instead of 2.
    const int gold = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    start();
    layer()->controlDown(CPillLayer::kDown);
    for (int f = 0; f < 600 && !layer()->round().over(); ++f) frames(1.0f / 60);
    ASSERT_TRUE(layer()->round().over()) << "no pill is left";
    ASSERT_FALSE(over()) << "the used-up sign still shows";

    start();  // left during the sign, back in
    EXPECT_EQ(layer()->pillsLeft(), 0) << "a level not passed earns no reward";
    for (int second = 0; second < 10 && !over(); ++second) frames(1);
    ASSERT_TRUE(over()) << "the game that ran out ends";
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getTotalUserGold() - gold, 2) << "its coins paid once";
    EXPECT_EQ(keys.getInt("PillHurdleIdTag", 0), 1);
}

// A replay chosen in the middle of a line has to drop what was still under way. The new game is
// checked by its virus count, its full stock of pills and a pill in play, none of which may be
// touched by the old line.
TEST_F(PillGame, ReplayingWhileALineShrinksStartsTheFirstLevelAfresh) {
    saveLineAboutToGo();
    start();
    layer()->controlDown(CPillLayer::kDown);
    // The current pill is gone from the moment it lands until the next one comes in, so the loop
    // ends while the line is still being cleared.
    for (int f = 0; f < 120 && layer()->current(); ++f) frames(1.0f / 60);
    layer()->HandledOptBtn(CPillLayer::kDown);
    ASSERT_TRUE(layer()->inPlay()) << "the pill has landed and its line is going";
    int replay = kStackReplay;
    layer()->playGameCallBack(nullptr, &replay);
    frames(3);
    EXPECT_EQ(layer()->board().virusCount(), PillBoard::CalcVirusCountByHurdle(1));
    EXPECT_EQ(layer()->pillsLeft(), PillBoard::kStartPills);
    EXPECT_TRUE(layer()->current());
}

TEST_F(PillGame, TheVirusWriggleIsBuiltOnceAndRunsForEver) {
    start();
    auto* first = CPillRes::create(0, 1, 0);
    auto* second = CPillRes::create(0, 1, 0);
    layer()->addChild(first);
    layer()->addChild(second);
    first->PlayAni(1);
    engine::Animation* wriggle = engine::AnimationCache::instance().get("VirusAni_1");
    ASSERT_TRUE(wriggle);
    EXPECT_EQ(wriggle->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(wriggle->getDelay(), 0.3f);
    second->PlayAni(1);
    // The same pointer as before shows that the second virus takes the animation from the cache
    // instead of building its own.
    EXPECT_EQ(engine::AnimationCache::instance().get("VirusAni_1"), wriggle);
    // One round takes 2 * 0.3 = 0.6 s, so five seconds hold more than eight of them. An animation
    // that ran once would have left no running action by now.
    frames(5);
    EXPECT_EQ(first->getNumberOfRunningActions(), 1u);
}

// Every piece lying on the board is drawn at its place with exactly its cells, and no piece is drawn that is gone.
void expectPiecesShown(CPillLayer* game, engine::Node* boardNode) {
    size_t drawn = 0;
    for (engine::Node* child : boardNode->getChildren()) {
        drawn += child->getName() == "PillDrugName" || child->getName() == "PillVirusName";
    }
    // Besides the pieces lying on the board, the falling pill, its shade and the next pill are pills too.
    ASSERT_EQ(drawn, game->board().pieces().size() + 3);
    // The drawn board points at exactly the cells lying on it.
    const CBroadRes* broad = game->broad();
    ASSERT_EQ(broad, boardNode);
    for (int row = 0; row < PillBoard::kRows; ++row) {
        for (int col = 0; col < PillBoard::kCols; ++col) {
            const CPillRes* cell = broad->cellAt(row, col);
            ASSERT_EQ(cell != nullptr, game->board().occupied(row, col)) << row << "," << col;
            if (!cell) continue;
            EXPECT_EQ(cell->row(), row);
            EXPECT_EQ(cell->col(), col);
            EXPECT_EQ(cell->colour(), game->board().cellAt(row, col)->colour);
        }
    }
    for (const auto& [id, piece] : game->board().pieces()) {
        engine::Node* node = game->pieceNode(id);
        ASSERT_TRUE(node);
        ASSERT_EQ(node->getPosition(), (engine::Vec2{44.0f * piece.col, 44.0f * piece.row}));
        ASSERT_EQ(node->getChildren().size(), static_cast<size_t>(piece.count()));
        for (engine::Node* cell : node->getChildren()) {
            // The tag of a drawn cell is its index in the piece's cells. An empty entry there
            // means that a cell is drawn which the piece has lost.
            const auto& model = piece.cells[cell->getTag()];
            ASSERT_TRUE(model);
            auto* drawn = dynamic_cast<CPillRes*>(cell);
            ASSERT_TRUE(drawn);
            ASSERT_EQ(drawn->colour(), model->colour);
            ASSERT_EQ(drawn->part(), model->part);
            ASSERT_EQ(drawn->row(), model->row) << "the cell knows where it lies on the board";
            ASSERT_EQ(drawn->col(), model->col);
            // A cell that shrank with a line and was kept in use would show a smaller scale here.
            ASSERT_FLOAT_EQ(cell->getScale(), 1);
            if (model->part == 0 && model->kind != 0) {
                ASSERT_NE(cell->describedImage()->find("Single"), std::string::npos);
            }
        }
    }
}

// Plays up to 300 pills with random controls over several games and compares the drawing with the
// board each time a pill comes in. The seed is set before start(), so the levels and the controls
// are the same in every run.
TEST_F(PillGame, LongRandomPlayKeepsTheDrawnPiecesWithTheRules) {
    PUB_SeedRand(9);
    start();
    frames(2.5f);  // the level screen
    engine::Node* boardNode = nullptr;
    // All pieces hang on the same parent, so whichever comes last gives the board's node. It stays
    // valid through the replays below, which keep the layer.
    for (const auto& [id, piece] : layer()->board().pieces()) boardNode = layer()->pieceNode(id)->getParent();
    ASSERT_TRUE(boardNode);
    int pills = 0;
    int games = 0;
    bool wasFalling = false;
    for (int tick = 0; tick < 60 * 1200 && pills < 300; ++tick) {
        if (engine::Node* end = over()) {
            int replay = 1;
            layer()->playGameCallBack(nullptr, &replay);
            end->removeFromParent();
            ++games;
        }
        const bool falling = layer()->current().has_value() && layer()->inPlay();
        // Only the change from no pill to a falling pill counts. Without wasFalling, one pill
        // would be counted and compared again in each frame of its fall.
        if (falling && !wasFalling) {
            ++pills;
            expectPiecesShown(layer(), boardNode);
            if (HasFatalFailure()) return;
        }
        wasFalling = falling;
        const auto control = static_cast<CPillLayer::Control>(PUB_Rand() % 4);
        if (PUB_Rand() % 4 == 0) {
            layer()->controlDown(control);
            // The down control is sometimes not followed by its second call, so pills also fall,
            // land and clear lines with down still pressed.
            if (control != CPillLayer::kDown || PUB_Rand() % 2) layer()->HandledOptBtn(control);
        }
        frames(1.0f / 60);
    }
    EXPECT_GE(pills, 300);
    EXPECT_GE(games, 1);
}

TEST_F(PillGame, ALevelThatComesInBehindTheGuideOrThePauseDialogWaitsForIt) {
    auto& events = engine::Director::instance().eventDispatcher();
    // A frame passes after the touch begins and another after it ends, so the scene handles the
    // two apart, as with a finger.
    auto tap = [&](engine::Vec2 at) {
        events.dispatchTouches(engine::TouchPhase::Began, {{0, at}});
        frames(1.0f / 60);
        events.dispatchTouches(engine::TouchPhase::Ended, {{0, at}});
        frames(1.0f / 60);
    };
    const engine::Vec2 help{720 - 65, 1280 - 270};
    for (const char* opened : {"guide", "pause"}) {
        start();
        ASSERT_FALSE(layer()->current()) << "the level screen is showing";
        if (std::string(opened) == "guide") {
            tap(help);
        } else {
            static_cast<CBaseScene*>(scene())->EnterBackGround();
        }
        // Five seconds are enough for the level screen to give way to the pill, which must then
        // still be in its spawn row.
        frames(5);
        ASSERT_TRUE(layer()->current()) << opened;
        EXPECT_EQ(layer()->current()->row, PillBoard::kSpawnRow) << opened << ": nothing falls behind it";
        if (std::string(opened) == "guide") {
            tap(help);  // the guide turns to its second page
            tap(help);  // and closes
        } else {
            int code = kStackContinue;
            layer()->playGameCallBack(nullptr, &code);
            scene()->getChildByName("CStackPause")->removeFromParent();
        }
        // Level 1 has an interval of 0.65 s, so two seconds move the pill by some rows and leave
        // it far from landing.
        frames(2);
        EXPECT_LT(layer()->current()->row, PillBoard::kSpawnRow) << opened << ": the pill falls once it is closed";
    }

    // Going on from a pause taken while the guide is open leaves the game waiting behind the guide.
    frames(1);
    tap(help);
    static_cast<CBaseScene*>(scene())->EnterBackGround();
    // The row is noted with both dialogs open. Closing the pause alone must not let the pill go
    // on, so it has to be the same two seconds later.
    const int row = layer()->current()->row;
    int code = kStackContinue;
    layer()->playGameCallBack(nullptr, &code);
    scene()->getChildByName("CStackPause")->removeFromParent();
    frames(2);
    EXPECT_EQ(layer()->current()->row, row);
}

// Plays the seeded game through the screen and folds the state at each game's end, and at the end
// of the run, into one number. It matches kHash only if the screen draws random numbers and
// applies controls in the expected order.
TEST_F(PillGame, TheScreenPlaysTheSeededGameAsTheRulesAloneDo) {
    start();
    frames(3);
    int replay = kStackReplay;
    auto restart = [&] {
        layer()->playGameCallBack(nullptr, &replay);
        // Seeding comes after the replay call, so each game starts from the same point of the
        // random sequence whatever was drawn before.
        PUB_SeedRand(seededpill::kSeed);
    };
    restart();
    uint64_t run = 0;
    const CPillLayer* game = layer();
    auto state = [&] {
        return seededpill::hash(game->board(), game->current(), game->pillsLeft(), game->round().score());
    };
    for (int frame = 0; frame < seededpill::kFrames;) {
        if (over()) {
            run = seededpill::fold(run, state());
            over()->removeFromParent();
            restart();
        }
        // Only frames in which the game can take a control count and draw a roll. The game uses
        // the same random numbers, so a roll drawn during an animation would shift all that
        // follow.
        if (game->current() && game->FindArrActionIndex() < 0 && game->pillsLeft() > 0) {
            ++frame;
            // Rolls 0 to 3 press a control, 4 to 7 let it go and 8 to 11 do nothing. A roll of 6,
            // for example, gives 6 % 4 = 2 and calls HandledOptBtn() for control 2.
            const int roll = PUB_Rand() % 12;
            const auto control = static_cast<CPillLayer::Control>(roll % 4);
            if (roll < 4) {
                layer()->controlDown(control);
            } else if (roll < 8) {
                layer()->HandledOptBtn(control);
            }
        }
        frames(1.0f / 60);
    }
    run = seededpill::fold(run, state());
    EXPECT_EQ(run, seededpill::kHash);
}

// A game in play as the pill game saved it before its turn moved into a round of its own: the file's length and its
// bytes that are not zero. Level 1, 18 pills left, three viruses and two pills on the board, one falling.
constexpr size_t kSavedFileSize = 39216;
constexpr std::pair<size_t, uint8_t> kSavedFile[] = {
    {0, 40},      {1, 153},     {4, 1},      {8, 18},    {12, 20},   {16, 4},    {24, 1},    {28, 1},    {40, 1},
    {44, 20},     {48, 4},      {56, 1},     {60, 1},    {68, 1},    {72, 1},    {76, 20},   {80, 5},    {84, 2},
    {88, 1},      {92, 2},      {160, 20},   {164, 4},   {172, 1},   {176, 2},   {188, 1},   {192, 20},  {196, 4},
    {200, 2},     {204, 1},     {208, 1},    {216, 1},   {220, 1},   {224, 20},  {228, 5},   {232, 1},   {236, 1},
    {240, 2},     {308, 4},     {312, 4},    {320, 1},   {336, 1},   {340, 4},   {344, 4},   {352, 1},   {356, 1},
    {364, 1},     {368, 1},     {372, 4},    {376, 5},   {380, 1},   {384, 1},   {388, 2},   {456, 5},   {460, 4},
    {468, 1},     {484, 1},     {488, 5},    {492, 4},   {500, 1},   {504, 1},   {512, 1},   {516, 1},   {520, 5},
    {524, 5},     {532, 1},     {536, 2},    {29612, 1}, {29624, 1}, {29640, 1}, {29648, 1}, {29664, 4}, {29672, 1},
    {29692, 4},   {29696, 1},   {29708, 3},  {29712, 4}, {29720, 1}, {29736, 3}, {29740, 4}, {29744, 2}, {39212, 111},
    {39213, 118}, {39214, 101}, {39215, 114}};

// The listed bytes are the file as it lies on the disk, so they are written without CFileRD.
// Reading them back through CFileRD gives the bare record, which the resumed round must reproduce
// byte for byte.
TEST_F(PillGame, AGameSavedBeforeTheRoundResumesAsItWasSaved) {
    std::vector<uint8_t> file(kSavedFileSize, 0);
    for (auto [offset, value] : kSavedFile) file[offset] = value;
    const std::string path = engine::Files::instance().writableFolder() + "PillGame.data";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    void* buffer = nullptr;
    int size = 0;
    ASSERT_TRUE(CFileRD("PillGame.data").Read(&buffer, &size));
    // The record is copied before the buffer is given back, and before start(), after which the
    // game may write the file itself.
    const std::vector<uint8_t> record(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    CFileRD::ReleaseBuff(static_cast<char*>(buffer));

    start();
    EXPECT_EQ(layer()->pillsLeft(), 18);
    EXPECT_EQ(layer()->board().virusCount(), 3);
    EXPECT_EQ(layer()->board().pieces().size(), 5u);
    ASSERT_TRUE(layer()->current());
    EXPECT_EQ(layer()->round().record(1), record) << "saved again, the game is the same record";
}

}  // namespace
