/*
 * Covers the screen and claims touches outside the band that the current guide step opens. The
 * step is the shared GuideLayerCount, read afresh at each touch, so changing it moves the open
 * band without rebuilding the layer.
 */
#include "canvas/GuideLayer.h"

#include "input/Touch.h"
#include "input/TouchListener.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

int GuideLayerCount = 0;

bool GuideLayer::passes(int step, float y) {
    struct Band {
        float low, high;
    };
    Band band;
    // Both edges count as inside, so y = 401 passes at steps 0 and 1 alike. An unlisted step opens
    // no band.
    switch (step) {
        case 0:
            band = {401, 463};
            break;
        case 1:
            band = {231, 401};
            break;
        case 2:
            band = {126, 231};
            break;
        case 3:
        case 4:
        case 5:
            band = {463, 1183};
            break;
        default:
            return false;
    }
    return y >= band.low && y <= band.high;
}

bool GuideLayer::init() {
    if (!engine::Layer::init()) return false;
    setContentSize({720, 1280});
    engine::Size v = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* bg = engine::Sprite::create("draw_pic/guide_bg.png")) {
        bg->setPosition(v.width / 2, v.height / 2);
        addChild(bg);
    }
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // The result is inverted because true claims and swallows a touch: at step 2, y = 200 gives
    // false and goes on to the nodes below.
    listener->onTouchBegan = [](engine::Touch* touch) { return !passes(GuideLayerCount, touch->getLocation().y); };
    addTouchListener(listener);
    return true;
}
