#pragma once

#include <array>
#include <functional>
#include <optional>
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
    int pulse = 0;
    int directFrom = -1;  // the side its ball came from
    float baseLength = 0;
    float baseRadius = 0;
    bool lineGrowing = false;
    bool ballGrowing = true;

    float tipX() const;
    float tipY() const;
    /// One frame of its pulse.
    void pulseStep();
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

    bool failed() const { return failed_; }
    /// Whether the failure was a ball meeting a needle, so that the volley landed; false when two needles touched.
    bool failedByBall() const { return failedByBall_; }
    bool won() const { return won_; }
    bool ready() const { return !failed_ && !won_ && !shooting_; }
    int circleCount() const { return static_cast<int>(circles_.size()); }
    float needleLength() const { return circles_.size() == 1 ? 220.0f : 120.0f; }
    float circleRadius() const { return circles_.size() == 1 ? 95.0f : 50.0f; }
    const std::vector<DDNeedle>& needles(int circle) const { return circles_[circle].needles; }
    /// The queue on a side, the front ball (next to shoot) last.
    const std::vector<DDBall>& queue(int circle, int side) const { return circles_[circle].queues[side]; }
    /// Where the ball m places behind the front one waits on a side.
    static void waitingPlace(int circles, int circle, int side, int m, float& x, float& y);

private:
    struct Circle {
        DDCircleLevel level;
        RotationProgram program;
        std::vector<DDNeedle> needles;
        std::array<std::vector<DDBall>, 4> queues;
    };
    struct SavedQueue {
        int circle, side, count;
    };

    void addNeedle(Circle& circle, float angle, int number, int colour, int pulse, int directFrom);
    void fillQueue(int circle, int side, int count);
    void land();
    void stopBalls();
    void fail(std::vector<SavedQueue> queues, std::vector<std::pair<int, DDNeedle>> needles);
    bool ballHitsNeedle() const;
    const DDNeedle* collidingNeedle(int& circle) const;

    ColourPick pick_;
    std::vector<Circle> circles_;
    std::vector<SavedQueue> savedQueues_;
    std::vector<std::pair<int, DDNeedle>> savedNeedles_;
    bool shooting_ = false;
    bool failed_ = false;
    bool failedByBall_ = false;
    bool won_ = false;
};
