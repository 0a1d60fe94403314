/*
 * Shows the layer that lies over a saved share card and leads on from it. init builds the pictures
 * and buttons through initUI and then blocks touches for what is below. Each button reports its
 * tag to touchEventItem, which closes the layer, reopens the canvas for the same picture, or
 * shares the card's file under the number platformOf gives.
 */
#include "cards/MakeShare.h"

#include "ColouringSupport.h"
#include "canvas/DrawPicScene.h"
#include "cards/MakePic.h"
#include "dialogs/DialogKit.h"
#include "input/TouchListener.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/Files.h"

// Tags without a platform, such as Back and Go on, give 0, which touchEventItem takes as nothing
// to share.
int MakeShare::platformOf(int tag) {
    switch (tag) {
        case kQQ:
            return 24;
        case kWeChat:
            return 22;
        case kMoments:
            return 23;
        case kQQZone:
            return 6;
        case kWeibo:
            return 1;
        default:
            return 0;
    }
}

bool MakeShare::init(int zOrder, int type, int number) {
    if (!engine::ColorLayer::init()) return false;
    setLocalZOrder(zOrder);
    setName("SaveShare");
    m_type = type;
    m_number = number;
    initUI();
    // The card below keeps its own touch handling; it must not start editing under this layer.
    engine::TouchListener* swallow = engine::TouchListener::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*) { return true; };
    addTouchListener(swallow);
    return true;
}

void MakeShare::initUI() {
    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::Sprite* bg = engine::Sprite::create("draw_pic/make/sharebg.png");
    // The rest of the layout hangs on this sprite, so without it no button is made.
    if (!bg) return;
    bg->setPosition(v.width / 2, v.height / 2);
    bg->setFullScreenDrawing(true);
    addChild(bg, 1);
    engine::Size b = bg->getContentSize();
    auto onButton = [this](int tag) { touchEventItem(tag); };
    engine::ui::Button* back =
        ns_common::addButton(bg, "draw_pic/make/back.png", {0, b.height - 40}, kBack, 2, onButton);
    // Back hangs from its top edge, so the middle of its row is half its height lower: with
    // b.height 1280 and a button 60 high, y becomes 1240 - 30 = 1210. Without the button y stays
    // 1240.
    float y = b.height - 40;
    if (back) {
        back->setAnchorPoint({0, 1});
        y = back->getPosition().y - back->getContentSize().height / 2;
    }
    if (engine::Sprite* save = engine::Sprite::create("draw_pic/make/save.png")) {
        save->setPosition(b.width / 2, y);
        bg->addChild(save, 2);
    }
    if (engine::Sprite* saved = engine::Sprite::create("draw_pic/make/saved.png")) {
        saved->setPosition(b.width / 2, y - 100);
        bg->addChild(saved, 2);
    }
    ns_common::addButton(bg, "draw_pic/make/goon.png", {b.width / 2, y - 300}, kGoOn, 2, onButton);
    float shareY = b.height / 2 + 100;
    if (engine::Sprite* shareTo = engine::Sprite::create("draw_pic/make/shareto.png")) {
        shareTo->setAnchorPoint({0, 1});
        shareTo->setPosition(0, shareY);
        bg->addChild(shareTo, 2);
    }
    float row = shareY - 200;
    engine::ui::Button* weChat =
        ns_common::addButton(bg, "draw_pic/make/weixin.png", {b.width * 0.25f - 40, row}, kWeChat, 2, onButton);
    engine::ui::Button* qq = ns_common::addButton(bg, "draw_pic/make/QQ.png", {b.width / 2, row}, kQQ, 2, onButton);
    engine::ui::Button* moments =
        ns_common::addButton(bg, "draw_pic/make/friend.png", {b.width * 0.75f + 40, row}, kMoments, 2, onButton);
    // The second row follows the WeChat button's height plus 20, or a fixed 140 when that button
    // could not be made.
    float second = weChat ? row - weChat->getContentSize().height - 20 : row - 140;
    engine::ui::Button* zone =
        ns_common::addButton(bg, "draw_pic/make/QQZone.png", {b.width * 0.25f - 40, second}, kQQZone, 2, onButton);
    engine::ui::Button* weibo =
        ns_common::addButton(bg, "draw_pic/make/weibo.png", {b.width / 2, second}, kWeibo, 2, onButton);
    // One platform is offered: Weibo, in the middle of the first row.
    for (engine::ui::Button* hidden : {weChat, qq, moments, zone}) {
        if (hidden) hidden->setVisible(false);
    }
    // This is the spot QQ was given, so showing QQ again means putting Weibo back in the second
    // row.
    if (weibo) weibo->setPosition(b.width / 2, row);
}

void MakeShare::touchEventItem(int tag) {
    VuskPlaySound();
    if (tag == kBack) {
        // The layer may be destroyed by this call, so nothing of it is used afterwards.
        removeFromParent();
        return;
    }
    if (tag == kGoOn) {
        engine::Director::instance().replaceScene(DrawPicScene::create(m_type, m_number, 1, 1));
        return;
    }
    int platform = platformOf(tag);
    // makeName is not set here: the file it names must already stand in the writable folder.
    if (platform != 0) shareImageByPlat(engine::Files::instance().writableFolder() + makeName, platform);
}
