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

namespace drive {
namespace {

// A dialog opens over a plain scene of the placement game's tag, so that its guide button finds pages.
bool overGameScene(engine::Node* dialog) {
    return overBlockScene(dialog, GAME_SET_MODE_FREE, 0);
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
    return overGameScene(over);
});

const ScreenRegistration kPause("CFreePause", [] { return overGameScene(CFreePause::create(10)); });

const ScreenRegistration kRefresh("CFreePropRefresh", [] {
    CFreePropRefresh* dialog = CFreePropRefresh::create(10);
    dialog->setGold(300);
    return overGameScene(dialog);
});

const ScreenRegistration kAdd("CFreeAddCell", [] {
    CFreeAddCell* dialog = CFreeAddCell::create(10, 0);
    dialog->setGold(300);
    return overGameScene(dialog);
});

const ScreenRegistration kDelete("CFreeDelCell", [] {
    CFreeDelCell* dialog = CFreeDelCell::create(10, 0);
    dialog->setGold(300);
    return overGameScene(dialog);
});

const ScreenRegistration kAlive("CFreeAlive", [] { return overGameScene(CFreeAlive::create(10, 0)); });

}  // namespace
}  // namespace drive
