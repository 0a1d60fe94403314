/*
 * Draws text from a strip of equal cells, one quad per byte of the string. The strip's cells
 * follow the character codes from `_first` on, row by row from the top, and each byte's place in
 * the text sets where its quad stands.
 */
#include "scene/AtlasLabel.h"

#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace engine {

bool AtlasLabel::init(const std::string& text, const std::string& strip, int cellWidth, int cellHeight, char first) {
    // `draw` divides by both sizes.
    if (cellWidth <= 0 || cellHeight <= 0) return false;
    _strip = strip;
    _cellWidth = cellWidth;
    _cellHeight = cellHeight;
    _first = first;
    // A strip that fails to load leaves this null; the label still has its size but draws nothing.
    _texture = TextureCache::instance().addImage(strip);
    _text = "\x01";  // differs from any text, so that setString lays out
    setString(text);
    return true;
}

void AtlasLabel::setString(const std::string& text) {
    _text = text;
    setContentSize({float(_cellWidth) * float(text.size()), float(_cellHeight)});
}

void AtlasLabel::draw(Renderer& renderer, const Transform& transform) {
    if (!_texture) return;
    int columns = _texture->pixelsWide() / _cellWidth;
    int rows = _texture->pixelsHigh() / _cellHeight;
    if (columns <= 0 || rows <= 0) return;
    float tw = float(_texture->pixelsWide()), th = float(_texture->pixelsHigh());
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (size_t i = 0; i < _text.size(); ++i) {
        int index = static_cast<unsigned char>(_text[i]) - static_cast<unsigned char>(_first);
        // A character the strip lacks keeps its cell, blank.
        if (index < 0 || index >= columns * rows) continue;
        // With 5 columns of 16 in a strip 80 wide, index 7 is column 2 of row 1, so u runs from
        // 0.4 to 0.6.
        float u0 = float((index % columns) * _cellWidth) / tw, u1 = u0 + float(_cellWidth) / tw;
        float v0 = float((index / columns) * _cellHeight) / th, v1 = v0 + float(_cellHeight) / th;
        float x = float(i) * float(_cellWidth), w = float(_cellWidth), h = float(_cellHeight);
        const Vec2 corners[4] = {{x, 0}, {x + w, 0}, {x, h}, {x + w, h}};
        // v grows downwards in the strip, so the bottom corners take `v1`.
        const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
        renderer.drawQuad(_texture, transform, corners, uv, color);
    }
}

}  // namespace engine
