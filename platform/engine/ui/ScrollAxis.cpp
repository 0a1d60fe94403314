/*
 * Moves one offset through four modes: a drag sets it directly, endDrag picks Throw, Spring or
 * Rest, and update steps whichever mode is running. VelocityTracker stamps each move with the axis
 * clock to find the speed at release. That clock advances only in update, so update has to keep
 * running during a drag for the speed to come out right.
 */
#include "ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Seconds of recent movement that count towards the speed.
constexpr float kWindow = 0.1f;
// A throw loses this share of its speed each second: a fast flick runs about a screen and settles within a second.
constexpr float kFriction = 4.0f;
constexpr float kStopSpeed = 8.0f;
// Half of an overshoot is gone after about 0.05 seconds.
constexpr float kSpringRate = 14.0f;
// Past an edge a throw is braked this much harder, so that it turns back within a few units.
constexpr float kEdgeBrake = 30.0f;
constexpr float kMaxThrowSpeed = 6000.0f;

}  // namespace

// A sample starts where the previous one ended, so a pause before a move lengthens its span and
// lowers the speed.
void VelocityTracker::add(float clock, float delta) {
    _samples.push_back({_last, clock, delta});
    _last = clock;
    while (!_samples.empty() && _samples.front().to < clock - kWindow) _samples.pop_front();
}

float VelocityTracker::velocity(float clock) const {
    float sum = 0;
    float first = clock;
    for (const Sample& s : _samples) {
        // Checked again because add prunes only when the finger moves: one held still for longer
        // than the window must release at speed 0.
        if (s.to < clock - kWindow) continue;
        sum += s.delta;
        first = std::min(first, s.from);
    }
    if (sum == 0) return 0;
    // Moves in the same instant as the touch began still took a frame.
    float span = std::max(clock - first, 1.0f / 120);
    // Moves of 12 and 18 over 0.05 seconds give 600 units a second. The span runs up to now, so
    // time held still after the last move counts too.
    return std::clamp(sum / span, -kMaxThrowSpeed, kMaxThrowSpeed);
}

void ScrollAxis::setBounds(float min, float max) {
    // Keeps _min at or below _max, which std::clamp requires.
    _min = std::min(min, max);
    _max = max;
    if (!_dragging && _mode != Mode::Glide) {
        if (outside()) {
            if (_bounce) {
                _mode = Mode::Spring;
            } else {
                _offset = clamp(_offset);
            }
        }
    } else if (_mode == Mode::Glide) {
        // The start and the time already run are kept; only the end point moves inside the new
        // bounds.
        _glideTo = clamp(_glideTo);
    }
}

float ScrollAxis::clamp(float v) const {
    return std::clamp(v, _min, _max);
}

void ScrollAxis::jumpTo(float offset) {
    _offset = clamp(offset);
    _mode = Mode::Rest;
    _velocity = 0;
}

void ScrollAxis::glideTo(float offset, float seconds) {
    offset = clamp(offset);
    if (seconds <= 0) {
        jumpTo(offset);
        return;
    }
    _glideFrom = _offset;
    _glideTo = offset;
    _glideTime = 0;
    _glideLength = seconds;
    _mode = Mode::Glide;
    _velocity = 0;
}

void ScrollAxis::beginDrag() {
    _dragging = true;
    _mode = Mode::Rest;
    _velocity = 0;
    _tracker.reset(_clock);
}

void ScrollAxis::drag(float delta) {
    // A drag without beginDrag starts one, which also stops any throw or glide.
    if (!_dragging) beginDrag();
    _tracker.add(_clock, delta);
    float next = _offset + delta;
    if (next >= _min && next <= _max) {
        _offset = next;
        return;
    }
    if (!_bounce) {
        _offset = clamp(next);
        return;
    }
    // Past the edge the container follows the finger at half speed.
    float edge = next < _min ? _min : _max;
    // Only the part beyond the edge is halved: with max 0, offset -10 and delta 30, next is 20 and
    // the result 10. When already outside, the whole delta is halved.
    float pulled = outside() ? _offset + delta * 0.5f : edge + (next - edge) * 0.5f;
    _offset = std::clamp(pulled, _min - _overscrollLimit, _max + _overscrollLimit);
}

void ScrollAxis::endDrag() {
    if (!_dragging) return;
    _dragging = false;
    // Must be read before the reset below, which clears the samples.
    _releaseVelocity = _tracker.velocity(_clock);
    _tracker.reset(_clock);
    if (outside()) {
        _mode = Mode::Spring;
        _velocity = 0;
    } else if (_inertia && std::fabs(_releaseVelocity) > kStopSpeed) {
        _mode = Mode::Throw;
        _velocity = _releaseVelocity;
    } else {
        _mode = Mode::Rest;
        _velocity = 0;
    }
}

void ScrollAxis::update(float dt) {
    if (dt <= 0) return;
    // Comes before the mode switch so that time also passes at Rest, the mode a drag runs in.
    _clock += dt;
    switch (_mode) {
        case Mode::Rest:
            return;
        case Mode::Glide: {
            _glideTime += dt;
            float t = std::min(1.0f, _glideTime / _glideLength);
            // Fast at first, slow at the end: half the time covers 0.75 of the way.
            float eased = 1 - (1 - t) * (1 - t);
            _offset = _glideFrom + (_glideTo - _glideFrom) * eased;
            if (t >= 1) {
                _offset = _glideTo;
                _mode = Mode::Rest;
            }
            return;
        }
        case Mode::Throw: {
            _offset += _velocity * dt;
            float brake = outside() ? kEdgeBrake : kFriction;
            // The exponential makes the loss of speed independent of how time is cut into frames.
            _velocity *= std::exp(-brake * dt);
            // Without bounce the throw ends on the edge. With it, the spring takes over below 80
            // units a second or beyond half the overscroll limit, 100 units by default.
            if (outside()) {
                if (!_bounce) {
                    _offset = clamp(_offset);
                    _velocity = 0;
                    _mode = Mode::Rest;
                } else if (std::fabs(_velocity) < kStopSpeed * 10 ||
                           std::fabs(_offset - clamp(_offset)) > _overscrollLimit / 2) {
                    _mode = Mode::Spring;
                    _velocity = 0;
                }
            } else if (std::fabs(_velocity) < kStopSpeed) {
                _velocity = 0;
                _mode = Mode::Rest;
            }
            return;
        }
        case Mode::Spring: {
            float target = clamp(_offset);
            _offset = target + (_offset - target) * std::exp(-kSpringRate * dt);
            // The exponential only approaches its target, so the last half unit is snapped to let
            // the axis rest.
            if (std::fabs(_offset - target) < 0.5f) {
                _offset = target;
                _mode = Mode::Rest;
            }
            return;
        }
    }
}

}  // namespace engine::ui
