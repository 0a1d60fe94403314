// The yardstick of frame times: three blended full-screen textures and nothing else. A screen's frame is judged
// against this one's, taken on the same machine right after, so that the judgement holds on slow and fast machines.
#include <cstdint>

#include "image/Image.h"
#include "render/Texture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "screens/ScreenRegistry.h"

namespace drive {
namespace {

engine::Texture* translucentTexture(uint8_t r, uint8_t g, uint8_t b) {
    engine::Image image;
    image.width = 720;
    image.height = 1280;
    image.rgba.resize(size_t{720} * 1280 * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 2] = b;
        image.rgba[i + 3] = 160;
    }
    return engine::Texture::create(std::move(image));
}

bool openThreeLayersScene() {
    auto* scene = engine::Scene::create();
    scene->setName("ThreeLayersScene");
    const uint8_t tones[3][3] = {{250, 247, 240}, {42, 140, 130}, {231, 111, 81}};
    for (const auto& tone : tones) {
        auto* layer = engine::Sprite::createWithTexture(translucentTexture(tone[0], tone[1], tone[2]));
        layer->setPosition(360, 640);
        scene->addChild(layer);
    }
    showScene(scene);
    return true;
}

const ScreenRegistration kThreeLayersScene("ThreeLayersScene", openThreeLayersScene);

}  // namespace
}  // namespace drive
