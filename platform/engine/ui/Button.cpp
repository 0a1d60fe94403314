/*
 * Draws a button from up to three sprites and a title label, which draw() paints itself, picture
 * first and title on top. The load methods fill the sprite slots, and the normal picture alone
 * sets the content size. On each draw, shownPicture() picks the sprite from the enabled and
 * highlighted state.
 */
#include "ui/Button.h"

namespace engine::ui {

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!init()) return false;
    // The result is dropped, so a button whose picture fails to load is still created, with zero
    // size.
    loadTextures(normal, pressed, disabled);
    return true;
}

bool Button::load(Handle<Sprite>& slot, std::string& pathSlot, const std::string& path) {
    // The path is kept even if loading fails, so describedImage() still names the picture asked
    // for.
    pathSlot = path;
    slot = path.empty() ? nullptr : Sprite::create(path);
    if (slot) slot->setAnchorPoint({0, 0});
    return slot != nullptr;
}

bool Button::loadTextureNormal(const std::string& path) {
    bool ok = load(_normal, _normalPath, path);
    setContentSize(ok ? _normal->getContentSize() : Size{});
    // The title is centred by hand, so a change of size has to move it again.
    if (_title) _title->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    return ok;
}

bool Button::loadTexturePressed(const std::string& path) {
    return load(_pressed, _pressedPath, path);
}
bool Button::loadTextureDisabled(const std::string& path) {
    return load(_disabled, _disabledPath, path);
}

bool Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    bool ok = loadTextureNormal(normal);
    // An empty path here keeps the picture already loaded, whereas loadTexturePressed("") clears
    // it.
    if (!pressed.empty()) loadTexturePressed(pressed);
    if (!disabled.empty()) loadTextureDisabled(disabled);
    return ok;
}

// Creates the label on first use. The setters go through here; the getters read `_title` directly,
// so asking for the text never creates one.
Label* Button::title() {
    if (!_title) {
        _title = Label::create("", _titleSize);
        _title->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
    return _title;
}

void Button::setTitleText(const std::string& text) {
    title()->setString(text);
}
std::string Button::getTitleText() const {
    return _title ? _title->getString() : std::string();
}
void Button::setTitleFontSize(float size) {
    _titleSize = size;
    title()->setFontSize(size);
}
void Button::setTitleFontName(const std::string& font) {
    title()->setFont(font);
}
void Button::setTitleColor(const Color3B& color) {
    title()->setColor(color);
}

std::optional<std::string> Button::describedImage() const {
    if (_normalPath.empty()) return std::nullopt;
    return _normalPath;
}

std::optional<std::string> Button::describedText() const {
    if (!_title || _title->getString().empty()) return std::nullopt;
    return _title->getString();
}

Sprite* Button::shownPicture() const {
    // Disabled is tested first, so it wins over a press. A state without its own picture falls
    // through to the normal one.
    if (!isEnabled() && _disabled) return _disabled;
    if (isHighlighted() && _pressed) return _pressed;
    return _normal;
}

void Button::draw(Renderer& renderer, const Transform& transform) {
    const Size& size = getContentSize();
    Transform t = transform;
    if (isHighlighted() && !_pressed && _zoomOnPress) {
        // Grows about its centre, so the button stays where it is.
        t = transform * Transform::translation(size.width / 2, size.height / 2) *
            Transform::scaling(kPressedZoom, kPressedZoom) * Transform::translation(-size.width / 2, -size.height / 2);
    }
    Color4B c = drawColor();
    // A disabled picture already shows the state, so it takes the displayed colour in place of
    // drawColor().
    if (!isEnabled() && _disabled) c = Color4B(getDisplayedColor(), getDisplayedOpacity());
    if (Sprite* picture = shownPicture(); picture && picture->hasTexture()) {
        // Colour and opacity are overwritten at every draw, so values set on the sprite elsewhere
        // don't last.
        picture->setColor({c.r, c.g, c.b});
        picture->setOpacity(c.a);
        picture->draw(renderer, t);
    }
    if (_title && !_title->getString().empty()) {
        // Only opacity is passed on; the title keeps the colour from setTitleColor().
        _title->setOpacity(getDisplayedOpacity());
        _title->visit(renderer, t);
    }
}

}  // namespace engine::ui
