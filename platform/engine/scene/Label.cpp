/*
 * Keeps a text and its style in design units and turns them into a texture. Setters store their
 * value and end in refresh, which rasterises at the screen's scale and sets the content size.
 * Drawing then only maps the finished texture back to design units.
 */
#include "scene/Label.h"

#include "render/Renderer.h"
#include "scene/Director.h"

namespace engine {

bool Label::init(const std::string& text, const std::string& font, float size) {
    setAnchorPoint({0.5f, 0.5f});
    _text = text;
    _style.size = size > 0 ? size : 24;
    // Comes last because setFont rasterises at once, with the text and size stored above.
    setFont(font);
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    refresh();
}

void Label::setFontSize(float size) {
    if (size <= 0 || size == _style.size) return;
    _style.size = size;
    refresh();
}

void Label::setFont(const std::string& font) {
    // The rasteriser falls back on the system's font, which also covers Chinese and Japanese, and counts the miss.
    _style.font = font;
    refresh();
}

void Label::setDimensions(float width, float height) {
    _style.boxWidth = int(width);
    _style.boxHeight = int(height);
    // The wrap width follows the box, so this replaces an earlier setMaxLineWidth.
    _style.wrapWidth = int(width);
    refresh();
}

void Label::setMaxLineWidth(float width) {
    _style.wrapWidth = int(width);
    refresh();
}

void Label::setAlignment(TextAlign align) {
    _style.align = align;
    refresh();
}

void Label::setAlignment(TextAlign align, TextVAlign vertical) {
    _style.align = align;
    _style.verticalAlign = vertical;
    refresh();
}

void Label::refresh() {
    // Text drawn larger than the design stays sharp: it is rasterised at the screen's pixels, not the design's.
    _pixelScale = Director::instance().renderer() ? Director::instance().pixelsPerUnit() : 1;
    // Scales a copy: _style stays in design units, so repeated refreshes don't compound the scale.
    // At scale 1.5, size 24 is rasterised at 36.
    TextStyle style = _style;
    if (_pixelScale != 1) {
        style.size *= _pixelScale;
        style.wrapWidth = int(float(style.wrapWidth) * _pixelScale);
        style.boxWidth = int(float(style.boxWidth) * _pixelScale);
        style.boxHeight = int(float(style.boxHeight) * _pixelScale);
    }
    Image image = rasterizeText(_text, style);
    Size box{float(_style.boxWidth), float(_style.boxHeight)};
    _texture = image.width > 0 && image.height > 0 ? Texture::create(std::move(image)) : nullptr;
    if (box.width > 0 && box.height > 0) {
        setContentSize(box);
    } else {
        // Without a box on both sides the texture decides: 300 pixels at scale 1.5 make 200 units.
        setContentSize(_texture ? _texture->getContentSize() * (1 / _pixelScale) : Size());
    }
}

void Label::draw(Renderer& renderer, const Transform& transform) {
    if (!_texture) return;
    Size size = _texture->getContentSize() * (1 / _pixelScale);
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    // Corners at y = 0 take v = 1, since v runs against the node's y axis.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    renderer.drawQuad(_texture, transform, corners, uv, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
