/*
 * Runs the rules of an AA level without any drawing. MakeAALevel turns a record into a checked
 * level, and the constructor places its needles and fills the queue. A tap moves the last queued
 * ball into flight; step then advances it until it hits a needle ball or sticks as a new needle,
 * and turns the disc. Failure keeps the earlier needles in _saved so that revive can restore them.
 * Moves end with a rules check that uses validate and describe.
 */
#include "AARound.h"

#include <algorithm>
#include <cmath>

#include "LevelText.h"
#include "RulesCheck.h"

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
    // Bounds what a record can make the round build: 200 balls or needles pass, 201 reject the
    // level.
    if (level.ballCount < 0 || level.ballCount > AARound::kMaxBalls) return std::nullopt;
    if (level.angles.size() > static_cast<size_t>(AARound::kMaxNeedles) || !std::isfinite(level.gap))
        return std::nullopt;
    return level;
}

AARound::AARound(const AALevel& level, float stepClock, ColourPick pick)
    : _level(level), _pick(std::move(pick)), _program(level.program, stepClock) {
    // Without a picker every ball and needle gets colour 0.
    if (!_pick) _pick = [] { return 0; };
    for (float angle : _level.angles) _needles.push_back({angle, 0, 0, _pick()});
    fillQueue(_level.ballCount);
    rulecheck::afterMove("AA", *this);
}

void AARound::fillQueue(int count) {
    _queue.clear();
    // Numbers rise towards the back, so the highest is shot first.
    for (int number = 1; number <= count; ++number) _queue.push_back({number, _pick()});
    _discNumber = count;
    // A gap of 100 is raised to 130, which puts the top ball at -430.
    _queueTop = -300 - std::max(_level.gap, kMinGap);
    _slideLeft = kSlideSeconds;
}

float AARound::flyingY() const {
    float t = std::min(1.0f, _flyElapsed / kShotSeconds);
    // Moves evenly from the start to -280 and stays there: from -430, half the flight time gives
    // -355.
    return _flyStart + (-kNeedleLength - _flyStart) * t;
}

bool AARound::tap() {
    const bool shot = shoot();
    rulecheck::afterMove("AA", *this);
    return shot;
}

bool AARound::shoot() {
    if (!ready()) return false;
    _flying = _queue.back();
    _queue.pop_back();
    _flyStart = _queueTop;
    _flyElapsed = 0;
    return true;
}

bool AARound::touchesNeedle(float y) const {
    for (const AACircleInfo& needle : _needles) {
        const NeedlePoint ball = NeedleBallPos(needle.angle, needle.rotation, kNeedleLength);
        if (std::hypot(ball.x, ball.y - y) <= kHitDistance) return true;
    }
    return false;
}

AARound::Event AARound::step(float dt) {
    const Event event = advanceFrame(dt);
    rulecheck::afterMove("AA", *this);
    return event;
}

AARound::Event AARound::advanceFrame(float dt) {
    if (_failed || _won) return Event::None;
    _slideLeft = std::max(0.0f, _slideLeft - dt);
    if (_flying) _flyElapsed += dt;

    // Tested before landing, so a ball at the end of its flight is checked too. That end point is
    // the nearest to all needle balls, which lie on the circle of radius 280, so a long frame
    // cannot jump past a needle standing in the way.
    if (_flying && touchesNeedle(flyingY())) {
        // Copied before the failing ball is added, so a revive brings the disc back without it.
        _saved = _needles;
        _needles.push_back({kEntryAngle, 0, _flying->number, _flying->colour});
        // The failed ball and every ball below it wait again after a revive; meanwhile the balls below move up.
        _queueSize = _flying->number;
        _flying.reset();
        _queueTop = kArrangedTop - std::max(_level.gap, kMinGap);
        _failed = true;
        return Event::Failed;
    }
    // The last ball lands on one frame and the win follows on the next, because this test comes
    // before the landing. A level of no balls wins on its first step.
    if (_queue.empty() && !_flying) {
        _won = true;
        _discNumber = -1;
        return Event::Won;
    }
    Event event = Event::None;
    // The action that carries the ball ends on the frame its time is used up; allow for the float sum of the frames.
    if (_flying && _flyElapsed >= kShotSeconds - 1e-5f) {
        // Rotation starts at 0 for each needle, so a new one stands at the bottom however far the
        // others have turned.
        _needles.push_back({kEntryAngle, 0, _flying->number, _flying->colour});
        // The disc counts the balls left: after ball 5 sticks it shows 4.
        _discNumber = _flying->number - 1;
        _flying.reset();
        _queueTop = kArrangedTop - std::max(_level.gap, kMinGap);
        event = Event::Landed;
    }
    float delta = _program.advance(dt);
    if (delta != 0) {
        for (AACircleInfo& needle : _needles) needle.rotation = WrapDegrees(needle.rotation + delta);
    }
    return event;
}

void AARound::SetArrBallNullByIndex(int index) {
    std::erase_if(_queue, [index](const AABall& ball) { return ball.number == index + 1; });
}

void AARound::revive() {
    if (!_failed) return;
    _needles = _saved;
    // Also restores the disc number, picks new colours and restarts the slide, during which taps
    // are refused.
    fillQueue(_queueSize);
    _failed = false;
    rulecheck::afterMove("AA", *this);
}

std::string AARound::validate() const {
    if (_failed && _won) return "both failed and won";
    if (_queue.size() > static_cast<size_t>(kMaxBalls)) return "more queued balls than a level may hold";
    for (size_t i = 0; i < _queue.size(); ++i) {
        if (_queue[i].number < 1) return "a queued ball without a number";
        if (i > 0 && _queue[i - 1].number >= _queue[i].number) return "queued balls out of order";
    }
    if (_flying && !_queue.empty() && _flying->number <= _queue.back().number)
        return "the ball in flight was not the top of the queue";
    if (!_won && _discNumber < 0) return "a blank disc before the level is won";
    if (_failed && (_queueSize < 1 || _needles.empty())) return "a failure without its failed ball";
    for (const AACircleInfo& needle : _needles) {
        if (!std::isfinite(needle.angle) || !std::isfinite(needle.rotation)) return "a needle off the disc";
    }
    // Every shot that sticks was clear of every needle when it arrived, and the disc turns them all alike; only the
    // failing ball stands too close.
    if (!_failed) {
        std::vector<NeedlePoint> balls;
        balls.reserve(_needles.size());
        for (const AACircleInfo& needle : _needles)
            balls.push_back(NeedleBallPos(needle.angle, needle.rotation, kNeedleLength));
        for (size_t i = 0; i < _needles.size(); ++i) {
            // Needles the level placed carry number 0 and may stand close to each other. They
            // still count as neighbours of a shot ball.
            if (_needles[i].number == 0) continue;
            for (size_t j = 0; j < _needles.size(); ++j) {
                // Shots stick only when more than 40 away; the half unit allows for rounding as
                // the disc turns.
                if (j != i && std::hypot(balls[i].x - balls[j].x, balls[i].y - balls[j].y) <= kHitDistance - 0.5f)
                    return "needles " + std::to_string(i) + " and " + std::to_string(j) + " overlap";
            }
        }
    }
    return {};
}

std::string AARound::describe() const {
    std::string text =
        "disc " + std::to_string(_discNumber) + (_failed ? ", failed" : "") + (_won ? ", won" : "") + "\nneedles:";
    for (const AACircleInfo& needle : _needles)
        text += " " + std::to_string(needle.number) + "@" + std::to_string(WrapDegrees(needle.angle - needle.rotation));
    text += "\nqueue:";
    for (const AABall& ball : _queue) text += " " + std::to_string(ball.number);
    if (_flying) text += "\nflying: " + std::to_string(_flying->number) + " at y " + std::to_string(flyingY());
    return text;
}
