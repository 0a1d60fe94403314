#include "scene/ColorLayer.h"

#include "render/Renderer.h"

namespace engine {

bool ColorLayer::init(Color4B color) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(Color4B color, float width, float height) {
    if (!init(color)) return false;
    setContentSize({width, height});
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform) {
    // Drawn even when clear: as a stencil it must still mark its shape.
    const Size& size = getContentSize();
    renderer.drawRect(transform, {0, 0, size.width, size.height}, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
