#pragma once

#include <vector>

#include "LevelRecords.h"

/// The circle-shooter games step at this rate; a turn per frame is measured in it.
constexpr float kFrameInterval = 1.0f / 120.0f;

/// A rotation in degrees brought into [0, 360) the way the drawn shapes keep it: by whole turns of its integer part.
float WrapDegrees(float degrees);

/// Where a needle's ball stands from the disc's centre: `angle` is the needle's place on the disc, `rotation` the
/// disc's turn (clockwise positive), both in degrees, and `length` the needle's reach.
struct NeedlePoint {
    float x = 0;
    float y = 0;
};
NeedlePoint NeedleBallPos(float angle, float rotation, float length);

/// A looping rotation program. Each frame the current step turns by a fixed share of its angle, computed from the
/// nominal frame interval, while the step's end is measured in the time actually given; so a step turns by its full
/// angle only when frames keep their rate.
class RotationProgram {
public:
    RotationProgram() = default;
    explicit RotationProgram(std::vector<MyAction> steps, float elapsed = 0)
        : _steps(std::move(steps)), actionElapsed(elapsed) {}

    /// One frame of `dt` seconds. Returns this frame's turn in degrees, clockwise positive.
    float advance(float dt);
    /// Every step changes direction.
    void reverse();

    bool empty() const { return _steps.empty(); }
    const std::vector<MyAction>& steps() const { return _steps; }
    int stepIndex() const { return actionIndex; }
    /// Seconds spent in the current step.
    float elapsed() const { return actionElapsed; }

private:
    std::vector<MyAction> _steps;
    int actionIndex = 0;
    float actionElapsed = 0;
};
