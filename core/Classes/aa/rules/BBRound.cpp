/*
 * Turns a level record into a checked BBLevel, then plays it one frame at a time. MakeBBLevel
 * refuses out-of-range values first, because the BBRound constructor indexes its speed table
 * without a check. A tap only raises a flag; step turns the rings, tests the top ball against its
 * band and moves it. The index _next ties these together: it picks the colour to match, counts the
 * balls used and decides the win.
 */
#include "BBRound.h"

#include <cmath>

#include "LevelText.h"
#include "RulesCheck.h"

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
    // Each ring with arcs needs a band 48 deep and the radius must exceed their sum, so three
    // rings need at least 145.
    if (level.radius <= BBRound::kBandDepth * rings || level.radius > kMaxRadius) return std::nullopt;
    return level;
}

bool IsRight(float start, float end, float rotation) {
    // An unturned arc from 60 to 120 gives e = 120 and e - span = 60, so 90 lies inside. An arc
    // from 0 to 300 turned by 90 wraps to e = 30 and e - span = -270, which just reaches 90 one
    // turn back.
    float e = std::fmod(std::trunc(end + rotation), 360.0f);
    float span = end - start;
    // Reaching back from its end, the arc covers 90 degrees, or 90 degrees one turn earlier.
    return (e >= 90 && e - span <= 90) || e - span <= -270;
}

BBRound::BBRound(const BBLevel& level) : _radius(level.radius), _order(level.order), _speed(kSpeeds[level.speed.b]) {
    for (int ring = 0; ring < 3; ++ring) {
        float used = 0;
        for (const MyArc& arc : level.rings[ring]) {
            // Arcs are laid end to end from 0: spans of 90 and 30 become 0 to 90 and 90 to 120.
            _arcs[ring].push_back({used, used + static_cast<float>(arc.span), arc.number});
            used += static_cast<float>(arc.span);
        }
        _laidArcs += _arcs[ring].size();
        _actions[ring] = RotationProgram(level.programs[ring]);
    }
    _restY = -(kBandDepth * static_cast<float>(level.speed.a) + static_cast<float>(_radius));
    _topY = _restY;
    rulecheck::afterMove("BB", *this);
}

bool BBRound::tap() {
    const bool shot = shoot();
    rulecheck::afterMove("BB", *this);
    return shot;
}

bool BBRound::shoot() {
    if (!ready()) return false;
    _shoot = true;
    return true;
}

BBRound::Event BBRound::HandleLevel(int ring) {
    std::vector<BBArc>& arcs = _arcs[ring];
    // Where two arcs share an edge at the entry point, the one laid first decides. Erasing an arc
    // leaves the angles of the others alone, so its gap stays open.
    for (size_t i = 0; i < arcs.size(); ++i) {
        if (!IsRight(arcs[i].start, arcs[i].end, _rotation[ring])) continue;
        if (arcs[i].colour != _order[_next]) {
            levelLost = true;
            return Event::WrongArc;
        }
        arcs.erase(arcs.begin() + static_cast<long>(i));
        ++_next;
        _shoot = false;
        _topY = _restY;
        return Event::Hit;
    }
    return Event::None;
}

void BBRound::RunMyAction(int ring, float dt) {
    _rotation[ring] = WrapDegrees(_rotation[ring] + _actions[ring].advance(dt));
}

BBRound::Event BBRound::step(float dt) {
    const Event event = advanceFrame(dt);
    rulecheck::afterMove("BB", *this);
    return event;
}

BBRound::Event BBRound::advanceFrame(float dt) {
    if (levelLost || _won) return Event::None;
    for (int ring = 0; ring < 3; ++ring) RunMyAction(ring, dt);
    // The win comes on the frame after the last hit, and an empty order wins at once. Returning
    // here also keeps HandleLevel from reading past the end of the order.
    if (_next >= _order.size()) {
        _won = true;
        return Event::Won;
    }
    float r = static_cast<float>(_radius);
    float y = _topY;
    int ring = -1;
    // With radius 200, ring 2 takes y from -220 to -152, ring 1 up to -104 and ring 0 up to -56;
    // anything higher has crossed.
    if (y >= -r - 20 && y <= -r + kBandDepth) {
        ring = 2;
    } else if (y > -r + kBandDepth && y <= -r + 2 * kBandDepth) {
        ring = 1;
    } else if (y > -r + 2 * kBandDepth && y <= -r + 3 * kBandDepth) {
        ring = 0;
    } else if (y > -r + 3 * kBandDepth) {
        ++_next;
        _shoot = false;
        levelLost = true;
        return Event::Crossed;
    }
    if (ring >= 0) {
        Event event = HandleLevel(ring);
        if (event != Event::None) return event;
    }
    // The ball moves a fixed distance per frame, whatever dt is. The top speed equals the band
    // depth, so a flying ball cannot skip a band untested; a higher speed could.
    if (_shoot) _topY += _speed;
    return Event::None;
}

std::string BBRound::validate() const {
    if (levelLost && _won) return "both lost and won";
    if (_next > _order.size()) return "more balls used than the column held";
    size_t standing = 0;
    for (int ring = 0; ring < 3; ++ring) {
        const std::vector<BBArc>& arcs = _arcs[ring];
        standing += arcs.size();
        for (size_t i = 0; i < arcs.size(); ++i) {
            if (arcs[i].colour < 0 || arcs[i].colour >= kColours) return "an arc of no colour";
            if (!(arcs[i].start <= arcs[i].end)) return "an arc that ends before it starts";
            if (i > 0 && arcs[i - 1].end > arcs[i].start + 0.01f) return "arcs overlap in ring " + std::to_string(ring);
        }
        if (!std::isfinite(_rotation[ring])) return "a ring turned off its circle";
    }
    // Each ball used cleared one arc, but for the one that crossed every ring.
    const bool crossed = levelLost && _topY > -static_cast<float>(_radius) + 3 * kBandDepth;
    // Five arcs laid and three standing mean two balls used, or three if the last one crossed. A
    // wrong colour uses up neither ball nor arc.
    if (_laidArcs - standing + (crossed ? 1 : 0) != _next) return "the balls used and the arcs cleared disagree";
    if (!_shoot && !levelLost && _topY != _restY) return "the top ball left its place without a shot";
    return {};
}

std::string BBRound::describe() const {
    std::string text = "radius " + std::to_string(_radius) + ", ball " + std::to_string(_next) + " of " +
                       std::to_string(_order.size()) + " at y " + std::to_string(_topY) + (_shoot ? " flying" : "") +
                       (levelLost ? ", lost" : "") + (_won ? ", won" : "");
    for (int ring = 0; ring < 3; ++ring) {
        text += "\nring " + std::to_string(ring) + " turned " + std::to_string(_rotation[ring]) + ":";
        for (const BBArc& arc : _arcs[ring])
            text += " " + std::to_string(arc.colour) + "[" + std::to_string(arc.start) + "," + std::to_string(arc.end) +
                    "]";
    }
    return text;
}
