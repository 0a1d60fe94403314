/*
 * Runs the engine headless and times whole frames for the benchmark figures. Control goes from
 * start, which installs an application that launches nothing and starts the shared runner, to
 * show, which puts a scene on the shared director, to medianSeconds, which times frames of
 * whatever is then running. The functions keep no state of their own: they meet only in those two
 * singletons, so the order of calls matters.
 */
#include "ScreenFrames.h"

#include <memory>
#include <vector>

#include "Figures.h"
#include "app/AppRunner.h"
#include "app/Application.h"
#include "image/Image.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace bench {
namespace {

class BareApplication : public engine::Application {
public:
    bool launched() override { return true; }
};

constexpr uint8_t kTones[3][3] = {{250, 247, 240}, {42, 140, 130}, {231, 111, 81}};
constexpr uint8_t kLayerAlpha = 160;

}  // namespace

void ScreenFrames::useBareApplication() {
    engine::Application::setFactory([] { return std::make_unique<BareApplication>(); });
}

bool ScreenFrames::start() {
    useBareApplication();
    engine::RunOptions options;
    options.driven = true;
    options.window = false;
    options.vsync = false;
    auto& runner = engine::AppRunner::instance();
    // A runner that is already started keeps the options it was started with; these are then
    // ignored.
    return runner.isStarted() || runner.start(options);
}

void ScreenFrames::show(engine::Scene* scene, double settleSeconds) {
    auto& director = engine::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    if (settleSeconds > 0) engine::AppRunner::instance().step(settleSeconds, false);
}

double ScreenFrames::medianSeconds(const std::function<void(int)>& beforeFrame) {
    auto& runner = engine::AppRunner::instance();
    std::vector<double> frames;
    for (int i = 0; i < kWarmFrames + kFrames; ++i) {
        if (beforeFrame) beforeFrame(i);
        const double seconds = runner.timedFrame();
        // Indices 0 to 29 are warm-up and dropped; 30 to 269 give the 240 samples.
        if (i >= kWarmFrames) frames.push_back(seconds);
    }
    return median(frames);
}

engine::Scene* ScreenFrames::threeTextureLayers() {
    auto* scene = engine::Scene::create();
    for (const auto& tone : kTones) {
        engine::Image image;
        image.width = 720;
        image.height = 1280;
        image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = tone[0];
            image.rgba[i + 1] = tone[1];
            image.rgba[i + 2] = tone[2];
            // An alpha of 160 out of 255 leaves each layer translucent, so the ones beneath show
            // through.
            image.rgba[i + 3] = kLayerAlpha;
        }
        auto* sprite = engine::Sprite::createWithTexture(engine::Texture::create(std::move(image)));
        sprite->setPosition(360, 640);
        scene->addChild(sprite);
    }
    return scene;
}

}  // namespace bench
