#pragma once

#include <functional>

#include "math/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// The faint stars that drift, turn and fade behind the block games' screens, each in an endless loop of its own.
/// `place` gives a new whole-number point for a star at the start of every loop.
class StarField {
public:
    /// Adds 20 to 45 stars to `parent` at `z`.
    static void populate(engine::Node* parent, std::function<engine::Vec2()> place, int z = 1);
    /// A whole-number point on the visible area.
    static engine::Vec2 anywhere();
    /// A whole-number point on the visible area outside `keepClear`.
    static engine::Vec2 outside(const engine::Rect& keepClear);
    /// Starts one star's loop: placed anew by `place`, it brightens, turns and drifts, fades, waits, and again.
    static void loop(engine::Sprite* star, std::function<engine::Vec2()> place);
};
