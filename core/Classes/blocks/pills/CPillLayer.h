#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "BaseScene.h"
#include "pills/PillBoard.h"
#include "scene/Layer.h"

class CBroadRes;
class CDrugRes;
class CFileRD;
class CPillBase;
namespace engine::ui {
enum class TouchEventType;
}
namespace engine {
class AtlasLabel;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
}

/// The pill game's scene: tag 5; the back key closes the pause dialog or goes home, and the app going to the
/// background pauses the game behind the pause dialog.
class CPillScene : public CBaseScene {
public:
    static CPillScene* create() { return engine::make<CPillScene>(); }
    bool init() override;
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
};

/// The pill game: viruses on a board of 20 rows by 10 columns, two-coloured pills to steer onto them, lines of four
/// or more cells of one colour removed, a pill given back for every virus; the level in play is saved after every
/// pill in "PillGame.data".
class CPillLayer : public engine::Layer {
public:
    /// The saved game's record.
    using PillGameArch = PillBoard::PillGameArch;

    static CPillLayer* create() { return engine::make<CPillLayer>(); }
    CPillLayer();
    ~CPillLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void playGameCallBack(engine::Node* node, void* code);
    /// Play goes on, unless the guide is still open over it.
    void KeepOnGame();
    void PauseGame() { _paused = true; }
    void SetPlayMode(int layout);

    /// The four controls, in the order of their hold counters.
    enum Control { kRotate = 0, kRight = 1, kLeft = 2, kDown = 3 };
    void controlDown(Control control);
    /// A control released: right or left move the pill a column, rotate turns it; then no control is held.
    void HandledOptBtn(Control control);
    void ResetTouchMode() { _holds.fill(0); }

    /// The level formulas: viruses, the pills granted for reaching a level, seconds between gravity steps.
    static int CalcVirusCountByHurdle(int level) { return PillBoard::CalcVirusCountByHurdle(level); }
    static int CalcRewardByHurdle(int level) { return PillBoard::CalcRewardByHurdle(level); }
    static float CalcSpeedByHurdle(int level) { return PillBoard::CalcSpeedByHurdle(level); }
    static constexpr const auto& ms_fSpeedLevel = PillBoard::ms_fSpeedLevel;

    /// Moves the board allows the falling pill.
    bool IsDrugDown(const PillPiece& pill) const { return _board.IsDrugDown(pill); }
    bool IsDrugLeft(const PillPiece& pill) const { return _board.IsDrugLeft(pill); }
    bool IsDrugRight(const PillPiece& pill) const { return _board.IsDrugRight(pill); }
    bool IsDrugTrans(const PillPiece& pill, int& shift) const { return _board.IsDrugTrans(pill, shift); }
    /// The row the shade of a pill is shown at.
    int ForeShow(const PillPiece& pill) const { return _board.ForeShow(pill); }
    /// Out of pills.
    static bool IsFail();
    /// No virus is left on the board.
    bool IsSuccess() const { return _board.virusCount() == 0; }
    /// The step pending after a landing, or -1.
    int FindArrActionIndex() const { return _pending; }
    void ResetArrAction() { _pending = -1; }
    engine::Vec2 CalcPosBy(int row, int col) const;
    int pillsLeft() const;
    const PillBoard& board() const { return _board; }
    const std::optional<PillPiece>& current() const { return _current; }
    /// The node drawn for a piece lying on the board, or null.
    CPillBase* pieceNode(int id) const;
    /// The board as drawn: its matrix points at the cells of the pieces lying on it.
    const CBroadRes* broad() const { return _broad; }
    /// A level is in play: a pill falls or the board is still settling after one landed.
    bool inPlay() const { return _current.has_value() || _pending >= 0; }

private:
    void InitUi();
    void CreateBroad();
    void CreateGrid(engine::Vec2 board);
    CDrugRes* CreateCurrentDrug();
    CDrugRes* CreateNextDrug();
    CDrugRes* CreateShadeDrugBy();
    void CreateScoreUi();
    void CreateHurdleLayout();
    void CreateRemainderLayout();
    void CreateModeBtn();
    void CreatePauseBtn();
    void CreateHelpBtn();
    void TouchEventModeBtn(engine::ui::Button* sender, engine::ui::TouchEventType type);
    void TouchEventPauseBtn(engine::ui::TouchEventType type);
    void TouchEventHelpBtn(engine::ui::TouchEventType type);
    void SetCurScore(int score);
    void SetHighestScore(int score);
    void SetRemainderDrug();
    /// The level label, and at the first level the pills it starts with and a score of 0.
    void ResetUi();
    /// At the first level the score starts again from 0.
    void ResetData();
    void showLabels();
    /// Pills fall as whole pieces, halves alone, until none can.
    void ArrangeBroadBy() { _board.fall(); }
    /// A removed cell leaves its piece.
    static void RemoveNode(engine::Node* cell);
    void NewStart();
    void ContinueGame(const PillGameArch& saved);
    /// A pill's or virus's own node on the board, its cells laid out in their box.
    CPillBase* makePieceNode(const PillPiece& piece, int z);
    void fillPieceNode(CPillBase* node, const PillPiece& piece);
    /// Points the board's matrix at the cells of the pieces lying on it.
    void syncBroad();
    void clearBoard();
    void showCurrent();
    void showShade();
    void SetNextDrugToCur();
    void AttachToBroad();
    bool TravalBroad();
    void RemoveNodeVct();
    void MoveAll();
    bool IsRemoveRuning() const;
    bool IsMoveRuning() const;
    void land();
    void step();
    void HandleLongPush();
    void AddScore(int points, engine::Vec2 where);
    void WriteData(int flag);
    std::optional<PillGameArch> ReadData();
    /// The level screen: slides in, waits, slides out and starts the level.
    void CreateLayoutNext();
    bool ShowGuide();
    void openGuide();
    void GuideCallback();
    void pause();
    void GameSuccess();
    void GameOver();
    void usedUp();
    void ReplayGame();

    PillBoard _board;
    std::optional<PillPiece> _current;
    PillPiece _next;
    CBroadRes* _broad = nullptr;
    CDrugRes* _pillNode = nullptr;
    CDrugRes* _shadeNode = nullptr;
    CDrugRes* _nextNode = nullptr;
    /// The nodes of the pieces lying on the board, by the board's piece id.
    std::map<int, CPillBase*> _pieceNodes;
    /// Cells found in lines, shrinking until the next step takes them away.
    std::vector<engine::Node*> _removing;
    PillBoard::Removal _removal;
    std::array<engine::AtlasLabel*, 2> _scoreLabels{};
    engine::AtlasLabel* _levelLabel = nullptr;
    engine::AtlasLabel* _pillsLabel = nullptr;
    std::array<engine::ui::Button*, 4> _controls{};
    std::array<int, 4> _holds{};
    /// Pending steps after a landing: 0 look at the lines, 1 after the pieces fell, 2 bring in the next pill.
    int _pending = -1;
    bool _matched = false;
    bool _paused = false;
    bool _over = false;
    float _dropTimer = 0;
    int _score = 0;
    int _highest = 0;
    std::unique_ptr<CFileRD> _file;
};
