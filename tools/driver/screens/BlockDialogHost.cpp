#include "screens/BlockDialogHost.h"

#include "BaseScene.h"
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

}  // namespace drive
