#pragma once

#include <vector>

namespace engine {
class Node;
}

/// Lays pictures of words and digit labels on one line of `line` at height 25, left to right from `x`, by what they
/// draw rather than by their boxes: a word picture keeps its words where its language put them inside a wider box,
/// so each part starts one word space after the ink of the part before. Null parts are skipped.
/// Returns the x where the ink of the last part ends.
float layWordRow(engine::Node* line, const std::vector<engine::Node*>& parts, float x);

/// The same row, then shifted so that its ink is centred on `middle`.
void layWordRowCentred(engine::Node* line, const std::vector<engine::Node*>& parts, float x, float middle);

/// Where a word picture's ink starts and ends, as shares of its width (0 to 1); the whole width for a part that is
/// no picture of words, or whose picture cannot be read.
struct InkSpan {
    float left = 0;
    float right = 1;
};
InkSpan inkSpanOf(const engine::Node* part);
