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
// The resting place after the slide in showStamp. finishSetUp puts the stamp here directly when a
// continued level had already reached its target.
const engine::Vec2 kStampEnd{600, 1000};

const char* key(StandardKey k) {
    return GAME_SET_MODE_STANDARD.keys[k];
}

/// Lays the pictures and numbers of a line left to right from `x`.
}  // namespace

/// When a level's sweep takes the star at (col, row): a wave from the lower right to the upper left.
float sweepDelay(int col, int row) {
    // A star at column 9, row 0 goes after 1.1 seconds and one at column 0, row 9 after 2.9. The
    // base of 2 keeps the delay positive while the column exceeds the row by less than 20.
    return 2.0f + 0.1f * static_cast<float>(row - col);
}

/// Whether level set-up shows an interstitial: at level 5 and every third level after it.
bool interstitialAt(int level) {
    // Gives levels 5, 8, 11 and so on. The lower bound is needed because in C++ -3 % 3 is 0 too,
    // so level 2 would otherwise pass.
    return level >= 5 && (level - 5) % 3 == 0;
}

void PlayScene::checkPassLevel() {
    if (round.checkPassLevel()) showStamp();
}

void PlayScene::showStamp() {
    if (stamp) {
        // An earlier slide may still be running and would pull the stamp away from its starting
        // point.
        stamp->stopAllActions();
        stamp->setPosition(kStampStart);
        stamp->setVisible(true);
        stamp->runAction(
            engine::Sequence::create(engine::Delay::create(0.1f), engine::MoveTo::create(0.8f, kStampEnd)));
    }
    playEffect(SOUND_SUCCESS);
}

// Runs when the flying bonus text reaches the score label. The amount goes unused: the label is
// redrawn from the total, and the target is tested again because the bonus may have carried the
// score over it.
void PlayScene::rewardScore(int) {
    updateScoreShow();
    checkPassLevel();
}

void PlayScene::surplusTips(int left) {
    // The tip bar and the line of leftover stars take turns; showTipBar hides this line in the
    // same way.
    tipBar->setVisible(false);
    leftLine->setVisible(true);
    layWordRow(leftLine,
               {engine::Sprite::create("str/ico_surplus_str.png"),
                engine::AtlasLabel::create(std::to_string(left), "str/addscore.png", 28, 37, '0'),
                engine::Sprite::create("str/ico_surplus_str2.png")},
               tovalin::common::getSystemLanguage() == 1 ? 200 : 20);
}

void PlayScene::rewardTips(int bonus) {
    rewardLine->setVisible(true);
    layWordRow(rewardLine,
               {engine::Sprite::create("str/ico_reward_str.png"),
                engine::AtlasLabel::create(std::to_string(bonus), "number_curent_score.png", 28, 41, '0'),
                engine::Sprite::create("str/ico_score_str.png")},
               220);
}

// Reached from checkDeadStar once no move is left. It shows the leftovers and bonus, sweeps the
// remaining stars off, and schedules checkWinStar, which decides between the next level and the
// end.
void PlayScene::checkWin_Standard(int left) {
    surplusTips(left);
    bool best = false;
    const int bonus = round.endLevel(best);
    if (best) store->setInt("starBestScore", round.total());
    if (bonus > 0) {
        rewardTips(bonus);
        showScorePopup(bonus, {360, 320},
                       StarSprite::colourValues(static_cast<int>(PUB_GetRandWithRange(0, TotalStarColor - 1))));
    }

    float lastDelay = 0;
    for (int col = round.board().cols() - 1; col >= 0; --col) {
        for (int row = 0; row < round.board().rows(); ++row) {
            StarSprite* star = starAt(col, row);
            if (!star) continue;
            round.takeStar({col, row});
            // The round and the cell array give the star up at once, while the sprite stays on
            // screen until its delay runs out. Nothing reached through the cells can then touch a
            // sprite that is about to remove itself.
            cells[round.board().index(col, row)] = nullptr;
            const float d = sweepDelay(col, row);
            lastDelay = d;
            // Copied now so that the delayed step needs no access to the star. The spark goes on
            // the board layer, since the star itself disappears right after that step.
            const engine::Vec2 at = star->getPosition();
            star->runAction(engine::Sequence::create(
                engine::Delay::create(d), engine::CallFunc::create([this, at] {
                    playEffect(SOUND_BROKEN);
                    if (engine::Node* s = engine::ui::ParticleEmitter::create("particles/spark2.plist")) {
                        s->setPosition(at);
                        boardLayer->addChild(s, 100);
                        s->runAction(
                            engine::Sequence::create(engine::Delay::create(0.8f), engine::RemoveSelf::create()));
                    }
                }),
                engine::RemoveSelf::create()));
        }
    }
    if (bonus <= 0) {
        // With 12 stars left the check comes after 2.2 seconds. No flying text has to be waited
        // for on this path.
        scheduleOnce([this](float) { checkWinStar(); }, 0.1f * left + 1.0f, "win-star");
        return;
    }
    auto* reward = engine::Label::createWithFont(formatWithNumber(Ln_Reward, bonus), "Arial", 40);
    reward->setPosition(360, 640);
    mainLayout->addChild(reward, 10000);
    const engine::Vec2 to = scoreLabelPoint();
    reward->runAction(engine::Sequence::create(engine::Delay::create(lastDelay), engine::MoveTo::create(0.8f, to),
                                               engine::CallFunc::create([this, bonus] { rewardScore(bonus); }),
                                               engine::RemoveSelf::create()));
    // The bonus text lands 0.8 seconds after lastDelay, so this leaves 0.2 seconds for rewardScore
    // to test the target first. Checking earlier could treat a level passed by its bonus as
    // missed.
    scheduleOnce([this](float) { checkWinStar(); }, lastDelay + 1.0f, "win-star");
}

// The level end of a rule in which only a cleared board passes; no mode of this game plays by it.
void PlayScene::checkWin_Survival(int left) {
    round.setTargetReached(left < 1);
    scheduleOnce([this](float) { checkWinStar(); }, 1.0f, "win-star");
}

void PlayScene::checkWinStar() {
    if (!round.targetReached()) {
        // Missed: the revive offer, or the end of the game (PlaySceneSaving.cpp). Their panels stand where the
        // level-end lines are, which would show cut at the panel's edge.
        for (engine::Node* line : {tipBar, rewardLine, leftLine}) {
            if (line) line->setVisible(false);
        }
        // Counts of 0, 1 and 2 still allow an offer, so it can be made while fewer than three
        // revives are used. If no offer panel can be made, the game ends as it does beyond that
        // limit.
        if (gameItemUses[kRetry] <= 2) {
            if (auto* offer = makeReviveOffer()) {
                addChild(offer, 100);
                return;
            }
        }
        gameOver();
        return;
    }
    playEffect(SOUND_WIN);
    ++Cur_Level;
    // The total on entering a level. finishSetUp compares against it to tell whether points were
    // scored within the level.
    Cur_LevelScore = getTotalScore();
    saveGame();
    store->setInt(key(kSaveLevel), Cur_Level);
    store->setInt(key(kSaveLevelScore), Cur_LevelScore);
    initGame();
}

// Sets a level up along one of three paths: a continued game, a loaded record, or the next or
// first level. Each ends in finishSetUp, and the state stays busy until a delayed step makes it
// waiting.
void PlayScene::initGame() {
    setGameState(kStateBusy);
    round.stop();
    round.setTargetReached(false);
    // Needed before a board is built, because initMap reads board texts and fills boards by this
    // number of colours.
    TotalStarColor = GAME_SET_MODE_STANDARD.colourCount;
    chosenStar = nullptr;
    round.forgetTexts();

    // A pending record wins when both flags are set. Each path clears its own flag, so the
    // following level takes the ordinary way.
    if (Is_Continue && !Is_Record) {
        Cur_Level = store->getInt(key(kSaveLevel), 1);
        Cur_LevelScore = store->getInt(key(kSaveLevelScore), 0);
        if (Cur_Level < 1) Cur_Level = 1;
        // Must come before initMap, which builds the stars from the board text held by the round.
        readGameData();
        loadItemCounters();
        initMap(round.boardText());
        round.markTextScore();
        Is_Continue = false;
        // finishSetUp below runs first and already sets canTouch, but taps also need the waiting
        // state, which arrives only with this step.
        scheduleOnce(
            [this](float) {
                setGameState(kStateWaiting);
                // A saved board may have no move left, as when its last pair was recoloured.
                checkDeadStar();
            },
            0.2f, "continue-ready");
        finishSetUp();
        return;
    }

    if (Is_Record) {
        readRecordInto();
        Is_Record = false;
        startFreshLevel();
        finishSetUp();
        return;
    }

    if (Cur_Level < 1) Cur_Level = 1;
    // Level 1 means a new game: score, hit points and game-wide item counts start over, the
    // revives among them. Later levels carry these on.
    if (Cur_Level == 1) {
        Cur_LevelScore = 0;
        round.newGame(GAME_SET_MODE_STANDARD.initialHp);
        gameItemUses.fill(0);
        // A new game starts with no revive used, in the store too, so that continuing it later keeps that.
        storeItemCounters();
    }
    // Level counts restart with each new level, so prices begin again from 0 uses, while
    // gameItemUses keeps running towards its limit. The loop stops before kRetry and leaves that
    // entry as it is.
    for (int i = 0; i < kRetry; ++i) levelItemUses[i] = 0;
    storeItemCounters();
    if (GAME_SET_MODE_STANDARD.ruleId == 1 && interstitialAt(Cur_Level)) TovalinAd::showInterstitialExc();
    scheduleOnce([this](float dt) { isShowSaveRecordDialog(dt); }, 2.5f, "save-record");
    startFreshLevel();
    finishSetUp();
}

void PlayScene::startFreshLevel() {
    // The old stars go first, so the banner crosses an empty board.
    clearStars();
    auto afterBanner = [this] {
        if (levelBanner) {
            levelBanner->setVisible(false);
            levelBanner->setPosition(-720, 0);
        }
        initMap("");
        // With the banner, taps open about 2.5 seconds after the start: 2 for the banner and 0.5
        // here. Without it, just the half second remains.
        runAction(engine::Sequence::create(engine::Delay::create(0.5f), engine::CallFunc::create([this] {
                                               setGameState(kStateWaiting);
                                               saveGame();
                                           })));
        if (getUseGameItemCount() == 0 && itemButtons[kLucky]) {
            // One beat lasts 1.5 seconds, so ten take 15. Each beat ends at scale 1, which leaves
            // the button at its normal size if nobody presses it.
            auto* pulse = engine::Repeat::create(
                engine::Sequence::create(engine::Delay::create(0.5f), engine::ScaleTo::create(0.5f, 1.2f),
                                         engine::ScaleTo::create(0.5f, 1)),
                10);
            pulse->setTag(77);
            itemButtons[kLucky]->runAction(pulse);
        }
    };
    if (levelBanner) {
        // Also cancels a banner still on its way, whose last step would otherwise build the board
        // a second time.
        levelBanner->stopAllActions();
        levelBanner->setPosition(-720, 0);
        levelBanner->setVisible(true);
        levelBanner->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, {0, 0}), engine::Delay::create(1),
                                                        engine::MoveTo::create(0.5f, {1280, 0}),
                                                        engine::CallFunc::create(afterBanner)));
    } else {
        afterBanner();
    }
}

void PlayScene::finishSetUp() {
    store->setInt(key(kSaveLevel), Cur_Level);
    // Has to precede both the target labels and the comparison further down, which read it back
    // through getTargetScore.
    setTargetScore(getLevelScore(Cur_Level));
    if (levelLabel) levelLabel->setString(std::to_string(Cur_Level));
    if (targetLabel) {
        targetLabel->setString(std::to_string(getTargetScore()));
        // A blink cut off midway may leave the label half faded, so the opacity is restored before
        // the new one. Four blinks of 0.4 seconds take 1.6.
        targetLabel->stopAllActions();
        targetLabel->setOpacity(255);
        targetLabel->runAction(
            engine::Repeat::create(engine::Sequence::create(engine::Delay::create(0.1f), engine::FadeOut::create(0.1f),
                                                            engine::Delay::create(0.1f), engine::FadeIn::create(0.1f)),
                                   4));
    }
    if (bannerLevelLabel) bannerLevelLabel->setString(std::to_string(Cur_Level));
    if (bannerTargetLabel) bannerTargetLabel->setString(std::to_string(getTargetScore()));
    // Must stay before the target test below, which may show the stamp again.
    for (engine::Node* node : std::initializer_list<engine::Node*>{stamp, praiseSprite, tipBar, rewardLine, leftLine}) {
        if (node) node->setVisible(false);
    }
    setBestScore(store->getInt("starBestScore", 0));
    updateScoreShow();
    // Meant for a continued level. With a target of 1000, a level entered at 700 and now at 1100
    // counts as reached; one entered at 1100 without a point since does not, as the last
    // comparison fails.
    if (GAME_SET_MODE_STANDARD.ruleId == 1 && getTotalScore() >= getTargetScore() && Cur_LevelScore < getTotalScore()) {
        round.setTargetReached(true);
        if (stamp) {
            stamp->setPosition(kStampEnd);
            stamp->setVisible(true);
        }
    }
    checkGameItemEnable();
    canTouch = true;
}
