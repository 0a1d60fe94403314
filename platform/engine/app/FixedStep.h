#pragma once

namespace engine {

/// Turns real frame times into a whole number of update steps of a fixed length, so that games update at their set
/// rate whatever the display does. A slow frame is made up for by at most `maxSteps` steps; time beyond that is
/// dropped, so that the game slows down rather than spiralling.
class FixedStep {
public:
    explicit FixedStep(int maxSteps = 8) : _maxSteps(maxSteps) {}

    /// Adds `realSeconds` (clamped to a quarter second, as after a stall) and returns the steps of `interval` due.
    int advance(double realSeconds, double interval);
    /// Time owed but not yet stepped, in seconds.
    double owed() const { return _owed; }

private:
    int _maxSteps;
    double _owed = 0;
};

}  // namespace engine
