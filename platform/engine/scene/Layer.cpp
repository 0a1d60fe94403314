/*
 * Sizes a layer to the director's visible area and pivots it about its centre.
 */
#include "scene/Layer.h"

#include "scene/Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(Director::instance().getVisibleSize());
    setPlacedByCorner(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

}  // namespace engine
