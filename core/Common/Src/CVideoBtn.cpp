/*
 * Creates the video button, shows its state and starts a video when it is tapped. TovalinAd keeps
 * the current button, its placement and its callback in statics. createVideoPalyBtn fills them and
 * then calls setVideoButtonStatus, which acts on the registered button and does nothing without
 * one.
 */
#include "CVideoBtn.h"

#include "TovalinAd.h"
#include "BaseHelperAndroid.h"
#include "actions/Actions.h"
#include "storage/Files.h"

namespace {

constexpr const char* kRewardPicture = "ico_video.png";
constexpr const char* kRevivePicture = "ico_video_alive.png";
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.8f;

enum VideoStatus { kHidden = 0, kGrey = 1 };

}  // namespace

CVideoBtn* CVideoBtn::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                             TextureType type) {
    return engine::make<CVideoBtn>(normal, selected, disabled, type);
}

bool CVideoBtn::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                     TextureType) {
    return engine::ui::Button::init(normal, selected, disabled);
}

CVideoBtn::~CVideoBtn() {
    // A later button may already hold the slot, so a button clears it only while it is still the
    // registered one.
    if (TovalinAd::s_videoBtn == this) TovalinAd::s_videoBtn = nullptr;
}

void TovalinAd::setVideoButtonStatus(int status) {
    CVideoBtn* button = s_videoBtn;
    if (!button) return;
    if (status == kHidden) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    // Ends the earlier pulse first, so that repeated status calls do not run several at once.
    button->stopAllActions();
    if (status == kGrey) {
        button->setBright(false);
        return;
    }
    // Every status other than hidden and grey ends up here, bright and pulsing.
    button->setBright(true);
    auto* grow = engine::ScaleBy::create(kPulseSeconds, kPulseScale);
    button->runAction(engine::RepeatForever::create(engine::Sequence::create(grow, grow->reverse())));
}

CVideoBtn* TovalinAd::createVideoPalyBtn(engine::Node* parent, const char* picture, engine::Vec2 position, int z,
                                         VIDEO_FLAG placement, std::function<void(int)> callback) {
    s_videoflag = placement;
    s_videoCallback = std::move(callback);
    std::string image = picture ? picture : "";
    if (!engine::Files::instance().exists(image)) {
        // The fallback picture depends on the placement; a placement other than these two keeps
        // the name it was given.
        if (placement == VIDEO_FLAG_REWARD) image = kRewardPicture;
        if (placement == VIDEO_FLAG_REVIVE) image = kRevivePicture;
    }
    CVideoBtn* button = CVideoBtn::create(image);
    if (!button) return nullptr;
    s_videoBtn = button;
    button->setPosition(position);
    button->setName("VideoBtn");
    button->addTouchEventListener([](engine::Ref*, engine::ui::TouchEventType type) {
        // The statics are read at the tap, so the placement and callback of the latest
        // createVideoPalyBtn call apply.
        if (type == engine::ui::TouchEventType::Ended) playVideo(s_videoflag, s_videoCallback);
    });
    if (parent) parent->addChild(button, z);
    setVideoButtonStatus(isVideoReady() ? 2 : kGrey);
    // Comes after the ready status because that call makes the button visible again; in this order
    // the host's refusal wins.
    if (!tovalin::common::android::callBool(tovalin::common::android::kAdsManagerClass, "isShowVideoStatic", false))
        setVideoButtonStatus(kHidden);
    return button;
}
