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
    void controlUp(Control control);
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
    engine::Vec2 cellCentre(int row, int col) const;
    void NewStart();
    void ContinueGame(const PillBoard::Saved& saved);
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
    void refreshLabels();
    void WriteData(int flag);
    std::optional<PillBoard::Saved> ReadData();
    void showLevelScreen();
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
