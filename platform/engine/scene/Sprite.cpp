/*
 * Shows a texture, or a rectangle of it, as one quad. Pictures given by path, texture or frame all
 * go through setTextureRect, which sets the rectangle, the trim and the content size together;
 * draw then turns these into corners and texture coordinates. _askedPath is kept apart from the
 * texture, so the scene dump can name a picture that failed to load.
 */
#include "scene/Sprite.h"

#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "scene/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().get(name);
    Sprite* sprite = frame ? createWithSpriteFrame(frame) : create();
    // An unknown name still gives a sprite, an empty one, that reports the name asked for.
    if (sprite && !frame) sprite->_askedPath = name;
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& path) {
    init();
    _askedPath = path;
    // A missing picture leaves an empty sprite rather than none: screens go on, and the log and the count say why.
    if (Texture* texture = TextureCache::instance().addImage(path)) setTexture(texture);
    return true;
}

bool Sprite::init(Texture* texture) {
    init();
    setTexture(texture);
    return true;
}

bool Sprite::init(Texture* texture, const Rect& pixels) {
    init();
    _texture = texture;
    setTextureRect(pixels);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return true;
}

bool Sprite::setTexture(const std::string& path) {
    Texture* texture = TextureCache::instance().addImage(path);
    // Leaves before anything changes, so the old picture and its path stay.
    if (!texture) return false;
    _askedPath = path;
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    _texture = texture;
    // A texture without a path leaves the last known one in place.
    if (texture && texture->path().size()) _askedPath = texture->path();
    setTextureRect(texture ? Rect(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())) : Rect());
}

void Sprite::setTextureRect(const Rect& pixels) {
    _rect = pixels;
    _trim.reset();
    const Rect whole = _texture ? Rect(0, 0, float(_texture->pixelsWide()), float(_texture->pixelsHigh())) : Rect();
    // Trim counts only when the stored pixels are shown whole. A picture of 100 by 80 stored as 60
    // by 40 then takes 100 by 80 as its content size, while _rect stays 60 by 40; a smaller part
    // of it takes just that part's size.
    if (_texture && _texture->trim().trimmed() && pixels == whole) {
        _trim = _texture->trim();
        setContentSize({float(_trim->fullWidth), float(_trim->fullHeight)});
        return;
    }
    setContentSize(pixels.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Has to be set before setTextureRect, which compares the rectangle with the current texture's
    // size.
    _texture = frame->getTexture();
    if (_texture && _texture->path().size()) _askedPath = _texture->path();
    setTextureRect(frame->getRect());
}

std::optional<std::string> Sprite::describedImage() const {
    if (_askedPath.empty()) return std::nullopt;
    return _askedPath;
}

void Sprite::draw(Renderer& renderer, const Transform& transform) {
    if (!_texture) return;
    float tw = float(_texture->pixelsWide()), th = float(_texture->pixelsHigh());
    float x0 = 0, y0 = 0, w = getContentSize().width, h = getContentSize().height;
    if (_trim) {
        // A trimmed picture's pixels sit in the whole picture's box where they were cut from, mirrored with the
        // sprite. Rows run down from the picture's top, y up from the box's bottom.
        const float kx = w / float(_trim->fullWidth), ky = h / float(_trim->fullHeight);
        // With 60 pixels stored from column 10 of 100, the left edge is 10, or 100 - 10 - 60 = 30
        // when mirrored.
        const float left = float(_flipX ? _trim->fullWidth - _trim->left - _rect.size.width : _trim->left);
        // With 40 rows stored from row 5 of 80, the bottom edge is 80 - 5 - 40 = 35, or 5 when
        // flipped.
        const float bottom = float(_flipY ? _trim->top : _trim->fullHeight - _trim->top - _rect.size.height);
        // The factors follow a content size changed later: at twice the full width, a left edge of
        // 10 becomes 20.
        x0 = left * kx;
        y0 = bottom * ky;
        w = _rect.size.width * kx;
        h = _rect.size.height * ky;
    }
    float u0 = _rect.minX() / tw, u1 = _rect.maxX() / tw;
    // Texture rows run from the top of the picture.
    float vTop = _rect.minY() / th, vBottom = _rect.maxY() / th;
    // Flipping swaps only the texture coordinates; the corners keep their places, so the quad
    // covers the same box.
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(vTop, vBottom);
    // Bottom left, bottom right, top left, top right; uv must keep the same order, or the picture
    // comes out twisted.
    const Vec2 corners[4] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
    const Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u0, vTop}, {u1, vTop}};
    renderer.drawQuad(_texture, transform, corners, uv, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
