#pragma once

#include "shared/BlockDialog.h"

namespace engine::ui {
class Button;
}

/// What the share and video rewards of the continue offer left: 0 nothing pending, 1 earned, 2 failed or cancelled.
extern int g_iFreeAliveReward;

/// The continue offer after a dead end: pay 100 coins to play on, or decline. Refused (null) once a continue was
/// paid in the game.
class CFreeAlive : public BlockDialog {
public:
    static CFreeAlive* create(int z, int continuesUsed) { return engine::make<CFreeAlive>(z, continuesUsed); }
    bool init(int z, int continuesUsed);
    void setGold(int) {}
    void update(float dt) override;

    enum Tag { kPay = 1, kNo = 2, kShareFirst = 3, kShareLast = 5, kRate = 6, kVideo = 7 };
    static constexpr int kPrice = 100;

protected:
    /// The code the owner hears for one of the continue codes; a game may number its own.
    virtual int codeFor(BlockDialogCode code) const { return code; }
    /// The toast of a pay with too few coins.
    virtual const char* notEnoughGoldText() const;
    /// Adds what a game shows beside the pay button, before the panel slides in.
    virtual void addExtras(engine::Node* /*panel*/) {}

    void onTag(int tag) override;

private:
    engine::ui::Button* _payButton = nullptr;
    int _continuesUsed = 0;
};

/// The share result of the continue offer: success earns the reward, failure, cancel or an unknown state drops it.
void shareResultProcess(int requestId, int state, int platform, const void* dictionary);
