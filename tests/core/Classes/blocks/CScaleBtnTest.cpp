#include <algorithm>
#include <tuple>
#include <vector>

#include "BlockScreenTest.h"

#include "PubRandom.h"
#include "scene/Scene.h"
#include "shared/CScaleBtn.h"

namespace {

class Breathing : public BlockScreenTest {
protected:
    Breathing() : BlockScreenTest(GAME_SET_MODE_FREE) {}
};

// Each button breathes from a pause of its own: in at 1.15 after the pause and 3 s, back at 1 after 6.5 s more.
TEST_F(Breathing, EachButtonGrowsRestsAndComesBackFromItsOwnPause) {
    PUB_SeedRand(7);
    const float pauses[] = {PUB_GetRandWithRangeFloat(1, 5) / 6, PUB_GetRandWithRangeFloat(1, 5) / 6};
    ASSERT_NE(pauses[0], pauses[1]);
    PUB_SeedRand(7);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    CScaleBtn* buttons[] = {CScaleBtn::create("main/ico_stop.png"), CScaleBtn::create("main/ico_stop.png")};
    for (CScaleBtn* button : buttons) {
        ASSERT_NE(button, nullptr);
        scene->addChild(button);
    }
    // For each button: resting at the top, then back at the start at the end of its first and second cycle.
    std::vector<std::tuple<float, int, float>> checks;
    for (int i = 0; i < 2; ++i) {
        const float cycle = pauses[i] + 6.5f;
        checks.emplace_back(pauses[i] + 3.25f, i, 1.15f);
        checks.emplace_back(cycle, i, 1.0f);
        checks.emplace_back(2 * cycle, i, 1.0f);
    }
    std::sort(checks.begin(), checks.end());
    auto& director = engine::Director::instance();
    const float step = 1.0f / 600;
    float now = 0;
    for (auto [at, i, scale] : checks) {
        for (; now + step <= at; now += step) director.frame(step, false);
        EXPECT_NEAR(buttons[i]->getScale(), scale, 2e-3) << "button " << i << " at " << at;
    }
}

}  // namespace
