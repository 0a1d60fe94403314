/*
 * Shows a Label as a widget by forwarding the setters to it. Those that can change its
 * measurements then call fit, which copies the label's size to the widget.
 */
#include "ui/Text.h"

namespace engine::ui {

bool Text::init(const std::string& text, const std::string& font, float size) {
    if (!Widget::init()) return false;
    _label = Label::createWithFont(text, font, size);
    if (!_label) return false;
    _label->setAnchorPoint({0, 0});
    fit();
    return true;
}

void Text::fit() {
    setContentSize(_label->getContentSize());
}

void Text::setString(const std::string& text) {
    _label->setString(text);
    fit();
}

void Text::setFontSize(float size) {
    _label->setFontSize(size);
    fit();
}

void Text::setFontName(const std::string& font) {
    _label->setFont(font);
    fit();
}

void Text::setTextAreaSize(Size size) {
    _label->setDimensions(size.width, size.height);
    fit();
}

void Text::setTextHorizontalAlignment(TextAlign align) {
    _align = align;
    // The label takes both alignments in one call, so the other one is passed from its stored
    // copy.
    _label->setAlignment(_align, _verticalAlign);
}

void Text::setTextVerticalAlignment(TextVAlign align) {
    _verticalAlign = align;
    _label->setAlignment(_align, _verticalAlign);
}

// The label's colour and opacity are overwritten from drawColor at each draw, so setting them on
// the label directly has no lasting effect.
void Text::draw(Renderer& renderer, const Transform& transform) {
    Color4B c = drawColor();
    _label->setColor({c.r, c.g, c.b});
    _label->setOpacity(c.a);
    _label->draw(renderer, transform);
}

}  // namespace engine::ui
