#include "FFRound.h"

#include <cmath>

#include "LevelText.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

}  // namespace

std::optional<FFLevel> MakeFFLevel(const FFHurdleInfo& record) {
    FFLevel level;
    std::vector<std::string> angles;
    AnalyseDegree(record.angles, angles);
    for (const std::string& angle : angles) level.angles.push_back(LevelFloat(angle));
    AnalyseAction(record.program, level.program);
    level.reverseMode = LevelInt(record.reverseMode);
    if (level.angles.size() > static_cast<size_t>(FFRound::kMaxNeedles)) return std::nullopt;
    return level;
}

FFRound::FFRound(const FFLevel& level, ColourPick pick)
    : level_(level), pick_(std::move(pick)), program_(level.program) {
    if (!pick_) pick_ = [] { return 0; };
    for (float angle : level_.angles) needles_.push_back({angle, false, 0, pick_()});
    balls_ = static_cast<int>(needles_.size());
}

bool FFRound::tap() {
    if (failed_ || won_ || balls_ == 0) return false;
    shooting_ = true;
    ChangeAction(1);
    return true;
}

void FFRound::ChangeAction(int when) {
    if (level_.reverseMode == when) program_.reverse();
}

FFCircleInfo* FFRound::IsHitNeedle() {
    for (FFCircleInfo& needle : needles_) {
        float a = needle.angle * kDegrees;
        float dx = kNeedleLength * std::cos(a);
        float dy = kNeedleLength * std::sin(a) - frontY_;
        if (std::sqrt(dx * dx + dy * dy) <= kMeetDistance) return &needle;
    }
    return nullptr;
}

FFRound::Event FFRound::step(float dt) {
    if (failed_ || won_) return Event::None;
    bool allPlaced = IsGameSuccess();
    float delta = program_.advance(dt);
    if (delta != 0) {
        for (FFCircleInfo& needle : needles_) needle.angle = WrapDegrees(needle.angle - delta);
    }
    if (allPlaced) {
        won_ = true;
        return Event::Won;
    }
    if (!shooting_) return Event::None;
    frontY_ += kRise;
    if (frontY_ > kPassedY) {
        shooting_ = false;
        failed_ = true;
        SaveCircleInfo();
        return Event::Failed;
    }
    FFCircleInfo* needle = IsHitNeedle();
    if (!needle) return Event::None;
    shooting_ = false;
    if (needle->hasBall) {
        failed_ = true;
        SaveCircleInfo();
        return Event::Failed;
    }
    needle->hasBall = true;
    needle->number = balls_;
    --balls_;
    frontY_ = kFrontY;
    ChangeAction(2);
    return Event::Landed;
}

void FFRound::revive() {
    if (!failed_) return;
    needles_ = savedNeedles_;
    frontY_ = kFrontY;
    failed_ = false;
}
