/*
 * Starts endless actions on a button and a sprite during init, so neither needs an update method.
 */
#include "shared/CScaleBtn.h"

#include "PubRandom.h"
#include "actions/Actions.h"

bool CScaleBtn::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!Button::init(normal, pressed, disabled)) return false;
    // Each button draws its own pause, so a row of them breathes out of step.
    const float pause = PUB_GetRandWithRangeFloat(1, 5) / 6;
    auto* grow = engine::ScaleBy::create(kGrowSeconds, kGrowth);
    // reverse() divides by the same 1.15, so each round ends at the starting scale and the size
    // never drifts.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(pause), grow, engine::Delay::create(kRestSeconds), grow->reverse())));
    return true;
}

bool CRoRateSprite::init(const std::string& file) {
    // Without a picture init fails, and no action is started.
    if (!Sprite::init(file) || !hasTexture()) return false;
    runAction(engine::RepeatForever::create(engine::RotateBy::create(8, 360)));
    return true;
}
