#pragma once

#include <memory>
#include <string>

#include "BaseScene.h"
#include "scene/Layer.h"
#include "shared/BlockSound.h"
#include "stacking/StackBoard.h"
#include "stacking/StackRound.h"

class CFileRD;
namespace engine {
class AtlasLabel;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
}

/// The stacking game's scene: tag 1. The back key closes the pause dialog or goes home; the background pauses.
class CStackGameScene : public CBaseScene {
public:
    static CStackGameScene* create() { return engine::make<CStackGameScene>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
};

/// The stacking game: pieces of four cells fall on a board of 10 by 20; full rows go. The game in play is saved in
/// "CStackGame.dat" whenever a new next piece is made.
class CStackGame : public engine::Layer {
public:
    static CStackGame* create(int z) { return engine::make<CStackGame>(z); }
    CStackGame();
    ~CStackGame() override;
    bool init(int z);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void startGame();
    void newGame();
    void saveCurGame();
    bool reloadGame();
    bool HasSaveGame();
    void setPauseStat();
    void playGameCallBack(engine::Node* node, void* code);
    void setPlayMode(int layout, bool create);
    const StackRound& round() const { return _round; }
    const StackBoard& board() const { return _round.board(); }
    bool isGameOver() const { return _round.board().isGameOver(); }
    /// With the sound switched off, stops the background music; it never starts any.
    void playBackGroundAudio();

    enum Tag { kRotate = 0, kRight = 1, kLeft = 2, kDrop = 3, kPause = 5 };
    void touchEventItem(int tag, int type, bool inside);

    /// The moves of the falling piece; each does nothing unless a piece is falling.
    bool MoveLeft(int n) { return _round.moveLeft(n); }
    bool MoveRight(int n) { return _round.moveRight(n); }
    bool MoveRorate() { return _round.rotate(); }
    /// Lowers the piece; a fast drop shakes the board for every cell that comes to rest.
    void MoveDown(int n);
    /// A new next piece when there is none, and the game saved with it.
    void MoveCreateGroup();
    /// The next piece starts falling.
    bool MoveStartRun() { return _round.startNext(); }
    /// The falling piece goes into the board.
    void MoveStopRun() { _round.settle(); }
    /// The settled piece's cells are the board's from now on: nothing is left to let go.
    void MoveReleaseGroup() {}
    void setGameLevel(int level) { _round.setLevel(level); }
    /// The landing preview: built once, placed under the falling piece, hidden when switched off.
    void startForecast();
    void updateForecast();
    void stopForecast();

private:
    void buildPictures();
    void draw();
    void drawPiece(engine::Node* node, const StackPiece& piece, engine::Vec2 origin, const char* picture = nullptr);
    engine::Vec2 cellCorner(int col, int row) const;
    void showNumbers();
    void processGameOver();
    void ShakeTable();
    /// The sweep, sound, numbers and gain of the rows the board cleared after a landing.
    void showRowsCleared(const StackBoard::Clear& clear, int from);
    /// Shows what the round did, one animation an event.
    void play(const StackEvents& events);
    /// What differs between the cells drawn and the round's board, or empty.
    std::string spritesProblem() const;
    void playAudio(const char* name) { _sound.play(name); }
    bool readSaved(std::vector<uint8_t>& bytes);

    StackRound _round;
    BlockSound _sound;
    bool _forecast = false;
    bool _running = false;
    engine::Sprite* _frame = nullptr;
    engine::Node* _cells = nullptr;
    engine::Node* _piece = nullptr;
    engine::Node* _next = nullptr;
    engine::Node* _preview = nullptr;
    engine::AtlasLabel* _scoreLabel = nullptr;
    engine::AtlasLabel* _bestLabel = nullptr;
    engine::AtlasLabel* _linesLabel = nullptr;
    engine::AtlasLabel* _levelLabel = nullptr;
    engine::Sprite* _linesCaption = nullptr;
    engine::Sprite* _levelCaption = nullptr;
    engine::ui::Button* _buttons[4] = {};
    float _x0 = 0;
    float _y0 = 159;
    std::unique_ptr<CFileRD> _file;
};
