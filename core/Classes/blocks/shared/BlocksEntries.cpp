// Joins the block games to the launch and the home screen.
#include "BaseScene.h"
#include "GameEntries.h"
#include "hexagon/CHexagonLayer.h"
#include "placement/FreeScene.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"

namespace {

void useBlockMode(ns_common::BlockGame game) {
    switch (game) {
        case ns_common::BlockGame::Free: CurGameSet = GAME_SET_MODE_FREE; break;
        case ns_common::BlockGame::Hexagon: CurGameSet = GAME_SET_MODE_HEX; break;
        case ns_common::BlockGame::Star: CurGameSet = GAME_SET_MODE_CLEAN; break;
    }
}

engine::Scene* createBlockScene(ns_common::BlockGame game) {
    switch (game) {
        case ns_common::BlockGame::Free: return FreeScene::createScene();
        case ns_common::BlockGame::Hexagon: return CHexagonScene::create();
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
