#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LevelRecords.h"
#include "RotationProgram.h"

/// One circle of a DD level.
struct DDCircleLevel {
    std::vector<float> angles;
    std::vector<MyAction> program;
    /// 1: the program turns the other way on every tap; 2: on every landing; other values: never.
    int reverseMode = 0;
    /// Ball groups, at most one per side.
    std::vector<DDBallInfo> balls;
    /// Pulse of the needles the level places: 0 none, 1 the line, 2 the ball, 3 both.
    int pulse = 0;
};

/// A DD level of one or two circles, checked and ready to play.
struct DDLevel {
    std::vector<DDCircleLevel> circles;
};

/// The level a record describes, or nothing when the circle count, a side or a count is out of range.
std::optional<DDLevel> MakeDDLevel(const DDHurdleInfo& record);

struct DDNeedle {
    float angle = 0;  // degrees counter-clockwise from +x
    float length = 0;
    float radius = 0;  // of its ball
    int number = 0;    // 0 for a needle the level places
    int colour = 0;
    int anim = 0;         // its pulse: 0 none, 1 the line, 2 the ball, 3 both
    int directFrom = -1;  // the side its ball came from
    float baseLength = 0;
    float baseRadius = 0;
    bool lineGrowing = false;
    bool ballGrowing = true;

    float tipX() const;
    float tipY() const;
    /// One frame of its pulse: the line first, then the ball.
    void pulseStep();
    /// The line shrinks to half its length and grows back, 0.3 a frame.
    void LineModify();
    /// The ball shrinks to a third of its radius and grows to three times it, 0.15 a frame.
    void BallModify();
};

/// A queue to fill again on a revive.
struct DDBallSave {
    int circle = 0;
    int side = 0;
    int count = 0;
};

/// A needle to put back on a circle on a revive.
struct DDCircleInfo {
    int circle = 0;
    DDNeedle needle;
};

struct DDBall {
    int label = 0;
    int colour = 0;
    float x = 0, y = 0;
    float startX = 0, startY = 0;
    bool moving = false;
    float elapsed = 0;
};

/// One DD level in play: a tap shoots the front ball of every waiting queue at once, from up to four sides of one or
/// two circles; each ball stops at needle length from its circle's centre and becomes a needle there. A ball that
/// touches a needle's ball, or two needles of a circle whose balls touch, fails the level; emptying every queue wins.
/// Positions are in each circle's own space (origin at its centre, y up). Sides: 0 above, 1 below, 2 left, 3 right.
class DDRound {
public:
    static constexpr float kBallRadius = 20;
    static constexpr float kShotSeconds = 0.04f;
    static constexpr int kMaxBalls = 50;
    static constexpr int kMaxNeedles = 60;

    enum class Event { None, Landed, Failed, Won };
    using ColourPick = std::function<int()>;

    explicit DDRound(const DDLevel& level, ColourPick pick = {});

    /// Fires a volley. False when one is in flight or the level is over.
    bool tap();
    /// One frame: the circles turn and their needles pulse, flying balls move, then a front ball within reach of a
    /// needle fails, two touching needles fail, or a volley that has arrived lands; empty queues win.
    Event step(float dt);
    /// After a failure: back to just before the shot that failed, the rotation programs going on where they were.
    void revive();

    bool failed() const { return _failed; }
    bool shooting() const { return _shooting; }
    /// After two needles touched: how many volleys the level goes back, and the side of the needle to blame.
    int rewindCount() const { return _rewindCount; }
    int rewindSide() const { return _rewindSide; }
    /// Whether the failure was a ball meeting a needle, so that the volley landed; false when two needles touched.
    bool failedByBall() const { return _failedByBall; }
    bool won() const { return _won; }
    bool ready() const { return !_failed && !_won && !_shooting; }
    int circleCount() const { return static_cast<int>(_circles.size()); }
    float needleLength() const { return CalcNeedleLenBy(circleCount()); }
    float circleRadius() const { return CalcRadiusBy(circleCount()); }
    const std::vector<DDNeedle>& needles(int circle) const { return _circles[circle].needles; }
    /// The queue on a side, the front ball (next to shoot) last.
    const std::vector<DDBall>& queue(int circle, int side) const { return _circles[circle].queues[side]; }
    /// Where the ball m places behind the front one waits on a side.
    static void waitingPlace(int circles, int circle, int side, int m, float& x, float& y);

    // The geometry of a level of `n` circles.
    static float CalcRadiusBy(int n) { return n == 1 ? 95.0f : 50.0f; }
    static float CalcNeedleLenBy(int n) { return n == 1 ? 220.0f : 120.0f; }
    /// The place of ball k (in creation order) of a group of `count` on a side of circle `index`.
    static void CalcBallPosBy(int index, int n, int side, int count, int k, float& x, float& y) {
        waitingPlace(n, index, side, count - 1 - k, x, y);
    }
    /// Where a ball shot from a side stops, and the angle of the needle it becomes.
    static void CalcDstPointBy(int index, int n, int side, float& x, float& y);
    static float CalcDegreeBy(int side);

    /// Empty when what must always hold does, else what broke; `describe` gives the state in a few lines. Both are
    /// checked after every move when checks are on.
    std::string validate() const;
    std::string describe() const;

private:
    /// The rules of `step` and `tap`, which check the state after them.
    Event advanceFrame(float dt);
    bool shoot();
    struct Circle {
        DDCircleLevel level;
        RotationProgram program;
        std::vector<DDNeedle> needles;
        std::array<std::vector<DDBall>, 4> queues;
        const std::vector<DDBallInfo>& levelBalls() const { return level.balls; }
    };

    void AddNeedleToCircle(Circle& circle, float angle, int number, int colour, int anim, int directFrom);
    void fillQueue(int circle, int side, int count);
    /// One frame of a circle's rotation program, turning its needles.
    void RunMyAction(Circle& circle, float dt);
    /// The front balls that have arrived become needles; the balls behind them move up.
    void ShootOver();
    void stopBalls();
    void fail();
    /// A front ball within reach of a needle's ball.
    bool IsFail() const;
    /// Of the first two needles of a circle whose balls touch, the one shot later; null when none touch.
    const DDNeedle* IsFail2(int& circle) const;
    /// The revive after a ball met a needle: the queues as they are, the flying balls still in them, and every needle.
    void SaveCircleInfo();
    /// The revive after two needles touched: back to just before the volley of the one to blame.
    void SaveCircleInfo2(int circle, const DDNeedle& offender);

    ColourPick _pick;
    std::vector<Circle> _circles;
    std::vector<DDBallSave> savedQueues;
    std::vector<DDCircleInfo> savedNeedles;
    int _rewindCount = 0;
    int _rewindSide = -1;
    bool _shooting = false;
    bool _failed = false;
    bool _failedByBall = false;
    bool _won = false;
};
