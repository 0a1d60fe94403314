// frame_vs_three_layers for the two block-game screens: a whole frame of the placement game and of the hexagon game,
// each with a piece held over the board, against a frame that draws three blended full-screen layers.
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "Figures.h"
#include "app/AppRunner.h"
#include "app/Application.h"
#include "hexagon/CHexagonLayer.h"
#include "placement/FreeScene.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace {

constexpr int kWarmFrames = 30;
constexpr int kFrames = 240;

class BlocksBenchApp : public engine::Application {
public:
    bool launched() override { return true; }
};

engine::Scene* threeLayers() {
    auto* scene = engine::Scene::create();
    const engine::Color4B tones[] = {{250, 247, 240, 160}, {42, 140, 130, 160}, {231, 111, 81, 160}};
    for (const engine::Color4B& tone : tones) scene->addChild(engine::ColorLayer::create(tone, 720, 1280));
    return scene;
}

double medianFrameSeconds(engine::Scene* scene, engine::Vec2 held) {
    auto& director = engine::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    auto& runner = engine::AppRunner::instance();
    runner.step(1.5, false);
    if (held.x > 0) {
        // Lift the middle piece and hold it over the board, where its shadow is worked out every move.
        runner.touch(engine::TouchPhase::Began, {{0, held}});
        runner.touch(engine::TouchPhase::Moved, {{0, {held.x, held.y + 300}}});
    }
    for (int i = 0; i < kWarmFrames; ++i) runner.timedFrame();
    std::vector<double> frames;
    for (int i = 0; i < kFrames; ++i) frames.push_back(runner.timedFrame());
    if (held.x > 0) runner.touch(engine::TouchPhase::Cancelled, {{0, {held.x, held.y + 300}}});
    return bench::median(frames);
}

bench::FigureValues measureBlockFrames() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pike-blocks-frames";
    std::filesystem::create_directories(data);
    engine::Application::setFactory([] { return std::make_unique<BlocksBenchApp>(); });
    engine::RunOptions options;
    options.driven = true;
    options.window = false;
    options.vsync = false;
    auto& runner = engine::AppRunner::instance();
    if (!runner.isStarted() && !runner.start(options)) return {{"frame_vs_three_layers.blocks", NAN}};
    auto& files = engine::Files::instance();
    files.setResourceRoot(bench::buildPaths().resources);
    files.setWritableFolder(data.string() + "/");
    files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
    engine::KeyValueStore::instance().open((data / "settings.json").string());
    engine::KeyValueStore::instance().setBool("stf_isGuide", false);
    engine::KeyValueStore::instance().setBool("hexmodeguide", false);
    engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);

    CurGameSet = GAME_SET_MODE_FREE;
    const double placement = medianFrameSeconds(FreeScene::createScene(), {360, 220});
    CurGameSet = GAME_SET_MODE_HEX;
    const double hexagon = medianFrameSeconds(CHexagonScene::create(), {360, 170});
    const double layers = medianFrameSeconds(threeLayers(), {0, 0});
    runner.shutdown();
    std::filesystem::remove_all(data);
    return {{"frame_vs_three_layers.placement", placement / layers},
            {"frame_vs_three_layers.hexagon", hexagon / layers},
            {"frame_vs_three_layers.placement_ms", placement * 1000},
            {"frame_vs_three_layers.hexagon_ms", hexagon * 1000},
            {"frame_vs_three_layers.blocks_three_layers_ms", layers * 1000}};
}

const bench::FigureRegistration kBlockFrames("frame_vs_three_layers.blocks", measureBlockFrames);

}  // namespace
