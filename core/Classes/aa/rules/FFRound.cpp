/*
 * Plays an FF level one frame at a time, from the record's text to a win or a failure. A tap only
 * arms the shot; later calls of `step` turn the needles, raise the ball and decide what it met.
 * Both go through private functions with early returns, so the state check in the public wrapper
 * runs after every outcome. `revive` relies on the copy of the needles taken at the failure.
 */
#include "FFRound.h"

#include <cmath>

#include "LevelText.h"
#include "RulesCheck.h"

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
    : _level(level), _pick(std::move(pick)), _program(level.program) {
    // An empty std::function throws when called, so a missing pick becomes one that gives colour
    // 0.
    if (!_pick) _pick = [] { return 0; };
    for (float angle : _level.angles) _needles.push_back({angle, false, 0, _pick()});
    _balls = static_cast<int>(_needles.size());
    rulecheck::afterMove("FF", *this);
}

bool FFRound::tap() {
    const bool shot = shoot();
    rulecheck::afterMove("FF", *this);
    return shot;
}

bool FFRound::shoot() {
    // A ball already rising does not refuse the tap: it keeps its height, and reverse mode 1 turns
    // the program once more.
    if (_failed || _won || _balls == 0) return false;
    _shooting = true;
    ChangeAction(1);
    return true;
}

void FFRound::ChangeAction(int when) {
    if (_level.reverseMode == when) _program.reverse();
}

// The ball stands at x 0 and, of its stops, only y -280 is near enough to meet a tip. A needle
// within about 5.85 degrees of 270 is hit there; when two are, the earlier in the list counts.
FFCircleInfo* FFRound::IsHitNeedle() {
    for (FFCircleInfo& needle : _needles) {
        float a = needle.angle * kDegrees;
        float dx = kNeedleLength * std::cos(a);
        float dy = kNeedleLength * std::sin(a) - _frontY;
        if (std::sqrt(dx * dx + dy * dy) <= kMeetDistance) return &needle;
    }
    return nullptr;
}

FFRound::Event FFRound::step(float dt) {
    const Event event = advanceFrame(dt);
    rulecheck::afterMove("FF", *this);
    return event;
}

FFRound::Event FFRound::advanceFrame(float dt) {
    if (_failed || _won) return Event::None;
    bool allPlaced = IsGameSuccess();
    float delta = _program.advance(dt);
    if (delta != 0) {
        for (FFCircleInfo& needle : _needles) needle.angle = WrapDegrees(needle.angle - delta);
    }
    // The last landing returned Landed, so the win comes one step later, after one more turn.
    if (allPlaced) {
        _won = true;
        return Event::Won;
    }
    if (!_shooting) return Event::None;
    // The rise ignores `dt`: from -400 the ball goes to -360, -320, -280, -240, then -200, which
    // is above -232 and fails.
    _frontY += kRise;
    if (_frontY > kPassedY) {
        _shooting = false;
        _failed = true;
        SaveCircleInfo();
        return Event::Failed;
    }
    FFCircleInfo* needle = IsHitNeedle();
    if (!needle) return Event::None;
    _shooting = false;
    if (needle->hasBall) {
        _failed = true;
        SaveCircleInfo();
        return Event::Failed;
    }
    needle->hasBall = true;
    // Labels count down: of 8 balls the first to land gets 8 and the last gets 1, so none repeats.
    needle->number = _balls;
    --_balls;
    _frontY = kFrontY;
    ChangeAction(2);
    return Event::Landed;
}

// The failed ball was never taken off `_balls` and both failures clear `_shooting`, so needles,
// height and flag are all that need restoring.
void FFRound::revive() {
    if (!_failed) return;
    _needles = savedNeedles;
    _frontY = kFrontY;
    _failed = false;
    rulecheck::afterMove("FF", *this);
}

std::string FFRound::validate() const {
    if (_failed && _won) return "both failed and won";
    if (_balls < 0) return "fewer than no balls left";
    if (_won && _balls != 0) return "won with balls left";
    int placed = 0;
    std::vector<bool> labels(_needles.size() + 1, false);
    for (const FFCircleInfo& needle : _needles) {
        if (!std::isfinite(needle.angle)) return "a needle off the circle";
        if (!needle.hasBall) {
            if (needle.number != 0) return "an empty needle carries a label";
            continue;
        }
        ++placed;
        // The range test must come first: it keeps `labels` from being indexed outside its size.
        // Slot 0 stays unused.
        if (needle.number < 1 || needle.number > static_cast<int>(_needles.size()) || labels[needle.number])
            return "two balls share the label " + std::to_string(needle.number);
        labels[needle.number] = true;
    }
    // One ball for each needle: placed or waiting.
    if (placed + _balls != static_cast<int>(_needles.size())) return "placed and waiting balls disagree";
    if (_frontY < kFrontY || _frontY > kPassedY + kRise) return "the front ball left the column";
    if (!_shooting && !_failed && _frontY != kFrontY) return "the front ball rose without a shot";
    return {};
}

std::string FFRound::describe() const {
    std::string text = std::to_string(_balls) + " waiting, front at y " + std::to_string(_frontY) +
                       (_shooting ? " rising" : "") + (_failed ? ", failed" : "") + (_won ? ", won" : "") +
                       "\nneedles:";
    for (const FFCircleInfo& needle : _needles)
        text += " " + (needle.hasBall ? std::to_string(needle.number) : std::string("-")) + "@" +
                std::to_string(needle.angle);
    return text;
}
