/*
 * Adds a dialog at z 100 to a scene and shows that scene, either a plain one made here under the
 * given mode or a game's own; null arguments are refused before anything changes.
 */
#include "screens/BlockDialogHost.h"

#include "BaseScene.h"
#include "scene/Scene.h"
#include "screens/ScreenRegistry.h"
#include "shared/GameSetMode.h"

namespace drive {

bool overBlockScene(engine::Node* dialog, const GameSetMode& mode, int tag) {
    if (!dialog) return false;
    CurGameSet = mode;
    CBaseScene* scene = CBaseScene::create();
    scene->setTag(tag);
    scene->addChild(dialog, 100);
    showScene(scene);
    return true;
}

bool overGameScene(engine::Node* dialog, engine::Scene* game) {
    if (!dialog || !game) return false;
    game->addChild(dialog, 100);
    return showScene(game);
}

}  // namespace drive
