/*
 * Shows text through an AtlasLabel that the widget holds but does not add as a child. The widget
 * copies the label's size after each text change and hands it colour and transform at every draw.
 * Until the long init has made the label, text changes and draws do nothing.
 */
#include "ui/TextAtlas.h"

namespace engine::ui {

bool TextAtlas::init() {
    return Widget::init();
}

bool TextAtlas::init(const std::string& text, const std::string& strip, int cellWidth, int cellHeight, char first) {
    if (!Widget::init()) return false;
    _label = AtlasLabel::create(text, strip, cellWidth, cellHeight, first);
    if (!_label) return false;
    _label->setAnchorPoint({0, 0});
    setContentSize(_label->getContentSize());
    return true;
}

void TextAtlas::setString(const std::string& text) {
    if (!_label) return;
    _label->setString(text);
    setContentSize(_label->getContentSize());
}

const std::string& TextAtlas::getString() const {
    // Static, since the function returns a reference and a local string would be gone by then.
    static const std::string empty;
    return _label ? _label->getString() : empty;
}

std::optional<std::string> TextAtlas::describedText() const {
    return getString();
}

std::optional<std::string> TextAtlas::describedImage() const {
    if (!_label) return std::nullopt;
    return _label->describedImage();
}

void TextAtlas::draw(Renderer& renderer, const Transform& transform) {
    if (!_label) return;
    Color4B c = drawColor();
    _label->setColor({c.r, c.g, c.b});
    _label->setOpacity(c.a);
    _label->draw(renderer, transform);
}

}  // namespace engine::ui
