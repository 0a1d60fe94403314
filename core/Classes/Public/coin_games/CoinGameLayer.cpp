/*
 * Carries one play's money from the charge to the won-coins layer. chargePrice lowers only the
 * game's own m_nCoinCount; the player's stored coins change once, in settlePlay, so the charge has
 * to come before it. awaitResult then starts two timers: autoShowCoin walks the label to the
 * count, and showResultLayer holds m_nBusy until it has opened the result or found none due.
 * m_nResultReady must be set before that timer's first tick for a result to open.
 */
#include "coin_games/CoinGameLayer.h"

#include "coin_games/CCoinGiftDBManager.h"
#include "coin_games/CCoinShowResult.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace ns_common {

std::string CoinGameLayer::coinLabelText() const {
    return m_pCoinLabel ? m_pCoinLabel->getString() : std::string();
}

void CoinGameLayer::addBoard(const std::string& rules, const std::string& frame, float frameRise, int frameZ,
                             const std::string& title, float titleY) {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* background = engine::Sprite::create("LuckyDial/CLDbg.jpg")) {
        background->setPosition(visible.width / 2, visible.height / 2);
        // Holds only for an exact 3:4 view, such as 768 by 1024 where both sides are 256; the
        // backdrop is then widened by a third.
        if (visible.width / 3 == visible.height / 4) background->setScaleX(4.0f / 3);
        background->setFullScreenDrawing(true);
        addChild(background, 1);
        if (engine::Sprite* text = engine::Sprite::create(rules)) {
            text->setAnchorPoint({0.5f, 0});
            text->setPosition(background->getContentSize().width / 2, 0);
            background->addChild(text);
        }
    }
    if (engine::Sprite* board = engine::Sprite::create(frame)) {
        board->setPosition(visible.width / 2, visible.height / 2 + frameRise);
        addChild(board, frameZ);
        if (engine::Sprite* heading = engine::Sprite::create(title)) {
            heading->setPosition(board->getContentSize().width / 2, titleY);
            board->addChild(heading);
        }
    }
}

void CoinGameLayer::readPlays() {
    m_nPlays = CCoinGiftDBManager::getInstance()->readTodayPlays(m_strType);
}

void CoinGameLayer::writePlays() {
    CCoinGiftDBManager::getInstance()->writeTodayPlays(m_strType, m_nPlays);
}

void CoinGameLayer::showCoinLabel(const std::string& strip, float x, float y) {
    std::string text = std::to_string(m_nCoinCount);
    if (m_pCoinLabel) {
        m_pCoinLabel->setString(text);
        return;
    }
    m_pCoinLabel = engine::AtlasLabel::create(text, strip, 17, 22, '0');
    if (!m_pCoinLabel) return;
    // Centred in the counter's box, whatever the number of digits.
    m_pCoinLabel->setAnchorPoint({0.5f, 0.5f});
    m_pCoinLabel->setScale(1.5f);
    m_pCoinLabel->setPosition(x, y);
    addChild(m_pCoinLabel, 9);
}

void CoinGameLayer::scheduleCountDisplay() {
    if (m_nShownCoins != m_nCoinCount) schedule([this](float dt) { autoShowCoin(dt); }, 0.01f, "autoShowCoin");
}

void CoinGameLayer::autoShowCoin(float) {
    if (m_nShownCoins == m_nCoinCount) {
        unschedule("autoShowCoin");
        return;
    }
    // Steps either way, so a charge counts down as a win counts up. From the initial -1, a count
    // of 2 shows 0, 1, 2, and the next tick unschedules.
    m_nShownCoins += m_nShownCoins < m_nCoinCount ? 1 : -1;
    if (m_pCoinLabel) m_pCoinLabel->setString(std::to_string(m_nShownCoins));
}

void CoinGameLayer::chargePrice() {
    m_nCoinCount -= m_nPrice;
    m_nCharged = m_nPrice;
}

void CoinGameLayer::settlePlay(int win) {
    MyUserHelper* player = MyUserHelper::getInstance();
    // With a price of 27 and a win of 50 the player gains 23. A free play has 0 in m_nCharged and
    // gains the full win, which is why the charge is cleared afterwards.
    player->changeUserGold(win - m_nCharged);
    m_nCharged = 0;
    m_nCoinCount = player->getTotalUserGold();
}

void CoinGameLayer::awaitResult() {
    scheduleCountDisplay();
    m_nBusy = 1;
    schedule([this](float dt) { showResultLayer(dt); }, 0.2f, "showResultLayer");
}

void CoinGameLayer::showResultLayer(float) {
    if (!m_nResultReady) {
        m_nBusy = 0;
        unschedule("showResultLayer");
        return;
    }
    // With a wait of 3, two ticks return here and the third opens the layer, about 0.6 s after
    // awaitResult.
    if (++m_nResultTicks < m_nResultWaitTicks) return;
    if (engine::Node* parent = getParent()) {
        if (auto* result = CCoinShowResult::create(getLocalZOrder() + 1, resultKind())) {
            // The handle in the callback keeps this game alive while the result layer holds it,
            // since startRunCoin runs only when that layer closes.
            engine::Handle<CoinGameLayer> self(this);
            result->setCallbackFunc([self](engine::Node* sender) { self->startRunCoin(sender); });
            result->setinfo(resultWin());
            parent->addChild(result, getLocalZOrder() + 1);
        }
    }
    m_nResultReady = 0;
    m_nBusy = 0;
    m_nResultTicks = 0;
    unschedule("showResultLayer");
    resultShown();
}

}  // namespace ns_common
