#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BaseScene.h"
#include "pills/PillBoard.h"
#include "pills/PillRound.h"
#include "scene/Layer.h"
#include "shared/BlockSound.h"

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

/// The pill game's screen: it passes the touches and the frames to its round (`PillRound`) and plays what comes back,
/// the pill falling, lines shrinking away and pills gliding down; the level in play is saved after every pill in
/// "PillGame.data".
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
    void PauseGame() { _round.setPaused(true); }
    void SetPlayMode(int layout);

    /// The four controls, in the order of their hold counters.
    enum Control {
        kRotate = PillRound::kRotate,
        kRight = PillRound::kRight,
        kLeft = PillRound::kLeft,
        kDown = PillRound::kDown
    };
    void controlDown(Control control) { _round.press(static_cast<PillRound::Control>(control)); }
    /// A control released: right or left move the pill a column, rotate turns it; then no control is held.
    void HandledOptBtn(Control control);
    void ResetTouchMode() { _round.cancel(); }

    /// The level formulas: viruses, the pills granted for reaching a level, seconds between gravity steps.
    static int CalcVirusCountByHurdle(int level) { return PillBoard::CalcVirusCountByHurdle(level); }
    static int CalcRewardByHurdle(int level) { return PillBoard::CalcRewardByHurdle(level); }
    static float CalcSpeedByHurdle(int level) { return PillBoard::CalcSpeedByHurdle(level); }
    static constexpr const auto& ms_fSpeedLevel = PillBoard::ms_fSpeedLevel;

    /// Moves the board allows the falling pill.
    bool IsDrugDown(const PillPiece& pill) const { return _round.board().IsDrugDown(pill); }
    bool IsDrugLeft(const PillPiece& pill) const { return _round.board().IsDrugLeft(pill); }
    bool IsDrugRight(const PillPiece& pill) const { return _round.board().IsDrugRight(pill); }
    bool IsDrugTrans(const PillPiece& pill, int& shift) const { return _round.board().IsDrugTrans(pill, shift); }
    /// The row the shade of a pill is shown at.
    int ForeShow(const PillPiece& pill) const { return _round.board().ForeShow(pill); }
    /// Out of pills.
    bool IsFail() const { return _round.pills() <= 0; }
    /// No virus is left on the board.
    bool IsSuccess() const { return _round.board().virusCount() == 0; }
    /// The step pending after a landing, or -1.
    int FindArrActionIndex() const { return _round.pendingStep(); }
    /// The other gravity, which play does not use: pills left with one cell drop straight down, each in 0.3 s.
    void ArrangeBroad() { play(_round.ArrangeBroad()); }
    engine::Vec2 CalcPosBy(int row, int col) const;
    int pillsLeft() const;
    const PillRound& round() const { return _round; }
    const PillBoard& board() const { return _round.board(); }
    const std::optional<PillPiece>& current() const { return _round.current(); }
    /// The node drawn for a piece lying on the board, or null.
    CPillBase* pieceNode(int id) const;
    /// The board as drawn: its matrix points at the cells of the pieces lying on it.
    const CBroadRes* broad() const { return _broad; }
    /// A level is in play: a pill falls or the board is still settling after one landed.
    bool inPlay() const { return _round.inPlay(); }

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
    /// Shows what the round did, one animation an event.
    void play(const PillEvents& events);
    /// What differs between the pieces drawn and the round's board, or empty.
    std::string spritesProblem() const;
    void AttachToBroad(int id, const PillPiece& piece);
    void TravalBroad();
    void RemoveNodeVct();
    /// Every pill glides to where the board has it, over `seconds`.
    void MoveAll(float seconds = 0.25f);
    bool IsRemoveRuning() const;
    bool IsMoveRuning() const;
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
    /// Plays an effect when the sound switch is on as the settings hold it now: the switch is shared with the
    /// player's own settings and may change while the game is open.
    void playEffect(const char* name);

    PillRound _round;
    BlockSound _sound;
    CBroadRes* _broad = nullptr;
    CDrugRes* _pillNode = nullptr;
    CDrugRes* _shadeNode = nullptr;
    CDrugRes* _nextNode = nullptr;
    /// The nodes of the pieces lying on the board, by the board's piece id.
    std::map<int, CPillBase*> _pieceNodes;
    /// Cells found in lines, shrinking until the next step takes them away.
    std::vector<engine::Node*> _removing;
    std::array<engine::AtlasLabel*, 2> _scoreLabels{};
    engine::AtlasLabel* _levelLabel = nullptr;
    engine::AtlasLabel* _pillsLabel = nullptr;
    std::array<engine::ui::Button*, 4> _controls{};
    std::unique_ptr<CFileRD> _file;
};
