// frame_vs_three_layers.stars: the star game's busiest frame, a full board of a hundred stars with spark effects
// bursting over it, against a frame that draws three blended full-screen textures.
#include <cmath>
#include <filesystem>

#include "Figures.h"
#include "ScreenFrames.h"
#include "actions/Actions.h"
#include "app/AppRunner.h"
#include "shared/GameSetMode.h"
#include "star/PlayScene.h"
#include "star/StarHelpers.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/ParticleEmitter.h"

namespace bench {
namespace {

// Sparks started every frame: about what a group of twenty leaves behind while it goes.
constexpr int kSparksPerFrame = 2;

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

    if (!ScreenFrames::start()) return {{"frame_vs_three_layers.stars", NAN}};
    auto& runner = engine::AppRunner::instance();

    PlayScene::clearCache();
    ScreenFrames::show(PlayScene::createScene());
    // The level banner passes and the stars drop in.
    for (int i = 0; i < 5 * 60; ++i) runner.timedFrame();
    PlayScene* game = PlayScene::getInstance();
    engine::Node* sparksParent = game;
    const char* const sparks[5] = {"particles/spark_b.plist", "particles/spark_g.plist", "particles/spark_p.plist",
                                   "particles/spark_r.plist", "particles/spark_y.plist"};
    const bool full = game && game->getBoard().full();
    const double board = ScreenFrames::medianSeconds([&](int frame) {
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
    ScreenFrames::show(ScreenFrames::threeTextureLayers());
    const double layers = ScreenFrames::medianSeconds();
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
