#pragma once

#include "math/Geometry.h"

namespace engine {
class Node;
}

// What the block games show when points are won, and what the falling-piece games send when a game ends.

/// The points just won, in gold digits that leap up, swell and fade where they were won.
void showGainPopup(engine::Node* parent, int points, engine::Vec2 at, int z = 6);

/// Sends the best score to the score server under "rank" and asks where this game's score ranks.
void submitFallingScore(int best, int score);
