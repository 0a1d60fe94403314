#pragma once

#include <array>
#include <string>
#include <vector>

#include "BaseScene.h"
#include "falling/CColorSquare.h"
#include "falling/FallBoard.h"
#include "falling/FallRound.h"
#include "scene/Layer.h"
#include "shared/BlockSound.h"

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

/// The falling colour-blocks game's screen: it passes the buttons and the frames to its round (`FallRound`) and plays
/// what comes back, the blocks gliding, shrinking and hopping to where the rules put them.
class CFallSquareLayer : public engine::Layer {
public:
    static CFallSquareLayer* create() { return engine::make<CFallSquareLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void PauseGame(bool paused) { _round.setPaused(paused); }
    void NewGame();
    void PauseCallback(engine::Node* node, void* code);
    void PlayGameCallback(engine::Node* node, void* code);
    void SetPlayMode(int layout);
    virtual void AddEventListener();
    virtual engine::ui::Layout* getLayoutBg() { return _layoutBg; }
    virtual void setLayoutBg(engine::ui::Layout* layout) { _layoutBg = layout; }
    virtual engine::ui::Layout* getLayoutCoin() { return _layoutCoin; }
    virtual void setLayoutCoin(engine::ui::Layout* layout) { _layoutCoin = layout; }

    enum Control { kTurnLeft = FallRound::kTurnLeft, kTurnRight = FallRound::kTurnRight, kDrop = FallRound::kDrop };
    void controlDown(Control control) { _round.press(static_cast<FallRound::Control>(control)); }
    void controlUp(Control control) { play(_round.release(static_cast<FallRound::Control>(control))); }
    void controlCancel() { _round.cancel(); }
    /// A step after the drop is still to run: the row cannot be dropped.
    bool busy() const { return _round.busy(); }
    int score() const { return _round.score(); }
    int level() const { return _round.level(); }
    int rowsDealt() const { return _round.rowsDealt(); }
    const FallRound& round() const { return _round; }
    const FallBoard& board() const { return _round.board(); }
    const std::array<FallBlock, FallBoard::kCols>& currentGroup() const { return _round.group(); }
    /// The screen place of a board cell's centre; negative rows lie below the board.
    engine::Vec2 CalcPostionByXY(int row, int col) const;
    engine::Vec2 CalcPostionByRowAndCol(int row, int col) const { return CalcPostionByXY(row, col); }
    /// Where a stored block waits out of sight: `hideRow` 0 is the store's top row, just under the board.
    engine::Vec2 CalcPositionByHideXY(int hideRow, int col) const { return CalcPostionByXY(-1 - hideRow, col); }
    /// The waiting row turned one block to the left or to the right.
    void LeftTransColorGroup();
    void RightTransColorGroup();
    /// No block of the board is still moving, shrinking or hopping.
    bool IsMatrixActionOver() const { return !matrixRunning(); }
    int CalcLevel() const { return _round.level(); }
    static int AddCoin(int score) { return FallBoard::AddCoin(score); }
    static int ReadBestScore();
    static void SaveBestScore(int best);
    // Controls for trying the rules out by hand, which no screen shows.
    /// The titles of the four controls, by tag.
    static constexpr const char* kGroupBtnTitles[] = {"Generate", "Attach", "Mark", "Destory"};
    /// `n` title buttons in a row along the top, tagged 0 to n - 1, each calling `HandleGroupBtn` with its tag.
    void CreateGroupBtn(const char* const* titles, int n);
    /// 0 new colours for the waiting row, 1 land it where it stands, 2 `Mark`, 3 `Mark2`.
    void HandleGroupBtn(int tag);
    void Mark() { play(_round.Mark()); }
    void Mark2() { play(_round.Mark2()); }
    /// A panel that counts the rows dealt, "RowLayout"; its number is "RowAtlasText".
    engine::ui::Layout* CreateRowLayout();
    void SetRowText(int rows);

    /// The block drawn for a cell of the board, or null.
    CColorSquare* blockAt(int row, int col) const { return _sprites[row][col]; }

private:
    using SpriteRow = std::array<CColorSquare*, FallBoard::kCols>;

    void InitUi();
    void InitColorGroup();
    void openPause();
    void guideCallBack();
    /// Shows what the round did, one animation an event.
    void play(const FallEvents& events);
    /// The hops of a sliding block along the cells it passes.
    void TinkerUpXY(const std::vector<FallCell>& path);
    /// No block drawn on the board or in the store.
    void InitMatrix() {
        _sprites = {};
        _hiddenSprites.clear();
    }
    /// Takes every block of the board and of the store off the screen.
    void UninitMatrix();
    /// Takes every block of these rows off the screen.
    static void DestroyMatrix(std::vector<SpriteRow>& rows);
    CColorSquare* makeBlock(const FallBlock& block, int row, int col);
    void showGroup();
    void Attach(const std::vector<FallCell>& cells);
    void ArrangeMatrix(const std::vector<FallMove>& moves);
    void markBlocks(const std::vector<FallCell>& cells);
    void removeBlocks(const std::vector<FallCell>& cells, int gain);
    void bringUp(int rows);
    void storeAway(int rows);
    /// Whether a block of these rows is still moving, shrinking or hopping.
    static bool anyRunning(const SpriteRow* rows, size_t count);
    bool matrixRunning() const { return anyRunning(_sprites.data(), _sprites.size()); }
    bool hiddenRunning() const { return anyRunning(_hiddenSprites.data(), _hiddenSprites.size()); }
    /// What differs between the blocks drawn and the round's board, or empty.
    std::string spritesProblem() const;
    void parkHidden();
    void UpdateUiShow(int hidden);
    void placeRowLabels(int layout);
    void GameOver();
    void openGuide();
    void playAudio(const char* name) { _sound.play(name); }
    void playBackGroundAudio() { _sound.quietMusic(); }
    void onBoardDrag(engine::Touch* touch);

    FallRound _round;
    BlockSound _sound;
    std::array<SpriteRow, FallBoard::kRows> _sprites{};
    /// The store's blocks, parked out of sight below the board; index as in the board's store.
    std::vector<SpriteRow> _hiddenSprites;
    std::array<CColorSquare*, FallBoard::kCols> _groupSprites{};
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
