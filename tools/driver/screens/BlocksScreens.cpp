// The block games' scenes and dialogs, with sample arguments and their mode presets, for the driver's `open`.
#include "hexagon/CHexagonLayer.h"
#include "placement/FreeScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/BlockDialogHost.h"
#include "screens/ScreenRegistry.h"
#include "shared/CFreeAlive.h"
#include "shared/CFreeOver.h"
#include "shared/CFreePause.h"
#include "shared/CFreePropDialog.h"
#include "shared/GameSetMode.h"
#include "shared/RankScene.h"
#include "storage/KeyValueStore.h"

namespace drive {
namespace {

// The placement game as a returning player finds it, without its first-play guide over the board.
engine::Scene* placementScene() {
    CurGameSet = GAME_SET_MODE_FREE;
    engine::KeyValueStore::instance().setBool(CurGameSet.guideKey, false);
    return FreeScene::createScene();
}

// The shared dialogs open over the placement game, which opens all six, so that its guide button finds pages.
bool overPlacement(engine::Node* dialog) {
    return overGameScene(dialog, placementScene());
}

const ScreenRegistration kFree("FreeScene", [] {
    CurGameSet = GAME_SET_MODE_FREE;
    engine::Director::instance().replaceScene(FreeScene::createScene());
    return true;
});

const ScreenRegistration kHex("CHexagonScene", [] {
    CurGameSet = GAME_SET_MODE_HEX;
    engine::Director::instance().replaceScene(CHexagonScene::create());
    return true;
});

const ScreenRegistration kRank("RankScene", [] {
    CurGameSet = GAME_SET_MODE_FREE;
    engine::Director::instance().pushScene(RankScene::createScene());
    return true;
});

const ScreenRegistration kOver("CFreeOver", [] {
    CFreeOver* over = CFreeOver::create(10);
    over->setScore(1234);
    over->setGold(12);
    return overPlacement(over);
});

const ScreenRegistration kPause("CFreePause", [] { return overPlacement(CFreePause::create(10)); });

const ScreenRegistration kRefresh("CFreePropRefresh", [] {
    CFreePropRefresh* dialog = CFreePropRefresh::create(10);
    dialog->setGold(300);
    return overPlacement(dialog);
});

const ScreenRegistration kAdd("CFreeAddCell", [] {
    CFreeAddCell* dialog = CFreeAddCell::create(10, 0);
    dialog->setGold(300);
    return overPlacement(dialog);
});

const ScreenRegistration kDelete("CFreeDelCell", [] {
    CFreeDelCell* dialog = CFreeDelCell::create(10, 0);
    dialog->setGold(300);
    return overPlacement(dialog);
});

const ScreenRegistration kAlive("CFreeAlive", [] { return overPlacement(CFreeAlive::create(10, 0)); });

}  // namespace
}  // namespace drive
