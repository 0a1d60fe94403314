/*
 * Scatters stars over a parent node and keeps them moving through actions, without an update of
 * its own. populate makes the sprites and hands them to loop, whose action sequence ends by
 * calling loop again with the same place function. No state is kept here: the star and its place
 * function travel in that last callback.
 */
#include "shared/StarField.h"

#include "PubRandom.h"
#include "PubText.h"
#include "actions/Actions.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace {

int draw(int low, int high) {
    return static_cast<int>(PUB_GetRandWithRange(low, high));
}

// Gives 0.51 to 5 seconds: a draw of 150 makes 2 seconds.
float drawSeconds() {
    return draw(1, 450) / 100.0f + 0.5f;
}

}  // namespace

void StarField::populate(engine::Node* parent, std::function<engine::Vec2()> place, int z) {
    // The bound is drawn anew before each star, as the field has always grown.
    for (int count = 0; count < draw(20, 45); ++count) {
        auto* star = engine::Sprite::create(PUB_strformat("%s_%d.png", "common/ico_bg_star", draw(1, 4)));
        star->setScale(0);
        parent->addChild(star, z);
        loop(star, place);
    }
}

engine::Vec2 StarField::anywhere() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    return {float(draw(0, int(size.width))), float(draw(0, int(size.height)))};
}

engine::Vec2 StarField::outside(const engine::Rect& keepClear) {
    // Draws again until a point falls outside, so keepClear must leave part of the visible area
    // free or this does not end.
    for (;;) {
        engine::Vec2 point = anywhere();
        if (!keepClear.contains(point)) return point;
    }
}

void StarField::loop(engine::Sprite* star, std::function<engine::Vec2()> place) {
    star->setPosition(place());
    star->setRotation(float(draw(0, 360)));
    // The values are drawn one by one into locals because C++ leaves the evaluation order of
    // function arguments open, and the same random numbers could then go to different steps.
    const auto o1 = static_cast<unsigned char>(draw(20, 200));
    const float t1 = drawSeconds();
    const auto o2 = static_cast<unsigned char>(draw(160, 255));
    const int s1 = draw(0, 30);
    const int a1 = draw(0, 60);
    const float dx = float(draw(2, 15));
    const float dy = float(draw(2, 15));
    const float t2 = drawSeconds();
    const int a2 = draw(10, 40);
    const float t3 = drawSeconds();
    const int o3 = draw(0, 60);
    const int s3 = draw(0, 10);
    const int a3 = draw(0, 60);
    const float pause = draw(1, 50) / 100.0f + 0.5f;
    // The two drifts cancel out, and the scale peaks at 0.65 to 0.95 before it sinks to between 0
    // and 0.1.
    star->runAction(engine::Sequence::create(
        engine::FadeTo::create(0, o1),
        engine::Spawn::create(engine::FadeTo::create(t1, o2), engine::ScaleTo::create(t1, 0.65f + s1 / 100.0f),
                              engine::RotateBy::create(t1, float(a1)), engine::MoveBy::create(t1, {-dx, -dy})),
        engine::RotateBy::create(t2, float(a2)),
        engine::Spawn::create(engine::FadeTo::create(t3, static_cast<unsigned char>(60 - o3)),
                              engine::ScaleTo::create(t3, 0.1f - s3 / 100.0f), engine::RotateBy::create(t3, float(a3)),
                              engine::MoveBy::create(t3, {dx, dy})),
        engine::Delay::create(pause), engine::CallFunc::create([star, place] { loop(star, place); })));
}
