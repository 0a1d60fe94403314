/*
 * Plays the falling-block screen by pressing and releasing its controls, steps it in frames of a
 * sixtieth of a second, and holds the blocks drawn, the scores shown and the gold paid against the
 * board and its rules. Presses are mostly made while busy() is false, since a drop starts a turn
 * that runs over many frames; one test acts in the middle of turns on purpose. Tests that need a
 * repeatable game seed the random generator and then call NewGame(), in that order, so that the
 * first rows come from the seed too. The game-over dialog marks the end of a game and has to be
 * removed before the next one can be told from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "PubRandom.h"
#include "core/Classes/blocks/BlockScreenTest.h"
#include "core/Classes/blocks/falling/SeededFallGame.h"

#include "falling/CFallSquareLayer.h"
#include "input/EventDispatcher.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shared/BlockDialog.h"
#include "shared/CFreeOver.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {

// Shows a new scene for every test. layer() and over() search the running scene anew at each call,
// so they stay right when a replay or a removed dialog changes what is in it.
class FallGame : public BlockScreenTest {
protected:
    FallGame() : BlockScreenTest(GAME_SET_MODE_COLOR) {}
    void SetUp() override {
        BlockScreenTest::SetUp();
        // Stored before the scene is made, so that the scene finds the flag from its first frame
        // on.
        engine::KeyValueStore::instance().setBool("colormodeguide", false);
        show(CFallSquareScene::create(), 1.0f / 60);
    }
    static CFallSquareLayer* layer() {
        return dynamic_cast<CFallSquareLayer*>(scene()->getChildByName("CFallSquareLayer"));
    }
    static CFreeOver* over() {
        // Looks at the scene's direct children alone, where the dialog is placed beside the game
        // layer. Null means the game is still running, which is what the play loops test.
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* dialog = dynamic_cast<CFreeOver*>(child)) return dialog;
        }
        return nullptr;
    }
    // Drops each row as soon as the board lets it, until the game ends.
    static void dropUntilOver() {
        // The bound is 36000 frames, ten minutes of game time. Reaching it ends the loop without a
        // dialog, so callers must still check over().
        for (int tick = 0; tick < 60 * 600 && !over(); ++tick) {
            if (!layer()->busy()) {
                // Press and release in the same frame make one tap; the frame that follows lets
                // the turn begin, and busy() holds back the next drop until it is done.
                layer()->controlDown(CFallSquareLayer::kDrop);
                layer()->controlUp(CFallSquareLayer::kDrop);
            }
            frames(1.0f / 60);
        }
    }
};

TEST_F(FallGame, DroppingToTheTopEndsTheGamePaysWhatItShowsAndReplayStartsAfresh) {
    ASSERT_TRUE(layer());
    auto* player = ns_common::MyUserHelper::getInstance();
    const int gold = player->getTotalUserGold();
    dropUntilOver();
    ASSERT_TRUE(over()) << "rows dropped without a turn fill the store";
    EXPECT_EQ(over()->getName(), "CFreeOver");
    EXPECT_EQ(over()->getLocalZOrder(), layer()->getLocalZOrder() + 1) << "just above the game";
    // Read while the dialog is up, because a replay sets the score back to zero. The gold is an
    // integer division: a score of 2500 pays 2.
    const int score = layer()->score();
    EXPECT_EQ(player->getTotalUserGold() - gold, score / 1000);

    // The button's place is read after the slide, or the touch would land where the button was and
    // not where it is.
    frames(1.5f);  // the panel slides in
    // Stays off the screen if no replay button is found, so the touch hits nothing and the check
    // that the dialog has gone fails.
    engine::Vec2 replay{-1, -1};
    // Held in a std::function so that the lambda can call itself through the reference it
    // captures. It tests for a Button as well as the tag, since other nodes may carry the same
    // number.
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        if (dynamic_cast<engine::ui::Button*>(node) && node->getTag() == CFreeOver::kReplay) {
            replay = node->getParent()->convertToWorldSpace(node->getPosition());
        }
        for (engine::Node* child : node->getChildren()) find(child);
    };
    find(over());
    auto& events = engine::Director::instance().eventDispatcher();
    events.dispatchTouches(engine::TouchPhase::Began, {{0, replay}});
    frames(1.0f / 60);
    events.dispatchTouches(engine::TouchPhase::Ended, {{0, replay}});
    frames(0.5f);
    EXPECT_FALSE(over());
    EXPECT_EQ(layer()->score(), 0);
    EXPECT_EQ(layer()->rowsDealt(), 2) << "a new game deals both rows afresh";
    // The new game plays: it can be lost again.
    dropUntilOver();
    EXPECT_TRUE(over());
}

// Every block of the board is drawn whole at its cell with its colour, and nothing else is left on the board.
void expectBoardShown(CFallSquareLayer* game) {
    // The fatal assertions leave this function and not the test; a caller that goes on playing has
    // to ask HasFatalFailure() afterwards.
    const FallBoard& board = game->board();
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            CColorSquare* sprite = game->blockAt(row, col);
            // Works in both directions: a block without a sprite fails, and so does a sprite left
            // in an empty cell.
            ASSERT_EQ(sprite != nullptr, board.at(row, col).has_value()) << row << "," << col;
            if (!sprite) continue;
            ASSERT_EQ(sprite->colour(), board.at(row, col)->colour);
            ASSERT_EQ(sprite->row(), row) << "the block knows the cell it was last put in";
            ASSERT_EQ(sprite->col(), col);
            ASSERT_EQ(sprite->getPosition(), game->CalcPostionByXY(row, col));
            ASSERT_TRUE(sprite->isVisible());
            // Picture numbers start at 1 and colours at 0, so colour 0 is drawn with cell/1.png.
            ASSERT_EQ(sprite->describedImage(), "cell/" + std::to_string(board.at(row, col)->colour + 1) + ".png");
            // Scale times the picture's own width is the width on screen: 74, a little less than
            // the 76 from one row to the next.
            ASSERT_NEAR(sprite->getScale() * sprite->getContentSize().width, 74, 0.5);
        }
    }
}

TEST_F(FallGame, TheBlocksOnScreenGlideAndHopToWhereTheRulesPutThem) {
    PUB_SeedRand(21);
    layer()->NewGame();
    bool glided = false;
    int turns = 0;
    // Ends after 400 turns or 15 minutes of game time, whichever is first; the check on turns
    // after the loop fails if the time ran out.
    for (int tick = 0; tick < 60 * 900 && turns < 400; ++tick) {
        if (over()) {
            layer()->NewGame();
            over()->removeFromParent();
        }
        if (!layer()->busy()) {
            expectBoardShown(layer());
            if (HasFatalFailure()) return;
            // Between turns the stack is gap-free, no column stands two above its neighbour, five rows show.
            const FallBoard& board = layer()->board();
            // -1 stands for no column before this one, so the first column is not compared with a
            // neighbour.
            int last = -1;
            for (int col = 0; col < FallBoard::kCols; ++col) {
                int height = 0;
                while (height < FallBoard::kRows && board.at(height, col)) ++height;
                // The height was counted up to the first empty cell, so any block from there on
                // would hang over a gap.
                for (int row = height; row < FallBoard::kRows; ++row) {
                    ASSERT_FALSE(board.at(row, col));
                }
                if (last >= 0) {
                    // Heights of 3, 4, 3 pass; 3 followed by 5 fails.
                    ASSERT_LE(std::abs(height - last), 1);
                }
                last = height;
            }
            ASSERT_LE(board.CalcMatrixRowCount(), FallBoard::kKeptRows);
            ASSERT_LE(board.hiddenCount(), FallBoard::kHiddenRows);
            for (int k = PUB_Rand() % 3; k > 0; --k) {
                layer()->controlDown(CFallSquareLayer::kTurnLeft);
                layer()->controlUp(CFallSquareLayer::kTurnLeft);
            }
            layer()->controlDown(CFallSquareLayer::kDrop);
            layer()->controlUp(CFallSquareLayer::kDrop);
            ++turns;
        }
        frames(1.0f / 60);
        // A block between two cells is one on its way: the board moves them, it does not redraw them.
        for (int row = 0; row < FallBoard::kRows && !glided; ++row) {
            for (int col = 0; col < FallBoard::kCols; ++col) {
                engine::Sprite* sprite = layer()->blockAt(row, col);
                if (!sprite) continue;
                // Taken from the place of cell (0,0), a block at rest has a height that is a
                // multiple of 76.
                const engine::Vec2 at = sprite->getPosition() - layer()->CalcPostionByXY(0, 0);
                // A remainder between 1 and 75 means the block is between two rows: 190 leaves 38
                // and counts, 152 leaves 0 and does not. The margin of 1 on both sides takes up
                // rounding, and fabs() is needed because fmod() keeps the sign.
                if (std::fmod(std::fabs(at.y), 76.0f) > 1 && std::fmod(std::fabs(at.y), 76.0f) < 75) glided = true;
            }
        }
    }
    EXPECT_GE(turns, 400);
    EXPECT_TRUE(glided);
}

TEST_F(FallGame, TheHandControlsLineUpAlongTheTopAndActOnTheBoardShown) {
    layer()->CreateGroupBtn(CFallSquareLayer::kGroupBtnTitles, 4);
    std::vector<engine::ui::Button*> buttons;
    for (engine::Node* child : layer()->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        // Buttons without a title belong to the screen's usual controls and are passed over, so
        // just the four new ones should remain.
        if (button && button->getTitleLabel()) buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), size_t{4});
    const float top = engine::Director::instance().getVisibleSize().height - 60;
    float x = 100;
    for (int tag = 0; tag < 4; ++tag) {
        SCOPED_TRACE(tag);
        engine::ui::Button* button = buttons[tag];
        EXPECT_EQ(button->getTag(), tag);
        EXPECT_EQ(button->getTitleText(), CFallSquareLayer::kGroupBtnTitles[tag]);
        EXPECT_GT(button->getContentSize().width, 40) << "as wide as its title";
        EXPECT_NEAR(button->getPosition().x, x, 0.01);
        EXPECT_NEAR(button->getPosition().y, top, 0.01);
        // Each button begins 15 after the end of the one before: with a width of 80, the first
        // stands at 100 and the second at 195.
        x += button->getContentSize().width + 15;
    }

    // "Attach" lands the row; the turn it starts runs on the screen as after a drop.
    auto& events = engine::Director::instance().eventDispatcher();
    engine::ui::Button* attach = buttons[1];
    // A button's position is its left edge, so half its width is added to touch the middle.
    const engine::Vec2 at = attach->getParent()->convertToWorldSpace(
        attach->getPosition() + engine::Vec2{attach->getContentSize().width / 2, 0});
    events.dispatchTouches(engine::TouchPhase::Began, {{0, at}});
    events.dispatchTouches(engine::TouchPhase::Ended, {{0, at}});
    // Checked without a frame in between: the row is on the board as soon as the touch ends, and
    // what follows is its turn on the screen.
    EXPECT_EQ(layer()->board().CalcMatrixRowCount(), 1);

    // The controls at random moments, between and amid the turns' own steps: the blocks drawn follow the board.
    PUB_SeedRand(5);
    int acted = 0;
    for (int tick = 0; tick < 60 * 120; ++tick) {
        if (over()) {
            over()->removeFromParent();
            layer()->NewGame();
        }
        // Values 0 to 3 press a hand control, about one frame in ten, whether or not a turn is
        // running. Value 4 drops a row, but just between turns, and the other 35 do nothing.
        const int roll = PUB_Rand() % 40;
        if (roll < 4) {
            const int dealt = layer()->rowsDealt();
            layer()->HandleGroupBtn(roll);
            // The count is read right before and after the call, so it covers rows dealt by
            // control 0 itself and not those the turns deal in later frames.
            acted += roll == 0 ? layer()->rowsDealt() - dealt : 0;
        }
        if (roll == 4 && !layer()->busy()) {
            layer()->controlDown(CFallSquareLayer::kDrop);
            layer()->controlUp(CFallSquareLayer::kDrop);
        }
        frames(1.0f / 60);
    }
    EXPECT_GT(acted, 10);
    // The last turn gets up to ten seconds to finish and the blocks half a second to come to rest,
    // because the comparison holds for a settled board.
    for (int tick = 0; tick < 600 && layer()->busy(); ++tick) frames(1.0f / 60);
    frames(0.5f);
    expectBoardShown(layer());
}

TEST_F(FallGame, TheRowsPanelCountsTheRowsDealt) {
    engine::ui::Layout* panel = layer()->CreateRowLayout();
    ASSERT_TRUE(panel);
    EXPECT_EQ(layer()->getChildByName("RowLayout"), static_cast<engine::Node*>(panel));
    auto* number = dynamic_cast<engine::AtlasLabel*>(panel->getChildByName("RowAtlasText"));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->getString(), std::to_string(layer()->rowsDealt()));
    // 37 is passed in and not taken from the game, so the number shown has to come from the
    // argument.
    layer()->SetRowText(37);
    EXPECT_EQ(number->getString(), "37");
}

TEST_F(FallGame, HeldTurnButtonsRepeatEveryNineFramesAndADropPressStopsThem) {
    using Group = std::array<FallBlock, FallBoard::kCols>;
    // The group is passed by value, so turning it leaves the caller's copy as it was and the
    // expected group can be built from it.
    auto turnedLeft = [](Group group, int times) {
        for (int k = 0; k < times; ++k) FallBoard::turnLeft(group);
        return group;
    };
    auto same = [](const Group& a, const Group& b) {
        for (int k = 0; k < FallBoard::kCols; ++k) {
            if (a[k].colour != b[k].colour) return false;
        }
        return true;
    };
    struct Case {
        const char* what;
        int heldFrames;
        bool dropPressed;
        int turns;
    };
    // A press alone turns nothing, as the last case shows; the release makes the turn of a tap.
    // Held for 20 frames, the button repeats at frames 9 and 18, and the release adds the third
    // turn.
    for (const Case& c : {Case{"a tap", 0, false, 1}, Case{"held 20 frames", 20, false, 3},
                          Case{"drop pressed while held", 20, true, 0}}) {
        // Read anew for each case, so the turns made by the case before are already part of the
        // starting point.
        const Group before = layer()->currentGroup();
        layer()->controlDown(CFallSquareLayer::kTurnLeft);
        if (c.dropPressed) layer()->controlDown(CFallSquareLayer::kDrop);
        for (int f = 0; f < c.heldFrames; ++f) frames(1.0f / 60);
        // With the drop held, the turn button's release clears all three and turns nothing.
        if (c.dropPressed) layer()->controlUp(CFallSquareLayer::kDrop);
        layer()->controlUp(CFallSquareLayer::kTurnLeft);
        EXPECT_TRUE(same(layer()->currentGroup(), turnedLeft(before, c.turns))) << c.what;
        frames(0.5f);
    }
}

TEST_F(FallGame, TheScoreShownChangesWithTheBestAtTheEndOfTheTurnNotMidChain) {
    // Tag 0 is the panel of the best score and tag 1 that of the current one. The number is read
    // back from the label's text, which can differ from score() while a turn runs.
    auto shown = [](int panel) {
        auto* label =
            dynamic_cast<engine::AtlasLabel*>(layer()->getChildByTag(panel)->getChildByName("ScoreAtlasText"));
        return std::atoi(label->getString().c_str());
    };
    PUB_SeedRand(9);
    layer()->NewGame();
    int chains = 0;
    int turnStart = 0;
    for (int tick = 0; tick < 60 * 600 && !over(); ++tick) {
        if (!layer()->busy()) {
            ASSERT_EQ(shown(1), layer()->score()) << "between turns the score shown is the score";
            // Kept from before the turns and the drop: this is the value the label has to go on
            // showing until the turn is over.
            turnStart = layer()->score();
            for (int k = PUB_Rand() % 6; k > 0; --k) {
                layer()->controlDown(CFallSquareLayer::kTurnRight);
                layer()->controlUp(CFallSquareLayer::kTurnRight);
            }
            layer()->controlDown(CFallSquareLayer::kDrop);
            layer()->controlUp(CFallSquareLayer::kDrop);
        }
        frames(1.0f / 60);
        ASSERT_LE(shown(1), shown(0)) << "the score shown never runs ahead of the best shown";
        // Busy with a changed score means a removal has been counted in the middle of the turn,
        // while the label may not have moved yet.
        if (layer()->busy() && layer()->score() != turnStart) {
            // Counts frames and not turns, so one scoring turn can add many. Above zero is enough
            // to show that the check in this branch was really reached.
            ++chains;
            ASSERT_EQ(shown(1), turnStart) << "a removal mid-turn leaves the score shown as it was";
        }
    }
    EXPECT_GT(chains, 0) << "some turn scored before it ended";
}

TEST_F(FallGame, TheTurnThatEndsTheGameStillStoresARaisedBest) {
    // Turned at random, rows score often, the last one too; whatever it scored counts for the best.
    PUB_SeedRand(5);
    auto& settings = engine::KeyValueStore::instance();
    int best = 0;
    for (int game = 0; game < 8; ++game) {
        layer()->NewGame();
        for (int tick = 0; tick < 60 * 900 && !over(); ++tick) {
            if (!layer()->busy()) {
                for (int k = PUB_Rand() % 6; k > 0; --k) {
                    layer()->controlDown(CFallSquareLayer::kTurnRight);
                    layer()->controlUp(CFallSquareLayer::kTurnRight);
                }
                layer()->controlDown(CFallSquareLayer::kDrop);
                layer()->controlUp(CFallSquareLayer::kDrop);
            }
            frames(1.0f / 60);
        }
        ASSERT_TRUE(over());
        // Taken while the ended game is still there; the next NewGame() sets the score back to
        // zero. The maximum over the games so far must be what is stored, so a weaker game may not
        // lower it.
        best = std::max(best, layer()->score());
        EXPECT_EQ(settings.getInt("FallSquareBestScore", -1), best) << "game " << game;
        over()->removeFromParent();
    }
}

TEST_F(FallGame, TheScreenPlaysTheSeededGameAsTheRulesAloneDo) {
    // The game's deals and the turns chosen below follow from this one seed. Adding, dropping or
    // moving a call of PUB_Rand() here would change the whole game and with it the hash.
    PUB_SeedRand(seededfall::kSeed);
    layer()->NewGame();
    int moves = 0;
    uint64_t run = 0;
    auto press = [](CFallSquareLayer::Control control) {
        layer()->controlDown(control);
        layer()->controlUp(control);
    };
    while (moves < seededfall::kMoves) {
        if (over()) {
            // The ended game is folded into the running hash before NewGame() clears the board,
            // score and row count it is made from.
            run = seededfall::fold(run, seededfall::hash(layer()->board(), layer()->currentGroup(), layer()->score(),
                                                         layer()->rowsDealt()));
            over()->removeFromParent();
            layer()->NewGame();
        }
        if (!layer()->busy()) {
            // One draw settles both direction and number: 0 only drops, 1 to 3 turn right that
            // often, and 4 to 6 turn left one to three times, so 5 gives two left turns.
            const int turns = PUB_Rand() % 7;
            const bool left = turns > 3;
            for (int k = left ? turns - 3 : turns; k > 0; --k, ++moves) {
                press(left ? CFallSquareLayer::kTurnLeft : CFallSquareLayer::kTurnRight);
            }
            press(CFallSquareLayer::kDrop);
            // The drop counts as a move like each turn. A batch that has begun is finished, so the
            // total may pass kMoves by a few.
            ++moves;
        }
        frames(1.0f / 60);
    }
    while (layer()->busy()) frames(1.0f / 60);
    // The last turn has run out by now, so the final state is hashed with its removals and score
    // complete.
    run = seededfall::fold(
        run, seededfall::hash(layer()->board(), layer()->currentGroup(), layer()->score(), layer()->rowsDealt()));
    EXPECT_EQ(run, seededfall::kHash);
}

TEST_F(FallGame, ABlockDrawnOtherwiseThanTheBoardSaysIsCaughtWithinAFrame) {
    PUB_SeedRand(3);
    layer()->NewGame();
    layer()->controlDown(CFallSquareLayer::kDrop);
    layer()->controlUp(CFallSquareLayer::kDrop);
    while (layer()->busy()) frames(1.0f / 60);
    CColorSquare* sprite = nullptr;
    // Takes the first block left in the bottom row, in whichever column it is, which is why the
    // expected message allows columns 0 to 5.
    for (int col = 0; col < FallBoard::kCols && !sprite; ++col) sprite = layer()->blockAt(0, col);
    ASSERT_TRUE(sprite) << "a row of six leaves a block unless it all went";
    frames(1.0f / 60);  // sound as it is
    // The next colour is always a different one, and the remainder turns 5 into 0, so the colour
    // stays a valid one and only the disagreement with the board is left to catch.
    sprite->SetColorAndProperty((sprite->colour() + 1) % 6, 0);
    // The frame runs in a child process, so its abort does not end the test program; the text is
    // matched as a pattern against what the child wrote to its error output.
    EXPECT_DEATH(frames(1.0f / 60), "sprites disagree with the board: cell 0,[0-5] drawn in another colour");
}

}  // namespace
