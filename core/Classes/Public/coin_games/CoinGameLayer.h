#pragma once

#include <string>

#include "RandomSource.h"
#include "scene/Layer.h"

namespace engine {
class Touch;
}

namespace engine {
class AtlasLabel;
class Node;
}  // namespace engine

namespace ns_common {

/// What the lucky dial and the slot machine share: the game's own coin count with the label that counts towards it,
/// today's play count kept in the gift database, and the one place where a finished play reaches the player's coins.
class CoinGameLayer : public engine::Layer {
public:
    /// The won-coins layer has closed.
    virtual void startRunCoin(engine::Node* sender) = 0;
    /// A touch only acts as it begins (each game's `onTouchBegan`); its moves and end do nothing.
    void onTouchMoved(engine::Touch*) {}
    void onTouchEnded(engine::Touch*) {}
    void onTouchCancelled(engine::Touch*) {}
    int getCoinCount() const { return m_nCoinCount; }
    int getPlays() const { return m_nPlays; }
    int shownCoins() const { return m_nShownCoins; }
    bool isBusy() const { return m_nBusy != 0; }
    /// The label's text, empty before the first count.
    std::string coinLabelText() const;

protected:
    /// `type` names the game's row in the gift database; `price` is what a paid play costs; a finished play's
    /// won-coins layer opens on the `resultTicks`-th wait of 0.2 s.
    CoinGameLayer(std::string type, int price, int resultTicks)
        : m_strType(std::move(type)), m_nPrice(price), m_nResultWaitTicks(resultTicks) {}

    /// The shared backdrop with the game's rules at its foot, and the game's frame `frameRise` above the middle at
    /// `frameZ`, holding its title `titleY` up.
    void addBoard(const std::string& rules, const std::string& frame, float frameRise, int frameZ,
                  const std::string& title, float titleY);
    void readPlays();
    void writePlays();
    /// Shows the coin count: the first time, a digit label of `strip` at `position`.
    void showCoinLabel(const std::string& strip, float x, float y);
    /// Runs the label one coin towards the count every 0.01 s until they meet.
    void scheduleCountDisplay();
    /// Takes the price off the game's count at the start of a paid play.
    void chargePrice();
    /// The play has ended with `win`: the player's coins change by the win less what this play cost, in one
    /// change, and the game then counts from the player's total, so coins that arrived meanwhile stay.
    void settlePlay(int win);
    /// Run after every info update: the label runs to the count, and the buttons wait every 0.2 s until a finished
    /// play's won-coins layer has opened (at once when none is due).
    void awaitResult();
    /// The won-coins layer's pictures (`CCoinShowResult::Kind`) and the amount it shows.
    virtual int resultKind() const = 0;
    virtual int resultWin() const = 0;
    /// The won-coins layer has just opened.
    virtual void resultShown() {}
    /// A 48-bit draw below `bound`.
    int draw(int bound) { return static_cast<int>(m_random.draw() % static_cast<uint32_t>(bound)); }

    int m_nCoinCount = 0;
    int m_nShownCoins = -1;
    int m_nPlays = 0;
    int m_nBusy = 0;
    int m_nResultReady = 0;
    int m_nResultTicks = 0;
    int m_nInfoState = 0;
    engine::AtlasLabel* m_pCoinLabel = nullptr;

private:
    void autoShowCoin(float);
    void showResultLayer(float);

    std::string m_strType;
    int m_nPrice;
    int m_nResultWaitTicks;
    int m_nCharged = 0;
    tovalin::sdk::RandomSource m_random;
};

}  // namespace ns_common
