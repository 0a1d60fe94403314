/*
 * Runs the dial from the press on the start button to the payout. pushCallback checks and records
 * the play, draws the target cell and schedules `update`, which moves the light until it is slow
 * enough and stands on the target. endSpin then adds the cell's value, and processShowInfo brings
 * the hint and the button up to date. A touch, press or close during a spin goes to stopEarly,
 * which jumps to the same target, so stopping early never changes the win.
 */
#include "coin_games/CLuckyDial.h"

#include <string>

#include "coin_games/CCoinShowResult.h"
#include "coin_games/CoinSprite.h"
#include "dialogs/TouchHandlers.h"
#include "scene/Director.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace ns_common {
namespace {

// `x` counts from the left edge of a board 720 wide, `y` from the bottom of the layer.
struct Cell {
    int value;
    float x, y;
    int picture;  // coinN of the art
};
// The order is the path of the light, clockwise round the square, so neighbours in the table must
// be neighbours on the board. The value 1 has five cells, 5 has three, 10 has two, 20 and 50 one
// each.
constexpr std::array<Cell, CLuckyDial::kCells> kCellTable{{{1, 290, 988, 1},
                                                           {5, 429, 988, 2},
                                                           {10, 568, 988, 3},
                                                           {1, 568, 850, 1},
                                                           {20, 568, 712, 4},
                                                           {1, 568, 574, 1},
                                                           {5, 429, 574, 2},
                                                           {10, 290, 574, 3},
                                                           {1, 152, 574, 1},
                                                           {5, 152, 712, 2},
                                                           {1, 152, 850, 1},
                                                           {50, 152, 988, 5}}};

std::string dimPicture(int cell) {
    return "LuckyDial/coin" + std::to_string(kCellTable[cell].picture) + "nor.png";
}
std::string litPicture(int cell) {
    return "LuckyDial/coin" + std::to_string(kCellTable[cell].picture) + ".png";
}

}  // namespace

int CLuckyDial::cellValue(int cell) {
    // The remainder keeps the index inside the table: 13 reads cell 1, worth 5.
    return kCellTable[static_cast<size_t>(cell) % kCells].value;
}

bool CLuckyDial::init(int zOrder) {
    if (!engine::Layer::init()) return false;
    setLocalZOrder(zOrder);
    setName("CLuckyDial");
    engine::Size visible = engine::Director::instance().getVisibleSize();
    // Centres the board: a visible width of 800 gives 40, and cell 0 then stands at x 330.
    float board = (visible.width - 720) / 2;
    for (int i = 0; i < kCells; ++i) {
        CoinSprite* cell = CoinSprite::create(dimPicture(i));
        // A cell whose picture failed to load stays null; `light` tests for that, and the cell
        // still counts in the run.
        if (!cell) continue;
        cell->setIndex(i);
        cell->setCoin(kCellTable[i].value);
        cell->setPosition(board + kCellTable[i].x, kCellTable[i].y);
        addChild(cell, 6);
        m_cells[i] = cell;
    }
    addBoard("LuckyDial/ico_description.png", "LuckyDial/CLDfm.png", 230, 2, "LuckyDial/ico_wheel_str.png", 682);
    // Only made and placed here. processShowInfo adds one at a time, and the handles keep the
    // others alive meanwhile.
    for (size_t i = 0; i < m_infos.size(); ++i) {
        m_infos[i] = engine::Sprite::create("LuckyDial/coininfo" + std::to_string(i + 1) + ".png");
        if (m_infos[i]) m_infos[i]->setPosition(visible.width / 2, 410);
    }
    // Has no picture until processShowInfo first runs, which setCoinCount sees to.
    m_pStart = engine::ui::MenuItemImage::create();
    m_pStart->setCallback([this](engine::Ref* sender) { pushCallback(sender); });
    m_pStart->setPosition(visible.width / 2, 340);
    if (engine::Sprite* box = engine::Sprite::create("LuckyDial/CLDctb.png")) {
        box->setPosition(visible.width - 150, visible.height - 40);
        addChild(box, 8);
    }
    auto* back = engine::ui::MenuItemImage::create("LuckyDial/CLDrt.png", "LuckyDial/CLDrt.png",
                                                   [this](engine::Ref* sender) { menuCloseCallback(sender); });
    engine::Size backSize = back->getContentSize();
    back->setPosition(backSize.width / 2 + 35, visible.height - backSize.height / 2 - 35);
    engine::ui::Menu* menu = engine::ui::Menu::createWithItems(m_pStart.get(), back);
    menu->setPosition(0, 0);
    addChild(menu, 9);
    readPlays();
    m_pFrame = engine::Sprite::create("LuckyDial/CLDselfm.png");
    if (m_pFrame) {
        m_pFrame->setPosition(board + kCellTable[0].x, kCellTable[0].y);
        addChild(m_pFrame, 9);
    }
    m_nTarget = 0;
    // No cell is lit yet, so the first `light` has nothing to dim.
    m_nCurrent = -1;
    listenTouches(this);
    return true;
}

void CLuckyDial::setCoinCount(int coins) {
    // Returns early only once the label exists, so that a first call with 0 coins still builds the
    // display.
    if (m_nCoinCount == coins && m_pCoinLabel) return;
    m_nCoinCount += coins;
    engine::Size visible = engine::Director::instance().getVisibleSize();
    showCoinLabel("LuckyDial/CLDlb.png", visible.width - 130, visible.height - 40);
    m_nShownCoins = m_nCoinCount;
    light(m_nTarget);
    processShowInfo();
}

void CLuckyDial::light(int cell) {
    // The old cell is dimmed before the new one is lit, so a call for the cell already lit leaves
    // it lit.
    if (m_nCurrent >= 0 && m_cells[m_nCurrent]) m_cells[m_nCurrent]->setTexture(dimPicture(m_nCurrent));
    m_nCurrent = cell;
    engine::Size visible = engine::Director::instance().getVisibleSize();
    if (m_pFrame) m_pFrame->setPosition((visible.width - 720) / 2 + kCellTable[cell].x, kCellTable[cell].y);
    if (m_cells[cell]) m_cells[cell]->setTexture(litPicture(cell));
}

void CLuckyDial::pushCallback(engine::Ref*) {
    if (m_nBusy) return;
    if (m_nSpinning) {
        stopEarly();
        return;
    }
    // Counted before the test: after three plays the press makes 4, the first that needs 9 coins.
    // The tenth play still passes, and the eleventh is refused.
    ++m_nPlays;
    if (m_nPlays > 10 || (m_nPlays > 3 && m_nCoinCount < kPrice)) return;
    writePlays();
    if (m_nPlays > 3) chargePrice();
    scheduleCountDisplay();
    // Drawn before the light moves, so that stopEarly has a cell to jump to at any moment.
    m_nTarget = draw(kCells);
    m_nSpinning = 1;
    if (m_nInfoState == 1) m_pStart->setNormalImage("LuckyDial/showinfo1sel.png");
    if (m_nInfoState == 2) m_pStart->setNormalImage("LuckyDial/showinfo2sel.png");
    m_nFrameDelay = 2;
    m_nStepsPerSpeed = 2;
    scheduleUpdate();
}

// Moves the light one cell every m_nFrameDelay frames, and every third step makes the delay one
// frame longer. With the step count at 0 the delay goes from 2 to 9 in 21 steps; only then may the
// light stop, and it needs at most 11 more steps to reach the target.
void CLuckyDial::update(float) {
    if (!m_nSpinning) return;
    if (++m_nFrameCount < m_nFrameDelay) return;
    m_nFrameCount = 0;
    if (++m_nStepCount > m_nStepsPerSpeed) {
        ++m_nFrameDelay;
        m_nStepCount = 0;
    }
    light((m_nCurrent + 1) % kCells);
    if (m_nFrameDelay > m_nStopDelay && m_nCurrent == m_nTarget) {
        m_nResultReady = 1;
        endSpin();
    }
}

// Both callers set m_nResultReady first. The win is added before processShowInfo runs, because the
// coin count decides whether another play can be paid for.
void CLuckyDial::endSpin() {
    m_nSpinning = 0;
    unscheduleUpdate();
    m_nCoinCount += cellValue(m_nTarget);
    settlePlay(cellValue(m_nTarget));
    // The picture of the state the spin started in; the state itself follows below.
    if (m_nInfoState == 1) m_pStart->setNormalImage("LuckyDial/showinfo1.png");
    if (m_nInfoState == 2) m_pStart->setNormalImage("LuckyDial/showinfo2.png");
    processShowInfo();
}

void CLuckyDial::stopEarly() {
    // While this is set, presses, touches and the close button do nothing.
    m_nBusy = 1;
    m_nResultReady = 1;
    light(m_nTarget);
    endSpin();
}

bool CLuckyDial::onTouchBegan(engine::Touch*) {
    if (m_nSpinning && !m_nBusy) stopEarly();
    return true;
}

void CLuckyDial::menuCloseCallback(engine::Ref*) {
    if (m_nBusy) return;
    if (m_nSpinning) {
        // Closing during a spin only ends the spin, so that the win is paid; it takes a later
        // press to leave.
        stopEarly();
        return;
    }
    removeFromParent();
}

// Picks the hint and button from the plays made and the coins held. State 4 is the day's limit, 3
// too few coins, 2 a paid play, 1 a free one. State 1 has a hint for each count: after one play
// picture 1 is shown, which is coininfo2.png.
void CLuckyDial::processShowInfo() {
    int state = 1;
    int picture = 0;
    std::string button = "LuckyDial/showinfo1.png";
    if (m_nPlays >= 10) {
        state = 4, picture = 5, button = "LuckyDial/showinfo4.png";
    } else if (m_nPlays >= 3 && m_nCoinCount < kPrice) {
        state = 3, picture = 4, button = "LuckyDial/showinfo3.png";
    } else if (m_nPlays >= 3) {
        state = 2, picture = 3, button = "LuckyDial/showinfo2.png";
    } else {
        picture = m_nPlays;
    }
    // The hint on show is the one that has a parent. None gives -1, so the first call always fills
    // in the hint and the button.
    int shownPicture = -1;
    for (size_t i = 0; i < m_infos.size(); ++i) {
        if (m_infos[i] && m_infos[i]->getParent()) shownPicture = static_cast<int>(i);
    }
    // The picture is compared as well, because state 1 covers three different hints.
    if (state != m_nInfoState || picture != shownPicture) {
        for (auto& info : m_infos) {
            if (info && info->getParent()) info->removeFromParent();
        }
        if (m_infos[picture]) addChild(m_infos[picture], 8);
        m_pStart->setNormalImage(button);
        m_pStart->setSelectedImage(button);
        m_nInfoState = state;
    }
    awaitResult();
}

int CLuckyDial::resultKind() const {
    return CCoinShowResult::kDial;
}

}  // namespace ns_common
