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

// The star game as a returning player finds it: a best score of its own keeps the first-play guide away.
engine::Scene* starScene() {
    CurGameSet = GAME_SET_MODE_CLEAN;
    auto& store = engine::KeyValueStore::instance();
    if (store.getInt("starBestScore", 0) < 1) store.setInt("starBestScore", 1);
    Is_Continue = store.getInt(GAME_SET_MODE_STANDARD.keys[kSaveLevel], 0) >= 1;
    PlayScene::clearCache();
    return PlayScene::createScene();
}

bool overStarScene(engine::Node* dialog) {
    return overGameScene(dialog, starScene());
}

const ScreenRegistration kPlay("PlayScene", [] {
    CurGameSet = GAME_SET_MODE_CLEAN;
    // As from the home screen: a level saved in mid-play continues.
    Is_Continue = engine::KeyValueStore::instance().getInt(GAME_SET_MODE_STANDARD.keys[kSaveLevel], 0) >= 1;
    PlayScene::clearCache();
    engine::Director::instance().replaceScene(PlayScene::createScene());
    return true;
});

// The game's own way home lets its kept scene go.
const LeavingRegistration kLeaveStar([] { PlayScene::clearCache(); });

const ScreenRegistration kRevive("CPopAlive", [] { return overStarScene(CPopAlive::create(10, 0)); });

// As an item button shows it: over the board, filled with the item's words and price.
const ScreenRegistration kItem("GameItemUI", [] {
    engine::Scene* scene = starScene();
    if (!scene) return false;
    GameItemUI* dialog = GameItemUI::getInstance(scene);
    dialog->showGameItem(GAME_ITEM_REFRESH, formatWithNumber(Ln_ItemPrice, 20).c_str(), [] {});
    return showScene(scene);
});

}  // namespace
}  // namespace drive
