#pragma once

#include <deque>

namespace engine::ui {

/// The speed of a finger over its last tenth of a second, in units a second.
class VelocityTracker {
public:
    /// Starts a new drag at `clock` (seconds).
    void reset(float clock) {
        _samples.clear();
        _last = clock;
    }
    void add(float clock, float delta);
    float velocity(float clock) const;

private:
    // A move of `delta` made between `from` and `to`.
    struct Sample {
        float from;
        float to;
        float delta;
    };
    std::deque<Sample> _samples;
    float _last = 0;
};

/// One axis of a scrolled container: its offset, dragged by a finger, thrown with inertia, held to [min, max] and
/// springing back when pulled past an edge. Plain values; the widget feeds it drags and frame steps.
class ScrollAxis {
public:
    /// The offsets the container may rest at. With max < min (content smaller than the view) both become max.
    void setBounds(float min, float max);
    void setBounce(bool bounce) { _bounce = bounce; }
    void setInertia(bool inertia) { _inertia = inertia; }
    /// How far a finger may pull past an edge.
    void setOverscroll(float limit) { _overscrollLimit = limit; }

    /// Jumps there (clamped) and stops all motion.
    void jumpTo(float offset);
    /// Glides there (clamped) over `seconds`, easing out.
    void glideTo(float offset, float seconds);

    void beginDrag();
    /// The finger moved by `delta`. Past an edge the container follows at half speed, up to the overscroll limit.
    void drag(float delta);
    void endDrag();

    /// Steps the clock and any glide, throw or spring-back.
    void update(float dt);

    float offset() const { return _offset; }
    float min() const { return _min; }
    float max() const { return _max; }
    bool dragging() const { return _dragging; }
    /// Moving on its own (thrown, gliding or springing back).
    bool moving() const { return _mode != Mode::Rest; }
    float velocity() const { return _velocity; }
    /// The finger's speed at the last endDrag.
    float releaseVelocity() const { return _releaseVelocity; }

private:
    enum class Mode { Rest, Throw, Spring, Glide };
    float clamp(float v) const;
    bool outside() const { return _offset < _min || _offset > _max; }

    float _min = 0, _max = 0;
    float _offset = 0;
    bool _bounce = true;
    bool _inertia = true;
    float _overscrollLimit = 200;
    bool _dragging = false;
    Mode _mode = Mode::Rest;
    float _velocity = 0;
    float _releaseVelocity = 0;
    float _clock = 0;
    VelocityTracker _tracker;
    float _glideFrom = 0, _glideTo = 0, _glideTime = 0, _glideLength = 0;
};

}  // namespace engine::ui
