// The falling-piece games (colour blocks, stacking blocks, pills and viruses) and their dialogs, with their mode
// presets, for the driver's `open`.
#include "falling/CFallSquareLayer.h"
#include "pills/CPillLayer.h"
#include "screens/BlockDialogHost.h"
#include "screens/ScreenRegistry.h"
#include "shared/GameSetMode.h"
#include "shared/StackDialogs.h"
#include "stacking/CStackGame.h"

namespace drive {
namespace {

// A dialog opens over a plain scene with the pill game's preset.
bool overFallingScene(engine::Node* dialog, int tag) {
    return overBlockScene(dialog, GAME_SET_MODE_PILL, tag);
}

const ScreenRegistration kPill("CPillScene", [] {
    CurGameSet = GAME_SET_MODE_PILL;
    showScene(CPillScene::create());
    return true;
});

const ScreenRegistration kFall("CFallSquareScene", [] {
    CurGameSet = GAME_SET_MODE_COLOR;
    showScene(CFallSquareScene::create());
    return true;
});

const ScreenRegistration kStack("CStackGameScene", [] {
    CurGameSet = GAME_SET_MODE_STACK;
    showScene(CStackGameScene::create());
    return true;
});

const ScreenRegistration kPause("CStackPause", [] { return overFallingScene(CStackPause::create(10), 5); });
const ScreenRegistration kChoose("CStackChoose", [] { return overFallingScene(CStackChoose::create(10), 1); });
const ScreenRegistration kOver("CStackOver", [] {
    CStackOver* over = CStackOver::create(10);
    if (!over) return false;
    over->setScore(2500);
    over->setGold(2);
    return overFallingScene(over, 5);
});

}  // namespace
}  // namespace drive
