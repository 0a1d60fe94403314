#include "RotationProgram.h"

#include <cmath>

float WrapDegrees(float degrees) {
    if (!std::isfinite(degrees) || std::fabs(degrees) > 1e9f) return 0;
    float r = degrees - 360.0f * static_cast<float>(static_cast<long>(degrees) / 360);
    if (r < 0) r += 360.0f;
    return r;
}

float RotationProgram::advance(float dt) {
    elapsed_ += dt;
    if (steps_.empty()) return 0;
    if (index_ < 0 || index_ >= static_cast<int>(steps_.size())) index_ = 0;
    const MyAction& step = steps_[index_];
    if (elapsed_ <= step.time) {
        float delta = kFrameInterval * step.angle / step.time;
        return step.dir == 0 ? -delta : delta;
    }
    elapsed_ = 0;
    index_ = (index_ + 1) % static_cast<int>(steps_.size());
    return 0;
}

void RotationProgram::reverse() {
    for (MyAction& step : steps_) step.dir = ((step.dir + 1) % 2 + 2) % 2;
}
