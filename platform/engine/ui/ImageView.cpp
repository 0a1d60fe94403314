/*
 * Shows one texture through a sprite that the view holds itself and draws by hand. Loading by path
 * or by texture updates the failure flag, the sprite's texture and the content size together. The
 * init without arguments has to run first, because it creates the sprite the loaders write to.
 */
#include "ui/ImageView.h"

#include "render/TextureCache.h"

namespace engine::ui {

bool ImageView::init() {
    if (!Widget::init()) return false;
    _sprite = Sprite::create();
    _sprite->setAnchorPoint({0, 0});
    return _sprite != nullptr;
}

bool ImageView::init(const std::string& path) {
    if (!init()) return false;
    loadTexture(path);
    return true;
}

bool ImageView::loadTexture(const std::string& path) {
    _path = path;
    // An empty path skips the cache but still counts as a failed load.
    Texture* texture = path.empty() ? nullptr : TextureCache::instance().addImage(path);
    _failed = texture == nullptr;
    _sprite->setTexture(texture);
    setContentSize(texture ? texture->getContentSize() : Size{});
    return texture != nullptr;
}

void ImageView::loadTexture(Texture* texture) {
    _failed = texture == nullptr;
    // A null texture leaves the earlier path in place, so describedImage goes on naming it.
    if (texture) _path = texture->path();
    _sprite->setTexture(texture);
    setContentSize(texture ? texture->getContentSize() : Size{});
}

std::optional<std::string> ImageView::describedImage() const {
    if (_path.empty()) return std::nullopt;
    return _path;
}

void ImageView::draw(Renderer& renderer, const Transform& transform) {
    if (!hasTexture()) return;
    Color4B c = drawColor();
    _sprite->setColor({c.r, c.g, c.b});
    _sprite->setOpacity(c.a);
    _sprite->draw(renderer, transform);
}

}  // namespace engine::ui
