#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LevelRecords.h"
#include "RotationProgram.h"

/// An FF level, checked and ready to play.
struct FFLevel {
    std::vector<float> angles;
    std::vector<MyAction> program;
    /// 1: the program turns the other way on every tap; 2: after every ball that lands; other values: never.
    int reverseMode = 0;
};

/// The level a record describes, or nothing when it has more needles than can be built.
std::optional<FFLevel> MakeFFLevel(const FFHurdleInfo& record);

/// A needle of the circle; a revive puts back the circle from a list of these.
struct FFCircleInfo {
    float angle = 0;  // degrees counter-clockwise from +x
    bool hasBall = false;
    int number = 0;  // the label of the ball it carries
    int colour = 0;
};

/// One FF level in play: the circle carries empty needles and turns; a tap sends the front ball of the column below it
/// straight up. A ball that meets the tip of an empty needle stays there; one that meets a needle already carrying a
/// ball, or passes the needles without meeting a tip, fails the level. Placing every ball wins. Positions are in the
/// circle's space (origin at its centre, y up).
class FFRound {
public:
    static constexpr float kNeedleLength = 280;
    static constexpr float kRise = 40;  // points a frame
    static constexpr float kMeetDistance = 28.6f;
    static constexpr float kPassedY = -232;  // above this the ball has passed the needles
    static constexpr float kFrontY = -400;
    static constexpr float kBallSpacing = 57;
    static constexpr int kMaxNeedles = 60;

    enum class Event { None, Landed, Failed, Won };
    using ColourPick = std::function<int()>;

    explicit FFRound(const FFLevel& level, ColourPick pick = {});

    /// Sends the front ball up (again, while it rises). False when no ball waits or the level is over.
    bool tap();
    /// One frame: the circle turns, then a rising ball moves up and is tested against the needle tips.
    Event step(float dt);
    /// After a failure: every needle as it was, every waiting ball back, the failed one included; the rotation program
    /// goes on where it was.
    void revive();

    bool failed() const { return _failed; }
    bool won() const { return _won; }
    /// Every ball has been placed.
    bool IsGameSuccess() const { return _balls == 0; }
    bool shooting() const { return _shooting; }
    bool ready() const { return !_failed && !_won && !_shooting && _balls > 0; }
    bool rising() const { return _shooting; }
    const std::vector<FFCircleInfo>& needles() const { return _needles; }
    /// Balls still waiting, the front one included: it carries the label `waiting()`.
    int waiting() const { return _balls; }
    /// The y of the front ball; the others wait 57 apart below it.
    float frontY() const { return _frontY; }

    /// Empty when what must always hold does, else what broke; `describe` gives the state in a few lines. Both are
    /// checked after every move when checks are on.
    std::string validate() const;
    std::string describe() const;

private:
    /// The rules of `step` and `tap`, which check the state after them.
    Event advanceFrame(float dt);
    bool shoot();
    /// The first needle whose tip the rising ball meets; null when none.
    FFCircleInfo* IsHitNeedle();
    /// Turns the program the other way when the level's reverse mode is `when` (1 on a tap, 2 on a landing).
    void ChangeAction(int when);
    /// The needles as they stand, for a revive.
    void SaveCircleInfo() { savedNeedles = _needles; }

    FFLevel _level;
    ColourPick _pick;
    RotationProgram _program;
    std::vector<FFCircleInfo> _needles;
    std::vector<FFCircleInfo> savedNeedles;
    int _balls = 0;
    float _frontY = kFrontY;
    bool _shooting = false;
    bool _failed = false;
    bool _won = false;
};
