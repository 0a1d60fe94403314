// The falling-piece games (colour blocks, stacking blocks, pills and viruses) and their dialogs, with their mode
// presets, for the driver's `open`. Each dialog is staged over the game it opens from, in play, as a player sees it.
#include <algorithm>
#include <vector>

#include "CFileRD.h"
#include "falling/CFallSquareLayer.h"
#include "pills/CPillLayer.h"
#include "screens/ScreenRegistry.h"
#include "shared/GameSetMode.h"
#include "shared/StackDialogs.h"
#include "stacking/CStackGame.h"

namespace drive {
namespace {

CStackGameScene* stackScene() {
    CurGameSet = GAME_SET_MODE_STACK;
    return CStackGameScene::create();
}

CStackGame* stackLayer(engine::Node* scene) {
    return scene ? dynamic_cast<CStackGame*>(scene->getChildByName("CStackGame")) : nullptr;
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

const ScreenRegistration kStack("CStackGameScene", [] { return showScene(stackScene()); });

// The stacking game's pause button pressed during play; a game saved before is dropped, so that play starts anew.
const ScreenRegistration kPause("CStackPause", [] {
    const uint8_t noGame = 0;
    CFileRD("CStackGame.dat").Write(&noGame, 1, false);
    CStackGameScene* scene = stackScene();
    CStackGame* layer = stackLayer(scene);
    if (!layer) return false;
    layer->setPauseStat();
    return showScene(scene);
});

// Leaves a stacking game saved with `rows` rows of settled cells, each with a gap, and a piece on its way down.
bool saveStackGame(int rows) {
    StackBoard saved;
    saved.newGame();
    saved.makeNext(GAME_SET_MODE_STACK);
    saved.startNext();
    saved.makeNext(GAME_SET_MODE_STACK);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < StackBoard::kCols; ++col) {
            if (col != (row * 3 + 7) % StackBoard::kCols) saved.set(col, row, static_cast<int8_t>(1 + (row + col) % 5));
        }
    }
    saved.moveDown(std::max(0, 19 - rows - 6));
    const std::vector<uint8_t> bytes = saved.encode();
    CFileRD file("CStackGame.dat");
    return file.Write(bytes.data(), static_cast<int>(bytes.size()), false);
}

// The stacking game started with a game saved: it is restored under the question whether to go on with it.
const ScreenRegistration kChoose("CStackChoose", [] {
    if (!saveStackGame(3)) return false;
    CStackGameScene* scene = stackScene();
    if (!scene->getChildByName("CStackChoose")) return false;
    return showScene(scene);
});

// The stacking game's end, over a board stacked nearly to the top; the game stands still under it.
const ScreenRegistration kOver("CStackOver", [] {
    if (!saveStackGame(12)) return false;
    CStackGameScene* scene = stackScene();
    CStackGame* layer = stackLayer(scene);
    engine::Node* choose = scene->getChildByName("CStackChoose");
    if (!layer || !choose) return false;
    choose->removeFromParent();
    CStackOver* over = CStackOver::create(layer->getLocalZOrder() + 1);
    if (!over) return false;
    over->setScore(2500);
    over->setGold(25);
    scene->addChild(over);
    return showScene(scene);
});

}  // namespace
}  // namespace drive
