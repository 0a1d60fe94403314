#pragma once

struct GameSetMode;
namespace engine {
class Node;
}

namespace drive {

/// Opens a block game's `dialog` over a plain scene with that game's preset and scene tag, as the game would show it,
/// so that what the dialog asks of its game (the guide's pages, the mode's keys) is found. False without a dialog.
bool overBlockScene(engine::Node* dialog, const GameSetMode& mode, int tag);

}  // namespace drive
