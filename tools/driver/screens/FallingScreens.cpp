// The falling-piece games (colour blocks, stacking blocks, pills and viruses) and their dialogs, with their mode
// presets, for the driver's `open`. Each dialog is staged over the game it opens from, in play, as a player sees it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "CFileRD.h"
#include "falling/CFallSquareLayer.h"
#include "pills/CPillLayer.h"
#include "scene/Node.h"
#include "screens/ScreenRegistry.h"
#include "shared/GameSetMode.h"
#include "shared/StackDialogs.h"
#include "stacking/CStackGame.h"
#include "storage/Files.h"

namespace drive {
namespace {

CStackGameScene* stackScene() {
    CurGameSet = GAME_SET_MODE_STACK;
    return CStackGameScene::create();
}

CStackGame* stackLayer(engine::Node* scene) {
    return scene ? dynamic_cast<CStackGame*>(scene->getChildByName("CStackGame")) : nullptr;
}

// The stacking dialogs are staged over a saved game of their own, written over the player's. The player's file (or
// its absence) is kept from the first staging on and put back when the last staged game closes, so that `--data`
// may name a real profile.
constexpr const char* kStackSave = "CStackGame.dat";

std::string stackSavePath() {
    return engine::Files::instance().writableFolder() + kStackSave;
}

struct PlayersGame {
    int staged = 0;                      // staged games still open
    std::optional<std::string> content;  // the player's file as it was; none when there was none
};

PlayersGame& playersGame() {
    static PlayersGame kept;
    return kept;
}

// Takes a copy of the player's saved game, unless a staged game already holds one.
void keepPlayersGame() {
    PlayersGame& kept = playersGame();
    if (kept.staged > 0) return;
    std::ifstream in(stackSavePath(), std::ios::binary);
    kept.content.reset();
    if (in) kept.content = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void putBackPlayersGame() {
    const std::optional<std::string>& content = playersGame().content;
    const std::string path = stackSavePath();
    if (!content) {
        std::remove(path.c_str());
        return;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << *content;
}

// A child of a staged game: the game saves into its own file object up to its destruction, and its children are
// released after that, so this puts the player's file back once the staged game has written its last.
class PlayersGameKeeper : public engine::Node {
public:
    static PlayersGameKeeper* create() { return engine::make<PlayersGameKeeper>(); }
    bool init() override {
        if (!Node::init()) return false;
        setName("PlayersGameKeeper");
        ++playersGame().staged;
        return true;
    }
    ~PlayersGameKeeper() override {
        if (--playersGame().staged == 0) putBackPlayersGame();
    }
};

// The stacking game made over a staged saved game, with the player's own put back when it closes.
CStackGameScene* stagedStackScene() {
    CStackGameScene* scene = stackScene();
    if (CStackGame* layer = stackLayer(scene)) {
        layer->addChild(PlayersGameKeeper::create());
    } else if (playersGame().staged == 0) {
        putBackPlayersGame();
    }
    return scene;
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
    keepPlayersGame();
    const uint8_t noGame = 0;
    CFileRD(kStackSave).Write(&noGame, 1, false);
    CStackGameScene* scene = stagedStackScene();
    CStackGame* layer = stackLayer(scene);
    if (!layer) return false;
    layer->setPauseStat();
    return showScene(scene);
});

// Leaves a stacking game saved with `rows` rows of settled cells, each with a gap, and a piece on its way down.
bool saveStackGame(int rows) {
    keepPlayersGame();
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
    CFileRD file(kStackSave);
    return file.Write(bytes.data(), static_cast<int>(bytes.size()), false);
}

// The stacking game started with a game saved: it is restored under the question whether to go on with it.
const ScreenRegistration kChoose("CStackChoose", [] {
    if (!saveStackGame(3)) return false;
    CStackGameScene* scene = stagedStackScene();
    if (!scene->getChildByName("CStackChoose")) return false;
    return showScene(scene);
});

// The stacking game's end, over a board stacked nearly to the top; the game stands still under it.
const ScreenRegistration kOver("CStackOver", [] {
    if (!saveStackGame(12)) return false;
    CStackGameScene* scene = stagedStackScene();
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
