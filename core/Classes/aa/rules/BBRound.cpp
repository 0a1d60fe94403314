#include "BBRound.h"

#include <cmath>

#include "LevelText.h"

namespace {

constexpr int kColours = 7;
constexpr int kMaxRadius = 360;
constexpr int kMaxGapSteps = 20;

}  // namespace

std::optional<BBLevel> MakeBBLevel(const BBHurdleInfo& record) {
    BBLevel level;
    level.radius = record.radius;
    int rings = 0;
    for (int ring = 0; ring < 3; ++ring) {
        BBAnalyseArc(record.arcs[ring], level.rings[ring]);
        BBAnalyseAction(record.programs[ring], level.programs[ring]);
        if (level.rings[ring].size() > static_cast<size_t>(BBRound::kMaxArcs)) return std::nullopt;
        for (const MyArc& arc : level.rings[ring]) {
            if (arc.number < 0 || arc.number >= kColours || arc.span < 0 || arc.span > 360) return std::nullopt;
        }
        if (!level.rings[ring].empty()) ++rings;
    }
    // An empty order holds no ball at all.
    if (!record.ballOrder.empty()) BBAnalyseBallOrder(record.ballOrder, level.order);
    if (level.order.size() > static_cast<size_t>(BBRound::kMaxBalls)) return std::nullopt;
    for (int colour : level.order) {
        if (colour < 0 || colour >= kColours) return std::nullopt;
    }
    if (BBAnalyseBallSpeed(record.ballSpeed, level.speed) != 0) return std::nullopt;
    if (level.speed.b < 0 || level.speed.b > 3 || level.speed.a < 0 || level.speed.a > kMaxGapSteps)
        return std::nullopt;
    if (level.radius <= BBRound::kBandDepth * rings || level.radius > kMaxRadius) return std::nullopt;
    return level;
}

bool IsRight(float start, float end, float rotation) {
    float e = std::fmod(std::trunc(end + rotation), 360.0f);
    float span = end - start;
    // Reaching back from its end, the arc covers 90 degrees, or 90 degrees one turn earlier.
    return (e >= 90 && e - span <= 90) || e - span <= -270;
}

BBRound::BBRound(const BBLevel& level) : radius_(level.radius), order_(level.order), speed_(kSpeeds[level.speed.b]) {
    for (int ring = 0; ring < 3; ++ring) {
        float used = 0;
        for (const MyArc& arc : level.rings[ring]) {
            arcs_[ring].push_back({used, used + static_cast<float>(arc.span), arc.number});
            used += static_cast<float>(arc.span);
        }
        actions_[ring] = RotationProgram(level.programs[ring]);
    }
    restY_ = -(kBandDepth * static_cast<float>(level.speed.a) + static_cast<float>(radius_));
    topY_ = restY_;
}

bool BBRound::tap() {
    if (!ready()) return false;
    shoot_ = true;
    return true;
}

BBRound::Event BBRound::HandleLevel(int ring) {
    std::vector<BBArc>& arcs = arcs_[ring];
    for (size_t i = 0; i < arcs.size(); ++i) {
        if (!IsRight(arcs[i].start, arcs[i].end, rotation_[ring])) continue;
        if (arcs[i].colour != order_[next_]) {
            levelLost_ = true;
            return Event::WrongArc;
        }
        arcs.erase(arcs.begin() + static_cast<long>(i));
        ++next_;
        shoot_ = false;
        topY_ = restY_;
        return Event::Hit;
    }
    return Event::None;
}

void BBRound::RunMyAction(int ring, float dt) {
    rotation_[ring] = WrapDegrees(rotation_[ring] + actions_[ring].advance(dt));
}

BBRound::Event BBRound::step(float dt) {
    if (levelLost_ || won_) return Event::None;
    for (int ring = 0; ring < 3; ++ring) RunMyAction(ring, dt);
    if (next_ >= order_.size()) {
        won_ = true;
        return Event::Won;
    }
    float r = static_cast<float>(radius_);
    float y = topY_;
    int ring = -1;
    if (y >= -r - 20 && y <= -r + kBandDepth) {
        ring = 2;
    } else if (y > -r + kBandDepth && y <= -r + 2 * kBandDepth) {
        ring = 1;
    } else if (y > -r + 2 * kBandDepth && y <= -r + 3 * kBandDepth) {
        ring = 0;
    } else if (y > -r + 3 * kBandDepth) {
        ++next_;
        shoot_ = false;
        levelLost_ = true;
        return Event::Crossed;
    }
    if (ring >= 0) {
        Event event = HandleLevel(ring);
        if (event != Event::None) return event;
    }
    if (shoot_) topY_ += speed_;
    return Event::None;
}
