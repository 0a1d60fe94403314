#pragma once

namespace engine {
class Node;
}  // namespace engine

/// The night-sky picture behind the block games' screens. It is drawn over the whole frame, borders included, and a
/// 3:4 frame widens it by a third. Each screen keeps its own place for it: its anchor, its depth, and whether the
/// widening stretches the picture across alone or whole.
class NightSky {
public:
    enum class Anchor { Centre, BottomLeft };
    enum class Widen { Across, Whole };

    static void add(engine::Node* parent, int z, Anchor anchor, Widen widen);
};
