#pragma once

#include <list>
#include <memory>
#include <string>

#include "BaseScene.h"
#include "hexagon/HexBoard.h"
#include "hexagon/HexRound.h"
#include "scene/Layer.h"

class CFileRD;
class CHexagon;
class CHexagonGroup;
class CHexagonMap;
namespace engine {
class AtlasLabel;
class ClipNode;
class Touch;
}  // namespace engine
namespace engine::ui {
class Button;
}

/// The cached effects of a cell deleted by the prop and of a placed cell.
inline const std::string kBreakAnimation = "BreakAnimationName";
inline const std::string kAddAnimation = "AddAnimation";

/// The hexagon game's scene: tag 4, pushed above the home screen.
class CHexagonScene : public CBaseScene {
public:
    static CHexagonScene* create() { return engine::make<CHexagonScene>(); }
    bool init() override;
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
};

/// The hexagon game: a board of 61 cells, three pieces to drag onto it, lines in three directions, props, one paid
/// continue and the game saved in "hex.data" after every move.
class CHexagonLayer : public engine::Layer {
public:
    static CHexagonLayer* create() { return engine::make<CHexagonLayer>(); }
    CHexagonLayer();
    ~CHexagonLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// The dialogs' codes.
    void OverGameCallback(engine::Node* node, void* code);
    void playGameCallBack(engine::Node* node, void* code);

    static constexpr float kRestScale = 0.55f;
    static constexpr int kPrice = 100;
    static int CreateIndexBy();
    CHexagonGroup* CreateHexGroup(int type);
    engine::Vec2 slotPosition(int slot) const;

private:
    /// Caches the two five-frame effects, of a deleted and of a placed cell, unless the cache holds them already.
    void LoadAnimation();
    void InitUi();
    void CreateBgLayout();
    void CreateScoreUi();
    void CreateCoinLabel();
    void CreateAudioBtn();
    /// The guide and pause buttons.
    void CreateGroupBtn();
    void CreatePropBtn();
    /// Both score labels back to 0, then the stored best.
    void ResetScoreUi();
    void ResetUi() { ResetScoreUi(); }
    /// Registers the layer's swallowing touch listener on its four handlers.
    void ListenEvent();
    void CreateMap();
    void CreateHexVct(bool same, int type);
    void addOffered(CHexagonGroup* piece, int slot);
    void removeOffered();
    void ResetHex();
    void ResetData(int score);
    void Replay();
    void AddScore(int points, engine::Vec2 where);
    /// The gain popup at `where` and both score labels, for a score the round has counted.
    void showScore(const HexEvent& scored, engine::Vec2 where);
    /// Shows the pieces the round dealt.
    void playDealt(const std::vector<HexEvent>& dealt);
    void SetCurScore(int value);
    void SetHighestScore(int value);
    void GameOverCb(int);
    void Alive();
    void GameOver();
    void WriteData(int flag);
    std::optional<HexData> ReadData();
    void ContinueGame(const HexData& data);
    void showGuide();
    void afterMove();
    /// What the placed cells and the offered pieces disagree on with the round, or nothing.
    std::string spriteProblem() const;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);
    void snapPiece();
    void dropPiece(engine::Vec2 at);
    bool controlsOpen() const;

    void touchEventAudioBtn();
    enum GroupButton { kGuideButton, kPauseButton };
    void TouchEventGroupBtn(int which);
    void touchEventPropBtn(int code);
    void SetClip();
    void propTouch(engine::Vec2 at);
    void DelClipNode();
    /// The end of the delete prop: the cell its effect played over leaves, and so does the prop's shade.
    void DestroyOneHex(CHexagon* cell);
    static int GetShowCoins();

    CHexagonMap* _map = nullptr;
    std::list<CHexagonGroup*> _offered;
    engine::Node* _guide = nullptr;
    /// The board, the pieces on offer and the scores.
    HexRound _round;
    engine::ClipNode* _propMask = nullptr;
    int _propMode = 0;
    std::unique_ptr<CFileRD> _file;
    int _refreshUses = 0;
    int _addUses = 0;
    int _delUses = 0;
    engine::AtlasLabel* _bestLabel = nullptr;
    engine::AtlasLabel* _scoreLabel = nullptr;
    engine::AtlasLabel* _coinLabel = nullptr;
    engine::ui::Button* _soundButton = nullptr;
    CHexagonGroup* _held = nullptr;
    std::vector<HexCell> _target;
    bool _deadEnd = false;
};
