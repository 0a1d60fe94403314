/*
 * Fills in what the star game's revive offer adds to the shared one: the text for too little gold,
 * the strip of buttons below the panel, and the routing of touches. Buttons carry tags, and a
 * finished touch hands its tag to onTag(), which carries out the choice.
 */
#include "star/CPopAlive.h"

#include "BaseHelper.h"
#include "glue/PubGlue.h"
#include "online/PromotionButtons.h"
#include "player/MyUserHelper.h"
#include "promotion/ComWeixinScene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace {

// Two numberings of languages meet here: Japanese is 10 as getSystemLanguage() counts and 3 as
// languageCode() does, so the constants cannot be swapped.
constexpr int kDeviceChinese = 1;
constexpr int kDeviceJapanese = 10;
constexpr int kJapanese = 3;
constexpr float kStripY = -120;

}  // namespace

const char* CPopAlive::notEnoughGoldText() const {
    switch (tovalin::common::getSystemLanguage()) {
        case kDeviceChinese:
            return "金币不足";
        case kDeviceJapanese:
            return "コインが足りない";
        default:
            return "gold not enough";
    }
}

void CPopAlive::addExtras(engine::Node* panel) {
    const std::string flags = tovalin::common::getAppVerType();
    // This flag drops the whole strip, the rating button included, not just the sharing.
    if (!flags.empty() && flags.find("NO_SHAREURL") != std::string::npos) return;
    const engine::Size box = panel->getContentSize();
    auto* strip = engine::Sprite::create("pasue/share.png");
    strip->setName("ShareStrip");
    strip->setPosition(box.width / 2, -40);
    panel->addChild(strip, 1);
    // The share buttons are built for the share revive, which nothing in this app offers, so they stay hidden.
    const char* shares[] = {"pasue/qqzone.png", "pasue/pengyou.png", "pasue/weibo.png"};
    // Centres fall on the quarters of the panel: a width of 400 gives x 100, 200 and 300, with
    // consecutive tags from kShareFirst.
    for (int i = 0; i < 3; ++i) {
        if (auto* share = addTagButton(panel, shares[i], {box.width * (i + 1) / 4, kStripY}, kShareFirst + i, 1)) {
            share->setVisible(false);
        }
    }
    const engine::Vec2 left{box.width / 4 - 30, kStripY};
    // Each place has a fallback: the second button is made only when the first call reports that
    // it made none.
    if (!ns_common::ComShosAdsBtnCreate(panel, left, 2, 5)) ns_common::ComMoreGameBtnCreate(panel, left, 2);
    const engine::Vec2 middle{box.width / 2, kStripY};
    if (!ns_common::ComShosAdsBtnCreate(panel, middle, 2, 4)) {
        ns_common::ComWeixinScene::createWeixinBtn(panel, middle, 2, false, "pasue/ads.png");
    }
    if (ns_common::MyUserHelper::getInstance()->needShowReputation()) {
        // Japanese gets the second picture whatever the comment count; other languages get it once
        // the count is not zero.
        const bool rated = ns_common::languageCode() == kJapanese || tovalin::common::getCommentCount() != 0;
        addTagButton(panel, rated ? "pasue/reputation2.png" : "pasue/reputation1.png",
                     {box.width * 3 / 4 + 30, kStripY}, kRate, 2);
    }
}

void CPopAlive::touchEventItem(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (auto* widget = dynamic_cast<engine::Node*>(sender); widget && type == engine::ui::TouchEventType::Ended) {
        onTag(widget->getTag());
    }
}

void popshareResultProcess(int requestId, int state, int platform, const void* dictionary) {
    shareResultProcess(requestId, state, platform, dictionary);
}
