#pragma once

#include <functional>
#include <string>

#include "math/Geometry.h"

namespace engine {
class AtlasLabel;
class ColorLayer;
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// Pieces every circle-shooter screen and dialog is made of.

/// Makes `layer` a modal dialog: a white shade at `opacity` that claims and swallows every touch.
void MakeShooterModal(engine::ColorLayer* layer, unsigned char opacity);

/// A button of `normal` (and `pressed`, when given) anchored at its middle, calling `onEnd` with its tag when a
/// touch ends on it.
engine::ui::Button* AddShooterButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                                     engine::Vec2 at, int tag, int z, std::function<void(int)> onEnd);

/// The level title and number at height `y`, scaled 0.8; returns the number's label, and the title through `title`
/// when given.
engine::AtlasLabel* AddLevelLabel(engine::Node* parent, float y, int level, engine::Node** title = nullptr);

/// A number in one of the small digit strips (20 by 30 from "0"), anchored at its middle-left.
engine::AtlasLabel* AddSmallNumber(engine::Node* parent, const char* strip, int value, engine::Vec2 at, int z);

/// Plays a sound when the sound switch is on.
void PlayShooterSound(const char* path);

engine::Size ShooterVisibleSize();
