#include "falling/BlockJump.h"

#include "scene/Node.h"

bool BlockJump::init(float seconds, engine::Vec2 to, float height) {
    _end = to;
    _height = height;
    return initDuration(seconds);
}

void BlockJump::start(engine::Node* target) {
    TimedAction::start(target);
    _start = target->getPosition();
}

void BlockJump::update(float t) {
    if (!_target) return;
    // A parabola through the start and the end that peaks half way.
    const float lift = 4 * _height * t * (1 - t);
    _target->setPosition(_start + (_end - _start) * t + engine::Vec2{0, lift});
}
