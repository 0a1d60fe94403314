/*
 * Shows a box sprite and, while selected, a mark sprite over it. loadTextures() fills both and
 * sizes the widget to the box, onRelease() flips the state, and draw() reads it on the next frame.
 */
#include "ui/CheckBox.h"

namespace engine::ui {

bool CheckBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool CheckBox::init(const std::string& box, const std::string& mark) {
    if (!init()) return false;
    loadTextures(box, mark);
    return true;
}

bool CheckBox::loadTextures(const std::string& box, const std::string& mark) {
    _boxPath = box;
    _box = box.empty() ? nullptr : Sprite::create(box);
    _mark = mark.empty() ? nullptr : Sprite::create(mark);
    if (_box) _box->setAnchorPoint({0, 0});
    if (_mark) _mark->setAnchorPoint({0.5f, 0.5f});
    setContentSize(_box ? _box->getContentSize() : Size{});
    // Only the box decides the result; a mark that fails to load goes unreported here.
    return _box != nullptr;
}

std::optional<std::string> CheckBox::describedImage() const {
    if (_boxPath.empty()) return std::nullopt;
    return _boxPath;
}

void CheckBox::onRelease(Touch*) {
    // The flip comes before the callback, so a listener that calls isSelected() sees the new
    // state.
    _selected = !_selected;
    if (_callback) _callback(this, _selected ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
}

void CheckBox::draw(Renderer& renderer, const Transform& transform) {
    Color4B c = drawColor();
    if (_box && _box->hasTexture()) {
        _box->setColor({c.r, c.g, c.b});
        _box->setOpacity(c.a);
        _box->draw(renderer, transform);
    }
    if (_selected && _mark && _mark->hasTexture()) {
        const Size& size = getContentSize();
        Size mark = _mark->getContentSize();
        _mark->setColor({c.r, c.g, c.b});
        _mark->setOpacity(c.a);
        _mark->draw(renderer,
                    transform * Transform::translation((size.width - mark.width) / 2, (size.height - mark.height) / 2));
    }
}

}  // namespace engine::ui
