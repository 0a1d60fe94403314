#pragma once

#include <array>

#include "BaseScene.h"
#include "falling/FallBoard.h"
#include "scene/Layer.h"

namespace engine {
class AtlasLabel;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
}

/// The falling colour-blocks game's scene: tag 2; the back key closes the pause dialog or goes home. Going to the
/// background does not pause the game.
class CFallSquareScene : public CBaseScene {
public:
    static CFallSquareScene* create() { return engine::make<CFallSquareScene>(); }
    bool init() override;
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
};

/// The falling colour-blocks game: a row of six coloured blocks to turn and drop onto a board of six columns, groups
/// of three or more removed, the stack kept at five rows by a store below the board.
class CFallSquareLayer : public engine::Layer {
public:
    static CFallSquareLayer* create() { return engine::make<CFallSquareLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void PauseGame(bool paused) { _paused = paused; }
    void NewGame();
    void PauseCallback(engine::Node* node, void* code);
    void PlayGameCallback(engine::Node* node, void* code);
    void SetPlayMode(int layout);

    enum Control { kTurnLeft, kTurnRight, kDrop };
    void controlDown(Control control);
    void controlUp(Control control);
    void controlCancel() { _holdLeft = _holdRight = _holdDrop = 0; }
    bool busy() const { return _step != Step::Idle; }
    int score() const { return _board.score(); }

private:
    enum class Step { Idle, Match, Remove };

    void InitUi();
    engine::Vec2 cellCentre(int row, int col) const;
    void drawBoard();
    void drawGroup();
    void drop();
    void runStep();
    void endTurn();
    void UpdateUiShow();
    void GameOver();
    void openGuide();
    void playAudio(const char* name);
    void newGroup(std::array<FallBlock, FallBoard::kCols>& group);

    FallBoard _board;
    std::array<FallBlock, FallBoard::kCols> _current{};
    std::array<FallBlock, FallBoard::kCols> _next{};
    int _rowsDealt = 1;
    int _level = 1;
    int _best = 0;
    int _sound = 1;
    bool _paused = false;
    bool _over = false;
    Step _step = Step::Idle;
    bool _found = false;
    bool _removal = false;
    bool _slumped = false;
    int _wait = 0;
    int _holdLeft = 0;
    int _holdRight = 0;
    int _holdDrop = 0;
    engine::Node* _cells = nullptr;
    engine::Node* _group = nullptr;
    engine::AtlasLabel* _scoreLabel = nullptr;
    engine::AtlasLabel* _bestLabel = nullptr;
    engine::AtlasLabel* _coinLabel = nullptr;
    engine::Sprite* _warning = nullptr;
    engine::ui::Button* _buttons[4] = {};
};
