#include "app/FixedStep.h"

#include <algorithm>

namespace engine {

int FixedStep::advance(double realSeconds, double interval) {
    if (interval <= 0) return 0;
    _owed += std::clamp(realSeconds, 0.0, 0.25);
    // A hair of slack: a display at exactly the step rate must not alternate between zero and two steps.
    int steps = int((_owed + interval * 1e-3) / interval);
    if (steps > _maxSteps) {
        steps = _maxSteps;
        _owed = 0;
    } else {
        _owed = std::max(0.0, _owed - steps * interval);
    }
    return steps;
}

}  // namespace engine
