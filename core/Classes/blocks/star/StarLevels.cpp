// The star game's levels: the target and its stamp, the end of a level with its bonus and sweep, the passage to the
// next level and the set-up of a level.
#include <algorithm>

#include "AudioHelpers.h"
#include "BaseHelper.h"
#include "PubRandom.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "scene/AtlasLabel.h"
#include "scene/ColorLayer.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"
#include "star/PlayScene.h"
#include "star/StarSprite.h"
#include "star/WordRow.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ParticleEmitter.h"
#include "ui/TextAtlas.h"

namespace {

const engine::Vec2 kStampStart{360, 800};
// Where the stamp comes to rest; finishSetUp puts it here directly when a restored level had
// already been passed.
const engine::Vec2 kStampEnd{600, 1000};

/// Lays the pictures and numbers of a line left to right from `x`.
}  // namespace

/// When a level's sweep takes the star at (col, row): a wave from the lower right to the upper left.
float sweepDelay(int col, int row) {
    // On a board of 10 by 10, column 9 row 0 goes after 1.1 s and column 0 row 9 after 2.9 s.
    return 2.0f + 0.1f * static_cast<float>(row - col);
}

/// Whether level set-up shows an interstitial: at level 5 and every third level after it.
bool interstitialAt(int level) {
    // True for 5, 8, 11 and so on. The lower bound is needed because the remainder alone would
    // also accept level 2: (2 - 5) % 3 is 0.
    return level >= 5 && (level - 5) % 3 == 0;
}

void StarLevels::checkPassLevel() {
    if (scene.round.checkPassLevel()) showStamp();
}

void StarLevels::showStamp() {
    if (scene.stamp) {
        // Ends a flight still in progress, so that two moves don't pull at the stamp together.
        scene.stamp->stopAllActions();
        scene.stamp->setPosition(kStampStart);
        scene.stamp->setVisible(true);
        scene.stamp->runAction(
            engine::Sequence::create(engine::Delay::create(0.1f), engine::MoveTo::create(0.8f, kStampEnd)));
    }
    scene.playEffect(SOUND_SUCCESS);
}

// The amount is not used: this adds no points, it refreshes the score display and tests the target
// once more when the bonus label arrives. That lets the bonus itself pass the level before
// checkWinStar looks.
void StarLevels::rewardScore(int) {
    scene.moves.updateScoreShow();
    checkPassLevel();
}

void StarLevels::surplusTips(int left) {
    scene.tipBar->setVisible(false);
    scene.leftLine->setVisible(true);
    layWordRow(scene.leftLine,
               {engine::Sprite::create("str/ico_surplus_str.png"),
                engine::AtlasLabel::create(std::to_string(left), "str/addscore.png", 28, 37, '0'),
                engine::Sprite::create("str/ico_surplus_str2.png")},
               tovalin::common::getSystemLanguage() == 1 ? 200 : 20);
}

void StarLevels::rewardTips(int bonus) {
    scene.rewardLine->setVisible(true);
    layWordRow(scene.rewardLine,
               {engine::Sprite::create("str/ico_reward_str.png"),
                engine::AtlasLabel::create(std::to_string(bonus), "number_curent_score.png", 28, 41, '0'),
                engine::Sprite::create("str/ico_score_str.png")},
               220);
}

// Ends a level with `left` stars on the board: settles the bonus and best score, sweeps the stars
// away and schedules checkWinStar, which decides between the next level and the end of the game.
void StarLevels::checkWin_Standard(int left) {
    surplusTips(left);
    bool best = false;
    // Called before the sweep below empties the round's board.
    const int bonus = scene.round.endLevel(best);
    if (best) scene.store->setInt("starBestScore", scene.round.total());
    if (bonus > 0) {
        rewardTips(bonus);
        scene.moves.showScorePopup(
            bonus, {360, 320}, StarSprite::colourValues(static_cast<int>(PUB_GetRandWithRange(0, TotalStarColor - 1))));
    }

    float lastDelay = 0;
    for (int col = scene.round.board().cols() - 1; col >= 0; --col) {
        for (int row = 0; row < scene.round.board().rows(); ++row) {
            StarSprite* star = scene.starAt(col, row);
            if (!star) continue;
            // The round and the cell table give up the star at once, while its sprite stays on the
            // layer until its turn in the wave. From here on only the running action deals with
            // the sprite.
            scene.round.takeStar({col, row});
            scene.moves.cells[scene.round.board().index(col, row)] = nullptr;
            const float d = sweepDelay(col, row);
            // Ends up as the delay of the last star visited, the top one of the leftmost column
            // that has stars. It stays 0 on an empty board.
            lastDelay = d;
            const engine::Vec2 at = star->getPosition();
            // The callback keeps the position rather than the star, so the spark does not depend
            // on the sprite that the next step removes.
            star->runAction(engine::Sequence::create(
                engine::Delay::create(d), engine::CallFunc::create([this, at] {
                    scene.playEffect(SOUND_BROKEN);
                    if (engine::Node* s = engine::ui::ParticleEmitter::create("particles/spark2.plist")) {
                        s->setPosition(at);
                        scene.boardLayer->addChild(s, 100);
                        s->runAction(
                            engine::Sequence::create(engine::Delay::create(0.8f), engine::RemoveSelf::create()));
                    }
                }),
                engine::RemoveSelf::create()));
        }
    }
    if (bonus <= 0) {
        // Without a bonus label to wait for, the pause grows with the stars left: 25 of them give
        // 3.5 s.
        scene.scheduleOnce([this](float) { checkWinStar(); }, 0.1f * left + 1.0f, "win-star");
        return;
    }
    auto* reward = engine::Label::createWithFont(formatWithNumber(Ln_Reward, bonus), "Arial", 40);
    reward->setPosition(360, 640);
    scene.mainLayout->addChild(reward, 10000);
    const engine::Vec2 to = scene.moves.scoreLabelPoint();
    // The label lands 0.8 s after lastDelay and checkWinStar runs 1.0 s after it, so rewardScore
    // has 0.2 s in hand. If the flight took longer than the pause, a level passed by its bonus
    // would be judged as missed. With lastDelay 2.3, the label lands at 3.1 s and the check comes
    // at 3.3 s.
    reward->runAction(engine::Sequence::create(engine::Delay::create(lastDelay), engine::MoveTo::create(0.8f, to),
                                               engine::CallFunc::create([this, bonus] { rewardScore(bonus); }),
                                               engine::RemoveSelf::create()));
    scene.scheduleOnce([this](float) { checkWinStar(); }, lastDelay + 1.0f, "win-star");
}

// The level end of a rule in which only a cleared board passes; no mode of this game plays by it.
void StarLevels::checkWin_Survival(int left) {
    scene.round.setTargetReached(left < 1);
    scene.scheduleOnce([this](float) { checkWinStar(); }, 1.0f, "win-star");
}

void StarLevels::checkWinStar() {
    if (!scene.round.targetReached()) {
        // Missed: the revive offer, or the end of the game (PlaySceneSaving.cpp). Their panels stand where the
        // level-end lines are, which would show cut at the panel's edge.
        for (engine::Node* line : {scene.tipBar, scene.rewardLine, scene.leftLine}) {
            if (line) line->setVisible(false);
        }
        // The offer is made after 0, 1 or 2 revives used. When that limit is passed or no offer
        // can be made, the game ends here.
        if (scene.items.gameItemUses[PlayScene::kRetry] <= 2) {
            if (auto* offer = scene.makeReviveOffer()) {
                scene.addChild(offer, 100);
                return;
            }
        }
        scene.gameOver();
        return;
    }
    scene.playEffect(SOUND_WIN);
    ++Cur_Level;
    // The finished level's total becomes the next level's starting score. Level and score are
    // stored before initGame, so a later continue finds the new level.
    Cur_LevelScore = scene.moves.getTotalScore();
    scene.saveGame();
    scene.store->setInt(standardKey(kSaveLevel), Cur_Level);
    scene.store->setInt(standardKey(kSaveLevelScore), Cur_LevelScore);
    initGame();
}

// Sets up the level in Cur_Level in one of three ways: from the saved game, from a record, or
// fresh. It first clears what the previous level left in the round, and each way ends in
// finishSetUp. The busy state set here lasts until the board is ready for play.
void StarLevels::initGame() {
    setGameState(kStateBusy);
    scene.round.stop();
    scene.round.setTargetReached(false);
    TotalStarColor = GAME_SET_MODE_STANDARD.colourCount;
    scene.items.chosenStar = nullptr;
    scene.round.forgetTexts();

    // A record takes precedence when both flags are set. Continuing restores the saved board and
    // the item counts as they were, without the banner, the interstitial or a reset of the counts.
    if (Is_Continue && !Is_Record) {
        Cur_Level = scene.store->getInt(standardKey(kSaveLevel), 1);
        Cur_LevelScore = scene.store->getInt(standardKey(kSaveLevelScore), 0);
        if (Cur_Level < 1) Cur_Level = 1;
        scene.readGameData();
        scene.loadItemCounters();
        scene.moves.initMap(scene.round.boardText());
        scene.round.markTextScore();
        Is_Continue = false;
        scene.scheduleOnce(
            [this](float) {
                setGameState(kStateWaiting);
                // A saved board may have no move left, as when its last pair was recoloured.
                scene.moves.checkDeadStar();
            },
            0.2f, "continue-ready");
        finishSetUp();
        return;
    }

    if (Is_Record) {
        // Must come before finishSetUp, which stores the level and derives the target from it.
        scene.records.readRecordInto();
        Is_Record = false;
        startFreshLevel();
        finishSetUp();
        return;
    }

    if (Cur_Level < 1) Cur_Level = 1;
    // Only level 1 clears the per-game item counts, so the limit of 3 uses spans all the levels of
    // a game.
    if (Cur_Level == 1) {
        Cur_LevelScore = 0;
        scene.round.newGame(GAME_SET_MODE_STANDARD.initialHp);
        scene.items.gameItemUses.fill(0);
        // A new game starts with no revive used, in the store too, so that continuing it later keeps that.
        scene.storeItemCounters();
    }
    // Prices depend on the level count and so start again with each fresh level. The retry count
    // is left out and carries over.
    for (int i = 0; i < PlayScene::kRetry; ++i) scene.items.levelItemUses[i] = 0;
    scene.storeItemCounters();
    if (GAME_SET_MODE_STANDARD.ruleId == 1 && interstitialAt(Cur_Level)) TovalinAd::showInterstitialExc();
    scene.scheduleOnce([this](float dt) { scene.isShowSaveRecordDialog(dt); }, 2.5f, "save-record");
    startFreshLevel();
    finishSetUp();
}

void StarLevels::startFreshLevel() {
    scene.moves.clearStars();
    auto afterBanner = [this] {
        if (scene.levelBanner) {
            scene.levelBanner->setVisible(false);
            scene.levelBanner->setPosition(-720, 0);
        }
        // An empty text asks for a new board; continuing passes the saved text instead.
        scene.moves.initMap("");
        scene.runAction(engine::Sequence::create(engine::Delay::create(0.5f), engine::CallFunc::create([this] {
                                                     setGameState(kStateWaiting);
                                                     scene.saveGame();
                                                 })));
        // The lucky button draws attention only while getUseGameItemCount returns 0: ten pulses of
        // 1.5 s, or 15 s, unless an item button is tapped earlier.
        if (getUseGameItemCount() == 0 && scene.itemButtons[PlayScene::kLucky]) {
            auto* pulse = engine::Repeat::create(
                engine::Sequence::create(engine::Delay::create(0.5f), engine::ScaleTo::create(0.5f, 1.2f),
                                         engine::ScaleTo::create(0.5f, 1)),
                10);
            pulse->setTag(77);
            scene.itemButtons[PlayScene::kLucky]->runAction(pulse);
        }
    };
    if (scene.levelBanner) {
        // A banner still under way would otherwise run its own ending too and build the board
        // twice.
        scene.levelBanner->stopAllActions();
        scene.levelBanner->setPosition(-720, 0);
        scene.levelBanner->setVisible(true);
        scene.levelBanner->runAction(
            engine::Sequence::create(engine::MoveTo::create(0.5f, {0, 0}), engine::Delay::create(1),
                                     engine::MoveTo::create(0.5f, {1280, 0}), engine::CallFunc::create(afterBanner)));
    } else {
        afterBanner();
    }
}

// Fills the labels and resets the display for the level. After startFreshLevel it runs while the
// banner is still crossing, so it can't rely on the new board being there.
void StarLevels::finishSetUp() {
    scene.store->setInt(standardKey(kSaveLevel), Cur_Level);
    scene.moves.setTargetScore(getLevelScore(Cur_Level));
    if (scene.levelLabel) scene.levelLabel->setString(std::to_string(Cur_Level));
    if (scene.targetLabel) {
        scene.targetLabel->setString(std::to_string(scene.moves.getTargetScore()));
        // An earlier blink may have stopped while faded, so the label is made opaque before the
        // new one: four rounds of 0.4 s.
        scene.targetLabel->stopAllActions();
        scene.targetLabel->setOpacity(255);
        scene.targetLabel->runAction(
            engine::Repeat::create(engine::Sequence::create(engine::Delay::create(0.1f), engine::FadeOut::create(0.1f),
                                                            engine::Delay::create(0.1f), engine::FadeIn::create(0.1f)),
                                   4));
    }
    if (scene.bannerLevelLabel) scene.bannerLevelLabel->setString(std::to_string(Cur_Level));
    if (scene.bannerTargetLabel) scene.bannerTargetLabel->setString(std::to_string(scene.moves.getTargetScore()));
    for (engine::Node* node : std::initializer_list<engine::Node*>{scene.stamp, scene.praiseSprite, scene.tipBar,
                                                                   scene.rewardLine, scene.leftLine}) {
        if (node) node->setVisible(false);
    }
    scene.moves.setBestScore(scene.store->getInt("starBestScore", 0));
    scene.moves.updateScoreShow();
    // initGame cleared the reached flag, so a level continued after passing its target gets it
    // back here, with the stamp in place and no flight or sound. The total must also exceed the
    // level's starting score: on level 2, 2600 points with a start of 1200 count, but entering
    // with 2600 already in hand does not. This must follow the loop that hides the stamp.
    if (GAME_SET_MODE_STANDARD.ruleId == 1 && scene.moves.getTotalScore() >= scene.moves.getTargetScore() &&
        Cur_LevelScore < scene.moves.getTotalScore()) {
        scene.round.setTargetReached(true);
        if (scene.stamp) {
            scene.stamp->setPosition(kStampEnd);
            scene.stamp->setVisible(true);
        }
    }
    scene.items.checkGameItemEnable();
    // Touch is on already, but readyForItem still refuses items until the delayed step sets the
    // waiting state.
    scene.canTouch = true;
}
