// A scene of the engine's own nodes, for trying the driver and the host without any of the app's screens.
#include <string>

#include "image/Image.h"
#include "input/KeyListener.h"
#include "input/TouchListener.h"
#include "render/Texture.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "screens/ScreenRegistry.h"

namespace drive {
namespace {

// A 64 by 64 checker in two tones, made in memory so that the scene needs no packaged file.
engine::Texture* checkerTexture() {
    engine::Image image;
    image.width = image.height = 64;
    // Four bytes per pixel, 16384 in all. The buffer must have its full size before the loop asks
    // for pointers into it.
    image.rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Integer division groups the pixels into 16-pixel squares, four to a side, and the
            // parity of the two square indices picks the tone. Pixel (20, 5) gives 1 + 0, odd, so
            // light; pixel (20, 20) gives 1 + 1, even, so dark.
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            uint8_t* p = image.pixel(x, y);
            p[0] = dark ? 42 : 240;
            p[1] = dark ? 140 : 200;
            p[2] = dark ? 130 : 180;
            p[3] = 255;
        }
    }
    return engine::Texture::create(std::move(image));
}

bool openEngineTestScene() {
    auto* scene = engine::Scene::create();
    scene->setName("EngineTestScene");
    auto* paper = engine::ColorLayer::create({250, 247, 240, 255});
    paper->setName("paper");
    // The negative order keeps the background beneath the children added without an order of their
    // own.
    scene->addChild(paper, -1);

    auto* title = engine::Label::create("Engine test scene", 44);
    title->setName("title");
    title->setColor({38, 38, 46});
    title->setPosition(360, 1160);
    scene->addChild(title);

    auto* status = engine::Label::create("Tap anywhere", 32);
    status->setName("status");
    status->setColor({38, 38, 46});
    status->setPosition(360, 1080);
    scene->addChild(status);

    auto* shapes = engine::DrawNode::create();
    shapes->setName("shapes");
    shapes->drawSolidCircle({200, 800}, 90, {0.91f, 0.44f, 0.32f, 1});
    shapes->drawSolidRect({400, 710}, {580, 890}, {0.16f, 0.55f, 0.51f, 1});
    shapes->drawSegment({120, 620}, {600, 620}, 8, {0.15f, 0.15f, 0.18f, 1});
    scene->addChild(shapes);

    auto* sprite = engine::Sprite::createWithTexture(checkerTexture());
    sprite->setName("checker");
    sprite->setPosition(200, 440);
    // Enlarges the 64-pixel checker to 160 units, so that each of its squares measures 40.
    sprite->setScale(2.5f);
    scene->addChild(sprite);

    auto* stencil = engine::DrawNode::create();
    // The circle is centred on the stencil's own origin, so the clip node's position is also the
    // centre of the visible disc.
    stencil->drawSolidCircle({0, 0}, 90, {1, 1, 1, 1});
    auto* clip = engine::ClipNode::create(stencil);
    clip->setName("clip");
    clip->setPosition(500, 440);
    auto* clipped = engine::ColorLayer::create({231, 111, 81, 255}, 240, 240);
    // Half the size of the 240 square, negated: it then spans -120 to 120 around the clip's origin
    // and covers the whole circle of radius 90, which cuts off its corners.
    clipped->setPosition(-120, -120);
    clip->addChild(clipped);
    scene->addChild(clip);

    auto* button = engine::ColorLayer::create({42, 140, 130, 255}, 300, 100);
    button->setName("button");
    button->setPosition(210, 160);
    auto* caption = engine::Label::create("Button", 34);
    // Relative to the button: half of its 300 by 100 size, so the caption moves with it.
    caption->setPosition(150, 50);
    button->addChild(caption);
    scene->addChild(button);

    auto* touches = engine::TouchListener::create();
    // Accepts a touch wherever it lands; whether it hit the button is decided only when it ends.
    touches->onTouchBegan = [](engine::Touch*) { return true; };
    // The lambda holds plain pointers to two nodes of this scene, so it must not be called after
    // they are gone.
    touches->onTouchEnded = [status, button](engine::Touch* touch) {
        const engine::Vec2 at = touch->getLocation();
        // A touch that began elsewhere still counts as a press if it ends on the button. Otherwise
        // the position is shown with its fractions cut off, 359.8 as 359.
        status->setString(button->containsWorldPoint(at)
                              ? std::string("Button pressed")
                              : "Tapped at " + std::to_string(int(at.x)) + ", " + std::to_string(int(at.y)));
    };
    scene->addTouchListener(touches);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [status](int key) {
        if (key == engine::kKeyBack) status->setString("Back key");
    };
    scene->addKeyListener(keys);

    showScene(scene);
    return true;
}

const ScreenRegistration kEngineTestScene("EngineTestScene", openEngineTestScene);

}  // namespace
}  // namespace drive
