#pragma once

// The steps of a block game's turn that follow a move. Each step waits until the screen has shown what the step
// before it did; the rules say which step comes next and the screen says when it is ready for it. At most one step
// waits at a time; `Step{}` stands for none.
template <class Step>
class TurnSteps {
public:
    /// The step to run once the screen is ready, in place of any that waited.
    void then(Step step) { _next = step; }
    void clear() { _next = Step{}; }
    Step waiting() const { return _next; }
    bool pending() const { return _next != Step{}; }
    /// The waiting step, taken off, when the screen is `ready`; else none.
    Step take(bool ready) {
        if (!ready || !pending()) return Step{};
        const Step step = _next;
        _next = Step{};
        return step;
    }

private:
    Step _next{};
};
