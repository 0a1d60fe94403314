#pragma once

#include <array>
#include <vector>

#include "BaseScene.h"
#include "falling/CColorSquare.h"
#include "falling/FallBoard.h"
#include "scene/Layer.h"

namespace engine {
class AtlasLabel;
class Sprite;
class Touch;
}  // namespace engine
namespace engine::ui {
class Button;
class Layout;
}  // namespace engine::ui

/// The falling colour-blocks game's scene: tag 2; the back key closes the pause dialog or goes home. Going to the
/// background does not pause the game.
class CFallSquareScene : public CBaseScene {
public:
    static CFallSquareScene* create() { return engine::make<CFallSquareScene>(); }
    bool init() override;
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
    virtual void ListenKeyKeyboard();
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
    virtual void AddEventListener();
    virtual engine::ui::Layout* getLayoutBg() { return _layoutBg; }
    virtual void setLayoutBg(engine::ui::Layout* layout) { _layoutBg = layout; }
    virtual engine::ui::Layout* getLayoutCoin() { return _layoutCoin; }
    virtual void setLayoutCoin(engine::ui::Layout* layout) { _layoutCoin = layout; }

    enum Control { kTurnLeft, kTurnRight, kDrop };
    void controlDown(Control control);
    void controlUp(Control control);
    void controlCancel() { _holdLeft = _holdRight = _holdDrop = 0; }
    /// A step after the drop is still to run: the row cannot be dropped.
    bool busy() const { return _pendMatch || _pendRemove || _pendSlump || _pendRefill; }
    int score() const { return _board.score(); }
    int level() const { return _level; }
    int rowsDealt() const { return _rowsDealt; }
    const FallBoard& board() const { return _board; }
    const std::array<FallBlock, FallBoard::kCols>& currentGroup() const { return _current; }
    /// The screen place of a board cell's centre; negative rows lie below the board.
    engine::Vec2 CalcPostionByXY(int row, int col) const;
    engine::Vec2 CalcPostionByRowAndCol(int row, int col) const { return CalcPostionByXY(row, col); }
    /// The waiting row turned one block to the left or to the right.
    void LeftTransColorGroup();
    void RightTransColorGroup();
    /// No block of the board is still moving, shrinking or hopping.
    bool IsMatrixActionOver() const { return !matrixRunning(); }
    int CalcLevel() const { return FallBoard::CalcLevel(_rowsDealt); }
    static int AddCoin(int score) { return FallBoard::AddCoin(score); }
    static int ReadBestScore();
    static void SaveBestScore(int best);
    /// The block drawn for a cell of the board, or null.
    CColorSquare* blockAt(int row, int col) const { return _sprites[row][col]; }

private:
    using SpriteRow = std::array<CColorSquare*, FallBoard::kCols>;

    void InitUi();
    void InitColorGroup();
    void SetNextColorGroupToCur();
    void openPause();
    void guideCallBack();
    /// The hops of a sliding block along the cells it passes.
    void TinkerUpXY(CColorSquare* sprite, const std::vector<FallCell>& path);
    /// The board and the store below it, empty and with no block drawn.
    void InitMatrix();
    /// Takes every block of the board and of the store off the screen, then empties both.
    void UninitMatrix();
    /// Takes every block of these rows off the screen.
    static void DestroyMatrix(std::vector<SpriteRow>& rows);
    CColorSquare* makeBlock(const FallBlock& block, int row, int col);
    void showGroup();
    void ResetColorGroup(std::array<FallBlock, FallBoard::kCols>& group);
    int MoveDown(int counter);
    void drop();
    void Attach();
    void ArrangeMatrix();
    bool TinkerUpMatrix();
    void TraversalMatrix();
    void DestroyMatrixByFlag();
    /// Whether a block of these rows is still moving, shrinking or hopping.
    static bool anyRunning(const SpriteRow* rows, size_t count);
    bool matrixRunning() const { return anyRunning(_sprites.data(), _sprites.size()); }
    bool hiddenRunning() const { return anyRunning(_hiddenSprites.data(), _hiddenSprites.size()); }
    void runPendingStep();
    void endTurn();
    void KeepMatrix();
    void parkHidden();
    void UpdateUiShow(int hidden);
    void placeRowLabels(int layout);
    void GameOver();
    void openGuide();
    void playAudio(const char* name);
    void playBackGroundAudio();
    void onBoardDrag(engine::Touch* touch);

    FallBoard _board;
    std::array<FallBlock, FallBoard::kCols> _current{};
    std::array<FallBlock, FallBoard::kCols> _next{};
    std::array<SpriteRow, FallBoard::kRows> _sprites{};
    /// The store's blocks, parked out of sight below the board; index as in the board's store.
    std::vector<SpriteRow> _hiddenSprites;
    std::array<CColorSquare*, FallBoard::kCols> _groupSprites{};
    std::array<int, FallBoard::kCols> _groupRows{};
    int _rowCounter = FallBoard::kRows;
    int _rowsDealt = 1;
    int _level = 1;
    int _best = 0;
    int _sound = 1;
    bool _paused = false;
    bool _over = false;
    bool _pendMatch = false;
    bool _pendRemove = false;
    bool _pendSlump = false;
    bool _pendRefill = false;
    bool _found = false;
    bool _removal = false;
    bool _slumped = false;
    int _holdLeft = 0;
    int _holdRight = 0;
    int _holdDrop = 0;
    engine::Node* _cells = nullptr;
    engine::ui::Layout* _layoutBg = nullptr;
    engine::ui::Layout* _layoutCoin = nullptr;
    engine::ui::Layout* _speedLayout = nullptr;
    engine::AtlasLabel* _scoreLabel = nullptr;
    engine::AtlasLabel* _bestLabel = nullptr;
    engine::AtlasLabel* _coinLabel = nullptr;
    engine::AtlasLabel* _speedLabel = nullptr;
    std::array<engine::AtlasLabel*, FallBoard::kKeptRows> _rowLabels{};
    engine::Sprite* _warning = nullptr;
    engine::ui::Button* _buttons[4] = {};
};
