// The star game's five items: buying them, and their work on the board.
#include "BaseHelper.h"
#include "PubRandom.h"
#include "UserHelper.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "glue/PubGlue.h"
#include "player/MyUserHelper.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"
#include "star/GameItemUI.h"
#include "star/PlayScene.h"
#include "star/StarSprite.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {

// Uses of one item allowed in a whole game, checked in buyItem; doLucky applies the same number to
// a single level.
constexpr int kItemLimit = 3;
// startFreshLevel in StarLevels.cpp gives the pulse this tag as a plain 77; the two must stay
// equal or the pulse can't be stopped.
constexpr int kPulseTag = 77;

// The random source handed to the board for its lucky and reform draws. Callers here pass the last
// valid index as `hi`, so both ends count as possible results.
int drawBetween(int lo, int hi) {
    return static_cast<int>(PUB_GetRandWithRange(lo, hi));
}

const char* luckyColourName(int colour) {
    static const char* const kChinese[5] = {"蓝色方块", "绿色方块", "紫色方块", "红色方块", "黄色方块"};
    static const char* const kJapanese[5] = {"ブルーボックス", "グリーン広場", "紫色のボックス", "赤の広場",
                                             "黄色の四角形"};
    static const char* const kEnglish[5] = {"BlueBlock", "GreenBlock", "PurpleBlock", "RedBlock", "YellowBlock"};
    // An index outside the tables falls back to the first name, so a colour the board could not
    // determine still gives a readable text.
    if (colour < 0 || colour > 4) colour = 0;
    switch (ns_common::languageCode()) {
        case 1:
            return kChinese[colour];
        case 3:
            return kJapanese[colour];
        default:
            return kEnglish[colour];
    }
}

/// A table text with one "%s" filled by `word`; every other '%' stands as written.
std::string formatWithWord(const char* format, const char* word) {
    // A null format gives an empty text, and a format without "%s" comes back unchanged. The text
    // does not pass through printf, so a stray '%' in a translation is not taken for a conversion.
    std::string text = format ? format : "";
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, word);
    return text;
}

}  // namespace

// These five are plain functions because the dialog is given a function pointer, which can't carry
// a scene. Each looks the scene up when the player confirms and does nothing if there is none.
void doMagicColorEvent() {
    if (PlayScene* game = PlayScene::getInstance()) game->doMagicColor();
}
void doLuckyEvent() {
    if (PlayScene* game = PlayScene::getInstance()) game->doLucky();
}
void doRefreshEvent() {
    if (PlayScene* game = PlayScene::getInstance()) game->doRefresh();
}
void doUndoEvent() {
    if (PlayScene* game = PlayScene::getInstance()) game->doUndo();
}
void doBreakEvent() {
    if (PlayScene* game = PlayScene::getInstance()) game->doBreak();
}

const GAME_ITEM& StarItems::itemRecord(int item) {
    switch (item) {
        case PlayScene::kMagicColor:
            return GAME_ITEM_MAGICCOLOR;
        case PlayScene::kLucky:
            return GAME_ITEM_LUCKY;
        case PlayScene::kRefresh:
            return GAME_ITEM_REFRESH;
        case PlayScene::kUndo:
            return GAME_ITEM_UNDO;
        case PlayScene::kBreak:
            return GAME_ITEM_BREAK;
        default:
            return GAME_ITEM_RETRY;
    }
}

void StarItems::stopLuckyPulse() {
    if (!scene.itemButtons[PlayScene::kLucky]) return;
    scene.itemButtons[PlayScene::kLucky]->stopActionByTag(kPulseTag);
    // A pulse stopped halfway would leave the button at a scale between 1 and 1.2.
    scene.itemButtons[PlayScene::kLucky]->setScale(1);
}

// A tap on an item only opens its dialog; gold is taken later, when the confirmation reaches
// buyItem. `item` must be 0 to 4, since it indexes kConfirm unchecked, and the order of that table
// must follow PlayScene's item numbers.
void StarItems::gameItemCallback(int item) {
    stopLuckyPulse();
    updateUseGameItemCount(1);
    static void (*const kConfirm[5])() = {doMagicColorEvent, doLuckyEvent, doRefreshEvent, doUndoEvent, doBreakEvent};
    const GAME_ITEM& record = itemRecord(item);
    // Uses the same level count as buyItem, so the price shown is the price charged.
    const std::string price = formatWithNumber(Ln_ItemPrice, GetItemPrice(record, levelItemUses[item]));
    if (scene.itemDialog) scene.itemDialog->showGameItem(record, price.c_str(), kConfirm[item]);
}

// Takes the gold and counts the use, or returns false with gold and counts untouched. The game
// count decides whether the item may still be bought, the level count what it costs. Callers make
// their own checks first, because nothing here gives gold back.
bool StarItems::buyItem(int item) {
    const GAME_ITEM& record = itemRecord(item);
    if (!CheckGameItemUse(record, gameItemUses[item], kItemLimit)) return false;
    // Read before the counts go up, or the player would pay the price of the next use. Gold equal
    // to the price is enough.
    const int price = GetItemPrice(record, levelItemUses[item]);
    auto* player = ns_common::MyUserHelper::getInstance();
    if (player->getTotalUserGold() < price) {
        tovalin::common::showToast(Ln_NoGold);
        UserHelper::showGoldGet();
        return false;
    }
    player->changeUserGold(-price);
    levelItemUses[item] += 1;
    gameItemUses[item] += 1;
    scene.store->setInt(standardKey(kItemLevelKeys[item]), levelItemUses[item]);
    scene.store->setInt(standardKey(kItemGameKeys[item]), gameItemUses[item]);
    tovalin::common::onEvent("buy_gameitem", record.key);
    checkGameItemEnable();
    return true;
}

void StarItems::checkGameItemEnable() {
    for (int i = 0; i < 5; ++i) {
        engine::ui::Button* button = scene.itemButtons[i];
        if (!button) continue;
        // With a limit of 3, the item stays open at 0, 1 or 2 uses and is dimmed and disabled from
        // the third.
        const bool open = gameItemUses[i] < kItemLimit;
        button->setEnabled(open);
        button->setOpacity(open ? 255 : 120);
    }
}

// Items need a board at rest, touch switched on and no other item still waiting for its star.
// Testing this before buyItem keeps a badly timed confirmation from costing gold.
bool StarItems::readyForItem() const {
    return getGameState() == kStateWaiting && scene.canTouch && !itemWaiting;
}

void StarItems::doMagicColor() {
    if (!readyForItem() || !buyItem(PlayScene::kMagicColor)) return;
    // Runs for each star tapped until a colour is picked, so the player may change their mind: the
    // earlier star shrinks back and the new one grows to 1.2 times its own scale.
    waitForStar([this](StarSprite* star) {
        if (chosenStar && chosenStar != star) {
            chosenStar->runAction(engine::ScaleTo::create(0.1f, chosenStar->getMyScale()));
        }
        chosenStar = star;
        star->runAction(engine::ScaleTo::create(0.1f, 1.2f * star->getMyScale()));
        for (engine::ui::Button* button : scene.colourButtons) {
            if (!button) continue;
            button->setEnabled(true);
            button->setOpacity(255);
        }
        // The star's own colour is barred, so a paid recolouring can't leave it as it was. All the
        // buttons were enabled just before because an earlier choice may have barred another one.
        if (engine::ui::Button* own = scene.colourButtons[star->getMyID()]) {
            own->setEnabled(false);
            own->setOpacity(100);
        }
        if (scene.colorPanel) scene.colorPanel->setVisible(true);
    });
}

void StarItems::colorChangeCallback(int colour) {
    if (!chosenStar || colour >= TotalStarColor) return;
    StarSprite* star = chosenStar;
    star->runChangeColorAction(colour);
    // The sprite and the round each hold the colour, so both must change before saveGame.
    scene.round.setStar({star->getMyCol(), star->getMyRow()}, colour);
    // Cleared before endStarWait, which would otherwise start a scaling action on the star while
    // its colour change runs.
    chosenStar = nullptr;
    endStarWait();
    scene.saveGame();
    // The last pair of a colour may have been recoloured away.
    scene.moves.checkDeadStar();
}

void StarItems::waitForStar(std::function<void(StarSprite*)> chosen) {
    // From here until endStarWait, readyForItem refuses every item.
    itemWaiting = true;
    starChosen = std::move(chosen);
    if (scene.boardMask) scene.boardMask->setVisible(true);
}

void StarItems::chooseStar(StarSprite* star) {
    if (!star || !starChosen) return;
    // Called through a copy: the callback may reach endStarWait, which empties starChosen and
    // would destroy the function while it is still running.
    auto chosen = starChosen;
    chosen(star);
}

void StarItems::endStarWait() {
    itemWaiting = false;
    starChosen = nullptr;
    if (chosenStar) chosenStar->runAction(engine::ScaleTo::create(0.1f, chosenStar->getMyScale()));
    chosenStar = nullptr;
    if (scene.colorPanel) scene.colorPanel->setVisible(false);
    if (scene.boardMask) scene.boardMask->setVisible(false);
}

// Works only on a full board, which means before the level's first stars are taken. Both refusals
// with a toast come before buyItem, so they cost nothing.
void StarItems::doLucky() {
    if (!readyForItem()) return;
    if (!scene.round.board().full()) {
        tovalin::common::showToast(Ln_StartUse);
        return;
    }
    if (levelItemUses[PlayScene::kLucky] >= kItemLimit) {
        tovalin::common::showToast(Ln_CantUseLucky);
        return;
    }
    if (!buyItem(PlayScene::kLucky)) return;
    // Holds off other items for the half second in which the stars change colour; saving and the
    // search for a dead board follow once the state is waiting again.
    setGameState(kStateBusy);
    chosenStar = nullptr;
    initLuckyMap();
    scene.runAction(engine::Sequence::create(engine::Delay::create(0.5f), engine::CallFunc::create([this] {
                                                 setGameState(kStateWaiting);
                                                 scene.saveGame();
                                                 scene.moves.checkDeadStar();
                                             })));
}

void StarItems::initLuckyMap() {
    // Read before the loop recolours stars, since the toast names the colour that was most common
    // beforehand.
    const int target = scene.round.board().mostCommonColour(TotalStarColor);
    for (const auto& [index, colour] : scene.round.board().lucky(drawBetween, TotalStarColor)) {
        const StarCell c = scene.round.board().cellOf(index);
        if (StarSprite* star = scene.starAt(c.col, c.row)) star->runChangeColorAction(colour);
        scene.round.setStar(c, colour);
    }
    tovalin::common::showToast(formatWithWord(Ln_UseLucky, luckyColourName(target)).c_str());
}

void StarItems::doRefresh() {
    if (!readyForItem() || !buyItem(PlayScene::kRefresh)) return;
    reform(true);
    scene.saveGame();
    scene.moves.checkDeadStar();
}

// Gives stars the colours the board has drawn, with an animation or at once. The round is updated
// even where a cell has no sprite, so the board stays complete.
void StarItems::reform(bool animate) {
    for (const auto& [index, colour] : scene.round.board().reform(drawBetween, TotalStarColor)) {
        const StarCell c = scene.round.board().cellOf(index);
        if (StarSprite* star = scene.starAt(c.col, c.row)) {
            if (animate) {
                star->runChangeColorAction(colour);
            } else {
                star->changeColor(colour);
            }
        }
        scene.round.setStar(c, colour);
    }
}

void StarItems::doUndo() {
    if (!readyForItem()) return;
    // No earlier board means no move has been made yet; an earlier board that can't be undone
    // means the undo was already used. Each has its own toast, and both come before payment.
    if (scene.round.prevBoardText().empty()) {
        tovalin::common::showToast(Ln_CantUseOnStart);
        return;
    }
    if (!scene.round.canUndo()) {
        tovalin::common::showToast(Ln_CantUseRepeat);
        return;
    }
    if (!buyItem(PlayScene::kUndo)) return;
    // Touch stays off until undoStep has run, so no other item can start on a board about to be
    // replaced.
    scene.canTouch = false;
    scene.boardLayer->runAction(engine::CallFunc::create([this] { undoStep(); }));
}

void StarItems::undoStep() {
    // Must be read before the undo, which can take the total back below the target. The stamp is
    // hidden only when that happens: with a target of 2500, going from 2600 back to 2400 hides it.
    const bool wasReached = scene.round.targetReached();
    const std::string back = scene.round.undo();
    if (back.empty()) {
        scene.canTouch = true;
        return;
    }
    scene.moves.initMap(back);
    scene.moves.updateScoreShow();
    if (scene.tipBar) scene.tipBar->setVisible(false);  // it told of the move just taken back
    if (wasReached && !scene.round.targetReached() && scene.stamp) scene.stamp->setVisible(false);
    // Both texts now hold the same board, so a second undo is refused until a new move.
    scene.writeGameData();
    scene.canTouch = true;
}

void StarItems::doBreak() {
    if (!readyForItem() || !buyItem(PlayScene::kBreak)) return;
    waitForStar([this](StarSprite* star) {
        // This callback leaves chosenStar unset, so endStarWait finds no star to scale after the
        // broken one has been handed to playEvents.
        breakStar(star);
        endStarWait();
    });
}

void StarItems::breakStar(StarSprite* star) {
    scene.canTouch = false;
    // The star's colour and position are read for the tip and the popup before playEvents plays
    // its removal.
    scene.moves.showTipBar(1, 10, star->getMyColorValues());
    scene.moves.showScorePopup(10, star->getPosition(), star->getMyColorValues());
    scene.moves.playEvents(scene.round.breakStar({star->getMyCol(), star->getMyRow()}), StarMoves::Look::Hammer);
    scene.playEffect(SOUND_DESTROY);
}

void StarItems::destroyStar(StarSprite* star) {
    // Hp is tested before anything changes; the refusal shows the tip bar's -1 form and gives
    // touch back.
    if (!star || scene.round.hp() < 1) {
        scene.moves.showTipBar(-1, 0, {});
        scene.canTouch = true;
        return;
    }
    scene.canTouch = false;
    scene.moves.showTipBar(1, 10, star->getMyColorValues());
    scene.moves.showScorePopup(10, star->getPosition(), star->getMyColorValues());
    scene.moves.playEvents(scene.round.breakStar({star->getMyCol(), star->getMyRow()}, true), StarMoves::Look::Broken);
    scene.playEffect(SOUND_DESTROY);
}

int StarItems::calLuckyRadio(int n) {
    static constexpr int kFirst[4] = {30, 34, 37, 39};
    if (n <= 0) return 39;
    // The table covers 1 to 4 and the formula carries on without a gap: 4 gives 39, 5 gives 40, 6
    // gives 41.
    if (n <= 4) return kFirst[n - 1];
    return n + 35;
}

void StarItems::refreshStar(int colour, int n) {
    std::vector<int> empty;
    for (int i = 0; i < scene.round.board().size(); ++i) {
        if (scene.round.board().cells()[i] == StarBoard::kEmpty) empty.push_back(i);
    }
    // Drawn among the empty cells, so that a board with fewer of them than asked for fills up and stops.
    for (int k = 0; k < n && !empty.empty(); ++k) {
        const int pick = drawBetween(0, static_cast<int>(empty.size()) - 1);
        const StarCell c = scene.round.board().cellOf(empty[pick]);
        // The list is built once, so the chosen cell must leave it or a second star could land
        // there. Two empty cells and n = 5 place two stars.
        empty.erase(empty.begin() + pick);
        scene.moves.placeStar(StarSprite::addStar(c.col, c.row, colour));
    }
}

// `counts` needs at least TotalStarColor entries. Each colour present has one place in the draw
// however large its count: counts of 3, 0, 1, 0, 0 draw between colours 0 and 2.
int StarItems::randomStarColor(const int* counts) {
    std::vector<int> present;
    for (int c = 0; c < TotalStarColor; ++c) {
        if (counts[c] >= 1) present.push_back(c);
    }
    if (present.empty()) return -1;
    return present[static_cast<size_t>(drawBetween(0, static_cast<int>(present.size()) - 1))];
}
