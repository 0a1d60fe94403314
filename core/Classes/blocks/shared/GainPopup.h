#pragma once

#include "math/Geometry.h"

namespace engine {
class Node;
}

/// The points just won, in gold digits that leap up, swell and fade where they were won.
void showGainPopup(engine::Node* parent, int points, engine::Vec2 at, int z = 6);
