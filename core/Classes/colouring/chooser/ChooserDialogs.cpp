/*
 * Builds the chooser's two modal overlays, both dimmed full-screen layers that take the touches
 * themselves. The delete question routes both of its buttons through one handler, which calls the
 * stored callback on OK and then takes the dialog away. The help picture has no buttons and goes
 * when a touch ends.
 */
#include "chooser/ChooserDialogs.h"

#include "dialogs/DialogKit.h"
#include "dialogs/TouchHandlers.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace {

// Dims the screen and hands every touch to the layer's handlers, so that the chooser below hears none.
template <class Layer>
void dimAndSwallow(Layer* layer, int zOrder) {
    // Opacity 192 of 255 leaves about a quarter of the chooser's brightness showing through the
    // dark grey.
    layer->setColor({40, 40, 40});
    layer->setOpacity(192);
    layer->setLocalZOrder(zOrder);
    layer->setFullScreenDrawing(true);
    ns_common::listenTouches(layer);
}

}  // namespace

bool RemoveLayer::init(int zOrder, int value) {
    if (!engine::ColorLayer::init()) return false;
    m_value = value;
    dimAndSwallow(this, zOrder);
    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::Sprite* bg = engine::Sprite::create("choose/remove_bg.png");
    if (!bg) return true;
    bg->setPosition(v.width / 2, v.height / 2);
    addChild(bg, 1);
    engine::Size s = bg->getContentSize();
    auto onButton = [this](int tag) { touchEventItem(tag); };
    // Button places are fractions of the background's own size: on a 400 by 200 picture OK sits at
    // (100, 50) and cancel at (300, 50).
    ns_common::addButton(bg, "choose/ok.png", {s.width * 0.25f, s.height * 0.25f}, kOk, 1, onButton);
    ns_common::addButton(bg, "choose/cancle.png", {s.width * 0.75f, s.height * 0.25f}, kCancel, 1, onButton);
    return true;
}

void RemoveLayer::touchEventItem(int tag) {
    // The handle keeps the layer alive to the end of the method, even if the callback or
    // removeFromParent() drops the last other reference.
    engine::Handle<RemoveLayer> keep(this);
    if (tag == kOk) {
        if (m_callback) m_callback(this, m_value);
        removeFromParent();
    } else if (tag == kCancel) {
        removeFromParent();
    }
}

bool ExplainLayer::init(int zOrder) {
    if (!engine::ColorLayer::init()) return false;
    dimAndSwallow(this, zOrder);
    engine::Size v = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* help = engine::Sprite::create("choose/explain.png")) {
        help->setPosition(v.width / 2, v.height / 2);
        addChild(help, 1);
    }
    return true;
}

bool RemoveLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void RemoveLayer::onTouchMoved(engine::Touch*) {}

void RemoveLayer::onTouchEnded(engine::Touch*) {}

void RemoveLayer::onTouchCancelled(engine::Touch*) {}

bool ExplainLayer::onTouchBegan(engine::Touch*) {
    return true;
}

// Closing on release rather than on touch down keeps the whole touch with this layer.
void ExplainLayer::onTouchEnded(engine::Touch*) {
    removeFromParent();
}
