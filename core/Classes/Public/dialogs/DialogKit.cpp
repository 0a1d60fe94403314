#include "dialogs/DialogKit.h"

#include "input/KeyListener.h"
#include "input/TouchListener.h"
#include "scene/ColorLayer.h"

namespace ns_common {

void shadeModal(engine::ColorLayer* layer, unsigned char opacity) {
    layer->setColor(engine::Color3B::black());
    layer->setOpacity(opacity);
    layer->setFullScreenDrawing(true);
}

void makeModal(engine::ColorLayer* layer, unsigned char opacity) {
    shadeModal(layer, opacity);
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    layer->addTouchListener(listener);
}

engine::ui::Button* addButton(engine::Node* parent, const std::string& picture, engine::Vec2 position, int tag, int z,
                              std::function<void(int tag)> onRelease) {
    engine::ui::Button* button = engine::ui::Button::create(picture);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setPosition(position);
    button->addTouchEventListener(
        [tag, onRelease = std::move(onRelease)](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended && onRelease) onRelease(tag);
        });
    parent->addChild(button, z);
    return button;
}

void closeOnBackKey(engine::Node* dialog, std::function<void()> onBack) {
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->setSwallowKeys(true);
    keys->onKeyReleased = [onBack = std::move(onBack)](int key) {
        if (key == engine::kKeyBack || key == engine::kKeyBackspace) onBack();
    };
    dialog->addKeyListener(keys);
}

void placeUnder(engine::Node* picture, engine::Node* yes, engine::Node* no) {
    engine::Vec2 at = picture->getPosition();
    engine::Size size = picture->getContentSize();
    float below = at.y - size.height / 2;
    if (yes) {
        engine::Size s = yes->getContentSize();
        yes->setPosition(at.x + size.width / 2 - s.width / 2, below - s.height / 2);
    }
    if (no) {
        engine::Size s = no->getContentSize();
        no->setPosition(at.x - size.width / 2 + s.width / 2, below - s.height / 2);
    }
}

}  // namespace ns_common
