/*
 * Shows one reference picture over a dark shade until a touch ends.
 */
#include "dialogs/ExampleLayer.h"
#include "ColouringSupport.h"

#include "input/TouchListener.h"
#include "pictures/PictureFiles.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/Files.h"

bool ExampleLayer::init(int zOrder, int type, int n) {
    if (!engine::ColorLayer::init(engine::Color4B{40, 40, 40, 192})) return false;
    setLocalZOrder(zOrder);
    VuskFullFrameBackdrop(this);
    std::string written = engine::Files::instance().writableFolder() + GetReferPicName(type, n);
    // A copy in the writable folder wins over the packaged picture. When neither exists the path
    // stays empty and the layer opens without a picture, still closing on a touch.
    std::string path = engine::Files::isFile(written)                  ? written
                       : PackagedExists(GetLocalReferPicPath(type, n)) ? GetLocalReferPicPath(type, n)
                                                                       : "";
    if (!path.empty()) {
        if (engine::Sprite* picture = engine::Sprite::create(path)) {
            picture->setScale(0.95f);
            picture->setPosition(engine::Director::instance().getVisibleSize().width / 2, 823);
            addChild(picture, 1);
        }
    }
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    // The layer closes on the release, which arrives because the begin handler above claimed the
    // touch.
    listener->onTouchEnded = [this](engine::Touch*) { removeFromParent(); };
    addTouchListener(listener);
    return true;
}
