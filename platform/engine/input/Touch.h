#pragma once

#include "base/Ref.h"
#include "math/Geometry.h"

namespace engine {

/// One finger. Locations are in design units (origin bottom left). The same object lives from down to up.
class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location) { return make<Touch>(id, location); }
    bool init(int id, Vec2 location);

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }
    /// Moves the finger; the old location becomes the previous one.
    void moveTo(Vec2 location);
    Touch() = default;

private:
    int _id = 0;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

}  // namespace engine
