#pragma once

#include <array>

namespace engine {
class AtlasLabel;
class Node;
}  // namespace engine

/// The best and current score at the top of the hexagon and pill games: two panels 60 apart, each its title and
/// gold digits named "TextScore", tagged 0 (best) and 1 (current). Each game keeps its own place for them.
class ScorePanels {
public:
    /// Adds both panels to `parent` at depth 1, the best one's left edge at `left` and its bottom at `bottom`, and
    /// returns their digits, best first.
    static std::array<engine::AtlasLabel*, 2> add(engine::Node* parent, float left, float bottom);
};
