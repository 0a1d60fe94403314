/*
 * Shows won points as a short-lived label that removes itself from its parent, so callers keep no
 * pointer to it.
 */
#include "shared/GainPopup.h"

#include <string>

#include "actions/Actions.h"
#include "scene/AtlasLabel.h"

void showGainPopup(engine::Node* parent, int points, engine::Vec2 at, int z) {
    auto* gain = engine::AtlasLabel::create(std::to_string(points), "common/number2.png", 24, 34, '0');
    if (!gain || !parent) return;
    gain->setPosition(at);
    gain->setOpacity(0);
    parent->addChild(gain, z);
    // Each Spawn lasts as long as its longest part: 0.3 + 0.2 + 0.1 = 0.6 s in all, over which the
    // label moves by (45, 140).
    gain->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0), engine::ScaleTo::create(0.3f, 2),
                              engine::MoveBy::create(0.3f, {30, 80})),
        engine::Spawn::create(engine::MoveBy::create(0.2f, {0, 20}), engine::Delay::create(0.1f)),
        engine::Spawn::create(engine::ScaleTo::create(0.1f, 0.8f), engine::MoveBy::create(0.1f, {15, 40}),
                              engine::FadeOut::create(0.1f)),
        engine::RemoveSelf::create()));
}
