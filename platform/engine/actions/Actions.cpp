/*
 * Implements the concrete actions. The simple ones record the node's state in start and let update
 * set a value worked out from that record and the progress, so rounding does not build up from
 * frame to frame. Sequence, Spawn and Repeat override step instead: they hand the frame time to
 * their children and call the children's start and stop themselves. Ease bends the progress and
 * feeds it to its inner action's update. An action therefore has to be started before it is
 * stepped, and again for every new run.
 */
#include "actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "scene/Node.h"

namespace engine {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Clamps after rounding, so a value outside the byte range sticks at the end instead of wrapping:
// 254.6 gives 255 and -3 gives 0.
unsigned char channel(float value) {
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
}

// An action that is not timed counts as taking no time.
float durationOf(const Action* action) {
    auto* timed = dynamic_cast<const TimedAction*>(action);
    return timed ? timed->getDuration() : 0;
}

// Time that a finished action ran past its end, for the next one in line.
float overrun(const Action* action) {
    auto* timed = dynamic_cast<const TimedAction*>(action);
    return timed ? std::max(0.f, timed->getElapsed() - timed->getDuration()) : 0;
}

template <class T>
std::vector<Action*> clones(const std::vector<Handle<T>>& actions) {
    std::vector<Action*> out;
    for (const auto& action : actions) out.push_back(action->clone());
    return out;
}

template <class T>
std::vector<Action*> reversals(const std::vector<Handle<T>>& actions) {
    std::vector<Action*> out;
    for (const auto& action : actions) {
        Action* reversed = action->reverse();
        // One child without a reverse empties the whole result; Sequence and Spawn notice it by
        // comparing the sizes.
        if (!reversed) return {};
        out.push_back(reversed);
    }
    return out;
}

}  // namespace

bool MoveBy::init(float seconds, Vec2 delta) {
    _delta = delta;
    return initDuration(seconds);
}

void MoveBy::start(Node* target) {
    TimedAction::start(target);
    _start = target->getPosition();
}

void MoveBy::update(float t) {
    if (_target) _target->setPosition(_start + _delta * t);
}

bool MoveTo::init(float seconds, Vec2 position) {
    _end = position;
    return initDuration(seconds);
}

void MoveTo::start(Node* target) {
    MoveBy::start(target);
    // The distance is known only after the base has recorded the start: from x = 10 to 30 it is
    // 20, and the inherited update does the rest.
    _delta = _end - _start;
}

bool ScaleTo::init(float seconds, float sx, float sy) {
    _endX = sx;
    _endY = sy;
    return initDuration(seconds);
}

void ScaleTo::start(Node* target) {
    TimedAction::start(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

bool ScaleBy::init(float seconds, float fx, float fy) {
    _factorX = fx;
    _factorY = fy;
    return initDuration(seconds);
}

void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    // The end is worked out anew at each start, so repeated runs multiply: a scale of 2 with
    // factor 1.5 ends at 3, and the next run at 4.5.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

bool RotateBy::init(float seconds, float degrees) {
    _delta = degrees;
    return initDuration(seconds);
}

void RotateBy::start(Node* target) {
    TimedAction::start(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

bool RotateTo::init(float seconds, float degrees) {
    _end = degrees;
    return initDuration(seconds);
}

void RotateTo::start(Node* target) {
    RotateBy::start(target);
    // Picks the shorter way round. From 350 to 10 degrees the difference is -340, which becomes
    // 20; from 10 to 350 it is 340, which becomes -20.
    float delta = std::fmod(_end - _start, 360.f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    _delta = delta;
}

bool FadeTo::init(float seconds, unsigned char opacity) {
    _end = opacity;
    return initDuration(seconds);
}

void FadeTo::start(Node* target) {
    TimedAction::start(target);
    _startOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(channel(lerp(_startOpacity, _end, t)));
}

Action* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

bool TintTo::init(float seconds, Color3B color) {
    _end = color;
    return initDuration(seconds);
}

void TintTo::start(Node* target) {
    TimedAction::start(target);
    _startColor = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor({channel(lerp(_startColor.r, _end.r, t)), channel(lerp(_startColor.g, _end.g, t)),
                       channel(lerp(_startColor.b, _end.b, t))});
}

bool TintBy::init(float seconds, int dr, int dg, int db) {
    _dr = dr;
    _dg = dg;
    _db = db;
    return initDuration(seconds);
}

void TintBy::start(Node* target) {
    TimedAction::start(target);
    _startColor = target->getColor();
}

// The sum is clamped only when it is set: red 250 with a change of 20 reaches 255 at a quarter of
// the time and stays there.
void TintBy::update(float t) {
    if (!_target) return;
    _target->setColor(
        {channel(_startColor.r + _dr * t), channel(_startColor.g + _dg * t), channel(_startColor.b + _db * t)});
}

bool Blink::init(float seconds, int times) {
    // At least one blink, because update divides by this number.
    _times = std::max(times, 1);
    return initDuration(seconds);
}

void Blink::start(Node* target) {
    TimedAction::start(target);
    _wasVisible = target->isVisible();
}

void Blink::update(float t) {
    // The final frame is left alone, since stop brings back the visibility the node had before.
    if (!_target || isDone()) return;
    float slice = 1.f / float(_times);
    // Each blink is hidden in its first half and visible in its second. With two blinks a slice is
    // 0.5, so progress 0.1 hides the node and 0.3 shows it.
    _target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Has to come before the base call, which clears _target.
    if (_target) _target->setVisible(_wasVisible);
    TimedAction::stop();
}

bool CallFunc::init(std::function<void()> function) {
    _function = std::move(function);
    return initDuration(0);
}

void CallFunc::start(Node* target) {
    TimedAction::start(target);
    _called = false;
}

void CallFunc::update(float) {
    // The function runs once per start, however often update is called.
    if (_called || !_function) return;
    _called = true;
    // The function may stop this action or remove the node; both stay alive until it returns.
    Handle<Action> self(this);
    Handle<Node> target(_target);
    // Calling a copy keeps the callable intact even if _function is replaced while it runs.
    auto function = _function;
    function();
}

void RemoveSelf::update(float) {
    if (_target) _target->removeFromParent(true);
}

bool Show::init(bool visible) {
    _visible = visible;
    return initDuration(0);
}

void Show::update(float) {
    if (_target) _target->setVisible(_visible);
}

bool Sequence::init(const std::vector<Action*>& actions) {
    float total = 0;
    for (Action* action : actions) {
        if (!action) return false;
        _actions.emplace_back(action);
        total += durationOf(action);
    }
    return initDuration(total);
}

void Sequence::start(Node* target) {
    TimedAction::start(target);
    _current = 0;
    // Later children start only when their turn comes, so that a MoveTo, for instance, records the
    // position its predecessor left behind.
    if (!_actions.empty()) _actions[0]->start(target);
}

void Sequence::step(float dt) {
    Node* target = _target;
    while (_current < _actions.size()) {
        Handle<Action> action = _actions[_current];
        action->step(dt);
        // A child may stop the whole sequence from within its step, for instance through a
        // CallFunc; _target is then null and no further child may run.
        if (!action->isDone() || !_target) return;
        // The rest of the frame goes to the next child. A 1 s move at 0.9 s that gets a step of
        // 0.3 passes on 0.2, and an instant action passes on the full step.
        dt = overrun(action);
        action->stop();
        if (++_current < _actions.size()) _actions[_current]->start(target);
    }
}

bool Sequence::isDone() const {
    // step does not advance the base's elapsed time, so the index tells the end. An empty sequence
    // is done at once.
    return _current >= _actions.size();
}

void Sequence::stop() {
    // Only the current child is started and not yet stopped: earlier ones were stopped by step,
    // later ones never began.
    if (_current < _actions.size()) _actions[_current]->stop();
    TimedAction::stop();
}

Action* Sequence::clone() const {
    return create(clones(_actions));
}

Action* Sequence::reverse() const {
    auto reversed = reversals(_actions);
    if (reversed.size() != _actions.size()) return nullptr;
    // Each child is already reversed, but the order must turn as well: A then B becomes B
    // reversed, then A reversed.
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed);
}

bool Spawn::init(const std::vector<Action*>& actions) {
    float longest = 0;
    for (Action* action : actions) {
        if (!action) return false;
        _actions.emplace_back(action);
        longest = std::max(longest, durationOf(action));
    }
    return initDuration(longest);
}

void Spawn::start(Node* target) {
    TimedAction::start(target);
    // Must be sized before any step or stop, because both index it by child.
    _finished.assign(_actions.size(), false);
    for (auto& action : _actions) action->start(target);
}

void Spawn::step(float dt) {
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        _actions[i]->step(dt);
        if (_actions[i]->isDone()) {
            // Set before the child's stop, so that a Spawn::stop called from within it skips this
            // child.
            _finished[i] = true;
            _actions[i]->stop();
        }
    }
}

bool Spawn::isDone() const {
    return std::all_of(_finished.begin(), _finished.end(), [](bool done) { return done; });
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i]) _actions[i]->stop();
    }
    TimedAction::stop();
}

Action* Spawn::clone() const {
    return create(clones(_actions));
}

Action* Spawn::reverse() const {
    auto reversed = reversals(_actions);
    return reversed.size() == _actions.size() ? create(reversed) : nullptr;
}

bool Repeat::init(Action* action, int times) {
    if (!action) return false;
    _inner = action;
    _times = times;
    return initDuration(times > 0 ? durationOf(action) * float(times) : 0);
}

void Repeat::start(Node* target) {
    TimedAction::start(target);
    _done = 0;
    _inner->start(target);
}

void Repeat::step(float dt) {
    Node* target = _target;
    _inner->step(dt);
    // A round that ends hands its overrun to the next; an instant round runs once a frame, not endlessly.
    while (_inner->isDone() && _target) {
        float left = overrun(_inner);
        _inner->stop();
        ++_done;
        if (isDone()) return;
        // Each round records the node's state afresh, so a MoveBy of 10 repeated three times moves
        // the node by 30.
        _inner->start(target);
        if (durationOf(_inner) <= 0 || left <= 0) return;
        // One long frame can cover several rounds: a 1 s action that gets 2.6 s at its start
        // finishes two rounds and is 0.6 s into the third, if that many are asked for.
        _inner->step(left);
    }
}

void Repeat::stop() {
    // After the last round step has already stopped the inner action.
    if (!isDone()) _inner->stop();
    TimedAction::stop();
}

Action* Repeat::clone() const {
    return create(_inner->clone(), _times);
}

Action* Repeat::reverse() const {
    Action* reversed = _inner->reverse();
    return reversed ? create(reversed, _times) : nullptr;
}

Action* RepeatForever::clone() const {
    return create(_inner->clone());
}

Action* RepeatForever::reverse() const {
    Action* reversed = _inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

bool Ease::init(TimedAction* action, EaseKind kind, float rate) {
    if (!action) return false;
    _inner = action;
    _kind = kind;
    _rate = rate;
    return initDuration(action->getDuration());
}

void Ease::start(Node* target) {
    TimedAction::start(target);
    _inner->start(target);
}

void Ease::update(float t) {
    // Only this action's clock runs; the inner step is not called. BackOut and ElasticOut go past
    // 1 on the way, so the inner update must cope with that: BackOut gives about 1.09 at half
    // time.
    _inner->update(shape(_kind, _rate, t));
}

void Ease::stop() {
    _inner->stop();
    TimedAction::stop();
}

Action* Ease::clone() const {
    return create(static_cast<TimedAction*>(_inner->clone()), _kind, _rate);
}

Action* Ease::reverse() const {
    auto* reversed = dynamic_cast<TimedAction*>(_inner->reverse());
    if (!reversed) return nullptr;
    // Indexed by the numeric value of EaseKind, so the entries must follow the order of the enum
    // and a new kind needs its own entry. The last three have no In form in shape and map to
    // themselves.
    static constexpr EaseKind mirror[] = {EaseKind::Out,     EaseKind::In,         EaseKind::InOut,
                                          EaseKind::SineOut, EaseKind::SineIn,     EaseKind::SineInOut,
                                          EaseKind::BackOut, EaseKind::ElasticOut, EaseKind::BounceOut};
    return create(reversed, mirror[static_cast<int>(_kind)], _rate);
}

float Ease::shape(EaseKind kind, float rate, float t) {
    constexpr float pi = 3.14159265358979f;
    switch (kind) {
        case EaseKind::In:
            return std::pow(t, rate);
        case EaseKind::Out:
            // The inverse curve of In: with rate 2, In turns 0.5 into 0.25 and Out turns 0.25 back
            // into 0.5. The rate must not be 0.
            return std::pow(t, 1 / rate);
        case EaseKind::InOut:
            t *= 2;
            // Two mirrored halves that meet at 0.5: with rate 2, progress 0.25 gives 0.125 and
            // 0.75 gives 0.875.
            return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
        case EaseKind::SineIn:
            return 1 - std::cos(t * pi / 2);
        case EaseKind::SineOut:
            return std::sin(t * pi / 2);
        case EaseKind::SineInOut:
            return -0.5f * (std::cos(pi * t) - 1);
        case EaseKind::BackOut: {
            constexpr float overshoot = 1.70158f;
            t -= 1;
            return t * t * ((overshoot + 1) * t + overshoot) + 1;
        }
        case EaseKind::ElasticOut:
            // The formula would end at about 1.0005, so the ends are returned as they are and the
            // motion lands exactly on its target.
            if (t <= 0 || t >= 1) return t;
            return std::pow(2.f, -10 * t) * std::sin((t - 0.075f) * 2 * pi / 0.3f) + 1;
        case EaseKind::BounceOut:
            // Four parabolas in a row. The first rises to 1; each later one shifts t to its own
            // middle and dips less deep, to 0.75, 0.9375 and 0.984375. Progress 0.5 falls in the
            // second and gives about 0.766.
            if (t < 1 / 2.75f) return 7.5625f * t * t;
            if (t < 2 / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
    }
    return t;
}

}  // namespace engine
