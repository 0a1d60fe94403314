// frame_vs_three_layers.stars: the star game's busiest frame, a full board of a hundred stars with spark effects
// bursting over it, against a frame that draws three blended full-screen textures.
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Figures.h"
#include "actions/Actions.h"
#include "app/AppRunner.h"
#include "app/Application.h"
#include "image/Image.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shared/GameSetMode.h"
#include "star/PlayScene.h"
#include "star/StarHelpers.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/ParticleEmitter.h"

namespace bench {
namespace {

constexpr int kWarmFrames = 30;
constexpr int kFrames = 240;
// Sparks started every frame: about what a group of twenty leaves behind while it goes.
constexpr int kSparksPerFrame = 2;

class StarBenchApp : public engine::Application {
public:
    bool launched() override { return true; }
};

engine::Scene* threeLayers() {
    auto* scene = engine::Scene::create();
    const uint8_t tones[3][3] = {{250, 247, 240}, {42, 140, 130}, {231, 111, 81}};
    for (const auto& tone : tones) {
        engine::Image image;
        image.width = 720;
        image.height = 1280;
        image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = tone[0];
            image.rgba[i + 1] = tone[1];
            image.rgba[i + 2] = tone[2];
            image.rgba[i + 3] = 160;
        }
        auto* sprite = engine::Sprite::createWithTexture(engine::Texture::create(std::move(image)));
        sprite->setPosition(360, 640);
        scene->addChild(sprite);
    }
    return scene;
}

void show(engine::Scene* scene) {
    auto& director = engine::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
}

double medianFrames(const std::function<void(int)>& beforeFrame) {
    auto& runner = engine::AppRunner::instance();
    for (int i = 0; i < kWarmFrames; ++i) {
        beforeFrame(i);
        runner.timedFrame();
    }
    std::vector<double> frames;
    for (int i = 0; i < kFrames; ++i) {
        beforeFrame(kWarmFrames + i);
        frames.push_back(runner.timedFrame());
    }
    return median(frames);
}

FigureValues measureStarFrame() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "star-frame-figure";
    std::filesystem::create_directories(data);
    auto& files = engine::Files::instance();
    files.setResourceRoot(buildPaths().resources + "/");
    files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
    files.setWritableFolder(data.string() + "/");
    engine::KeyValueStore::instance().open((data / "settings.json").string());
    // A player who has scored before: no guide pages over the board.
    engine::KeyValueStore::instance().setInt("starBestScore", 5);
    engine::KeyValueStore::instance().setInt(GAME_SET_MODE_STANDARD.keys[kSaveLevel], 0);
    CurGameSet = GAME_SET_MODE_CLEAN;
    Is_Continue = false;
    Cur_Level = 1;

    engine::Application::setFactory([] { return std::make_unique<StarBenchApp>(); });
    engine::RunOptions options;
    options.driven = true;
    options.window = false;
    options.vsync = false;
    auto& runner = engine::AppRunner::instance();
    if (!runner.start(options)) return {{"frame_vs_three_layers.stars", NAN}};

    PlayScene::clearCache();
    show(PlayScene::createScene());
    // The level banner passes and the stars drop in.
    for (int i = 0; i < 5 * 60; ++i) runner.timedFrame();
    PlayScene* game = PlayScene::getInstance();
    engine::Node* sparksParent = game;
    const char* const sparks[5] = {"particles/spark_b.plist", "particles/spark_g.plist", "particles/spark_p.plist",
                                   "particles/spark_r.plist", "particles/spark_y.plist"};
    const bool full = game && game->getBoard().full();
    const double board = medianFrames([&](int frame) {
        if (!sparksParent) return;
        for (int k = 0; k < kSparksPerFrame; ++k) {
            const int cell = (frame * kSparksPerFrame + k) * 37 % 100;
            if (auto* spark = engine::ui::ParticleEmitter::create(sparks[cell % 5])) {
                spark->setPosition(PlayScene::getCellPosition(cell / 10, cell % 10));
                sparksParent->addChild(spark, 100);
                spark->runAction(engine::Sequence::create(engine::Delay::create(0.3f), engine::RemoveSelf::create()));
            }
        }
    });
    show(threeLayers());
    const double layers = medianFrames([](int) {});
    PlayScene::clearCache();
    runner.shutdown();
    std::filesystem::remove_all(data);
    return {{"frame_vs_three_layers.stars", full ? board / layers : NAN},
            {"frame_vs_three_layers.stars.board_ms", board * 1000},
            {"frame_vs_three_layers.stars.three_layers_ms", layers * 1000}};
}

const FigureRegistration kStarFrame("frame_vs_three_layers.stars", measureStarFrame);

}  // namespace
}  // namespace bench
