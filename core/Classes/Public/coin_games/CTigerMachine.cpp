/*
 * Runs a slot machine whose reels spin idly until the player presses. setCoinCount and
 * startRunCoin lead to showRunCoin, which counts the coming play and starts the idle run;
 * pushCallback then lets showResultSlow draw a coin for each reel and slow the reels down onto it.
 * The play is settled by a timer named "settle", or at once by stopEarly when the player presses
 * or touches again. m_nPlays already includes the play in progress, which is why the limits here
 * are one higher than the plays made.
 */
#include "coin_games/CTigerMachine.h"

#include <string>
#include <vector>

#include "actions/Actions.h"
#include "coin_games/CCoinShowResult.h"
#include "coin_games/CoinSprite.h"
#include "dialogs/TouchHandlers.h"
#include "scene/Director.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace ns_common {
namespace {

// A coin's kind is its index here: kind 3 is worth 20. Draws, results and positions all work with
// kinds.
constexpr std::array<int, 5> kValues{1, 5, 10, 20, 50};
// Each reel's draw: 1 coin 5/12, 5 coins 3/12, 10 coins 2/12, 20 and 50 coins 1/12 each.
constexpr std::array<int, 12> kDraws{0, 1, 2, 0, 3, 0, 1, 2, 0, 1, 0, 4};
constexpr float kTop = 920;
// One pass takes a coin from 920 down to 480, through the window.
constexpr float kRun = -440;
const std::string kIdleKey = "idle";

// Seconds a coin moves down and then waits before its next pass.
struct Pass {
    float move, wait;
};
constexpr Pass kFast{0.18f, 0.12f};
constexpr Pass kSlow{0.24f, 0.16f};

/// The passes of the stopping animation for the coin of `kind` on `reel` whose reel shows `result`, as
/// (pause before, pass) pairs, and the final move that leaves it at rest.
struct Plan {
    std::vector<std::pair<float, Pass>> steps;
    bool rests = false;
    float restMove = 0, restSeconds = 0;
    // Adds up the same pauses, passes and final move that showResultSlow turns into actions. The
    // two must stay in step, because the settling timer relies on this sum.
    float seconds() const {
        float total = restSeconds;
        for (auto& [pause, pass] : steps) total += pause + pass.move + pass.wait;
        return total;
    }
};

// Works out one coin's way to rest without touching the scene. With 8 fast cycles it makes 4 fast
// passes, then 2 slow ones plus one for each reel to the left, so the reels stop from left to
// right.
Plan planFor(int reel, int kind, int result, int fastCycles) {
    Plan plan;
    // Spreads the five coins evenly over a pass: 0.18 + 0.12 is 0.30 seconds, a fifth of which is
    // 0.06. Only the first pass waits, as `pause` is then set to 0.
    float pause = kind * 0.06f;
    for (int i = 0; i < fastCycles / 2; ++i, pause = 0) plan.steps.push_back({pause, kFast});
    // A slow pass takes 0.40 seconds, so the gap must grow to 0.08; this adds the missing 0.02 to
    // the 0.06 already there.
    pause = kind * 0.02f;
    int slow = fastCycles / 4 + reel;
    // The kind just before the result stops lowest and so has to arrive first. Kinds with a
    // smaller index would be ahead of it, so they run one more pass. With result 0 the lowest is
    // kind 4, and kinds 0 to 3 go round again.
    if (kind < (result + 4) % 5) ++slow;
    for (int i = 0; i < slow; ++i, pause = 0) plan.steps.push_back({pause, kSlow});
    for (int j = 0; j < 3; ++j) {
        // For result 2 the kinds 1, 2 and 3 rest, from the bottom up. Their moves of -370, -210
        // and -50 from 920 end at 550, 710 and 870, with the result in the middle. The two other
        // kinds end their last pass below the window.
        if (kind == (result + 4 + j) % 5) {
            plan.rests = true;
            plan.restMove = 160.0f * j - 370;
            plan.restSeconds = (3 - j) * 0.06f;
        }
    }
    return plan;
}

}  // namespace

int CTigerMachine::kindValue(int kind) {
    return kValues[static_cast<size_t>(kind) % kValues.size()];
}

float CTigerMachine::column(int reel) const {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    // On a visible width of 800 the reels stand at x 203, 356 and so on, 153 apart.
    return (visible.width - 720) / 2 + 163 + 153.0f * reel;
}

bool CTigerMachine::init(int zOrder) {
    if (!engine::Layer::init()) return false;
    setLocalZOrder(zOrder);
    setName("CTigerMachine");
    engine::Size visible = engine::Director::instance().getVisibleSize();
    float board = (visible.width - 720) / 2;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int kind = 0; kind < kKinds; ++kind) {
            CoinSprite* coin = CoinSprite::create("TigerMachine/coin" + std::to_string(kind + 1) + ".png");
            // A coin without its picture leaves its slot empty, and the loops over the coins skip
            // it.
            if (!coin) continue;
            coin->setIndex(kind);
            coin->setCoin(kValues[kind]);
            coin->setGroup(reel);
            m_coins[reel][kind] = coin;
        }
    }
    addBoard("TigerMachine/ico_description.png", "TigerMachine/CTMfm.png", 170, 6, "TigerMachine/ico_machine_str.png",
             703);
    for (int reel = 0; reel < kReels; ++reel) {
        if (engine::Sprite* window = engine::Sprite::create("TigerMachine/CTMcbg.png")) {
            window->setPosition(board + 163 + (window->getContentSize().width + 10) * reel, visible.height / 2 + 70);
            addChild(window, 2);
        }
    }
    for (size_t i = 0; i < m_infos.size(); ++i) {
        m_infos[i] = engine::Sprite::create("TigerMachine/coininfo" + std::to_string(i + 1) + ".png");
        if (m_infos[i]) m_infos[i]->setPosition(visible.width / 2, 505);
    }
    auto press = [this](engine::Ref* sender) { pushCallback(sender); };
    m_pStart = engine::ui::MenuItemImage::create();
    m_pStart->setCallback(press);
    // The tag tells pushCallback which of the two buttons was pressed, since both share one
    // handler.
    m_pStart->setTag(kStart);
    m_pStart->setPosition(visible.width / 2, 420);
    if (engine::Sprite* box = engine::Sprite::create("TigerMachine/CTMctb.png")) {
        box->setPosition(visible.width - 150, visible.height - 40);
        addChild(box, 8);
    }
    auto* back = engine::ui::MenuItemImage::create("TigerMachine/CTMrt.png", "TigerMachine/CTMrt.png",
                                                   [this](engine::Ref* sender) { menuCloseCallback(sender); });
    engine::Size backSize = back->getContentSize();
    back->setPosition(backSize.width / 2 + 35, visible.height - backSize.height / 2 - 35);
    m_pLever = engine::ui::MenuItemImage::create("TigerMachine/CTMbt1.png", "TigerMachine/CTMbt2.png", press);
    m_pLever->setTag(kLever);
    m_pLever->setPosition(board + 614, visible.height / 2 + 70);
    readPlays();
    engine::ui::Menu* menu = engine::ui::Menu::createWithItems(m_pStart.get(), back, m_pLever.get());
    menu->setPosition(0, 0);
    addChild(menu, 9, kMenu);
    // Gives resultWin valid kinds to read before the first draw.
    m_results = {2, 2, 2};
    for (int reel = 0; reel < kReels; ++reel) {
        for (auto& coin : m_coins[reel]) {
            if (!coin) continue;
            coin->setPosition(column(reel), kTop);
            addChild(coin, 3);
        }
    }
    listenTouches(this);
    return true;
}

void CTigerMachine::setCoinCount(int coins) {
    if (m_nCoinCount == coins && m_pCoinLabel) return;
    m_nCoinCount += coins;
    engine::Size visible = engine::Director::instance().getVisibleSize();
    showCoinLabel("TigerMachine/CTMlb.png", visible.width - 130, visible.height - 40);
    m_nShownCoins = m_nCoinCount;
    // Has to run before showRunCoin, which raises m_nPlays: the hint goes by the plays already
    // made.
    processShowInfo();
    showRunCoin();
}

bool CTigerMachine::isIdleSpinning() const {
    return isScheduled(kIdleKey);
}

// Counts the coming play, then starts the idle run if it is allowed. The first play of the day is
// free; from the second on it takes the price in coins, and the eleventh is refused. A refusal
// refreshes the hint and leaves the reels still.
void CTigerMachine::showRunCoin() {
    ++m_nPlays;
    if (m_nPlays > 10 || (m_nPlays > 1 && m_nCoinCount < kPrice)) {
        processShowInfo();
        return;
    }
    // The spin has no end of its own; the key marks it so that a press knows the reels are moving.
    schedule([](float) {}, 1000, kIdleKey);
    for (int reel = 0; reel < kReels; ++reel) {
        for (int kind = 0; kind < kKinds; ++kind) {
            CoinSprite* coin = m_coins[reel][kind];
            if (!coin) continue;
            coin->stopAllActions();
            coin->setPosition(column(reel), kTop);
            // The coins start 0.05 seconds apart, a fifth of the 0.25 seconds that one idle pass
            // takes, so they follow each other evenly.
            coin->runAction(
                engine::Sequence::create(engine::Delay::create(kind * 0.05f),
                                         engine::CallFunc::create([this, coin, reel] { runCoinRepeat(coin, reel); })));
        }
    }
}

// One coin's idle run, for ever: from the top of its reel, down through the window, a short rest.
void CTigerMachine::runCoinRepeat(CoinSprite* coin, int reel) {
    const float x = column(reel);
    // Each pass starts from a fixed place, because MoveBy is relative and would otherwise carry
    // the coin further down every time.
    auto place = [coin, x] { coin->setPosition(x, kTop); };
    coin->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create(place), engine::MoveBy::create(0.15f, {0, kRun}), engine::Delay::create(0.1f))));
}

void CTigerMachine::pushCallback(engine::Ref* sender) {
    // A press counts only while the reels run idly or are slowing down.
    if (m_nBusy || !(isIdleSpinning() || m_nStopping)) return;
    if (m_nStopping) {
        stopEarly();
        return;
    }
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The start button has to move the lever picture by itself. A null sender fails this test and
    // plays without it.
    if (item && item->getTag() == kStart) {
        m_pLever->setNormalImage("TigerMachine/CTMbt2.png");
        m_pLever->setSelectedImage("TigerMachine/CTMbt2.png");
        m_nLeverCountdown = 5;
        scheduleUpdate();
    }
    m_nStopping = 1;
    showResultSlow();
}

void CTigerMachine::update(float) {
    // From 5 the count falls to 4, 3, 2 and 1 with an early return; the fifth frame reaches 0,
    // puts the lever back and ends the updates.
    if (m_nLeverCountdown > 0 && --m_nLeverCountdown > 0) return;
    m_pLever->setNormalImage("TigerMachine/CTMbt1.png");
    m_pLever->setSelectedImage("TigerMachine/CTMbt2.png");
    unscheduleUpdate();
}

void CTigerMachine::showResultSlow() {
    // Play 1 is the free one.
    if (m_nPlays != 1) chargePrice();
    scheduleCountDisplay();
    // The drawn number is a place in the table, not a kind: 4 gives kind 3, worth 20, and 11 gives
    // kind 4, worth 50.
    for (int& result : m_results) result = kDraws[static_cast<size_t>(draw(static_cast<int>(kDraws.size())))];
    writePlays();
    // Ends the idle mark; from here on m_nStopping tells pushCallback that the reels are moving.
    unschedule(kIdleKey);
    float settleAfter = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        float x = column(reel);
        for (int kind = 0; kind < kKinds; ++kind) {
            Plan plan = planFor(reel, kind, m_results[reel], m_nFastCycles);
            // The coin above the result on the last reel sets the time. With 8 fast cycles, reel 2
            // and result 2, kind 3 takes 0.18 + 1.20 + 0.06 + 1.60 + 0.06 = 3.10 seconds.
            if (reel == kReels - 1 && kind == (m_results[reel] + 1) % kKinds) settleAfter = plan.seconds();
            CoinSprite* coin = m_coins[reel][kind];
            if (!coin) continue;
            // The idle run repeats for ever, so it must be stopped or it would move the coin along
            // with the new sequence.
            coin->stopAllActions();
            coin->setPosition(x, kTop);
            auto place = [coin, x] { coin->setPosition(x, kTop); };
            std::vector<engine::Action*> steps;
            for (auto& [pause, pass] : plan.steps) {
                if (pause > 0) steps.push_back(engine::Delay::create(pause));
                steps.push_back(engine::CallFunc::create(place));
                steps.push_back(engine::MoveBy::create(pass.move, {0, kRun}));
                steps.push_back(engine::Delay::create(pass.wait));
            }
            if (plan.rests) {
                steps.push_back(engine::CallFunc::create(place));
                steps.push_back(engine::MoveBy::create(plan.restSeconds, {0, plan.restMove}));
            }
            coin->runAction(engine::Sequence::create(steps));
        }
    }
    // The last reel's top coin comes to rest last; the play ends then, whether or not its picture loaded.
    scheduleOnce(
        [this](float) {
            updateCoinCount();
            processShowInfo();
        },
        settleAfter, "settle");
    m_nResultReady = 1;
}

// The win has to be in the count before processShowInfo runs, which compares the count with the
// price.
void CTigerMachine::updateCoinCount() {
    int win = resultWin();
    m_nCoinCount += win;
    settlePlay(win);
}

void CTigerMachine::stopEarly() {
    m_nBusy = 1;
    m_nResultReady = 1;
    // Without this the timer would fire later and pay the same win a second time.
    unschedule("settle");
    updateCoinCount();
    showResultCoin();
    processShowInfo();
    m_nStopping = 0;
}

// Puts the coins straight into their final rows: the result at 710, the next kind above it, the
// previous one below, the rest back at the top. The kinds wrap round, so result 4 has kind 0 above
// and kind 3 below.
void CTigerMachine::showResultCoin() {
    for (int reel = 0; reel < kReels; ++reel) {
        int result = m_results[reel];
        for (int kind = 0; kind < kKinds; ++kind) {
            CoinSprite* coin = m_coins[reel][kind];
            if (!coin) continue;
            coin->stopAllActions();
            float y = kTop;
            if (kind == result) y = 710;
            if (kind == (result + 1) % kKinds) y = 850;
            if (kind == (result + 4) % kKinds) y = 570;
            coin->setPosition(column(reel), y);
        }
    }
}

// Gives 0 for a coin that has no picture.
float CTigerMachine::coinY(int reel, int kind) const {
    CoinSprite* coin = m_coins[reel][kind];
    return coin ? coin->getPosition().y : 0;
}

bool CTigerMachine::onTouchBegan(engine::Touch*) {
    // Stops early only while the reels slow down; a touch during the idle run is claimed but
    // starts nothing.
    if (m_nStopping && !m_nBusy) stopEarly();
    return true;
}

void CTigerMachine::menuCloseCallback(engine::Ref*) {
    if (m_nBusy) return;
    // The first press settles the play that is under way; only a later one closes the machine.
    if (m_nStopping) {
        stopEarly();
        return;
    }
    removeFromParent();
}

void CTigerMachine::startRunCoin(engine::Node*) {
    showRunCoin();
}

void CTigerMachine::processShowInfo() {
    int state = 1;
    std::string button = "LuckyDial/showinfo1.png";
    // The limit shows at 11 because showRunCoin has by then counted the refused play on top of the
    // ten made.
    if (m_nPlays >= 11) {
        state = 4, button = "LuckyDial/showinfo4.png";
    } else if (m_nPlays >= 1 && m_nCoinCount < kPrice) {
        state = 3, button = "LuckyDial/showinfo3.png";
    } else if (m_nPlays >= 1) {
        state = 2, button = "LuckyDial/showinfo2.png";
    }
    if (state != m_nInfoState) {
        // States count from 1 and hints from 0. State 0 means that no hint has been shown yet, so
        // there is none to remove.
        if (m_nInfoState > 0 && m_infos[m_nInfoState - 1]) m_infos[m_nInfoState - 1]->removeFromParent();
        if (m_infos[state - 1]) addChild(m_infos[state - 1], 8);
        m_pStart->setNormalImage(button);
        m_pStart->setSelectedImage(button);
        m_nInfoState = state;
    }
    awaitResult();
}

int CTigerMachine::resultKind() const {
    return CCoinShowResult::kMachine;
}

// Adds up the reels' coins, with no bonus for equal ones: kinds 0, 2 and 4 give 1 + 10 + 50 = 61.
int CTigerMachine::resultWin() const {
    int win = 0;
    for (int kind : m_results) win += kValues[kind];
    return win;
}

}  // namespace ns_common
