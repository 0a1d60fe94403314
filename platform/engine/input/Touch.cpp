/*
 * Starts all three locations at one point, so a new touch has zero delta.
 */
#include "input/Touch.h"

namespace engine {

bool Touch::init(int id, Vec2 location) {
    _id = id;
    _location = _previous = _start = location;
    return true;
}

void Touch::moveTo(Vec2 location) {
    _previous = _location;
    _location = location;
}

}  // namespace engine
