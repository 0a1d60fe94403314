// Joins the block games to the launch and the home screen.
#include "BaseScene.h"
#include "GameEntries.h"
#include "hexagon/CHexagonLayer.h"
#include "placement/FreeScene.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"
#include "star/PlayScene.h"
#include "star/StarHelpers.h"

namespace {

// The switch has no default, so a value outside the three games leaves CurGameSet as it was.
void useBlockMode(ns_common::BlockGame game) {
    switch (game) {
        case ns_common::BlockGame::Free:
            CurGameSet = GAME_SET_MODE_FREE;
            break;
        case ns_common::BlockGame::Hexagon:
            CurGameSet = GAME_SET_MODE_HEX;
            break;
        case ns_common::BlockGame::Star:
            CurGameSet = GAME_SET_MODE_CLEAN;
            break;
    }
}

// A level saved in mid-play is continued; otherwise the star game starts at level 1.
void setStarContinue(bool resume) {
    Is_Continue = resume;
    if (!resume) Cur_Level = 1;
}

// Each call builds a new scene. The star game's cache is cleared first, so that its scene is
// created after the clearing and not before.
engine::Scene* createBlockScene(ns_common::BlockGame game) {
    switch (game) {
        case ns_common::BlockGame::Free:
            return FreeScene::createScene();
        case ns_common::BlockGame::Hexagon:
            return CHexagonScene::create();
        case ns_common::BlockGame::Star:
            PlayScene::clearCache();
            return PlayScene::createScene();
    }
    // Reached only by a value outside the three cases, as each case returns.
    return nullptr;
}

// Initialising this constant stores the functions in the shared entries; none of them runs at that
// moment. Nothing else refers to the constant, so the file must be linked in for the games to be
// joined.
const bool kJoined = [] {
    auto& entries = ns_common::gameEntries();
    entries.loadBlockTexts = initBlocksDict;
    entries.loadItemTexts = initGameItemLangDict;
    entries.useBlockMode = useBlockMode;
    entries.setStarContinue = setStarContinue;
    entries.createBlockScene = createBlockScene;
    return true;
}();

}  // namespace
