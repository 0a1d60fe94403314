/*
 * Builds the promotion buttons and the two dimmed layers that lead to a store page. What they show
 * comes from KruCommonParamGet, whose getters used here answer 0 on success, except
 * getShowAdsURLPath, which answers how to open the entry. A touch first opens the current entry,
 * then moves the shared list on and gives the button the next picture, or removes the button when
 * there is none. CMoreGameLayer also holds the small button it was given, to refresh it on
 * closing; CGetUpdateInfo keeps only a package name.
 */
#include "online/PromotionButtons.h"

#include <algorithm>
#include <cstring>

#include "BaseHelper.h"
#include "dialogs/DialogKit.h"
#include "dialogs/TouchHandlers.h"
#include "glue/PubGlue.h"
#include "online/KruCommonParamGet.h"
#include "online/PrivacyPolicy.h"
#include "promotion/PageTexts.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "storage/Files.h"

namespace ns_common {

namespace {

// Becomes 1 at the first creation that gets past the kind and parent checks, even if no picture is
// ready then.
int s_bAdsBtnMade = 0;
bool s_updateChecked = false;

// Shows the game-centre list's current small picture on `button`, or takes the button away when the list is gone.
void refreshSmallButton(engine::ui::Button* button) {
    if (!button) return;
    // The list moves on before its picture is asked for, so a caller that needs the current app's
    // address must read it before calling here.
    KruCommonParamGet::getInstance()->setShowNext();
    std::string path;
    if (KruCommonParamGet::getInstance()->getSmallPicture(path) == 0) {
        button->loadTextureNormal(path);
    } else {
        button->removeFromParent();
    }
}

}  // namespace

engine::ui::Button* ComShosAdsBtnCreate(engine::Node* parent, engine::Vec2 position, int zOrder, int kind) {
    if (kind != 1 || !parent) return nullptr;
    KruCommonParamGet* config = KruCommonParamGet::getInstance();
    // The first creation shows the slot's current entry; each later one steps on first, so that a
    // page opened again shows another entry.
    if (s_bAdsBtnMade) config->setShowAdsNext(0);
    s_bAdsBtnMade = 1;
    std::string picture;
    if (config->getShowAdsPicPath(0, picture) != 0) return nullptr;
    engine::ui::Button* button = engine::ui::Button::create(picture);
    if (!button) return nullptr;
    button->setPosition(position);
    button->setName("ShowAdsBtn");
    // The tag carries the slot number to the callback, which reads it back.
    button->setTag(0);
    // The button stores this listener, so it captures a plain pointer: a counted reference would
    // make the button keep itself alive.
    engine::ui::Button* raw = button;
    button->addTouchEventListener([raw](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) ComShosAdsBtnCallBack(raw);
    });
    parent->addChild(button, zOrder);
    return button;
}

void ComShosAdsBtnCallBack(engine::ui::Button* sender) {
    if (!sender) return;
    // Keeps the button alive to the end of the function, although removeFromParent may drop its
    // parent's hold on it.
    engine::Handle<engine::ui::Button> keep(sender);
    int slot = sender->getTag();
    KruCommonParamGet* config = KruCommonParamGet::getInstance();
    std::string path;
    // Any mode other than the three below opens nothing and reports no event, but the slot still
    // moves on. The address has to be read before setShowAdsNext, or the entry opened would not be
    // the one shown.
    int mode = config->getShowAdsURLPath(slot, path);
    if (mode == kOpenStore) gotoAppStore(path.c_str(), path.c_str());
    if (mode == kOpenInApp) openInAppPage(path);
    if (mode == kOpenBrowser) pub_OpenUrl(path, true, nullptr);
    if (mode >= kOpenStore && mode <= kOpenBrowser) tovalin::common::onEvent("show_ads", path.c_str());
    config->setShowAdsNext(slot);
    std::string picture;
    if (config->getShowAdsPicPath(slot, picture) == 0) {
        sender->loadTextureNormal(picture);
    } else {
        sender->removeFromParent();
    }
}

engine::ui::Button* ComMoreGameBtnCreate(engine::Node*, engine::Vec2, int) {
    return nullptr;
}

void ComMoreGameBtnCallBack(engine::ui::Button* sender) {
    std::string package, link;
    // When no app address is to be had, nothing opens, yet the small button is still refreshed.
    if (KruCommonParamGet::getInstance()->getAppURL(package, link) == 0) {
        gotoAppStore(package.c_str(), link.c_str());
        tovalin::common::onEvent("show_game", package.c_str());
    }
    refreshSmallButton(sender);
}

void CheckNeedUpdate(engine::Node*, int) {
    // The update message has no source in this app; the first check only marks that it ran.
    s_updateChecked = true;
}

bool CMoreGameLayer::init(int zOrder, engine::ui::Button* smallBtn) {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 192})) return false;
    std::string large;
    if (KruCommonParamGet::getInstance()->getLargePicture(large) != 0) return false;
    // Only a picture that is there can be shown.
    if (!engine::Files::isFile(large)) return false;
    setLocalZOrder(zOrder);
    setFullScreenDrawing(true);
    m_pSmallBtn = smallBtn;
    engine::Size visible = engine::Director::instance().getVisibleSize();
    m_pLargeBtn = engine::ui::Button::create(large);
    if (m_pLargeBtn) {
        m_pLargeBtn->setPosition({visible.width / 2, visible.height / 2});
        // The picture comes from the server at any size: it is shown whole, with a margin round it.
        engine::Size size = m_pLargeBtn->getContentSize();
        // An empty size would divide by zero below.
        if (size.width > 0 && size.height > 0) {
            // The tighter of the two limits wins, and 1 keeps a small picture from being enlarged.
            // A 1000 by 1000 picture in a 720 by 1280 view gets 0.612 from the width and 1.024
            // from the height, so it is scaled to 0.612.
            const float fit = std::min({1.0f, visible.width * 0.85f / size.width, visible.height * 0.8f / size.height});
            m_pLargeBtn->setScale(fit);
        }
        m_pLargeBtn->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchEventItem(sender, type); });
        addChild(m_pLargeBtn, 1);
    }
    if (!m_pLargeBtn) return false;
    listenTouches(this);
    return true;
}

bool CMoreGameLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void CMoreGameLayer::onTouchMoved(engine::Touch*) {}

void CMoreGameLayer::onTouchEnded(engine::Touch* touch) {
    // A touch on the large picture is the button's.
    if (!m_pLargeBtn || !m_pLargeBtn->containsWorldPoint(touch->getLocation())) closeLayer(false);
}

void CMoreGameLayer::touchEventItem(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Canceled) closeLayer(true);
}

void CMoreGameLayer::closeLayer(bool openStore) {
    std::string package, link;
    // The address is read here, ahead of the refresh, which moves the list to the next app.
    // Without a small button the refresh returns at once and the list stays where it is.
    if (openStore && KruCommonParamGet::getInstance()->getAppURL(package, link) == 0) {
        gotoAppStore(package.c_str(), link.c_str());
    }
    refreshSmallButton(m_pSmallBtn.get());
    // Comes last, since leaving the parent may destroy this layer and its members.
    removeFromParent();
}

bool CGetUpdateInfo::init(int zOrder, const char* message, const char* package) {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 192})) return false;
    setFullScreenDrawing(true);
    listenTouches(this);
    setLocalZOrder(zOrder);
    // Copies at most 47 characters; the array starts zeroed, so its last byte still ends the
    // string. A null package becomes an empty one.
    std::strncpy(m_szPackage, package ? package : "", sizeof m_szPackage - 1);
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::Sprite* background = engine::Sprite::create("update_info/bg.png");
    if (!background) return true;
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background, 1);
    engine::Size size = background->getContentSize();
    // In the bold face that the prompt's pictures are lettered in.
    engine::Label* text = engine::Label::createWithFont(message ? message : "", pageFont(), 32);
    text->setDimensions(500, 380);
    text->setAlignment(engine::TextAlign::Center, engine::TextVAlign::Center);
    text->setTextColor(engine::Color3B::black());
    text->setPosition(size.width / 2, size.height / 2 + 30);
    background->addChild(text, 2);
    // Both buttons are children of the background, so their positions below are measured from its
    // corner and not from the screen's. A picture that cannot be loaded gives null, and that
    // button is left out.
    auto button = [&](const char* picture, int tag) {
        engine::ui::Button* made = engine::ui::Button::create(picture);
        if (!made) return made;
        made->setTag(tag);
        made->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchEventItem(sender, type); });
        background->addChild(made, 2);
        return made;
    };
    if (auto* no = button("update_info/no.png", 2)) {
        engine::Size s = no->getContentSize();
        no->setPosition(size.width - s.width / 2 - 20, size.height - s.height / 2 - 20);
    }
    if (auto* yes = button("update_info/yes.png", 1)) {
        yes->setPosition(size.width / 2, yes->getContentSize().height / 2 + 20);
    }
    return true;
}

void CGetUpdateInfo::touchEventItem(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || (type != engine::ui::TouchEventType::Ended && type != engine::ui::TouchEventType::Canceled)) return;
    touchEventItem(node->getTag());
}

bool CGetUpdateInfo::onTouchBegan(engine::Touch*) {
    return true;
}

void CGetUpdateInfo::onTouchMoved(engine::Touch*) {}

void CGetUpdateInfo::onTouchEnded(engine::Touch*) {}

void CGetUpdateInfo::touchEventItem(int tag) {
    // The package name is a member, so it is used before removeFromParent may destroy the prompt.
    if (tag == 1) gotoAppStore(m_szPackage, m_szPackage);
    removeFromParent();
}

}  // namespace ns_common
