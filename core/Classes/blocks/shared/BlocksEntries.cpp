// Joins the block games to the launch and the home screen.
#include "BaseScene.h"
#include "GameEntries.h"
#include "placement/FreeScene.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"
#include "star/PlayScene.h"
#include "storage/KeyValueStore.h"

namespace {

void useBlockMode(ns_common::BlockGame game) {
    switch (game) {
        case ns_common::BlockGame::Free: CurGameSet = GAME_SET_MODE_FREE; break;
        case ns_common::BlockGame::Hexagon: CurGameSet = GAME_SET_MODE_HEX; break;
        case ns_common::BlockGame::Star:
            CurGameSet = GAME_SET_MODE_CLEAN;
            // A level saved in mid-play is continued.
            Is_Continue = engine::KeyValueStore::instance().getInt(GAME_SET_MODE_STANDARD.keys[kSaveLevel], 0) >= 1;
            break;
    }
}

engine::Scene* createBlockScene(ns_common::BlockGame game) {
    switch (game) {
        case ns_common::BlockGame::Free: return FreeScene::createScene();
        case ns_common::BlockGame::Star:
            PlayScene::clearCache();
            return PlayScene::createScene();
        default: return nullptr;
    }
}

const bool kJoined = [] {
    auto& entries = ns_common::gameEntries();
    entries.loadBlockTexts = initBlocksDict;
    entries.loadItemTexts = initGameItemLangDict;
    entries.useBlockMode = useBlockMode;
    entries.createBlockScene = createBlockScene;
    return true;
}();

}  // namespace
