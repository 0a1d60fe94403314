#include "scene/ColorLayer.h"

#include "render/Renderer.h"
#include "scene/Director.h"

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
    // A layer over the whole design is a backdrop or a shade: where the design keeps its aspect it covers the
    // borders too, as the same layer does on a frame of the design's own shape.
    const bool backdrop = !renderer.isFullFrame() && transform.coversUpright({0, 0, size.width, size.height},
                                                                             Director::instance().getVisibleSize());
    if (backdrop) renderer.setFullFrame(true);
    renderer.drawRect(transform, {0, 0, size.width, size.height}, Color4B(getDisplayedColor(), getDisplayedOpacity()));
    if (backdrop) renderer.setFullFrame(false);
}

}  // namespace engine
