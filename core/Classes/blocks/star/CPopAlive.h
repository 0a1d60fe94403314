#pragma once

#include "shared/CFreeAlive.h"

namespace engine::ui {
enum class TouchEventType;
}

/// The star game's revive offer: the block games' continue offer, reporting the revive codes (101 pay, 102 decline,
/// 103 free), with a strip under its panel for the shell's promotion places and the rating button. Refused after a
/// paid revive or a second revive in the game.
class CPopAlive : public CFreeAlive {
public:
    static CPopAlive* create(int z, int reviveCount) { return engine::make<CPopAlive>(z, reviveCount); }

    enum Code { kPaidRevive = 101, kDeclineRevive = 102, kFreeRevive = 103 };

    /// A touch on one of the offer's buttons: on its end, what the widget's tag asks (pay, decline, share, rate).
    void touchEventItem(engine::Ref* sender, engine::ui::TouchEventType type);

protected:
    int codeFor(BlockDialogCode code) const override {
        switch (code) {
            case kDialogPaidContinue:
                return kPaidRevive;
            case kDialogDeclineContinue:
                return kDeclineRevive;
            case kDialogFreeContinue:
                return kFreeRevive;
            default:
                return code;
        }
    }
    /// Told by the device's own language number, not the app's language code.
    const char* notEnoughGoldText() const override;
    void addExtras(engine::Node* panel) override;
};

/// The share result of the revive offer: the same flag and rule as the continue offer's.
void popshareResultProcess(int requestId, int state, int platform, const void* dictionary);
