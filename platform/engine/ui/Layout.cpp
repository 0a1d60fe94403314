/*
 * Draws a panel's background and can limit its children to the panel's box. The setters store a
 * colour or a sprite; draw paints the colour first and the picture over it. visit wraps the normal
 * Widget visit in a clip rectangle when clipping is on and would cut something.
 */
#include "ui/Layout.h"

#include "base/Log.h"
#include "render/Renderer.h"

namespace engine::ui {

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void Layout::setBackgroundColor(const Color3B& color, unsigned char opacity) {
    _backgroundColor = Color4B(color, opacity);
}

bool Layout::setBackgroundImage(const std::string& path) {
    _backgroundPath = path;
    // Dropped before loading, so a failed load leaves no old picture; the new path stays for
    // describedImage.
    _background = nullptr;
    if (path.empty()) return false;
    Sprite* sprite = Sprite::create(path);
    if (!sprite) return false;
    _background = sprite;
    return true;
}

Size Layout::getBackgroundImageSize() const {
    return hasBackgroundImage() ? _background->getContentSize() : Size{};
}

std::optional<std::string> Layout::describedImage() const {
    if (_backgroundPath.empty()) return std::nullopt;
    return _backgroundPath;
}

void Layout::draw(Renderer& renderer, const Transform& transform) {
    const Size& size = getContentSize();
    if (_backgroundColor) {
        Color4B c = *_backgroundColor;
        // The colour's own opacity is scaled by the displayed one: 128 and 128 give 64.
        c.a = static_cast<unsigned char>(c.a * getDisplayedOpacity() / 255);
        renderer.drawRect(transform, Rect(0, 0, size.width, size.height), c);
    }
    if (hasBackgroundImage()) {
        Color4B c = drawColor();
        _background->setColor({c.r, c.g, c.b});
        _background->setOpacity(c.a);
        Size image = _background->getContentSize();
        // A picture 120 wide in a panel 200 wide starts at 40; a wider one gets a negative offset
        // and sticks out equally on both sides.
        Transform centred =
            transform * Transform::translation((size.width - image.width) / 2, (size.height - image.height) / 2);
        _background->draw(renderer, centred);
    }
}

void Layout::visit(Renderer& renderer, const Transform& parent) {
    if (!_clipping || !isVisible()) {
        Widget::visit(renderer, parent);
        return;
    }
    const Size& size = getContentSize();
    Transform own = parent * nodeToParentTransform();
    // A page as large as the screen, at rest, clips nothing: a stencil would cost a whole screen of fill for it.
    if (renderer.clipCutsNothing(own, Rect(0, 0, size.width, size.height))) {
        Widget::visit(renderer, parent);
        return;
    }
    renderer.beginClipRect(own, Rect(0, 0, size.width, size.height));
    // Takes the parent transform, not `own`, which serves the clip test and rectangle.
    Widget::visit(renderer, parent);
    renderer.endClipRect();
}

}  // namespace engine::ui
