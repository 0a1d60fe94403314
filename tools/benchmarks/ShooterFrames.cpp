// frame_vs_three_layers for the circle shooters: a whole frame of the busiest level of each game, turning, against a
// frame that draws three blended full-screen textures. The busiest level is the one with the most drawn pieces:
// needles, waiting balls and shaded sectors in AA, arcs and balls in BB, needles and balls on every circle in DD,
// needles in FF.
//
// rotation_step_vs_stated: in a real window and its real-time loop, how long the AA disc's rotation steps take by the
// clock, against the times their level states. Needs a display (an X server such as Xvfb).
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Figures.h"
#include "ScreenFrames.h"
#include "aa/CAALayer.h"
#include "aa/CAAScene.h"
#include "app/AppRunner.h"
#include "bb/CBBScene.h"
#include "dd/CDDScene.h"
#include "ff/CFFScene.h"
#include "rules/AARound.h"
#include "rules/BBRound.h"
#include "rules/DDRound.h"
#include "rules/FFRound.h"
#include "rules/LevelTable.h"
#include "rules/LevelText.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterNames.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace {

size_t pieces(const AALevel& level) {
    return level.angles.size() + static_cast<size_t>(level.ballCount) + level.shadows.size();
}
size_t pieces(const BBLevel& level) {
    size_t arcs = 0;
    for (const auto& ring : level.rings) arcs += ring.size();
    return arcs + level.order.size();
}
size_t pieces(const DDLevel& level) {
    size_t count = 0;
    for (const DDCircleLevel& circle : level.circles) {
        count += circle.angles.size();
        for (const DDBallInfo& group : circle.balls) count += static_cast<size_t>(group.count);
    }
    return count;
}
size_t pieces(const FFLevel& level) {
    return level.angles.size();
}

/// The id of the level with the most pieces in a set, and that count.
template <typename Record, typename Make>
std::pair<int, size_t> busiest(const std::vector<Record>& records, Make make) {
    std::pair<int, size_t> best{0, 0};
    for (const Record& record : records) {
        auto level = make(record);
        if (level && pieces(*level) > best.second) best = {LevelId(record), pieces(*level)};
    }
    return best;
}

double medianFrameSeconds(engine::Scene* scene) {
    bench::ScreenFrames::show(scene, 1.5);
    return bench::ScreenFrames::medianSeconds();
}

/// The shooters' resources and level sets over a fresh writable folder, at their frame rate, with the guides seen and
/// music and sound off.
void OpenShooterData(const std::filesystem::path& data) {
    auto& files = engine::Files::instance();
    files.setResourceRoot(bench::buildPaths().resources);
    files.setWritableFolder(data.string() + "/");
    files.setSearchPaths({"multiColorAA/aa/pub/", "multiColorAA/aa/en/"});
    engine::KeyValueStore::instance().open((data / "settings.json").string());
    engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
    engine::Director::instance().setFrameInterval(kShooterFrameInterval);
    OpenLevelDatabases();
    CUserDefaultCfg& cfg = *CUserDefaultCfg::GetInstance();
    cfg.SetGuide(1);
    cfg.SetGuideBB(1);
    cfg.SetGuideFF(1);
    cfg.SetAudio(0);
    cfg.SetSound(0);
}

bench::FigureValues measureShooterFrames() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pike-shooter-frames";
    std::filesystem::create_directories(data);
    if (!bench::ScreenFrames::start()) return {{"frame_vs_three_layers.shooters", NAN}};
    OpenShooterData(data);
    CUserDefaultCfg& cfg = *CUserDefaultCfg::GetInstance();

    bench::FigureValues values;
    const double layers = medianFrameSeconds(bench::ScreenFrames::threeTextureLayers());
    auto report = [&](const std::string& game, std::pair<int, size_t> level, engine::Scene* scene) {
        const double seconds = medianFrameSeconds(scene);
        values["frame_vs_three_layers." + game] = seconds / layers;
        values["frame_vs_three_layers." + game + "_ms"] = seconds * 1000;
        values["frame_vs_three_layers." + game + "_level"] = level.first;
        values["frame_vs_three_layers." + game + "_pieces"] = static_cast<double>(level.second);
    };

    auto aa0 = busiest(CAAHurdle::GetInstance()->records(), MakeAALevel);
    auto aa1 = busiest(CAAHurdle2::GetInstance()->records(), MakeAALevel);
    g_iPlayMode = aa1.second > aa0.second ? 1 : 0;
    cfg.SetMode(0);
    cfg.SetCurHurdle(aa0.first);
    cfg.SetCurHurdle22(aa1.first);
    report("aa", g_iPlayMode ? aa1 : aa0, CAAScene::create(0));

    auto bb = busiest(CBBHurdle::GetInstance()->records(), MakeBBLevel);
    cfg.SetMode(1);
    cfg.SetCurHurdelBB(bb.first);
    report("bb", bb, CBBScene::create());

    const std::pair<int, size_t> dd[] = {busiest(CDDHurdle::GetInstance()->records(), MakeDDLevel),
                                         busiest(CDDHurdle1::GetInstance()->records(), MakeDDLevel),
                                         busiest(CDDHurdle2::GetInstance()->records(), MakeDDLevel)};
    g_iDDPlayMode = 0;
    for (int set = 1; set < 3; ++set) {
        if (dd[set].second > dd[g_iDDPlayMode].second) g_iDDPlayMode = set;
    }
    cfg.SetMode(2);
    cfg.SetCurHurdleDD(dd[0].first);
    cfg.SetCurHurdleDD1(dd[1].first);
    cfg.SetCurHurdleDD2(dd[2].first);
    report("dd", dd[g_iDDPlayMode], CDDScene::create());

    auto ff = busiest(CFFHurdle::GetInstance()->records(), MakeFFLevel);
    cfg.SetMode(3);
    cfg.SetCurHurdleFF(ff.first);
    report("ff", ff, CFFScene::create());

    values["frame_vs_three_layers.shooters_three_layers_ms"] = layers * 1000;
    engine::AppRunner::instance().shutdown();
    std::filesystem::remove_all(data);
    return values;
}

const bench::FigureRegistration kShooterFrames("frame_vs_three_layers.shooters", measureShooterFrames);

/// The first AA level of set 0 with a rotation step of a second or more, long against a display frame.
int levelWithLongSteps() {
    for (const HurdleInfo& record : CAAHurdle::GetInstance()->records()) {
        std::optional<AALevel> level = MakeAALevel(record);
        if (!level) continue;
        for (const MyAction& step : level->program) {
            if (step.time >= 1.0f) return record.MyId;
        }
    }
    return 0;
}

bench::FigureValues measureRotationSteps() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pike-shooter-steps";
    std::filesystem::create_directories(data);
    bench::ScreenFrames::useBareApplication();
    engine::RunOptions options;
    options.window = true;
    options.title = "rotation steps";
    auto& runner = engine::AppRunner::instance();
    if (runner.isStarted()) runner.shutdown();
    if (!runner.start(options)) return {{"rotation_step_vs_stated", NAN}};
    OpenShooterData(data);
    CUserDefaultCfg& cfg = *CUserDefaultCfg::GetInstance();
    cfg.SetMode(0);
    g_iPlayMode = 0;
    const int level = levelWithLongSteps();
    if (level == 0) {
        runner.shutdown();
        return {{"rotation_step_vs_stated", NAN}};
    }
    cfg.SetCurHurdle(level);
    CAAScene* scene = CAAScene::create(0);
    engine::Director::instance().runWithScene(scene);

    // Watches the rotation program every update: a new step index means the step before has ended. The first step
    // is cut short by the clock the level inherits, so it is not timed.
    using Steady = std::chrono::steady_clock;
    struct Watch {
        std::vector<double> measured;
        std::vector<double> stated;
        std::optional<Steady::time_point> stepStart;
        int index = -1;
    };
    auto watch = std::make_shared<Watch>();
    constexpr size_t kSteps = 6;
    scene->schedule(
        [scene, watch, &runner](float) {
            const AARound* round = scene->layer()->round();
            if (!round) return;
            const int index = round->stepIndex();
            if (index == watch->index) return;
            const auto now = Steady::now();
            if (watch->stepStart) {
                std::vector<MyAction> steps;
                AnalyseAction(CAAHurdle::GetInstance()->GetHurdleInfoById(scene->layer()->level())->program, steps);
                watch->measured.push_back(std::chrono::duration<double>(now - *watch->stepStart).count());
                watch->stated.push_back(steps[static_cast<size_t>(watch->index) % steps.size()].time);
            }
            if (watch->index >= 0) watch->stepStart = now;
            watch->index = index;
            if (watch->measured.size() >= kSteps) runner.requestQuit();
        },
        "step watch");
    runner.runLoop();  // ends with a shutdown
    std::filesystem::remove_all(data);
    if (watch->measured.empty()) return {{"rotation_step_vs_stated", NAN}};
    // Steps of a second or more give the ratio; the short ones are reported by their error alone, which a display
    // frame bounds.
    double worst = 0, worstMs = 0;
    bench::FigureValues values;
    for (size_t i = 0; i < watch->measured.size(); ++i) {
        const double error = std::abs(watch->measured[i] - watch->stated[i]);
        worstMs = std::max(worstMs, error * 1000);
        if (watch->stated[i] >= 1.0) worst = std::max(worst, error / watch->stated[i]);
        values["rotation_step_vs_stated.step" + std::to_string(i) + "_ms"] = watch->measured[i] * 1000;
        values["rotation_step_vs_stated.step" + std::to_string(i) + "_stated_ms"] = watch->stated[i] * 1000;
    }
    values["rotation_step_vs_stated"] = 1 + worst;
    values["rotation_step_vs_stated.worst_error_ms"] = worstMs;
    values["rotation_step_vs_stated.level"] = level;
    return values;
}

const bench::FigureRegistration kRotationSteps("rotation_step_vs_stated", measureRotationSteps);

}  // namespace
