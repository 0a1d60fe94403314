#pragma once

#include <array>

#include "base/Ref.h"
#include "coin_games/CoinGameLayer.h"
#include "coin_games/CoinSprite.h"
#include "ui/MenuItem.h"

namespace ns_common {

/// The slot machine: three reels of five coins (1, 5, 10, 20, 50) spin idly; a press draws each reel's coin and the
/// reels come to rest left to right; the middle row's sum is won. First play of a day free, then 27 coins, at most 10.
class CTigerMachine : public CoinGameLayer {
public:
    static constexpr int kReels = 3;
    static constexpr int kKinds = 5;
    static constexpr int kPrice = 27;
    enum Tag { kLever = 1, kMenu = 2, kStart = 3 };
    static CTigerMachine* create(int zOrder) { return engine::make<CTigerMachine>(zOrder); }
    static int kindValue(int kind);

    virtual bool init(int zOrder);
    void setCoinCount(int coins);
    void pushCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);
    /// Acts (an early stop) and claims every touch.
    bool onTouchBegan(engine::Touch* touch = nullptr);
    void startRunCoin(engine::Node* sender) override;
    void update(float dt) override;

    bool isStopping() const { return m_nStopping != 0; }
    bool isIdleSpinning() const;
    const std::array<int, kReels>& results() const { return m_results; }
    int infoState() const { return m_nInfoState; }
    /// Where the coin of `kind` on `reel` is now.
    float coinY(int reel, int kind) const;

    CTigerMachine() : CoinGameLayer("tigermachine", kPrice, 3) {}

private:
    float column(int reel) const;
    void showRunCoin();
    void runCoinRepeat(CoinSprite* coin, int reel);
    void showResultSlow();
    void updateCoinCount();
    void stopEarly();
    void showResultCoin();
    void processShowInfo();
    int resultKind() const override;
    int resultWin() const override;
    void resultShown() override { m_nStopping = 0; }

    int m_nFastCycles = 4;
    std::array<std::array<engine::Handle<CoinSprite>, kKinds>, kReels> m_coins;
    std::array<int, kReels> m_results{2, 2, 2};
    int m_nStopping = 0;
    std::array<engine::Handle<engine::Sprite>, 4> m_infos;
    engine::Handle<engine::ui::MenuItemImage> m_pStart;
    engine::Handle<engine::ui::MenuItemImage> m_pLever;
    int m_nLeverCountdown = 0;
};

}  // namespace ns_common
