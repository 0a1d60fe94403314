#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "LevelRecords.h"
#include "RotationProgram.h"

/// An AA level, checked and ready to play.
struct AALevel {
    int ballCount = 0;
    float gap = 0;
    std::vector<float> angles;
    std::vector<MyAction> program;
    std::vector<MyShadow> shadows;
};

/// The level a record describes, or nothing when a value is out of range or a count too large to build.
std::optional<AALevel> MakeAALevel(const HurdleInfo& record);

/// A needle on the disc. Its ball lies at length × (cos(angle − rotation), sin(angle − rotation)) from the centre, y
/// up; `rotation` is the clockwise turn the disc has given it. A revive puts back the disc from a list of these.
struct AACircleInfo {
    float angle = 0;
    float rotation = 0;
    int number = 0;  // 0 when it shows no number
    int colour = 0;
};

struct AABall {
    int number = 0;
    int colour = 0;
};

/// One AA level in play: balls are shot from the queue below the disc up to its lowest point, where they stick as
/// needles and turn with it. A ball that comes within reach of a needle's ball fails the level; sticking every ball
/// wins it. Positions are in the disc's space (origin at its centre, y up), with the disc at rest.
///
/// The screen calls `tap` for a touch and `step` once a frame, and shows what the accessors say. The step clock of the
/// rotation program is process-wide in the game: pass in what the last level left and keep `stepClock()` afterwards.
class AARound {
public:
    static constexpr float kNeedleLength = 280;
    static constexpr float kBallRadius = 20;
    /// A shot fails when the centres come this close, or closer.
    static constexpr float kHitDistance = 40;
    static constexpr float kEntryAngle = 270;
    static constexpr float kShotSeconds = 0.05f;
    /// A new disc slides in for this long; taps are refused meanwhile.
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr int kMaxBalls = 200;
    static constexpr int kMaxNeedles = 200;

    enum class Event { None, Landed, Failed, Won };
    /// Gives a colour index 0 to 6 for each new ball and each needle that the level places.
    using ColourPick = std::function<int()>;

    AARound(const AALevel& level, float stepClock, ColourPick pick = {});

    /// Shoots the top ball. False when the touch shoots nothing: the disc slides in, the level is over, no ball is
    /// left, or a ball is already flying.
    bool tap();
    /// One frame of `dt` seconds, in this order: the disc slides on and the ball flies, a ball within reach of a needle
    /// fails, an empty queue wins, a ball at the end of its flight sticks, the disc turns.
    Event step(float dt);
    /// After a failure: the disc as it was before the failing shot, the failed ball back in the queue. The rotation
    /// program and its step clock go on where they were.
    void revive();
    /// Takes the ball numbered `index` + 1 out of the queue, when it is there.
    void SetArrBallNullByIndex(int index);
    /// The balls a revive queues again: after a failure, the failed ball's number; else the balls in the queue.
    int queueSize() const { return failed_ ? queueSize_ : static_cast<int>(queue_.size()); }

    bool failed() const { return failed_; }
    bool won() const { return won_; }
    /// Ready for a shot that would fly.
    bool ready() const { return !failed_ && !won_ && slideLeft_ <= 0 && !flying_ && !queue_.empty(); }
    bool sliding() const { return slideLeft_ > 0; }
    /// The number on the disc, -1 when blank.
    int discNumber() const { return discNumber_; }
    float stepClock() const { return program_.elapsed(); }
    /// The rotation step now running.
    int stepIndex() const { return program_.stepIndex(); }
    /// The needles on the disc; after a failure the failing ball stands among them at the entry point.
    const std::vector<AACircleInfo>& needles() const { return needles_; }
    /// The balls still queued, the next to shoot last (it carries the highest number). A failed ball is not among
    /// them: those below it move up in its place.
    const std::vector<AABall>& queue() const { return queue_; }
    /// The y of the top queued ball, below the disc's centre.
    float queueTop() const { return queueTop_; }
    /// The ball in flight and its y.
    const std::optional<AABall>& flying() const { return flying_; }
    float flyingY() const;
    const std::vector<MyShadow>& shadows() const { return level_.shadows; }

private:
    void fillQueue(int count);
    bool touchesNeedle(float y) const;

    AALevel level_;
    ColourPick pick_;
    RotationProgram program_;
    std::vector<AACircleInfo> needles_;
    std::vector<AACircleInfo> saved_;
    std::vector<AABall> queue_;
    std::optional<AABall> flying_;
    float flyStart_ = 0;
    float flyElapsed_ = 0;
    float queueTop_ = 0;
    float slideLeft_ = 0;
    int discNumber_ = 0;
    int queueSize_ = 0;
    bool failed_ = false;
    bool won_ = false;
};
