/*
 * Covers the canvas with a dark shade and asks for a confirmation, and also defines a button with
 * a caption below it. The confirmation's two buttons share one handler that tells them apart by
 * tag.
 */
#include "dialogs/CleanLayer.h"
#include "ColouringSupport.h"

#include "dialogs/DialogKit.h"
#include "input/TouchListener.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

bool CleanLayer::init(int zOrder) {
    if (!engine::ColorLayer::init(engine::Color4B{40, 40, 40, 192})) return false;
    setLocalZOrder(zOrder);
    setName("CleanLayer");
    VuskFullFrameBackdrop(this);
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // Claiming the touch here is what lets the listener swallow it, so it does not go on to the
    // canvas below.
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    addTouchListener(listener);
    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::Sprite* bg = engine::Sprite::create("draw_pic/tip_bg.png");
    if (!bg) return true;
    bg->setPosition(v.width / 2, v.height / 2);
    addChild(bg, 1);
    engine::Size b = bg->getContentSize();
    if (engine::Sprite* tip = engine::Sprite::create("draw_pic/tip.png")) {
        tip->setPosition(b.width / 2, b.height / 2);
        bg->addChild(tip);
    }
    auto press = [this](int tag) { touchEventItem(tag); };
    ns_common::addButton(bg, "draw_pic/ok.png", {b.width * 0.25f, b.height * 0.25f}, 1, 1, press);
    ns_common::addButton(bg, "draw_pic/cancle.png", {b.width * 0.75f, b.height * 0.25f}, 2, 1, press);
    return true;
}

void CleanLayer::touchEventItem(int tag) {
    // Keeps the layer alive through the callback, which may let go of it, until the removal is
    // done. Tag 1 reports 3 and closes, tag 2 just closes, and other tags do nothing.
    engine::Handle<CleanLayer> keep(this);
    if (tag == 1 && m_callback) m_callback(this, 3);
    if (tag == 1 || tag == 2) removeFromParent();
}

bool TitleButton::init(const std::string& normal, const std::string& title, const std::string& selected,
                       const std::string& disabled, int) {
    if (!engine::ui::Button::init(normal, selected, disabled)) return false;
    if (engine::Label* label = engine::Label::create(title, 26)) {
        label->setColor({128, 128, 128});
        engine::Size s = getContentSize();
        // The negative y puts the caption under the button's lower edge: a label 30 high is placed
        // at y -20.
        label->setPosition(s.width / 2, -(label->getContentSize().height / 2) - 5);
        addChild(label, 1);
    }
    return true;
}
