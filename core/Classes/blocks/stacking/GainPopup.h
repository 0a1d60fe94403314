#pragma once

#include "math/Geometry.h"

namespace engine {
class Node;
}

// What the falling-piece games show and send when points are won or a game ends.

/// The points just won, in gold digits that leap up, swell and fade where they were won.
void showGainPopup(engine::Node* parent, int points, engine::Vec2 at, int z = 6);

/// Sends the best score to the score server under "rank" and asks where this game's score ranks.
void submitFallingScore(int best, int score);
