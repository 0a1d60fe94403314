#pragma once

#include <functional>
#include <string>

#include "math/Geometry.h"
#include "ui/Button.h"

namespace engine {
class ColorLayer;
class Node;
}  // namespace engine

namespace ns_common {

/// Makes `layer` a modal dialog: black at `opacity`, drawn full screen, and a touch listener that claims and swallows
/// every touch, so that nothing below hears it.
void makeModal(engine::ColorLayer* layer, unsigned char opacity = 192);
/// The shade of `makeModal` alone, for a dialog that takes its touches through handlers of its own.
void shadeModal(engine::ColorLayer* layer, unsigned char opacity = 192);

/// A button of one picture at `position` on `parent`, calling `onRelease` with its tag when released on it.
engine::ui::Button* addButton(engine::Node* parent, const std::string& picture, engine::Vec2 position, int tag, int z,
                              std::function<void(int tag)> onRelease);

/// As `addButton`, for a small picture that a finger should still hit: the button takes taps over a square at least
/// `side` across around its middle, beyond its art where the art is smaller. For buttons outside scrolled or clipped
/// areas.
engine::ui::Button* addRoomyButton(engine::Node* parent, const std::string& picture, engine::Vec2 position, int tag,
                                   int z, std::function<void(int tag)> onRelease, float side = 88);

/// Gives `dialog` the back key: while it is on screen the key runs `onBack` (usually closing it) and reaches nothing
/// behind it, so that the page below does not close too.
void closeOnBackKey(engine::Node* dialog, std::function<void()> onBack);

/// Places `yes` under `picture`, right edges flush, and `no` under it, left edges flush (both in `picture`'s parent).
void placeUnder(engine::Node* picture, engine::Node* yes, engine::Node* no);

}  // namespace ns_common
