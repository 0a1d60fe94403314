#pragma once

#include <array>

#include "base/Ref.h"
#include "coin_games/CoinGameLayer.h"
#include "coin_games/CoinSprite.h"
#include "ui/MenuItem.h"

namespace ns_common {

/// The lucky dial: a light runs round twelve coin cells, slows down and stops on a cell drawn before it starts. Three
/// free plays a day, then 9 coins a play, at most 10 plays a day.
class CLuckyDial : public CoinGameLayer {
public:
    static constexpr int kCells = 12;
    static constexpr int kPrice = 9;
    static CLuckyDial* create(int zOrder) { return engine::make<CLuckyDial>(zOrder); }
    static int cellValue(int cell);

    virtual bool init(int zOrder);
    void setCoinCount(int coins);
    void pushCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);
    /// Acts (an early stop) and claims every touch.
    bool onTouchBegan(engine::Touch* touch = nullptr);
    void startRunCoin(engine::Node*) override {}
    void update(float dt) override;

    bool isSpinning() const { return m_nSpinning != 0; }
    int target() const { return m_nTarget; }
    int current() const { return m_nCurrent; }
    int infoState() const { return m_nInfoState; }

    CLuckyDial() : CoinGameLayer("luckydial", kPrice, 2) {}

private:
    void endSpin();
    void stopEarly();
    void light(int cell);
    void processShowInfo();
    int resultKind() const override;
    int resultWin() const override { return cellValue(m_nTarget); }
    void resultShown() override { processShowInfo(); }

    int m_nSpinning = 0;
    int m_nStepCount = 0;
    int m_nStepsPerSpeed = 2;
    int m_nStopDelay = 8;
    int m_nFrameCount = 0;
    int m_nFrameDelay = 2;
    int m_nTarget = 0;
    int m_nCurrent = -1;
    std::array<engine::Handle<CoinSprite>, kCells> m_cells;
    std::array<engine::Handle<engine::Sprite>, 6> m_infos;
    engine::Handle<engine::ui::MenuItemImage> m_pStart;
    engine::Handle<engine::Sprite> m_pFrame;
};

}  // namespace ns_common
