/*
 * Gives dialogs their common parts: a dark shade that blocks touches, picture buttons that report
 * a tag, back-key handling and button placement. Both button makers end in wire, which attaches
 * the handler and adds the button to its parent; they differ in the button class, as the roomy one
 * widens its hit test.
 */
#include "dialogs/DialogKit.h"

#include <algorithm>
#include <cmath>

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
    // Claiming the touch is what lets the swallowing take hold; returning false would let it pass
    // to the nodes below.
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    layer->addTouchListener(listener);
}

namespace {

// A button whose touch box is a square of at least `m_side` around its middle, however small its art.
class RoomyButton : public engine::ui::Button {
public:
    bool init(const std::string& picture, float side) {
        m_side = side;
        return engine::ui::Button::init(picture, "", "");
    }
    bool hitTest(engine::Vec2 world) const override {
        if (engine::ui::Button::hitTest(world)) return true;
        // A false from the base test may also mean a hidden button, so visibility is checked
        // before the box is widened.
        if (!isVisibleOnScreen()) return false;
        const engine::Size size = getContentSize();
        const engine::Vec2 low = convertToWorldSpace({0, 0});
        const engine::Vec2 high = convertToWorldSpace({size.width, size.height});
        const engine::Vec2 middle{(low.x + high.x) / 2, (low.y + high.y) / 2};
        // Measured in world space, so the button's scale is already in it. With a side of 88, art
        // of 120 by 30 on screen gives half sizes of 60 and 44.
        const float halfWidth = std::max(m_side, std::abs(high.x - low.x)) / 2;
        const float halfHeight = std::max(m_side, std::abs(high.y - low.y)) / 2;
        return std::abs(world.x - middle.x) <= halfWidth && std::abs(world.y - middle.y) <= halfHeight;
    }

private:
    float m_side = 0;
};

void wire(engine::ui::Button* button, engine::Node* parent, engine::Vec2 position, int tag, int z,
          std::function<void(int tag)> onRelease) {
    button->setTag(tag);
    button->setPosition(position);
    button->addTouchEventListener(
        [tag, onRelease = std::move(onRelease)](engine::Ref*, engine::ui::TouchEventType type) {
            // Other touch events are passed over, and an empty handler is allowed.
            if (type == engine::ui::TouchEventType::Ended && onRelease) onRelease(tag);
        });
    parent->addChild(button, z);
}

}  // namespace

engine::ui::Button* addButton(engine::Node* parent, const std::string& picture, engine::Vec2 position, int tag, int z,
                              std::function<void(int tag)> onRelease) {
    engine::ui::Button* button = engine::ui::Button::create(picture);
    // Nothing has been added to parent at this point, so a picture that fails leaves no trace
    // there.
    if (!button) return nullptr;
    wire(button, parent, position, tag, z, std::move(onRelease));
    return button;
}

engine::ui::Button* addRoomyButton(engine::Node* parent, const std::string& picture, engine::Vec2 position, int tag,
                                   int z, std::function<void(int tag)> onRelease, float side) {
    engine::ui::Button* button = engine::make<RoomyButton>(picture, side);
    if (!button) return nullptr;
    wire(button, parent, position, tag, z, std::move(onRelease));
    return button;
}

void closeOnBackKey(engine::Node* dialog, std::function<void()> onBack) {
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->setSwallowKeys(true);
    keys->onKeyReleased = [onBack = std::move(onBack)](int key) {
        // Called without a test, so onBack must not be empty, unlike a button's onRelease.
        if (key == engine::kKeyBack || key == engine::kKeyBackspace) onBack();
    };
    dialog->addKeyListener(keys);
}

// Takes the anchors to be in the middle and leaves scale out. A 600 by 400 picture at (400, 300)
// with 200 by 80 buttons puts yes at (600, 60) and no at (200, 60). A null button is skipped;
// picture must not be null.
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
