/*
 * Shows the continue offer and turns its outcome into one code for the owner. Paying and declining
 * report straight from onTag. Share and video results come later through callbacks that hold no
 * dialog and only set g_iFreeAliveReward; update polls that flag each frame and reports an earned
 * reward.
 */
#include "shared/CFreeAlive.h"

#include "BaseHelper.h"
#include "TovalinAd.h"
#include "glue/PubGlue.h"
#include "player/MyUserHelper.h"
#include "rewards/ShareRewards.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

int g_iFreeAliveReward = 0;

namespace {

// Indexed by tag - kShareFirst, so tag 4 takes entry 1, which is 23. The array needs an entry for
// each tag from kShareFirst to kShareLast.
constexpr int kSharePlatforms[] = {6, 23, 1};

enum ShareState { kShareBegin = 0, kShareSuccess = 1 };

}  // namespace

const char* CFreeAlive::notEnoughGoldText() const {
    switch (ns_common::languageCode()) {
        case 1:
            return "金币不足";
        case 2:
            return "金幣不足";
        case 3:
            return "コインが足りない";
        default:
            return "gold not enough";
    }
}

// The begin state leaves the flag alone, so polling goes on until a final state arrives.
void shareResultProcess(int, int state, int, const void*) {
    if (state == kShareSuccess) {
        g_iFreeAliveReward = 1;
    } else if (state != kShareBegin) {
        g_iFreeAliveReward = 2;
    }
}

bool CFreeAlive::init(int z, int continuesUsed) {
    if (continuesUsed == 3) return false;
    if (!initDialog(z, "CFreeAlive")) return false;
    _continuesUsed = continuesUsed;
    const engine::Size size = visible();
    auto* panel = engine::Sprite::create("pasue/ico_alive_bg.png");
    addChild(panel, 1);
    const engine::Size box = panel->getContentSize();
    auto* title = engine::Sprite::create("pasue/alive_title.png");
    title->setPosition(box.width / 2, box.height - title->getContentSize().height / 2 - 60);
    panel->addChild(title, 1);
    // Created at the origin and moved afterwards, because its place in the upper right corner
    // depends on the picture's size.
    if (auto* no = addTagButton(panel, "pasue/ico_alive_no.png", {0, 0}, kNo, 1)) {
        const engine::Size s = no->getContentSize();
        no->setPosition(box.width - s.width / 2 - 10, box.height - s.height / 2 - 10);
    }
    if (continuesUsed == 1) return false;
    scheduleUpdate();
    _payButton = addTagButton(panel, "pasue/ico_alive_ok.png", {box.width / 2, box.height - 230}, kPay, 1);
    addExtras(panel);
    slideIn(panel, {size.width / 2, size.height / 2 + 100});
    return true;
}

void CFreeAlive::update(float) {
    if (g_iFreeAliveReward == 1) {
        // Cleared before the report, so that one reward is reported only once.
        g_iFreeAliveReward = 0;
        engine::Handle<engine::Ref> keep(this);
        report(codeFor(kDialogFreeContinue));
        close();
    } else if (g_iFreeAliveReward == 2) {
        g_iFreeAliveReward = 0;
        // A failed attempt leaves the dialog open but ends the polling; the next share or video
        // tap starts it again.
        unscheduleUpdate();
    }
}

void CFreeAlive::onTag(int tag) {
    // The reference inside report ends when report returns, but close still runs on this dialog
    // after that, so this one has to span both calls.
    engine::Handle<engine::Ref> keep(this);
    if (tag == kPay) {
        // Only compares the balance: 99 is refused with a toast and the dialog stays, 100 passes.
        // No coins are taken here; the owner just hears the code.
        if (ns_common::MyUserHelper::getInstance()->getTotalUserGold() < kPrice) {
            tovalin::common::showToast(notEnoughGoldText());
            return;
        }
        report(codeFor(kDialogPaidContinue));
        close();
    } else if (tag == kNo) {
        report(codeFor(kDialogDeclineContinue));
        close();
    } else if (tag >= kShareFirst && tag <= kShareLast) {
        const char* online = tovalin::common::getOnlineConfigParams(Ln_Online_Share_Content);
        std::string text = online ? online : "";
        // The built-in text steps in when the online setting is null or empty.
        if (text.empty()) text = Ln_Share_Content;
        tovalin::common::shareAppByPlat(
            text.c_str(), text.c_str(), kSharePlatforms[tag - kShareFirst],
            [](int id, sharekit::ResponseState state, int platform, const sharekit::Dictionary* d) {
                shareResultProcess(id, static_cast<int>(state), platform, d);
            });
        scheduleUpdate();
    } else if (tag == kRate) {
        tovalin::common::showComment();
    } else if (tag == kVideo) {
        TovalinAd::playVideo(1, [](int result) {
            // Any other result leaves the flag untouched, so no reward is reported for it.
            if (result == 1) {
                g_iFreeAliveReward = 1;
                tovalin::common::onEvent("show_video", "alive");
            }
        });
        scheduleUpdate();
    }
}
