/*
 * Builds DD levels from their text columns and plays them frame by frame, with a way back after a
 * failure. Balls wait in one queue per side of each circle; a tap marks the front ones as moving,
 * step flies them, and ShootOver turns those that arrive into needles that rotate with their
 * circle. The label given to a ball on creation stays with it as the needle's number, and the
 * rewind depends on it. On a failure the queues and needles to restore are saved at once, and
 * revive rebuilds the circles from them.
 */
#include "DDRound.h"

#include <cmath>

#include "LevelText.h"
#include "RulesCheck.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
// Indexed by side (above, below, left, right), in degrees counter-clockwise from +x. These must
// agree with landingPoint, or a needle would appear away from where its ball stopped.
constexpr float kSideAngle[4] = {90, 270, 180, 0};

// The integer of a per-circle column, when the column has one or two parts.
int perCircleInt(const std::vector<std::string>& parts, size_t circle) {
    // A circle without a part of its own gets 0, which means no reversing or no pulse. With two
    // circles and a single value, only the first circle gets it.
    if (parts.size() > 2 || circle >= parts.size()) return 0;
    return LevelInt(parts[circle]);
}

// A ball shot from a side stops at needle length from the centre, on that side.
void landingPoint(int side, float length, float& x, float& y) {
    x = side == 2 ? -length : side == 3 ? length : 0;
    y = side == 0 ? length : side == 1 ? -length : 0;
}

std::string part(const std::vector<std::string>& parts, size_t circle) {
    return circle < parts.size() ? parts[circle] : std::string();
}

}  // namespace

std::optional<DDLevel> MakeDDLevel(const DDHurdleInfo& record) {
    std::vector<std::string> angles = SplitLevelText(record.angles, ':');
    // The angles column alone sets the number of circles; the other columns may have fewer parts.
    if (angles.size() != 1 && angles.size() != 2) return std::nullopt;
    std::vector<std::string> programs = SplitLevelText(record.programs, ':');
    std::vector<std::string> reverse = SplitLevelText(record.reverseModes, ':');
    std::vector<std::string> balls = SplitLevelText(record.balls, ':');
    std::vector<std::string> pulses = SplitLevelText(record.pulses, ':');
    DDLevel level;
    for (size_t i = 0; i < angles.size(); ++i) {
        DDCircleLevel circle;
        std::vector<std::string> texts;
        AnalyseDegree(angles[i], texts);
        for (const std::string& text : texts) circle.angles.push_back(LevelFloat(text));
        AnalyseAction(part(programs, i), circle.program);
        AnalyseMyBall(part(balls, i), circle.balls);
        circle.reverseMode = perCircleInt(reverse, i);
        circle.pulse = perCircleInt(pulses, i);
        int needles = static_cast<int>(circle.angles.size());
        bool sides[4] = {};
        for (const DDBallInfo& group : circle.balls) {
            // The range test must come before sides is indexed. One group per side is a rule the
            // round relies on, since each side has a single queue and a needle finds its group by
            // side alone.
            if (group.dir < 0 || group.dir > 3 || sides[group.dir]) return std::nullopt;
            if (group.count < 0 || group.count > DDRound::kMaxBalls) return std::nullopt;
            sides[group.dir] = true;
            needles += group.count;
        }
        // Every queued ball may become a needle, so balls count towards the limit from the start:
        // 12 placed needles and two groups of 25 make 62, which is over 60.
        if (needles > DDRound::kMaxNeedles) return std::nullopt;
        level.circles.push_back(std::move(circle));
    }
    return level;
}

float DDNeedle::tipX() const {
    return length * std::cos(angle * kDegrees);
}
float DDNeedle::tipY() const {
    return length * std::sin(angle * kDegrees);
}

void DDNeedle::pulseStep() {
    if (anim == 1 || anim == 3) LineModify();
    if (anim == 2 || anim == 3) BallModify();
}

void DDNeedle::LineModify() {
    // The step is per call and ignores dt. A base length of 220 shrinks until it falls below 110,
    // then grows until it passes 220, so the length can overshoot either limit by up to one step.
    length = static_cast<float>(static_cast<double>(length) + (lineGrowing ? 0.3 : -0.3));
    if (!lineGrowing && length < baseLength / 2)
        lineGrowing = true;
    else if (lineGrowing && length > baseLength)
        lineGrowing = false;
}

void DDNeedle::BallModify() {
    // A new needle starts with ballGrowing true, so a base radius of 20 first grows past 60, then
    // shrinks to 6.67 or just under. The collision tests read this radius, so the pulse changes
    // what counts as a touch.
    radius = static_cast<float>(static_cast<double>(radius) + (ballGrowing ? 0.15 : -0.15));
    if (!ballGrowing && radius <= baseRadius / 3)
        ballGrowing = true;
    else if (ballGrowing && radius > baseRadius * 3)
        ballGrowing = false;
}

// The circle index is unused because both circles share one needle length and each works in its
// own space.
void DDRound::CalcDstPointBy(int, int n, int side, float& x, float& y) {
    landingPoint(side, CalcNeedleLenBy(n), x, y);
}

float DDRound::CalcDegreeBy(int side) {
    return kSideAngle[side];
}

void DDRound::waitingPlace(int circles, int circle, int side, int m, float& x, float& y) {
    // The front ball (m = 0) waits at the near distance and each further ball 45 beyond it: with
    // one circle, m = 2 above the centre is at y = 390.
    float near = circles == 1 ? 300.0f : 180.0f;
    float far = near + 45.0f * static_cast<float>(m);
    x = 0;
    y = 0;
    switch (side) {
        case 0:
            // With two circles the lower circle's upper queue runs sideways, clear of the upper circle.
            if (circles == 2 && circle == 0) {
                x = 45.0f * static_cast<float>(m);
                y = near;
            } else {
                y = far;
            }
            break;
        case 1:
            // This mirrors the case above: the upper circle's lower queue runs to the left, so m =
            // 2 waits at (-90, -180).
            if (circles == 2 && circle == 1) {
                x = -45.0f * static_cast<float>(m);
                y = -near;
            } else {
                y = -far;
            }
            break;
        case 2:
            x = -far;
            break;
        default:
            x = far;
            break;
    }
}

DDRound::DDRound(const DDLevel& level, ColourPick pick) : _pick(std::move(pick)) {
    // Calling an empty std::function would throw, so without a picker every ball gets colour 0.
    if (!_pick) _pick = [] { return 0; };
    for (const DDCircleLevel& circleLevel : level.circles) {
        Circle circle;
        circle.level = circleLevel;
        circle.program = RotationProgram(circleLevel.program);
        _circles.push_back(std::move(circle));
    }
    // This needs a second loop because needle length and waiting places depend on the number of
    // circles. Filled during the first loop, circle 0 of a pair would get needles of 220 instead
    // of 120.
    for (size_t c = 0; c < _circles.size(); ++c) {
        Circle& circle = _circles[c];
        for (float angle : circle.level.angles) AddNeedleToCircle(circle, angle, 0, _pick(), circle.level.pulse, -1);
        for (const DDBallInfo& group : circle.level.balls) fillQueue(static_cast<int>(c), group.dir, group.count);
    }
    rulecheck::afterMove("DD", *this);
}

void DDRound::AddNeedleToCircle(Circle& circle, float angle, int number, int colour, int anim, int directFrom) {
    // The current length and radius are also stored as the base values that the pulse swings
    // around, so every needle added here starts its pulse afresh.
    float length = needleLength();
    circle.needles.push_back(
        {angle, length, kBallRadius, number, colour, anim, directFrom, length, kBallRadius, false, true});
}

void DDRound::fillQueue(int circle, int side, int count) {
    std::vector<DDBall>& queue = _circles[circle].queues[side];
    queue.clear();
    // Labels run from 1 at the far end to count at the front. In a group of 3, label 3 is at the
    // back of the vector and is shot first, label 1 last. Shots only remove the back, so a queue
    // of n balls holds the labels 1 to n.
    for (int k = 0; k < count; ++k) {
        DDBall ball;
        ball.label = k + 1;
        ball.colour = _pick();
        CalcBallPosBy(circle, circleCount(), side, count, k, ball.x, ball.y);
        queue.push_back(ball);
    }
}

bool DDRound::tap() {
    const bool shot = shoot();
    rulecheck::afterMove("DD", *this);
    return shot;
}

bool DDRound::shoot() {
    if (!ready()) return false;
    _shooting = true;
    for (Circle& circle : _circles) {
        for (std::vector<DDBall>& queue : circle.queues) {
            if (queue.empty()) continue;
            DDBall& front = queue.back();
            // The starting place is kept for two uses: the flight is interpolated from it, and
            // ShootOver hands it to the next ball in the queue.
            front.startX = front.x;
            front.startY = front.y;
            front.moving = true;
            front.elapsed = 0;
        }
        if (circle.level.reverseMode == 1) circle.program.reverse();
    }
    return true;
}

bool DDRound::IsFail() const {
    for (const Circle& circle : _circles) {
        for (const std::vector<DDBall>& queue : circle.queues) {
            if (queue.empty()) continue;
            const DDBall& front = queue.back();
            // Front balls are tested even while they wait. With two circles the front waits at 180
            // and an unpulsed tip is at 120, so a needle pointing straight at it touches once its
            // ball grows past radius 40.
            for (const DDNeedle& needle : circle.needles) {
                float dx = front.x - needle.tipX(), dy = front.y - needle.tipY(), reach = needle.radius + kBallRadius;
                if (dx * dx + dy * dy < reach * reach) return true;
            }
        }
    }
    return false;
}

const DDNeedle* DDRound::IsFail2(int& circleIndex) const {
    for (size_t c = 0; c < _circles.size(); ++c) {
        const std::vector<DDNeedle>& needles = _circles[c].needles;
        for (size_t i = 0; i < needles.size(); ++i) {
            // Every pair is met first with i below j, so the ordered pairs after it change nothing.
            for (size_t j = i + 1; j < needles.size(); ++j) {
                const DDNeedle& a = needles[i];
                const DDNeedle& b = needles[j];
                float dx = a.tipX() - b.tipX(), dy = a.tipY() - b.tipY(), reach = a.radius + b.radius;
                // The test is strict, so balls that just meet do not count. With both radii at 20,
                // needles 220 long touch when less than about 10.4 degrees apart, and needles 120
                // long when less than about 19.2 degrees apart.
                if (dx * dx + dy * dy < reach * reach) {
                    circleIndex = static_cast<int>(c);
                    // The larger label is blamed, and b on a tie. Placed needles have number 0, so
                    // a shot needle is blamed ahead of a placed one. The pointer is into the
                    // circle's needles and lasts only until they change.
                    return a.number > b.number ? &a : &b;
                }
            }
        }
    }
    return nullptr;
}

void DDRound::stopBalls() {
    _shooting = false;
    for (Circle& circle : _circles) {
        for (std::vector<DDBall>& queue : circle.queues) {
            if (!queue.empty()) queue.back().moving = false;
        }
    }
}

void DDRound::ShootOver() {
    for (int side = 0; side < 4; ++side) {
        for (Circle& circle : _circles) {
            std::vector<DDBall>& queue = circle.queues[side];
            if (queue.empty() || queue.back().moving) continue;
            DDBall shot = queue.back();
            queue.pop_back();
            // Each waiting ball moves up to the place of the ball ahead of it.
            float x = shot.startX, y = shot.startY;
            // The walk goes from the front backwards, each swap giving a ball the place ahead and
            // carrying its old place on. With balls at 345 and 390 behind a shot from 300, they
            // end at 300 and 345.
            for (auto ball = queue.rbegin(); ball != queue.rend(); ++ball) {
                std::swap(x, ball->x);
                std::swap(y, ball->y);
            }
            // The needle takes the exact angle of its side rather than one worked out from the
            // ball's position, and it never pulses.
            AddNeedleToCircle(circle, CalcDegreeBy(side), shot.label, shot.colour, 0, side);
        }
    }
}

void DDRound::fail() {
    // The flag is cleared here, so a caller that needs it true must set it after this call.
    _failedByBall = false;
    stopBalls();
    _failed = true;
}

void DDRound::SaveCircleInfo() {
    savedQueues.clear();
    savedNeedles.clear();
    for (size_t c = 0; c < _circles.size(); ++c) {
        for (int side = 0; side < 4; ++side) {
            int count = static_cast<int>(_circles[c].queues[side].size());
            if (count > 0) savedQueues.push_back({static_cast<int>(c), side, count});
        }
        for (const DDNeedle& needle : _circles[c].needles) savedNeedles.push_back({static_cast<int>(c), needle});
    }
}

void DDRound::SaveCircleInfo2(int circleIndex, const DDNeedle& offender) {
    // Every volley fires from every side that still has balls, so the offender's label tells how many volleys came
    // before it; the level rewinds to just before its volley.
    for (const DDBallInfo& group : _circles[circleIndex].levelBalls()) {
        if (group.dir == offender.directFrom) {
            _rewindCount = group.count - offender.number;
            _rewindSide = offender.directFrom;
        }
    }
    savedQueues.clear();
    savedNeedles.clear();
    for (size_t c = 0; c < _circles.size(); ++c) {
        for (const DDBallInfo& group : _circles[c].levelBalls()) {
            // A shorter group may have run out before the offending volley. With 2 balls and a
            // rewind of 3 it gets no queue, and the test below keeps both of its needles.
            if (group.count - _rewindCount > 0)
                savedQueues.push_back({static_cast<int>(c), group.dir, group.count - _rewindCount});
        }
        for (const DDNeedle& needle : _circles[c].needles) {
            bool keep = needle.number == 0;
            for (const DDBallInfo& group : _circles[c].levelBalls()) {
                if (group.dir == needle.directFrom && group.count - _rewindCount < needle.number) keep = true;
            }
            if (keep) savedNeedles.push_back({static_cast<int>(c), needle});
        }
    }
}

void DDRound::RunMyAction(Circle& circle, float dt) {
    float delta = circle.program.advance(dt);
    for (DDNeedle& needle : circle.needles) {
        // The program counts clockwise and needle angles run counter-clockwise, hence the
        // subtraction.
        if (delta != 0) needle.angle = WrapDegrees(needle.angle - delta);
        needle.pulseStep();
    }
}

DDRound::Event DDRound::step(float dt) {
    const Event event = advanceFrame(dt);
    rulecheck::afterMove("DD", *this);
    return event;
}

DDRound::Event DDRound::advanceFrame(float dt) {
    // Once the level is over the circles stop turning too, until a revive clears the failure.
    if (_failed || _won) return Event::None;
    // Taken before anything moves, so the win comes on the frame after the last volley lands,
    // ahead of both collision tests.
    bool allEmpty = true;
    for (const Circle& circle : _circles) {
        for (const std::vector<DDBall>& queue : circle.queues) allEmpty = allEmpty && queue.empty();
    }
    for (Circle& circle : _circles) {
        RunMyAction(circle, dt);
        for (int side = 0; side < 4; ++side) {
            std::vector<DDBall>& queue = circle.queues[side];
            if (queue.empty() || !queue.back().moving) continue;
            DDBall& ball = queue.back();
            ball.elapsed += dt;
            float t = std::fmin(1.0f, ball.elapsed / kShotSeconds);
            float toX = 0, toY = 0;
            CalcDstPointBy(0, circleCount(), side, toX, toY);
            ball.x = ball.startX + (toX - ball.startX) * t;
            ball.y = ball.startY + (toY - ball.startY) * t;
            // The small margin absorbs rounding when frame times add up to just under 0.04. At 60
            // frames a second a ball arrives on the third frame: 0.0167, 0.0333, 0.05.
            if (ball.elapsed >= kShotSeconds - 1e-5f) ball.moving = false;
        }
    }
    if (allEmpty) {
        _won = true;
        return Event::Won;
    }
    if (IsFail()) {
        // The order matters: the save must see the front balls still queued, fail stops them so
        // that ShootOver accepts them, and the flag is set after fail has cleared it.
        SaveCircleInfo();
        fail();
        _failedByBall = true;
        ShootOver();
        return Event::Failed;
    }
    int circleIndex = 0;
    if (const DDNeedle* offender = IsFail2(circleIndex)) {
        SaveCircleInfo2(circleIndex, *offender);
        fail();
        return Event::Failed;
    }
    if (_shooting) {
        for (const Circle& circle : _circles) {
            for (const std::vector<DDBall>& queue : circle.queues) {
                if (!queue.empty() && queue.back().moving) return Event::None;
            }
        }
        // The collision tests have already run with the balls at their landing points, so a ball
        // that ends on a needle fails instead of landing.
        ShootOver();
        for (Circle& circle : _circles) {
            if (circle.level.reverseMode == 2) circle.program.reverse();
        }
        _shooting = false;
        return Event::Landed;
    }
    return Event::None;
}

void DDRound::revive() {
    if (!_failed) return;
    for (Circle& circle : _circles) {
        circle.needles.clear();
        for (std::vector<DDBall>& queue : circle.queues) queue.clear();
    }
    // Needles return at their saved angles but at full length and normal radius. Those already
    // shot keep their number and side, which a later rewind and validate both need.
    for (const DDCircleInfo& saved : savedNeedles) {
        const DDNeedle& needle = saved.needle;
        AddNeedleToCircle(_circles[saved.circle], needle.angle, needle.number, needle.colour, needle.anim,
                          needle.directFrom);
    }
    for (const DDBallSave& saved : savedQueues) fillQueue(saved.circle, saved.side, saved.count);
    _shooting = false;
    _failed = false;
    // SaveCircleInfo2 leaves this count alone when no group matches, so a stale value would rewind
    // too far.
    _rewindCount = 0;
    rulecheck::afterMove("DD", *this);
}

std::string DDRound::validate() const {
    if (_failed && _won) return "both failed and won";
    if (_circles.empty() || _circles.size() > 2) return "not one or two circles";
    bool moving = false;
    bool queued = false;
    for (size_t c = 0; c < _circles.size(); ++c) {
        const Circle& circle = _circles[c];
        const std::string where = " on circle " + std::to_string(c);
        for (const DDNeedle& needle : circle.needles) {
            if (!std::isfinite(needle.angle) || !(needle.length > 0) || !(needle.radius > 0))
                return "a needle off its circle" + where;
            if (needle.number < 0 || (needle.number > 0 && (needle.directFrom < 0 || needle.directFrom > 3)))
                return "a shot needle from no side" + where;
        }
        for (int side = 0; side < 4; ++side) {
            const std::vector<DDBall>& queue = circle.queues[side];
            for (size_t i = 0; i < queue.size(); ++i) {
                // Only the back of the vector may fly, because stopBalls, ShootOver and step look
                // at no other ball.
                if (queue[i].moving && i + 1 != queue.size()) return "a ball behind the front one flies" + where;
                if (i > 0 && queue[i - 1].label >= queue[i].label) return "queued balls out of order" + where;
                if (!std::isfinite(queue[i].x) || !std::isfinite(queue[i].y)) return "a ball off the field" + where;
            }
            moving = moving || (!queue.empty() && queue.back().moving);
            queued = queued || !queue.empty();
        }
        // Each ball of a side's group is either still queued there or a needle shot from there, and no label twice.
        for (const DDBallInfo& group : circle.levelBalls()) {
            std::vector<bool> labels(static_cast<size_t>(group.count) + 1, false);
            int shot = 0;
            for (const DDNeedle& needle : circle.needles) {
                if (needle.number == 0 || needle.directFrom != group.dir) continue;
                // The range test comes first because the number is then used as an index; the
                // vector has one extra slot so that labels can start at 1.
                if (needle.number > group.count || labels[needle.number])
                    return "two needles share the label " + std::to_string(needle.number) + where;
                labels[needle.number] = true;
                ++shot;
            }
            const int queued = static_cast<int>(circle.queues[group.dir].size());
            if (shot + queued != group.count)
                return "side " + std::to_string(group.dir) + " holds " + std::to_string(shot + queued) + " of its " +
                       std::to_string(group.count) + " balls" + where;
        }
    }
    // A tap on the frame that emptied the last queue fires nothing; the next frame wins.
    if (_shooting && !moving && queued && !_failed) return "a volley in flight without a flying ball";
    if (!_shooting && moving) return "a ball flies outside a volley";
    return {};
}

std::string DDRound::describe() const {
    std::string text =
        std::string(_shooting ? "shooting" : "waiting") + (_failed ? ", failed" : "") + (_won ? ", won" : "");
    for (size_t c = 0; c < _circles.size(); ++c) {
        text += "\ncircle " + std::to_string(c) + " needles:";
        // A needle prints as number/side@angle, so 3/0@90 is ball 3 shot from above; a placed
        // needle starts with 0/-1.
        for (const DDNeedle& needle : _circles[c].needles)
            text += " " + std::to_string(needle.number) + "/" + std::to_string(needle.directFrom) + "@" +
                    std::to_string(needle.angle);
        for (int side = 0; side < 4; ++side)
            text += "; side " + std::to_string(side) + ": " + std::to_string(_circles[c].queues[side].size());
    }
    return text;
}
