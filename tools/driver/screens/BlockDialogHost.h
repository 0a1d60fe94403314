#pragma once

struct GameSetMode;
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace drive {

/// Opens a block game's `dialog` over a plain scene with that game's preset and scene tag, as the game would show it,
/// so that what the dialog asks of its game (the guide's pages, the mode's keys) is found. False without a dialog.
bool overBlockScene(engine::Node* dialog, const GameSetMode& mode, int tag);

/// Opens `dialog` over `game`, the game scene that it opens from (made after its preset was set), at the z a game
/// gives its dialogs, so that a screenshot shows what a player sees: the dialog over a board. False without either.
bool overGameScene(engine::Node* dialog, engine::Scene* game);

}  // namespace drive
