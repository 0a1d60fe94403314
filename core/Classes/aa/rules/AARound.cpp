#include "AARound.h"

#include <algorithm>
#include <cmath>

#include "LevelText.h"

namespace {

// Below the lowest needle ball the queue keeps at least this much room.
constexpr float kMinGap = 130;
// Once a shot has ended the queue stands 40 below the needles' reach, less the gap.
constexpr float kArrangedTop = -AARound::kNeedleLength - 40;

}  // namespace

std::optional<AALevel> MakeAALevel(const HurdleInfo& record) {
    AALevel level;
    level.ballCount = record.ballCount;
    level.gap = record.gap;
    std::vector<std::string> angles;
    AnalyseDegree(record.angles, angles);
    for (const std::string& angle : angles) level.angles.push_back(LevelFloat(angle));
    AnalyseAction(record.program, level.program);
    AnalyseShadow(record.shadows, level.shadows);
    if (level.ballCount < 0 || level.ballCount > AARound::kMaxBalls) return std::nullopt;
    if (level.angles.size() > static_cast<size_t>(AARound::kMaxNeedles) || !std::isfinite(level.gap))
        return std::nullopt;
    return level;
}

AARound::AARound(const AALevel& level, float stepClock, ColourPick pick)
    : level_(level), pick_(std::move(pick)), program_(level.program, stepClock) {
    if (!pick_) pick_ = [] { return 0; };
    for (float angle : level_.angles) needles_.push_back({angle, 0, 0, pick_()});
    fillQueue(level_.ballCount);
}

void AARound::fillQueue(int count) {
    queue_.clear();
    for (int number = 1; number <= count; ++number) queue_.push_back({number, pick_()});
    discNumber_ = count;
    queueTop_ = -300 - std::max(level_.gap, kMinGap);
    slideLeft_ = kSlideSeconds;
}

float AARound::flyingY() const {
    float t = std::min(1.0f, flyElapsed_ / kShotSeconds);
    return flyStart_ + (-kNeedleLength - flyStart_) * t;
}

bool AARound::tap() {
    if (!ready()) return false;
    flying_ = queue_.back();
    queue_.pop_back();
    flyStart_ = queueTop_;
    flyElapsed_ = 0;
    return true;
}

bool AARound::touchesNeedle(float y) const {
    for (const AACircleInfo& needle : needles_) {
        const NeedlePoint ball = NeedleBallPos(needle.angle, needle.rotation, kNeedleLength);
        if (std::hypot(ball.x, ball.y - y) <= kHitDistance) return true;
    }
    return false;
}

AARound::Event AARound::step(float dt) {
    if (failed_ || won_) return Event::None;
    slideLeft_ = std::max(0.0f, slideLeft_ - dt);
    if (flying_) flyElapsed_ += dt;

    if (flying_ && touchesNeedle(flyingY())) {
        saved_ = needles_;
        needles_.push_back({kEntryAngle, 0, flying_->number, flying_->colour});
        // The failed ball and every ball below it wait again after a revive; meanwhile the balls below move up.
        queueSize_ = flying_->number;
        flying_.reset();
        queueTop_ = kArrangedTop - std::max(level_.gap, kMinGap);
        failed_ = true;
        return Event::Failed;
    }
    if (queue_.empty() && !flying_) {
        won_ = true;
        discNumber_ = -1;
        return Event::Won;
    }
    Event event = Event::None;
    // The action that carries the ball ends on the frame its time is used up; allow for the float sum of the frames.
    if (flying_ && flyElapsed_ >= kShotSeconds - 1e-5f) {
        needles_.push_back({kEntryAngle, 0, flying_->number, flying_->colour});
        discNumber_ = flying_->number - 1;
        flying_.reset();
        queueTop_ = kArrangedTop - std::max(level_.gap, kMinGap);
        event = Event::Landed;
    }
    float delta = program_.advance(dt);
    if (delta != 0) {
        for (AACircleInfo& needle : needles_) needle.rotation = WrapDegrees(needle.rotation + delta);
    }
    return event;
}

void AARound::SetArrBallNullByIndex(int index) {
    std::erase_if(queue_, [index](const AABall& ball) { return ball.number == index + 1; });
}

void AARound::revive() {
    if (!failed_) return;
    needles_ = saved_;
    fillQueue(queueSize_);
    failed_ = false;
}
