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

constexpr int kItemLimit = 3;
// startFreshLevel starts the Lucky button's pulse under the literal tag 77. The two numbers must
// stay equal, or stopLuckyPulse can't find the running action.
constexpr int kPulseTag = 77;

const char* key(StandardKey k) {
    return GAME_SET_MODE_STANDARD.keys[k];
}

// Indexed by item number, as are kLevelKeys and kConfirm, so the three lists must keep the same
// item order. The retry item has no entry here.
constexpr StandardKey kGameKeys[5] = {kBuyItemMagicColor, kBuyItemLucky, kBuyItemRefresh, kBuyItemUndo, kBuyItemBreak};
constexpr StandardKey kLevelKeys[5] = {kBuyItemMagicColorLevel, kBuyItemLuckyLevel, kBuyItemRefreshLevel,
                                       kBuyItemUndoLevel, kBuyItemBreakLevel};

// Passed to the board's lucky and reform as their source of random numbers. Callers in this file
// give the last valid index as hi, so they count on hi itself being drawable.
int drawBetween(int lo, int hi) {
    return static_cast<int>(PUB_GetRandWithRange(lo, hi));
}

const char* luckyColourName(int colour) {
    static const char* const kChinese[5] = {"蓝色方块", "绿色方块", "紫色方块", "红色方块", "黄色方块"};
    static const char* const kJapanese[5] = {"ブルーボックス", "グリーン広場", "紫色のボックス", "赤の広場",
                                             "黄色の四角形"};
    static const char* const kEnglish[5] = {"BlueBlock", "GreenBlock", "PurpleBlock", "RedBlock", "YellowBlock"};
    // An index outside 0 to 4 falls back to the first name, which keeps the table reads below in
    // bounds.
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
    // A null format yields an empty text, and a text without "%s" comes back unchanged. Using find
    // and replace instead of a printf call means a text such as "%s +50%" needs no escaping of its
    // last sign.
    std::string text = format ? format : "";
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, word);
    return text;
}

}  // namespace

void doMagicColorEvent() {
    // kConfirm holds plain function pointers, which can't carry a scene with them. Each of these
    // functions therefore looks the scene up when it is called, and does nothing if there is none.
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

const GAME_ITEM& PlayScene::itemRecord(int item) {
    switch (item) {
        case kMagicColor:
            return GAME_ITEM_MAGICCOLOR;
        case kLucky:
            return GAME_ITEM_LUCKY;
        case kRefresh:
            return GAME_ITEM_REFRESH;
        case kUndo:
            return GAME_ITEM_UNDO;
        case kBreak:
            return GAME_ITEM_BREAK;
        // Every value other than the five board items ends here, so a wrong item number yields the
        // retry record instead of an error.
        default:
            return GAME_ITEM_RETRY;
    }
}

void PlayScene::stopLuckyPulse() {
    if (!itemButtons[kLucky]) return;
    itemButtons[kLucky]->stopActionByTag(kPulseTag);
    // Stopping the pulse halfway leaves the button at whatever size it had reached, up to 1.2, so
    // the scale is put back by hand.
    itemButtons[kLucky]->setScale(1);
}

// Nothing is paid here. The dialog receives the record, the price text and the matching event
// function; the do... method behind that function checks the state again and takes the gold
// through buyItem.
void PlayScene::gameItemCallback(int item) {
    stopLuckyPulse();
    updateUseGameItemCount(1);
    static void (*const kConfirm[5])() = {doMagicColorEvent, doLuckyEvent, doRefreshEvent, doUndoEvent, doBreakEvent};
    const GAME_ITEM& record = itemRecord(item);
    const std::string price = formatWithNumber(Ln_ItemPrice, GetItemPrice(record, levelItemUses[item]));
    if (itemDialog) itemDialog->showGameItem(record, price.c_str(), kConfirm[item]);
}

// Returns true once the gold is taken and the use counted, so callers run their own refusals first
// and start the effect straight after. Two counters matter: gameItemUses is checked against the
// limit, while levelItemUses sets the price.
bool PlayScene::buyItem(int item) {
    const GAME_ITEM& record = itemRecord(item);
    if (!CheckGameItemUse(record, gameItemUses[item], kItemLimit)) return false;
    // Must be read before the counter goes up below: the first purchase in a level is priced with
    // 0 earlier uses, the second with 1.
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
    // Both counters are written at once, so a game continued later keeps the uses already paid
    // for.
    store->setInt(key(kLevelKeys[item]), levelItemUses[item]);
    store->setInt(key(kGameKeys[item]), gameItemUses[item]);
    tovalin::common::onEvent("buy_gameitem", record.key);
    checkGameItemEnable();
    return true;
}

void PlayScene::checkGameItemEnable() {
    for (int i = 0; i < 5; ++i) {
        engine::ui::Button* button = itemButtons[i];
        if (!button) continue;
        // With a limit of 3, a button stays open after 0, 1 or 2 uses in the game and is dimmed
        // from the third on.
        const bool open = gameItemUses[i] < kItemLimit;
        button->setEnabled(open);
        button->setOpacity(open ? 255 : 120);
    }
}

bool PlayScene::readyForItem() const {
    // canTouch is false from a tap until the board has settled, and itemWaiting is true while an
    // earlier item still waits for its star. Starting an item in either case would mix two changes
    // of the board.
    return getGameState() == kStateWaiting && canTouch && !itemWaiting;
}

void PlayScene::doMagicColor() {
    // The order of the test matters: && stops at a failed readyForItem, so no gold is taken when
    // the board is busy. Once buyItem succeeds, the item is paid for even though no star is chosen
    // yet.
    if (!readyForItem() || !buyItem(kMagicColor)) return;
    // This callback leaves the wait open, so it may run for several stars in turn. Each new choice
    // shrinks the previous star back, and the wait ends in colorChangeCallback.
    waitForStar([this](StarSprite* star) {
        if (chosenStar && chosenStar != star) {
            chosenStar->runAction(engine::ScaleTo::create(0.1f, chosenStar->getMyScale()));
        }
        chosenStar = star;
        star->runAction(engine::ScaleTo::create(0.1f, 1.2f * star->getMyScale()));
        // All buttons are opened first because an earlier choice may have closed the button of
        // another colour. Then the star's present colour is closed, as changing to it would do
        // nothing.
        for (engine::ui::Button* button : colourButtons) {
            if (!button) continue;
            button->setEnabled(true);
            button->setOpacity(255);
        }
        if (engine::ui::Button* own = colourButtons[star->getMyID()]) {
            own->setEnabled(false);
            own->setOpacity(100);
        }
        if (colorPanel) colorPanel->setVisible(true);
    });
}

void PlayScene::colorChangeCallback(int colour) {
    if (!chosenStar || colour >= TotalStarColor) return;
    StarSprite* star = chosenStar;
    star->runChangeColorAction(colour);
    // The sprite and the round keep the colour separately, so both must be told. Otherwise later
    // groups would be worked out from the old colour.
    round.setStar({star->getMyCol(), star->getMyRow()}, colour);
    // Cleared before endStarWait, which would otherwise start its own scaling action on the star
    // that is just changing colour.
    chosenStar = nullptr;
    endStarWait();
    saveGame();
    // The last pair of a colour may have been recoloured away.
    checkDeadStar();
}

void PlayScene::waitForStar(std::function<void(StarSprite*)> chosen) {
    // While this is set, onTouchBegan refuses taps and readyForItem refuses other items. Only
    // endStarWait clears it here, so a callback that finishes its item has to call that.
    itemWaiting = true;
    starChosen = std::move(chosen);
    if (boardMask) boardMask->setVisible(true);
}

void PlayScene::chooseStar(StarSprite* star) {
    if (!star || !starChosen) return;
    // A copy is called because the callback may run endStarWait, as the one from doBreak does.
    // That empties starChosen, which would destroy the function while it is still running.
    auto chosen = starChosen;
    chosen(star);
}

void PlayScene::endStarWait() {
    itemWaiting = false;
    starChosen = nullptr;
    if (chosenStar) chosenStar->runAction(engine::ScaleTo::create(0.1f, chosenStar->getMyScale()));
    chosenStar = nullptr;
    if (colorPanel) colorPanel->setVisible(false);
    if (boardMask) boardMask->setVisible(false);
}

void PlayScene::doLucky() {
    if (!readyForItem()) return;
    // This test and the next come before buyItem, so a refusal costs no gold. Lucky needs a board
    // with no empty cell, which means before the first group is removed.
    if (!round.board().full()) {
        tovalin::common::showToast(Ln_StartUse);
        return;
    }
    if (levelItemUses[kLucky] >= kItemLimit) {
        tovalin::common::showToast(Ln_CantUseLucky);
        return;
    }
    if (!buyItem(kLucky)) return;
    // The busy state keeps taps and items out for the half second in which the stars change
    // colour. The delayed step reopens the board, saves it and then tests it for moves.
    setGameState(kStateBusy);
    chosenStar = nullptr;
    initLuckyMap();
    runAction(engine::Sequence::create(engine::Delay::create(0.5f), engine::CallFunc::create([this] {
                                           setGameState(kStateWaiting);
                                           saveGame();
                                           checkDeadStar();
                                       })));
}

void PlayScene::initLuckyMap() {
    // Must be taken before the loop, as setStar changes the board whose colours are being counted.
    const int target = round.board().mostCommonColour(TotalStarColor);
    for (const auto& [index, colour] : round.board().lucky(drawBetween, TotalStarColor)) {
        const StarCell c = round.board().cellOf(index);
        if (StarSprite* star = starAt(c.col, c.row)) star->runChangeColorAction(colour);
        round.setStar(c, colour);
    }
    tovalin::common::showToast(formatWithWord(Ln_UseLucky, luckyColourName(target)).c_str());
}

void PlayScene::doRefresh() {
    if (!readyForItem() || !buyItem(kRefresh)) return;
    // Only stars that the board names in its list of changes are recoloured. The move test
    // afterwards is needed because the new colours might leave no pair.
    reform(true);
    saveGame();
    checkDeadStar();
}

void PlayScene::reform(bool animate) {
    for (const auto& [index, colour] : round.board().reform(drawBetween, TotalStarColor)) {
        const StarCell c = round.board().cellOf(index);
        if (StarSprite* star = starAt(c.col, c.row)) {
            // Both branches end in the same colour; the flag merely chooses between the changing
            // effect and an instant switch. setStar follows in either case, even where a cell has
            // no sprite.
            if (animate) {
                star->runChangeColorAction(colour);
            } else {
                star->changeColor(colour);
            }
        }
        round.setStar(c, colour);
    }
}

void PlayScene::doUndo() {
    if (!readyForItem()) return;
    // The two refusals have separate messages: no earlier board recorded, or one that can't be
    // gone back to now. Both stand before the purchase.
    if (round.prevBoardText().empty()) {
        tovalin::common::showToast(Ln_CantUseOnStart);
        return;
    }
    if (!round.canUndo()) {
        tovalin::common::showToast(Ln_CantUseRepeat);
        return;
    }
    if (!buyItem(kUndo)) return;
    // Closed until undoStep has run, which reopens touch on both of its ways out.
    canTouch = false;
    boardLayer->runAction(engine::CallFunc::create([this] { undoStep(); }));
}

void PlayScene::undoStep() {
    // Read before undo, which may change it. The stamp is hidden when the target was reached
    // before the undo and no longer is afterwards.
    const bool wasReached = round.targetReached();
    const std::string back = round.undo();
    if (back.empty()) {
        canTouch = true;
        return;
    }
    initMap(back);
    updateScoreShow();
    if (tipBar) tipBar->setVisible(false);  // it told of the move just taken back
    if (wasReached && !round.targetReached() && stamp) stamp->setVisible(false);
    // Both texts now hold the same board, so a second undo is refused until a new move.
    writeGameData();
    canTouch = true;
}

void PlayScene::doBreak() {
    if (!readyForItem() || !buyItem(kBreak)) return;
    waitForStar([this](StarSprite* star) {
        breakStar(star);
        endStarWait();
    });
}

void PlayScene::breakStar(StarSprite* star) {
    canTouch = false;
    showTipBar(1, 10, star->getMyColorValues());
    showScorePopup(10, star->getPosition(), star->getMyColorValues());
    playEvents(round.breakStar({star->getMyCol(), star->getMyRow()}), Look::Hammer);
    playEffect(SOUND_DESTROY);
}

void PlayScene::destroyStar(StarSprite* star) {
    // A negative count makes showTipBar show the refusal picture. Touch is reopened here because
    // no events follow that would do it.
    if (!star || round.hp() < 1) {
        showTipBar(-1, 0, {});
        canTouch = true;
        return;
    }
    canTouch = false;
    showTipBar(1, 10, star->getMyColorValues());
    showScorePopup(10, star->getPosition(), star->getMyColorValues());
    playEvents(round.breakStar({star->getMyCol(), star->getMyRow()}, true), Look::Broken);
    playEffect(SOUND_DESTROY);
}

int PlayScene::calLuckyRadio(int n) {
    static constexpr int kFirst[4] = {30, 34, 37, 39};
    // Examples: 1 gives 30, 2 gives 34, 4 gives 39, 5 gives 40 and 6 gives 41. Zero and below
    // share the 39 of the fourth step.
    if (n <= 0) return 39;
    if (n <= 4) return kFirst[n - 1];
    return n + 35;
}

void PlayScene::refreshStar(int colour, int n) {
    std::vector<int> empty;
    for (int i = 0; i < round.board().size(); ++i) {
        if (round.board().cells()[i] == StarBoard::kEmpty) empty.push_back(i);
    }
    // Drawn among the empty cells, so that a board with fewer of them than asked for fills up and stops.
    for (int k = 0; k < n && !empty.empty(); ++k) {
        const int pick = drawBetween(0, static_cast<int>(empty.size()) - 1);
        const StarCell c = round.board().cellOf(empty[pick]);
        // Erasing the drawn index keeps a cell from being picked twice. With 3 empty cells and n
        // of 5, three stars are placed and the loop ends.
        empty.erase(empty.begin() + pick);
        placeStar(StarSprite::addStar(c.col, c.row, colour));
    }
}

int PlayScene::randomStarColor(const int* counts) {
    std::vector<int> present;
    for (int c = 0; c < TotalStarColor; ++c) {
        // A colour enters once however many stars it has: counts of 0, 5, 0, 1, 0 give the choices
        // 1 and 3. The array needs TotalStarColor entries, and -1 comes back when all are below 1.
        if (counts[c] >= 1) present.push_back(c);
    }
    if (present.empty()) return -1;
    return present[static_cast<size_t>(drawBetween(0, static_cast<int>(present.size()) - 1))];
}
