#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "LevelRecords.h"
#include "RotationProgram.h"

/// A BB level, checked and ready to play. Ring 0 is the innermost.
struct BBLevel {
    int radius = 0;
    std::array<std::vector<MyArc>, 3> rings;
    std::array<std::vector<MyAction>, 3> programs;
    /// Ball colours; the first is the top ball, shot first.
    std::vector<int> order;
    MyBallSpeed speed;
};

/// The level a record describes, or nothing when a colour, the radius, the speed or a count is out of range.
std::optional<BBLevel> MakeBBLevel(const BBHurdleInfo& record);

/// An arc of a ring as laid: degrees clockwise from 3 o'clock before the ring turns.
struct BBArc {
    float start = 0;
    float end = 0;
    int colour = 0;
};

/// Whether an arc covers the entry point straight below the centre (90 degrees in the arcs' clockwise frame), given
/// its ring's rotation. The end is taken to whole degrees; arcs of any width are found, a full ring included.
bool IsRight(float start, float end, float rotation);

/// One BB level in play: the top ball of the column below the rings flies straight up when tapped; the first ring band
/// in which an arc lies at the entry point decides: the ball's colour clears the arc, any other colour loses. A ball
/// that crosses all rings loses too; using every ball wins. Positions are in the rings' space (origin at the centre,
/// y up).
class BBRound {
public:
    static constexpr float kBandDepth = 48;
    static constexpr float kBallSpacing = 55;
    static constexpr float kSpeeds[4] = {8, 23, 47, 48};
    static constexpr int kMaxBalls = 200;
    static constexpr int kMaxArcs = 64;

    enum class Event { None, Hit, WrongArc, Crossed, Won };

    explicit BBRound(const BBLevel& level);

    /// Sends the top ball up. False when no ball would start: one is flying, none is left, or the level is over.
    bool tap();
    /// One frame: the rings turn, an empty column wins, the top ball is tested in the band it lies in (before any tap
    /// too), then a flying ball moves on.
    Event step(float dt);

    bool lost() const { return levelLost; }
    bool won() const { return _won; }
    bool ready() const { return !levelLost && !_won && !_shoot && _next < _order.size(); }
    bool flying() const { return _shoot; }
    int radius() const { return _radius; }
    /// The arcs still standing in a ring, and the ring's clockwise rotation in degrees.
    const std::vector<BBArc>& arcs(int ring) const { return _arcs[ring]; }
    float rotation(int ring) const { return _rotation[ring]; }
    /// Colours of the balls still in the column, top first; the top ball stands at `topY()`, the others 55 apart below.
    std::vector<int> column() const { return {_order.begin() + static_cast<long>(_next), _order.end()}; }
    float topY() const { return _topY; }
    float restY() const { return _restY; }

    /// Empty when what must always hold does, else what broke; `describe` gives the state in a few lines. Both are
    /// checked after every move when checks are on.
    std::string validate() const;
    std::string describe() const;

private:
    /// The rules of `step` and `tap`, which check the state after them.
    Event advanceFrame(float dt);
    bool shoot();
    /// The ball in a ring's band: the first arc at the entry point decides.
    Event HandleLevel(int ring);
    /// One frame of a ring's rotation program.
    void RunMyAction(int ring, float dt);

    int _radius = 0;
    std::array<std::vector<BBArc>, 3> _arcs;
    std::array<RotationProgram, 3> _actions;
    std::array<float, 3> _rotation{};
    std::vector<int> _order;
    size_t _next = 0;
    size_t _laidArcs = 0;
    float _speed = 0;
    float _restY = 0;
    float _topY = 0;
    bool _shoot = false;
    bool levelLost = false;
    bool _won = false;
};
