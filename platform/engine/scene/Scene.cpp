/*
 * Fits a scene to the visible area by its corner, turning about its centre.
 */
#include "scene/Scene.h"

#include "scene/Director.h"

namespace engine {

bool Scene::init() {
    setContentSize(Director::instance().getVisibleSize());
    setPlacedByCorner(true);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(Director::instance().getVisibleOrigin());
    return true;
}

}  // namespace engine
