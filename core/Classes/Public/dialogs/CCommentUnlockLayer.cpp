/*
 * Builds a dimmed modal dialog from a folder holding bg.png, yes.png and no.png, and closes it on
 * either button. init sets up the touch handling first and initUI then adds the picture and both
 * buttons, whose tags meet in touchEventItem.
 */
#include "dialogs/CCommentUnlockLayer.h"

#include "BaseHelper.h"
#include "dialogs/DialogKit.h"
#include "dialogs/TouchHandlers.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

bool CCommentUnlockLayer::init(int zOrder, const char* folder) {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 192})) return false;
    ns_common::shadeModal(this);
    ns_common::listenTouches(this);
    setLocalZOrder(zOrder);
    setName("CCommentUnlockLayer");
    // A null folder becomes an empty string, as building a std::string from null is undefined.
    initUI(folder ? folder : "");
    return true;
}

void CCommentUnlockLayer::initUI(const std::string& folder) {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::Sprite* picture = engine::Sprite::create(folder + "/bg.png");
    if (!picture) return;
    picture->setPosition(visible.width / 2, visible.height / 2 + 48);
    addChild(picture, 1);
    auto handler = [this](int tag) { touchEventItem(tag); };
    auto* yes = ns_common::addButton(this, folder + "/yes.png", {}, kYes, 2, handler);
    auto* no = ns_common::addButton(this, folder + "/no.png", {}, kNo, 2, handler);
    ns_common::placeUnder(picture, yes, no);
}

bool CCommentUnlockLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void CCommentUnlockLayer::onTouchMoved(engine::Touch*) {}

void CCommentUnlockLayer::onTouchEnded(engine::Touch*) {}

void CCommentUnlockLayer::touchEventItem(int tag) {
    if (tag == kYes) {
        // Removal may drop the last reference to this dialog; showComment is a free function and
        // needs none of its members.
        removeFromParent();
        tovalin::common::showComment();
    } else if (tag == kNo) {
        removeFromParent(true);
    }
}
