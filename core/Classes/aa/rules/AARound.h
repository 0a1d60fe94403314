#pragma once

#include <functional>
#include <optional>
#include <string>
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
    int queueSize() const { return _failed ? _queueSize : static_cast<int>(_queue.size()); }

    bool failed() const { return _failed; }
    bool won() const { return _won; }
    /// Ready for a shot that would fly.
    bool ready() const { return !_failed && !_won && _slideLeft <= 0 && !_flying && !_queue.empty(); }
    bool sliding() const { return _slideLeft > 0; }
    /// The number on the disc, -1 when blank.
    int discNumber() const { return _discNumber; }
    float stepClock() const { return _program.elapsed(); }
    /// The rotation step now running.
    int stepIndex() const { return _program.stepIndex(); }
    /// The needles on the disc; after a failure the failing ball stands among them at the entry point.
    const std::vector<AACircleInfo>& needles() const { return _needles; }
    /// The balls still queued, the next to shoot last (it carries the highest number). A failed ball is not among
    /// them: those below it move up in its place.
    const std::vector<AABall>& queue() const { return _queue; }
    /// The y of the top queued ball, below the disc's centre.
    float queueTop() const { return _queueTop; }
    /// The ball in flight and its y.
    const std::optional<AABall>& flying() const { return _flying; }
    float flyingY() const;
    const std::vector<MyShadow>& shadows() const { return _level.shadows; }

    /// Empty when what must always hold does, else what broke; `describe` gives the state in a few lines. Both are
    /// checked after every move when checks are on.
    std::string validate() const;
    std::string describe() const;

private:
    /// The rules of `step` and `tap`, which check the state after them.
    Event advanceFrame(float dt);
    bool shoot();
    void fillQueue(int count);
    bool touchesNeedle(float y) const;

    AALevel _level;
    ColourPick _pick;
    RotationProgram _program;
    std::vector<AACircleInfo> _needles;
    std::vector<AACircleInfo> _saved;
    std::vector<AABall> _queue;
    std::optional<AABall> _flying;
    float _flyStart = 0;
    float _flyElapsed = 0;
    float _queueTop = 0;
    float _slideLeft = 0;
    int _discNumber = 0;
    int _queueSize = 0;
    bool _failed = false;
    bool _won = false;
};
