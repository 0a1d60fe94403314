// frame_vs_three_layers: the slowest screen's whole frame (engine tasks, updates, drawing and the GPU's finish)
// against a frame that draws three blended full-screen textures. Until the app's screens are measured here, the
// screen is 300 moving sprites.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Figures.h"
#include "ScreenFrames.h"
#include "app/AppRunner.h"
#include "image/Image.h"
#include "render/Texture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace bench {
namespace {

constexpr int kSprites = 300;

// A soft round dot, so that blending has edges to do.
engine::Texture* dotTexture(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    engine::Image image;
    image.width = width;
    image.height = height;
    // Four bytes to a pixel; the cast comes first so that the product is worked out in size_t.
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            // Offset of the pixel's middle from the centre, as a fraction of the side, so the dot
            // fills the image whatever its size.
            const float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
            // Opaque out to 0.4 of the side, then fading to nothing at 0.45: a distance of 0.425
            // gives 0.5. On a 64-pixel dot the fade is about three pixels wide.
            const float edge = std::clamp(1 - (std::sqrt(dx * dx + dy * dy) - 0.4f) * 20, 0.0f, 1.0f);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            // Only alpha falls off at the edge; the colour stays at full strength.
            p[3] = static_cast<uint8_t>(a * edge);
        }
    }
    return engine::Texture::create(std::move(image));
}

engine::Scene* movingSprites() {
    auto* scene = engine::Scene::create();
    engine::Texture* texture = dotTexture(64, 64, 231, 111, 81, 255);
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = engine::Sprite::createWithTexture(texture);
        // Spread by fixed steps rather than at random, so each run starts from the same picture.
        // Sprite 20 has x = 740 % 720 = 20.
        sprite->setPosition(static_cast<float>((i * 37) % 720), static_cast<float>((i * 91) % 1280));
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    // The callback keeps plain pointers to the sprites, so none may be removed from the scene and
    // freed while it is scheduled.
    scene->schedule(
        [sprites](float dt) {
            for (size_t i = 0; i < sprites.size(); ++i) {
                engine::Vec2 p = sprites[i]->getPosition();
                // Speeds differ from sprite to sprite: sprite 8 moves 80 units a second across and
                // 115 down. fmod brings a sprite that passes the far edge back in at the near one.
                p.x = std::fmod(p.x + (60 + float(i % 7) * 20) * dt, 720.0f);
                p.y = std::fmod(p.y + (40 + float(i % 5) * 25) * dt, 1280.0f);
                sprites[i]->setPosition(p);
                sprites[i]->setRotation(sprites[i]->getRotation() + 90 * dt);
            }
        },
        "move");
    return scene;
}

double medianFrameSeconds(engine::Scene* scene) {
    ScreenFrames::show(scene);
    return ScreenFrames::medianSeconds();
}

FigureValues measureFrame() {
    // Without a start there is nothing to time, and NaN marks the figure as not measured.
    if (!ScreenFrames::start()) return {{"frame_vs_three_layers", NAN}};
    const double screen = medianFrameSeconds(movingSprites());
    const double layers = medianFrameSeconds(ScreenFrames::threeTextureLayers());
    // Shutdown waits until both scenes are timed, since they share the one running app.
    engine::AppRunner::instance().shutdown();
    // A ratio above 1 means the sprites' frame takes longer than the three layers' frame.
    return {{"frame_vs_three_layers", screen / layers},
            {"frame_vs_three_layers.screen_ms", screen * 1000},
            {"frame_vs_three_layers.three_layers_ms", layers * 1000}};
}

// Constructing this constant only stores the function in the registry; the measuring happens when
// main calls it.
const FigureRegistration kFrame("frame_vs_three_layers", measureFrame);

}  // namespace
}  // namespace bench
