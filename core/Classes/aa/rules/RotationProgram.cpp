/*
 * Runs a looping list of rotation steps and does the angle arithmetic for needles on a turning
 * disc. `advance` returns the turn of one frame and leaves applying it to the caller.
 */
#include "RotationProgram.h"

#include <cmath>

NeedlePoint NeedleBallPos(float angle, float rotation, float length) {
    const float a = (angle - rotation) * (3.14159265358979f / 180.0f);
    return {length * std::cos(a), length * std::sin(a)};
}

float WrapDegrees(float degrees) {
    if (!std::isfinite(degrees) || std::fabs(degrees) > 1e9f) return 0;
    // For -450 the whole turns are -1, which leaves -90, and the next line makes it 270.
    float r = degrees - 360.0f * static_cast<float>(static_cast<long>(degrees) / 360);
    if (r < 0) r += 360.0f;
    return r;
}

float RotationProgram::advance(float dt) {
    actionElapsed += dt;
    if (_steps.empty()) return 0;
    if (actionIndex < 0 || actionIndex >= static_cast<int>(_steps.size())) actionIndex = 0;
    const MyAction& step = _steps[actionIndex];
    if (actionElapsed <= step.time) {
        // A step of 180 degrees over 2 seconds turns 0.75 degrees a call.
        float delta = kFrameInterval * step.angle / step.time;
        return step.dir == 0 ? -delta : delta;
    }
    // The frame that overruns a step turns nothing, and its surplus time is dropped.
    actionElapsed = 0;
    actionIndex = (actionIndex + 1) % static_cast<int>(_steps.size());
    return 0;
}

void RotationProgram::reverse() {
    // 0 becomes 1 and 1 becomes 0; adding 2 keeps a negative remainder out of the result.
    for (MyAction& step : _steps) step.dir = ((step.dir + 1) % 2 + 2) % 2;
}
