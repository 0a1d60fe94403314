/*
 * Adds a background sprite to a parent, placed and scaled by the visible size.
 */
#include "shared/NightSky.h"

#include "scene/Director.h"
#include "scene/Sprite.h"

void NightSky::add(engine::Node* parent, int z, Anchor anchor, Widen widen) {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    auto* sky = engine::Sprite::create("common/ico_scene_bg.jpg");
    if (anchor == Anchor::Centre) {
        sky->setPosition(size.width / 2, size.height / 2);
    } else {
        sky->setAnchorPoint({0, 0});
    }
    // A 768 by 1024 frame gives 256 on both sides and is widened; other proportions keep scale 1.
    if (size.width / 3 == size.height / 4) {
        if (widen == Widen::Whole) {
            sky->setScale(4.0f / 3);
        } else {
            sky->setScaleX(4.0f / 3);
        }
    }
    sky->setFullScreenDrawing(true);
    parent->addChild(sky, z);
}
