/*
 * Ties an area of pixels to its texture and refuses a null texture.
 */
#include "scene/SpriteFrame.h"

namespace engine {

bool SpriteFrame::init(Texture* texture, const Rect& pixels) {
    if (!texture) return false;
    _texture = texture;
    _rect = pixels;
    return true;
}

}  // namespace engine
