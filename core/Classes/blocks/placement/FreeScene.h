#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "math/Geometry.h"
#include "placement/Celles_Bg.h"
#include "placement/PlacementBoard.h"
#include "placement/PlacementRound.h"
#include "placement/PlacementSave.h"
#include "scene/Layer.h"

class CFileRD;
class Shapes;
namespace engine {
class AtlasLabel;
class Ref;
class ClipNode;
class Label;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
namespace engine::ui {
class Button;
enum class TouchEventType;
}  // namespace engine::ui

/// The block-placement game: a 10 by 10 board, three pieces on offer below it that the player drags onto it, full
/// rows and columns swept away, props and one paid continue for coins, and the game saved after every move.
class FreeScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static FreeScene* create() { return engine::make<FreeScene>(); }
    FreeScene();
    ~FreeScene() override;
    bool init() override;
    void onEnter() override;
    /// The banner waits until the scene is wholly on screen.
    void onEnterTransitionFinished() override;
    void onExit() override;
    void update(float dt) override;

    static constexpr int kCellSize = 63;
    static constexpr int kPropPrice = 100;
    static constexpr int kPropUses = 3;
    static constexpr int kMaxShownCoins = 9999999;
    /// Half a cell, as the landing test measures it.
    static constexpr int kHalfCell = kCellSize * 499 / 1000;

    engine::Vec2 getCellPosition(float row, float col, float offX, float offY) const {
        return {offX + col * float(cellSize + cellGap), offY + row * float(cellSize + cellGap)};
    }
    /// The resting place of a holder of w x h in slot k (1 to 3), for a piece `maxCol` + 1 cells wide.
    static engine::Vec2 slotPosition(int k, float w, float h, int maxCol, float visibleWidth, int bannerOffset);
    /// How far a taken piece rises above its slot.
    static int liftFor(float h);

    /// The dialogs' codes (see BlockDialogCode).
    void playGameCallBack(engine::Node* node, void* code);

private:
    // Setting up and the screen
    void initUI();
    void initData(bool fresh);
    /// The cell pictures of the round's board.
    void buildCells();
    /// Plays what the round reports, one animation per event; true when it says that nothing fits.
    bool playEvents(const std::vector<PlacementEvent>& events);
    /// What the cell pictures at rest and the offered pieces disagree on with the round, or nothing.
    std::string spriteProblem() const;
    /// The score and best-score counters count up to a new score.
    void showScore(const PlacementEvent& scored);

    // Dealing
    int getRandom_shapeId(int r) const;
    void resetControlShape();
    void initControlShape(int shapeId, int slot);
    void cleanShape(int slot);
    void cleanAllSlots();
    Shapes* shapeInSlot(int slot) const;

    // Dragging and placement
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);
    Shapes* containsTouchLocation(engine::Vec2 point);
    ShapeCell containsTouchLocation_end_inGmae(Shapes* shape) const;
    bool isEffectiveMove(engine::Vec2 point);
    void cancelledMove();
    void showCell(int row, int col);
    void flashAt(engine::Vec2 centre);
    void showMovePoints(int points, ShapeCell origin, const Shapes& shape);
    void praise(int lines);

    // Lines and scoring
    int clean_ranks();
    void sweepLine(bool row, int index);
    /// One cell of a swept line starts to vanish, and then comes back empty (or in the colour dropped on it since).
    void clean_CallBack(engine::Sprite* picture, int row, int col);
    void clean_cell_callBack(engine::Sprite* picture, int row, int col);
    bool moveIsSuccess(ShapeCell origin, const Shapes* shape) const;
    /// The end of a dealt piece's slide into its slot.
    void runactoinCallBack();
    // The stars behind the board
    void init_bg_star();
    void starAction(engine::Sprite* star);
    engine::Vec2 getRandomPos() const;
    // Asked of nobody: the rating prompt or an interstitial, and two steps that do nothing.
    void showInterstitialCallBack();
    void show_hint() {}
    void updataBeat() {}
    void aboutCallBack(engine::Ref*, engine::ui::TouchEventType) {}
    void customUpdate(float) {}
    /// Draws a shape's cells straight onto the board picture with their first cell at `origin`, changing no cell.
    void initGameShape(int shapeId, ShapeCell origin);
    /// Fills rows 0 and 1 with colour 5.
    void initTest(float);
    /// Saves the game as it stands, through the write-behind path.
    void saveLocalData2(float);
    /// Hides the hint label, which nothing fills.
    void hintCallBack(float);
    static void propRemoveCallBack(engine::Node* node);
    /// The coins a final score earns.
    static int rewardGlod(int score) { return rewardGold(score); }
    int add_score(int lines);
    void addPoints(int points);
    void addScore_action(engine::AtlasLabel* label, int from, int to, const std::string& key);

    // The fit test and the end
    bool checkShapsIntoGame(Shapes* shape) const;
    bool cheackGameover();
    void deadEnd();
    void aliveLayer();
    void AliveAgain();
    void AliveFree();
    void gameover();
    void cheackGameoverCallBack();
    void resetGame();

    // Props and coins
    bool controlsOpen() const;
    void openPropDialog(int code);
    void refreshPieces();
    void enterPropMode(int code);
    void setMaskLayer();
    bool propTouch(engine::Touch* touch);
    void finishProp();
    void addPropScore(int lines);
    void updataGlod(int delta);
    void customUpdateGold();
    static int GetShowCoins();
    void refreshCoinCounter();
    void dimUsedProps();

    // Saving, guide, sound, pause and the back key
    SAVE_DATA_VALUE getSaveData(int kind) const;
    void saveLocalData(const SAVE_DATA_VALUE& save);
    SAVE_DATA_VALUE getLocalData();
    void saveState() { saveLocalData(getSaveData(0)); }
    void configuration();
    void m_step();
    void endGuideStep();
    void showGuideHand();
    void soundCallBack();
    void stopCallBack();
    void onKeyReleased(int key);
    void play_sound(const char* file);

    std::unique_ptr<CFileRD> recordFile;
    int totalWeight = 0;
    int rows = 10;
    int cols = 10;
    int cellSize = kCellSize;
    int cellGap = 0;
    int touchedSlot = -1;
    float pieceScale = 0.56f;
    float dragScale = 0.95f;
    std::array<float, 4> slotX{};
    std::array<float, 4> slotY{};
    float sweepTime = 0.4f;
    float guideDelay = 0.4f;
    float countUpTime = 0.8f;
    float grabOffsetX = 0;
    bool inputLocked = false;
    int soundOn = 1;
    /// The game has ended: the round keeps the mark.
    bool gameEnded() const { return round.over(); }
    int coins = 0;
    bool guideActive = false;
    int guideWaiting = 0;
    int guideStep = 0;
    /// The board, the pieces on offer, the scores and the continues; the pictures below follow it.
    PlacementRound round;
    /// The 100 cells on screen, row by row from the bottom: cell (r, c) is entry r x cols + c.
    std::vector<engine::Handle<Celles_Bg>> boardCells;
    std::list<Shapes*> offered;
    std::list<Shapes*> shapeList;
    Shapes* draggedShape = nullptr;
    std::array<ShapeCell, 3> guideTargets{{{0, 1}, {0, 5}, {2, 5}}};
    engine::Vec2 touchStart;

    engine::Sprite* boardPicture = nullptr;
    engine::ClipNode* guideOverlay = nullptr;
    engine::Sprite* guideHand = nullptr;
    engine::Sprite* guideCard = nullptr;
    engine::Label* hintLabel = nullptr;
    engine::Vec2 guideHandFrom;
    engine::Vec2 guideHandTo;
    engine::ui::Button* soundButton = nullptr;
    engine::ui::Button* coinCounter = nullptr;
    engine::AtlasLabel* bestScoreLabel = nullptr;
    engine::AtlasLabel* scoreLabel = nullptr;
    engine::ui::Button* refreshButton = nullptr;
    engine::ui::Button* deleteButton = nullptr;
    engine::ui::Button* addButton = nullptr;
    engine::ClipNode* propMask = nullptr;
    engine::Sprite* propEffect = nullptr;

    int propMode = 0;
    int addCellUses = 0;
    int delCellUses = 0;
    int refreshUses = 0;
    int propAnimating = 0;
    int propFrame = 0;
    int propCol = 0;
    int propRow = 0;
    int gameOverPending = 0;
};
