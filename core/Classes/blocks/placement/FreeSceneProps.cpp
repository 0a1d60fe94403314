// The placement game's props, continues, end of game and restart.
#include <mutex>

#include "BaseHelper.h"
#include "CFileRD.h"
#include "PubText.h"
#include "UserHelper.h"
#include "actions/Actions.h"
#include "audio/Audio.h"
#include "glue/Stat.h"
#include "input/Touch.h"
#include "placement/FreeScene.h"
#include "player/MyUserHelper.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/BlockDialog.h"
#include "shared/BlocksText.h"
#include "shared/CFreeAlive.h"
#include "shared/CFreeOver.h"
#include "shared/CFreePropDialog.h"
#include "shared/GameSetMode.h"
#include "shared/PropConfig.h"
#include "shared/ScoreReport.h"
#include "shared/Shapes.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"

namespace {

// Holds the refresh count between sessions: refreshPieces writes it after each use and resetGame
// zeroes it. The other two prop counts go through PropConfig.
constexpr const char* kRefreshKey = "drag_refresh_cell";
constexpr int kDialogZ = 100;
constexpr int kMaskZ = 500;
// Frame numbers as update counts them: an added cell shows pictures at frames 0, 4, 8 and 12 and
// lands at 16, a deleted one at 0, 5, 10 and 15 and goes at 25.
constexpr int kAddFinishFrame = 16;
constexpr int kDeleteFinishFrame = 25;

engine::Vec2 halfCell() {
    return {float(FreeScene::kHalfCell), float(FreeScene::kHalfCell)};
}

}  // namespace

bool FreeScene::controlsOpen() const {
    return propMode == 0 && !guideActive && gameOverPending == 0 && !inputLocked;
}

// A code other than refresh or add opens the delete dialog. The player's answer comes back through
// playGameCallBack, so nothing is charged here.
void FreeScene::openPropDialog(int code) {
    if (!controlsOpen()) return;
    BlockDialog* dialog = nullptr;
    const int z = getLocalZOrder() + 1;
    if (code == kDialogRefreshPieces) {
        auto* refresh = CFreePropRefresh::create(z);
        refresh->setGold(coins);
        dialog = refresh;
    } else if (code == kDialogAddCell) {
        auto* add = CFreeAddCell::create(z, 0);
        add->setGold(coins);
        dialog = add;
    } else {
        auto* del = CFreeDelCell::create(z, 0);
        del->setGold(coins);
        dialog = del;
    }
    dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&FreeScene::playGameCallBack));
    addChild(dialog, kDialogZ);
}

// `data` must point to an int holding the dialog's code, as it is read without a null test. Codes
// not listed do nothing.
void FreeScene::playGameCallBack(engine::Node*, void* data) {
    switch (*static_cast<int*>(data)) {
        case kDialogReplay:
            resetGame();
            break;
        case kDialogRefreshPieces:
            refreshPieces();
            break;
        case kDialogAddCell:
        case kDialogDeleteCell:
            enterPropMode(*static_cast<int*>(data));
            break;
        case kDialogPaidContinue:
            // With 99 coins the paid continue is refused and the game goes on to its end; with 100
            // it is granted.
            if (coins <= kPropPrice - 1) {
                tovalin::common::showToast(Ln_NoGold);
                gameover();
            } else {
                AliveAgain();
            }
            break;
        case kDialogDeclineContinue:
            gameover();
            break;
        case kDialogFreeContinue:
            AliveFree();
            break;
        default:
            break;
    }
}

// Unlike the other two props, a refresh is paid for at once, as there is no cell left to pick. The
// old pictures and the round's offers both go before the new deal, and the save follows it so that
// it holds the new pieces.
void FreeScene::refreshPieces() {
    if (coins <= kPropPrice - 1) {
        tovalin::common::showToast(Ln_NoGold);
        UserHelper::showGoldGet();
        return;
    }
    if (refreshUses > kPropUses - 1) return;
    updataGlod(-kPropPrice);
    cleanAllSlots();
    round.clearOffers();
    resetControlShape();
    saveState();
    Stat_GameItemUseTimes("GridReset");
    engine::KeyValueStore::instance().setInt(kRefreshKey, ++refreshUses);
    // New pieces may fit nowhere; then the game has reached its end as after a drop.
    if (cheackGameover()) deadEnd();
}

// Only opens the mode: the use is counted and the coins are taken in finishProp, once a cell has
// changed.
void FreeScene::enterPropMode(int code) {
    const bool add = code == kDialogAddCell;
    if ((add ? addCellUses : delCellUses) > kPropUses - 1) return;
    if (coins <= kPropPrice - 1) {
        tovalin::common::showToast(Ln_NoGold);
        UserHelper::showGoldGet();
        return;
    }
    // propTouch accepts only filled cells in delete mode, so on an empty board no touch could
    // complete the prop.
    if (!add && round.board().empty()) return;
    propMode = add ? 1 : 2;
    setMaskLayer();
}

// Darkens the screen except for the board and the button of the prop in use. propMode must be set
// beforehand, since it picks the button.
void FreeScene::setMaskLayer() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    auto* stencil = engine::Node::create();
    const engine::Vec2 origin = boardPicture->getPosition() + engine::Vec2{2, 2};
    auto* window = engine::ColorLayer::create(engine::Color4B{255, 255, 255, 255}, 10 * kCellSize, 10 * kCellSize);
    window->setPosition(origin);
    stencil->addChild(window);
    engine::ui::Button* button = propMode == 1 ? addButton : deleteButton;
    const engine::Size box = button->getContentSize();
    auto* buttonWindow = engine::ColorLayer::create(engine::Color4B{255, 255, 255, 255}, box.width, box.height);
    // The button's position is taken as its centre and the window's as its lower left corner,
    // hence the half sizes: a button 80 wide at x = 300 gets a window from 260.
    buttonWindow->setPosition(button->getPosition().x - box.width / 2, button->getPosition().y - box.height / 2);
    stencil->addChild(buttonWindow);
    propMask = engine::ClipNode::create(stencil);
    // Inverted, the clip draws the dark layer where the stencil is not, which turns the two
    // windows into holes.
    propMask->setInverted(true);
    propMask->setAlphaThreshold(128.0f / 255);
    propMask->addChild(engine::ColorLayer::create(engine::Color4B{0, 0, 0, 210}, size.width, size.height));
    propMask->setPosition(0, 0);
    addChild(propMask, kMaskZ);
}

// Picks the cell and starts the animation; the board itself changes later, in update.
bool FreeScene::propTouch(engine::Touch* touch) {
    if (propAnimating) return false;
    const engine::Vec2 origin = boardPicture->getPosition() + engine::Vec2{2, 2};
    const engine::Vec2 at = touch->getLocation();
    const float span = float(10 * kCellSize);
    // Must come before the casts, which round towards zero and would put a touch just left of the
    // board in column 0. The upper edge is excluded, so row and col stay within 0 to 9: 130 from
    // the left edge gives column 2.
    if (at.x < origin.x || at.x >= origin.x + span || at.y < origin.y || at.y >= origin.y + span) return false;
    const int col = static_cast<int>((at.x - origin.x) / kCellSize);
    const int row = static_cast<int>((at.y - origin.y) / kCellSize);
    // Deleting needs a filled cell and adding an empty one; other touches leave the mode open for
    // another try.
    if (round.board().filled(row, col) != (propMode == 2)) return false;
    propCol = col;
    propRow = row;
    // Blocks further touches until finishProp, so propRow and propCol can't change during the
    // animation.
    propAnimating = 1;
    propFrame = 0;
    play_sound("sound/s_move.wav");
    scheduleUpdate();
    return false;
}

// Runs the prop animation by counting calls rather than seconds, then changes the cell and hands
// over to finishProp.
void FreeScene::update(float) {
    if (!propAnimating) {
        unscheduleUpdate();
        return;
    }
    const int f = propFrame++;
    const engine::Vec2 centre = boardPicture->getPosition() + getCellPosition(propRow, propCol, 2, 2) + halfCell();
    // Keeps one effect picture on screen at a time by removing the last before adding the next.
    auto showEffect = [this](const std::string& picture, engine::Vec2 at) {
        if (propEffect) propEffect->removeFromParent();
        propEffect = engine::Sprite::create(picture);
        propEffect->setPosition(at);
        addChild(propEffect, kMaskZ);
    };
    if (propMode == 1) {
        if (f < kAddFinishFrame && f % 4 == 0) showEffect(PUB_strformat("%sadd%d.png", "cell/", f / 4 + 1), centre);
        if (f == kAddFinishFrame) {
            // The round changes first because showCell copies the colour from its board.
            round.setCell(propRow, propCol, 1);
            showCell(propRow, propCol);
            finishProp();
        }
    } else {
        if (f < 20 && f % 5 == 0) {
            const engine::Vec2 shift = f < 15 ? engine::Vec2{25, 25} : engine::Vec2{0, 0};
            showEffect(PUB_strformat("%sdel%d.png", "cell/", f / 5 + 1), centre + shift);
        }
        if (f == kDeleteFinishFrame) {
            round.setCell(propRow, propCol, 0);
            showCell(propRow, propCol);
            finishProp();
        }
    }
}

// Cells lie row by row, so with 10 columns cell (2, 3) is entry 23.
void FreeScene::showCell(int row, int col) {
    boardCells[row * cols + col]->show(round.board().at(row, col));
}

// Closes the mode, then sweeps and scores, and only then charges and saves, so the save holds the
// board after the sweep. The fit test comes last for the same reason.
void FreeScene::finishProp() {
    const bool add = propMode == 1;
    if (propEffect) propEffect->removeFromParent();
    // The pointer must not outlive the picture, or the next showEffect would remove it a second
    // time.
    propEffect = nullptr;
    if (propMask) propMask->removeFromParent();
    propMask = nullptr;
    propMode = 0;
    propAnimating = 0;
    unscheduleUpdate();
    addPropScore(clean_ranks());
    if (add) {
        PropConfig::instance().setAddCell(++addCellUses);
    } else {
        PropConfig::instance().setDelCell(++delCellUses);
    }
    dimUsedProps();
    Stat_GameItemUseTimes(add ? "GridAdd" : "GridDelete");
    updataGlod(-kPropPrice);
    saveState();
    // An added cell can take the last place that any offered piece had.
    if (cheackGameover()) deadEnd();
}

void FreeScene::addPropScore(int lines) {
    addPoints(lineBonus(lines));
}

// After the third use a button goes dim and stops taking touches; resetGame calls this with zeroed
// counts to open both again.
void FreeScene::dimUsedProps() {
    const bool deleteOpen = delCellUses <= kPropUses - 1;
    deleteButton->setBright(deleteOpen);
    deleteButton->setTouchEnabled(deleteOpen);
    const bool addOpen = addCellUses <= kPropUses - 1;
    addButton->setBright(addOpen);
    addButton->setTouchEnabled(addOpen);
}

// Changes the stored total and the scene's own `coins` by the same amount. It tests no balance, so
// whoever spends must check the price first.
void FreeScene::updataGlod(int delta) {
    ns_common::MyUserHelper::getInstance()->changeUserGold(delta);
    coins += delta;
    refreshCoinCounter();
}

void FreeScene::customUpdateGold() {
    coins = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    refreshCoinCounter();
}

// The cap is for display only; the stored total is untouched.
int FreeScene::GetShowCoins() {
    return std::min(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), kMaxShownCoins);
}

void FreeScene::refreshCoinCounter() {
    coinCounter->setTitleText(std::to_string(GetShowCoins()));
}

// When no dialog is created, the game goes straight to its end. This dialog is given the price,
// whereas the prop dialogs get the player's coins.
void FreeScene::aliveLayer() {
    CFreeAlive* dialog = CFreeAlive::create(getLocalZOrder() + 1, round.continues());
    if (!dialog) {
        gameover();
        return;
    }
    dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&FreeScene::playGameCallBack));
    dialog->setGold(kPropPrice);
    addChild(dialog, kDialogZ);
    gameOverPending = 0;
}

// Relies on playGameCallBack having checked the coins. The old pieces' pictures go before the
// revival's events are played.
void FreeScene::AliveAgain() {
    updataGlod(-kPropPrice);
    cleanAllSlots();
    playEvents(round.revive(1));
    saveState();
    Stat_GameItemUseTimes("LiveAgain");
}

void FreeScene::AliveFree() {
    cleanAllSlots();
    playEvents(round.revive(2));
    saveState();
    Stat_GameItemUseTimes("ShareLiveAgain");
}

// Tests the fit again first: if an offered piece has a place, input is unlocked and play goes on
// with no reward or report.
void FreeScene::gameover() {
    if (round.anyFits()) {
        inputLocked = false;
        gameOverPending = 0;
        return;
    }
    inputLocked = true;
    updataGlod(rewardGlod(round.score()));
    submitBlockScore(round.best(), round.score());
    // Marked before the save, so that the stored game is already over.
    round.setOver();
    saveLocalData(getSaveData(1));
    engine::Audio::instance().stopMusic();
    play_sound("sound/s_gameover.wav");
    addCellUses = 0;
    delCellUses = 0;
    PropConfig::instance().setAddCell(0);
    PropConfig::instance().setDelCell(0);
    // Scheduled by name so that resetGame can cancel it.
    scheduleOnce([this](float) { cheackGameoverCallBack(); }, 0, "show-over");
}

void FreeScene::cheackGameoverCallBack() {
    CFreeOver* over = CFreeOver::create(getLocalZOrder() + 1);
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&FreeScene::playGameCallBack));
    over->setScore(round.score());
    // Only shows the sum; gameover has already paid it.
    over->setGold(rewardGlod(round.score()));
    addChild(over, kDialogZ);
    gameOverPending = 0;
    if (round.newBest()) over->showNewRecord();
}

void FreeScene::resetGame() {
    addCellUses = 0;
    delCellUses = 0;
    PropConfig::instance().setAddCell(0);
    PropConfig::instance().setDelCell(0);
    refreshUses = 0;
    engine::KeyValueStore::instance().setInt(kRefreshKey, 0);
    dimUsedProps();
    // Steps still waiting from the old game must not fire in the new one.
    unschedule("dead-end");
    unschedule("resume-dead-end");
    unschedule("show-over");
    gameOverPending = 0;
    // The pictures are reached through the cells, so they leave the scene before the list is
    // emptied.
    for (Celles_Bg* cell : boardCells) cell->sprite->removeFromParent();
    boardCells.clear();
    cleanAllSlots();
    initData(true);
}
