/*
 * Declares the actions that change a node over time, and the containers that combine them. Actions
 * with a starting value take it from the node in start and work from it in update, which receives
 * the progress t. Sequence, Spawn and Repeat leave update empty and drive their inner actions from
 * step instead. The clones written here rebuild an action from its settings alone, leaving out run
 * state such as a start value. As that state lives in the action itself, one object serves one run
 * at a time and a clone serves the next. Some reverses give null, which callers have to expect.
 */
#pragma once

#include <functional>
#include <vector>

#include "actions/Action.h"
#include "math/Geometry.h"

namespace engine {

// Timed changes of one property. "By" actions add to where the node is when they start; "To" actions go to a value.

class MoveBy : public TimedAction {
public:
    // make is given the same arguments that init takes, here and in the classes below, so the two
    // lists have to change together.
    static MoveBy* create(float seconds, Vec2 delta) { return make<MoveBy>(seconds, delta); }
    bool init(float seconds, Vec2 delta);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(getDuration(), _delta); }
    // A move by (30, -10) comes back as (-30, 10). It too adds to the position at its own start,
    // so it undoes the first move only when it begins where that one ended.
    Action* reverse() const override { return create(getDuration(), -_delta); }
    MoveBy() = default;

protected:
    Vec2 _delta;
    Vec2 _start;
};

// Has no update of its own: MoveBy's runs, so start has to leave the inherited fields describing
// the way to `_end`.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, Vec2 position) { return make<MoveTo>(seconds, position); }
    bool init(float seconds, Vec2 position);
    void start(Node* target) override;
    Action* clone() const override { return create(getDuration(), _end); }
    // Where the node will come from is unknown until start, so there is no way back to give.
    // Without this override MoveBy's would apply, returning a move by a `_delta` that means
    // nothing before then.
    Action* reverse() const override { return nullptr; }
    MoveTo() = default;

protected:
    Vec2 _end;
};

// Each axis has its own start and end, so even and stretched scaling share one update; the create
// with a single scale passes it twice.
class ScaleTo : public TimedAction {
public:
    static ScaleTo* create(float seconds, float scale) { return make<ScaleTo>(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float sx, float sy) { return make<ScaleTo>(seconds, sx, sy); }
    bool init(float seconds, float sx, float sy);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(getDuration(), _endX, _endY); }
    ScaleTo() = default;

protected:
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1;
};

/// Multiplies the scale by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float factor) { return make<ScaleBy>(seconds, factor, factor); }
    static ScaleBy* create(float seconds, float fx, float fy) { return make<ScaleBy>(seconds, fx, fy); }
    bool init(float seconds, float fx, float fy);
    void start(Node* target) override;
    // Copies the factors, not the end scale. ScaleTo's clone would fix the end worked out for one
    // node, while this copy works out its own from the scale it meets.
    Action* clone() const override { return create(getDuration(), _factorX, _factorY); }
    // Factors 2 and 4 are undone by 0.5 and 0.25. A factor must be non-zero to have a usable
    // reverse.
    Action* reverse() const override { return create(getDuration(), 1 / _factorX, 1 / _factorY); }
    ScaleBy() = default;

protected:
    float _factorX = 1, _factorY = 1;
};

/// Clockwise degrees.
class RotateBy : public TimedAction {
public:
    static RotateBy* create(float seconds, float degrees) { return make<RotateBy>(seconds, degrees); }
    bool init(float seconds, float degrees);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(getDuration(), _delta); }
    Action* reverse() const override { return create(getDuration(), -_delta); }
    RotateBy() = default;

protected:
    float _delta = 0;
    float _start = 0;
};

/// Turns the short way round to `degrees`.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float seconds, float degrees) { return make<RotateTo>(seconds, degrees); }
    bool init(float seconds, float degrees);
    void start(Node* target) override;
    Action* clone() const override { return create(getDuration(), _end); }
    // Null for the same reason as in MoveTo: the inherited reverse would rest on a `_delta` that
    // depends on the node's angle at the start.
    Action* reverse() const override { return nullptr; }
    RotateTo() = default;

protected:
    float _end = 0;
};

class FadeTo : public TimedAction {
public:
    static FadeTo* create(float seconds, unsigned char opacity) { return make<FadeTo>(seconds, opacity); }
    bool init(float seconds, unsigned char opacity);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(getDuration(), _end); }
    FadeTo() = default;

protected:
    float _startOpacity = 255;
    unsigned char _end = 255;
};

/// To opacity 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds) { return make<FadeIn>(seconds); }
    bool init(float seconds) { return FadeTo::init(seconds, 255); }
    // Made from the duration alone, the copy stays a FadeIn and keeps its reverse; FadeTo's clone
    // would give a plain FadeTo.
    Action* clone() const override { return create(getDuration()); }
    // Defined outside the class because FadeOut is not declared yet at this point.
    Action* reverse() const override;
    FadeIn() = default;
};

/// To opacity 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds) { return make<FadeOut>(seconds); }
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
    Action* clone() const override { return create(getDuration()); }
    Action* reverse() const override { return FadeIn::create(getDuration()); }
    FadeOut() = default;
};

class TintTo : public TimedAction {
public:
    static TintTo* create(float seconds, Color3B color) { return make<TintTo>(seconds, color); }
    bool init(float seconds, Color3B color);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(getDuration(), _end); }
    TintTo() = default;

protected:
    Color3B _startColor;
    Color3B _end;
};

/// Adds to each channel (clamped to 0..255).
class TintBy : public TimedAction {
public:
    static TintBy* create(float seconds, int dr, int dg, int db) { return make<TintBy>(seconds, dr, dg, db); }
    bool init(float seconds, int dr, int dg, int db);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(getDuration(), _dr, _dg, _db); }
    // Where clamping cut the change short, this does not lead back to the old colour: 200 + 100
    // stops at 255, and -100 from there ends at 155.
    Action* reverse() const override { return create(getDuration(), -_dr, -_dg, -_db); }
    TintBy() = default;

protected:
    Color3B _startColor;
    // Ints, since an offset can be negative.
    int _dr = 0, _dg = 0, _db = 0;
};

/// Turns visibility on and off `times` times, and leaves it as it was.
class Blink : public TimedAction {
public:
    static Blink* create(float seconds, int times) { return make<Blink>(seconds, times); }
    bool init(float seconds, int times);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override { return create(getDuration(), _times); }
    // A blink ends with the visibility it began with, so backwards it is the same action.
    Action* reverse() const override { return clone(); }
    Blink() = default;

protected:
    int _times = 1;
    bool _wasVisible = true;
};

/// Does nothing for a while.
class Delay : public TimedAction {
public:
    static Delay* create(float seconds) { return make<Delay>(seconds); }
    bool init(float seconds) { return initDuration(seconds); }
    // The duration held by TimedAction is all a delay needs.
    void update(float) override {}
    Action* clone() const override { return create(getDuration()); }
    Action* reverse() const override { return clone(); }
    Delay() = default;
};

/// Runs a function once. The node it runs on is kept alive until the function returns.
class CallFunc : public TimedAction {
public:
    static CallFunc* create(std::function<void()> function) { return make<CallFunc>(std::move(function)); }
    bool init(std::function<void()> function);
    void start(Node* target) override;
    void update(float t) override;
    // `_called` is not carried over, so a copy calls the function again even if this action
    // already has. Whatever the function captured by value is copied with it.
    Action* clone() const override { return create(_function); }
    // A function has no known opposite, so going backwards calls the same one.
    Action* reverse() const override { return clone(); }
    CallFunc() = default;

protected:
    std::function<void()> _function;
    bool _called = false;
};

/// Removes its node from the parent (with clean-up).
class RemoveSelf : public TimedAction {
public:
    static RemoveSelf* create() { return make<RemoveSelf>(); }
    // Takes no time of its own, so in a Sequence it does not hold up what follows.
    bool init() { return initDuration(0); }
    void update(float t) override;
    Action* clone() const override { return create(); }
    RemoveSelf() = default;
};

class Show : public TimedAction {
public:
    static Show* create(bool visible = true) { return make<Show>(visible); }
    bool init(bool visible);
    void update(float t) override;
    Action* clone() const override { return create(_visible); }
    // Gives the opposite setting, not the visibility the node had before: the reverse of showing a
    // node hides it, even if it was visible all along.
    Action* reverse() const override { return create(!_visible); }
    Show() = default;

protected:
    bool _visible = true;
};

/// Runs actions one after another. Time left over by one goes to the next.
class Sequence : public TimedAction {
public:
    static Sequence* create(const std::vector<Action*>& actions) { return make<Sequence>(actions); }
    // Accepts pointers to different action classes and needs no closing null. A bare nullptr does
    // not compile here, as no A can be deduced from it.
    template <class... A>
    static Sequence* create(A*... actions) {
        return create(std::vector<Action*>{actions...});
    }
    bool init(const std::vector<Action*>& actions);
    void start(Node* target) override;
    // Works in seconds, which a fraction passed to update could not carry from one action to the
    // next: with 0.1 s to go, a step of 0.3 s leaves 0.2 s over.
    void step(float dt) override;
    bool isDone() const override;
    void update(float) override {}
    void stop() override;
    Action* clone() const override;
    Action* reverse() const override;
    Sequence() = default;

protected:
    std::vector<Handle<Action>> _actions;
    size_t _current = 0;
};

/// Runs actions together; done when all are.
class Spawn : public TimedAction {
public:
    static Spawn* create(const std::vector<Action*>& actions) { return make<Spawn>(actions); }
    template <class... A>
    static Spawn* create(A*... actions) {
        return create(std::vector<Action*>{actions...});
    }
    bool init(const std::vector<Action*>& actions);
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float) override {}
    void stop() override;
    Action* clone() const override;
    Action* reverse() const override;
    Spawn() = default;

protected:
    std::vector<Handle<Action>> _actions;
    // Actions of unequal length end on different steps: one of 0.2 s beside one of 1 s is over
    // long before the Spawn is.
    std::vector<bool> _finished;
};

/// Runs an action `times` times, or forever with `RepeatForever`.
class Repeat : public TimedAction {
public:
    static Repeat* create(Action* action, int times) { return make<Repeat>(action, times); }
    bool init(Action* action, int times);
    void start(Node* target) override;
    void step(float dt) override;
    // A negative `_times` means no end; without the first test, -1 would count as done at once,
    // because 0 >= -1. With 3 it is done when `_done` reaches 3, and with 0 before any run.
    bool isDone() const override { return _times >= 0 && _done >= _times; }
    void update(float) override {}
    void stop() override;
    Action* clone() const override;
    Action* reverse() const override;
    // Borrowed: the handle here goes on holding the action.
    Action* getInner() const { return _inner; }
    Repeat() = default;

protected:
    Handle<Action> _inner;
    int _times = 1;
    int _done = 0;
};

class RepeatForever : public Repeat {
public:
    static RepeatForever* create(Action* action) { return make<RepeatForever>(action); }
    // The -1 keeps the inherited isDone false for good, so an action placed after this one in a
    // Sequence never gets its turn.
    bool init(Action* action) { return Repeat::init(action, -1); }
    Action* clone() const override;
    Action* reverse() const override;
    RepeatForever() = default;
};

/// Reshapes the time of a timed action.
enum class EaseKind { In, Out, InOut, SineIn, SineOut, SineInOut, BackOut, ElasticOut, BounceOut };

// Overrides update but not step, so it acts through the fraction t. The inner action therefore
// needs an update that does its work; those of Sequence, Spawn and Repeat are empty.
class Ease : public TimedAction {
public:
    /// `rate` is the power for In, Out and InOut.
    static Ease* create(TimedAction* action, EaseKind kind, float rate = 2) { return make<Ease>(action, kind, rate); }
    bool init(TimedAction* action, EaseKind kind, float rate);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;
    Action* reverse() const override;

    // Depends on its arguments alone, so a curve can be worked out without an action.
    static float shape(EaseKind kind, float rate, float t);
    Ease() = default;

protected:
    Handle<TimedAction> _inner;
    EaseKind _kind = EaseKind::InOut;
    float _rate = 2;
};

}  // namespace engine
