// frame_vs_three_layers for the two block-game screens: a whole frame of the placement game and of the hexagon game,
// each with a piece held over the board, against a frame that draws three blended full-screen textures.
#include <cmath>
#include <filesystem>

#include "Figures.h"
#include "ScreenFrames.h"
#include "app/AppRunner.h"
#include "hexagon/CHexagonLayer.h"
#include "placement/FreeScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace {

double medianFrameSeconds(engine::Scene* scene, engine::Vec2 held) {
    bench::ScreenFrames::show(scene, 1.5);
    auto& runner = engine::AppRunner::instance();
    if (held.x > 0) {
        // Lift the middle piece and hold it over the board, where its shadow is worked out every move.
        runner.touch(engine::TouchPhase::Began, {{0, held}});
        runner.touch(engine::TouchPhase::Moved, {{0, {held.x, held.y + 300}}});
    }
    const double seconds = bench::ScreenFrames::medianSeconds();
    if (held.x > 0) runner.touch(engine::TouchPhase::Cancelled, {{0, {held.x, held.y + 300}}});
    return seconds;
}

bench::FigureValues measureBlockFrames() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pike-blocks-frames";
    std::filesystem::create_directories(data);
    if (!bench::ScreenFrames::start()) return {{"frame_vs_three_layers.blocks", NAN}};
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
    const double layers = medianFrameSeconds(bench::ScreenFrames::threeTextureLayers(), {0, 0});
    engine::AppRunner::instance().shutdown();
    std::filesystem::remove_all(data);
    return {{"frame_vs_three_layers.placement", placement / layers},
            {"frame_vs_three_layers.hexagon", hexagon / layers},
            {"frame_vs_three_layers.placement_ms", placement * 1000},
            {"frame_vs_three_layers.hexagon_ms", hexagon * 1000},
            {"frame_vs_three_layers.blocks_three_layers_ms", layers * 1000}};
}

const bench::FigureRegistration kBlockFrames("frame_vs_three_layers.blocks", measureBlockFrames);

}  // namespace
