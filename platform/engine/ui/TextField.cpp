/*
 * Keeps one line of text and shows it, or the placeholder, through a single label. Insertions and
 * deletions build the whole new text and pass it to the virtual `setString`; what that accepts
 * reaches `storeString`, which cleans it and calls `refresh` to update label and size. `init` has
 * to come first, because `refresh` uses the label it creates.
 */
#include "ui/TextField.h"

#include "ui/Utf8Text.h"

namespace engine::ui {

bool TextField::init(const std::string& placeholder, const std::string& font, float size) {
    _label = Label::createWithFont("", font, size);
    if (!_label) return false;
    _label->setAnchorPoint({0, 0});
    setAnchorPoint({0.5f, 0.5f});
    _placeholder = placeholder;
    refresh();
    return true;
}

bool TextField::init(const std::string& placeholder, Size dimensions, TextAlign align, const std::string& font,
                     float size) {
    if (!init(placeholder, font, size)) return false;
    _align = align;
    setDimensions(dimensions);
    return true;
}

TextField::~TextField() {
    // The keyboard holds a plain pointer: a field that dies while typing must let go of it.
    Keyboard::instance().close(this);
}

void TextField::setString(const std::string& text) {
    storeString(text);
}

void TextField::storeString(const std::string& text) {
    _text = utf8::clean(text);
    refresh();
}

void TextField::setPlaceHolder(const std::string& text) {
    _placeholder = text;
    refresh();
}

void TextField::setDimensions(Size dimensions) {
    _dimensions = dimensions;
    refresh();
}

void TextField::refresh() {
    _label->setString(_text.empty() ? _placeholder : _text);
    // Without fixed dimensions the box follows the shown line, placeholder included.
    setContentSize(_dimensions ? *_dimensions : _label->getContentSize());
}

float TextField::getTextWidth() const {
    // An empty field has the placeholder in its label, and that width must not count as text.
    return _text.empty() ? 0 : _label->getContentSize().width;
}

bool TextField::attachWithIME() {
    Keyboard::instance().open(this);
    return true;
}

bool TextField::detachWithIME() {
    Keyboard::instance().close(this);
    return true;
}

void TextField::insertText(const std::string& text) {
    // The part before the first line break is typed: "ab\ncd" adds "ab", drops "cd" and then gives
    // up the keyboard.
    size_t end = text.find_first_of("\r\n");
    std::string typed = utf8::clean(text.substr(0, end));
    if (!typed.empty()) setString(_text + typed);
    if (end != std::string::npos) detachWithIME();
}

void TextField::deleteBackward() {
    if (_text.empty()) return;
    setString(utf8::dropLastCharacter(_text));
}

void TextField::draw(Renderer& renderer, const Transform& transform) {
    if (_label->getString().empty()) return;
    const Color4B& tint = _text.empty() ? _placeholderColor : _textColor;
    Color3B node = getDisplayedColor();
    // Channels multiply as fractions of 255: 160 under a node value of 128 gives 80.
    _label->setColor({static_cast<unsigned char>(tint.r * node.r / 255),
                      static_cast<unsigned char>(tint.g * node.g / 255),
                      static_cast<unsigned char>(tint.b * node.b / 255)});
    _label->setOpacity(static_cast<unsigned char>(tint.a * getDisplayedOpacity() / 255));
    Size box = getContentSize();
    Size line = _label->getContentSize();
    float x = 0;
    // In a box 200 wide, a line of 80 starts at 60 when centred and at 120 when right-aligned; a
    // right-aligned line of 260 starts at -60, so its end stays in the box.
    if (_align == TextAlign::Center) x = (box.width - line.width) / 2;
    if (_align == TextAlign::Right) x = box.width - line.width;
    _label->draw(renderer, transform * Transform::translation(x, (box.height - line.height) / 2));
}

}  // namespace engine::ui
