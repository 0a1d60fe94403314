// The star game's scene and dialogs, with sample arguments and its mode preset, for the driver's `open`.
#include "BaseScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/BlockDialogHost.h"
#include "screens/ScreenRegistry.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"
#include "star/CPopAlive.h"
#include "star/GameItemUI.h"
#include "star/PlayScene.h"
#include "storage/KeyValueStore.h"

namespace drive {
namespace {

bool overStarScene(engine::Node* dialog) {
    return overBlockScene(dialog, GAME_SET_MODE_CLEAN, 3);
}

const ScreenRegistration kPlay("PlayScene", [] {
    CurGameSet = GAME_SET_MODE_CLEAN;
    // As from the home screen: a level saved in mid-play continues.
    Is_Continue = engine::KeyValueStore::instance().getInt(GAME_SET_MODE_STANDARD.keys[kSaveLevel], 0) >= 1;
    PlayScene::clearCache();
    engine::Director::instance().replaceScene(PlayScene::createScene());
    return true;
});

const ScreenRegistration kRevive("CPopAlive", [] { return overStarScene(CPopAlive::create(10, 0)); });

const ScreenRegistration kItem("GameItemUI", [] {
    CBaseScene* scene = CBaseScene::create();
    GameItemUI* dialog = GameItemUI::getInstance(scene);
    dialog->showGameItem(GAME_ITEM_REFRESH, formatWithNumber(Ln_ItemPrice, 20).c_str(), [] {});
    CurGameSet = GAME_SET_MODE_CLEAN;
    engine::Director::instance().replaceScene(scene);
    return true;
});

}  // namespace
}  // namespace drive
