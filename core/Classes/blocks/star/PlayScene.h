#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "math/Geometry.h"
#include "scene/Layer.h"
#include "star/StarBoard.h"
#include "star/StarHelpers.h"
#include "star/StarRound.h"

class CFileRD;
namespace engine {
class Node;
}
/// Hands one reference of `node` to the release pool, so that it outlives the action or callback that drops it.
void dropLater(engine::Node* node);

/// The saved game of the star game, the file "standard.data".
struct StarSave {
    std::string positionPre;
    std::string position;
    int score = 0;
    int scorePre = 0;
    int hp = 0;
    int hpPre = 0;
};
std::string encodeStarSave(const StarSave& save);
/// False, with `save` at its defaults, for an empty, unreadable or damaged save.
bool decodeStarSave(const std::string& payload, StarSave& save);
/// When a level's sweep takes the star at (col, row).
float sweepDelay(int col, int row);
/// Whether the set-up of `level` shows an interstitial.
bool interstitialAt(int level);
class GameItemUI;
class StarSprite;

/// Logs a star's column, row and position after `tag`.
void starprint(StarSprite* star, const char* tag);
struct GAME_ITEM;
namespace engine {
class Action;
class ClipNode;
class Ref;
class ColorLayer;
class KeyValueStore;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
class TextAtlas;
class Widget;
enum class TouchEventType;
}  // namespace engine::ui

/// The star game: a 10 by 10 board of stars in five colours. A tap on a star with a same-coloured neighbour takes its
/// whole group, the stars above fall, empty columns close to the left; when no two same-coloured stars touch the level
/// ends with a bonus for few stars left, and the total must reach the level's target to go on. Five items are sold
/// for gold, a missed target may be revived once for gold, and the game is saved so that it continues later.
class PlayScene : public engine::Layer {
public:
    /// The cached scene, made on first use.
    static engine::Scene* createScene();
    /// The running game layer, or null.
    static PlayScene* getInstance();
    /// Forgets the cached scene, so that the next `createScene` builds a new game screen.
    static void clearCache();
    static PlayScene* create() { return engine::make<PlayScene>(); }
    PlayScene();
    ~PlayScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    static float getCellSize();
    static float getStarSize();
    static engine::Vec2 getCellPosition(int col, int row);

    void pauseCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Home, in a state that allows it: waiting for a tap, paused or over.
    void goHomeCallback(engine::Ref* sender, engine::ui::TouchEventType type);

    /// The one callback of the revive, pause and game-over dialogs.
    void playGameCallBack(engine::Node* node, void* code);

    // Item confirmations, run by the item dialog.
    void doMagicColor();
    void doLucky();
    void doRefresh();
    void doUndo();
    void doBreak();

    int getTotalScore() const;
    int getTargetScore() const;
    int getBestScore() const;
    const StarBoard& getBoard() const { return round.board(); }
    const StarRound& getRound() const { return round; }
    int getState() const { return getGameState(); }
    bool isTouchable() const { return canTouch; }
    StarSprite* starAt(int col, int row) const { return cells[round.board().index(col, row)]; }
    engine::Node* getScoreLabel() const;
    const std::string& getRecordFileName() const { return recordFileName; }
    void setRecordFileName(const std::string& name) { recordFileName = name; }

    enum Item { kMagicColor = 0, kLucky = 1, kRefresh = 2, kUndo = 3, kBreak = 4, kRetry = 5 };
    static const GAME_ITEM& itemRecord(int item);
    int gameUses(int item) const { return gameItemUses[item]; }
    int levelUses(int item) const { return levelItemUses[item]; }

private:
    // Screen and life (PlayScene.cpp)
    void initUI();
    void initZovAvudUI();
    void initGameZone();
    void bindTouchEnded(engine::ui::Widget* widget, std::function<void()> action);
    using Handler = void (PlayScene::*)(engine::Ref*, engine::ui::TouchEventType);
    /// The widget's touches go to the handler, which acts on touch end.
    void bindHandler(engine::ui::Widget* widget, Handler handler);
    void pauseGame();
    void goHome();
    void setSoundCallback();
    void showGuide();
    void guideCallBack();
    void onKeyReleased(int key);
    void refreshGold();
    /// The player's gold as the counter shows it: 0 to 9,999,999.
    static int GetShowCoins();
    void playEffect(const char* file) const;
    void stop_music();

    // Moves (PlaySceneMoves.cpp)
    bool onTouchBegan(engine::Touch* touch);
    engine::Vec2 boardPoint(engine::Vec2 location) const;
    StarSprite* getStarByPoint(engine::Vec2 point) const;
    /// The same-coloured neighbours of a star: above, below, left, right.
    std::vector<StarSprite*> checkOneStarFourSide(const StarSprite* star) const;
    /// How many stars of a colour the board holds.
    int colorCounts(int colour) const { return round.starCount(colour); }
    int checkSameColorStars(StarSprite* star);
    void removeSameColorStars();
    /// Shows a star leaving its cell with the points it scored: sparks, or a blast for a broken one.
    void removeStar(StarSprite* star, int score, bool broken);
    /// How a star that leaves is shown: a group's sparks and sound, the hammer's sparks, a broken star's blast.
    enum class Look { Group, Hammer, Broken };
    /// Plays what the round reports, one animation per event, and checks the round after them.
    void playEvents(const std::vector<StarEvent>& events, Look look = Look::Group);
    void playEvent(const StarEvent& event, Look look);
    /// What the star sprites disagree on with the board, or nothing.
    std::string spriteProblem() const;
    void flyScore(engine::Vec2 from, int score);
    engine::Vec2 scoreLabelPoint() const;
    /// Moves the sprite of a shifted star to its new cell with `steps`, in place of any move it still makes.
    void moveStar(const StarShift& shift, const std::vector<engine::Action*>& steps);
    void fallStar();
    void combineStar();
    int checkCombineStar(int fromCol) const { return round.board().firstEmptyColumn(fromCol); }
    static bool isListContain(const std::vector<StarSprite*>& list, const StarSprite* star);
    /// The sound of a star going: destroyed, or broken out of its group.
    void playRemoveEffect(bool destroy) const;
    void checkDeadStar();
    void praise(int n);
    void showTipBar(int n, int score, engine::Color3B tint);
    void showScorePopup(int score, engine::Vec2 at, engine::Color3B tint);
    void placeStar(StarSprite* star);
    void takeStar(int col, int row);
    void clearStars();
    void initMap(const std::string& text);
    void recordGameArray();
    void setTotalScore(int value);
    void setTargetScore(int value);
    void setBestScore(int value);
    void addTotalScore(int n);
    void updateScoreShow();

public:
    /// A colour's count of stars on the board changes by `delta`.
    void updateStarCount(int colour, int delta) { round.updateStarCount(colour, delta); }

private:
    // Levels (PlaySceneLevels.cpp)
    void checkPassLevel();
    void showStamp();
    void rewardScore(int bonus);
    void checkWin_Standard(int left);
    void checkWinStar();
    void checkWin_Survival(int left);
    void initGame();
    void startFreshLevel();
    void finishSetUp();
    void rewardTips(int bonus);
    void surplusTips(int left);

    // Saving, revive and game over (PlaySceneSaving.cpp)
    void saveGame();
    void writeGameData();
    void readGameData();
    void doRetryLevel();
    void FreeRetry();
    void passByRevive();
    engine::Node* makeReviveOffer();
    void gameOver();
    void resetGame();
    void storeItemCounters() const;
    void loadItemCounters();

    // Items (PlaySceneItems.cpp)
    void gameItemCallback(int item);
    bool buyItem(int item);
    void checkGameItemEnable();
    bool readyForItem() const;
    void waitForStar(std::function<void(StarSprite*)> chosen);
    void endStarWait();
    void chooseStar(StarSprite* star);
    void colorChangeCallback(int colour);
    void initLuckyMap();
    void reform(bool animate);
    void undoStep();
    void breakStar(StarSprite* star);
    void stopLuckyPulse();

    // Records (PlaySceneRecords.cpp)
    void gotoRecordListAction(float dt);
    void isShowReadRecordDialog(float) { showReadRecordDialog(); }
    /// The check that level set-up schedules for the save dialog; it shows nothing.
    void isShowSaveRecordDialog(float) {}
    void r_newGameCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void r_continueCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void r_readRecordCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void toShareCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void closeDialogCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void shareActionCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void showReadRecordDialog();
    void hiddenReadRecordDialog();
    void hiddenSaveRecordDialog();
    void showShareList();
    void hiddenShareList();
    void sharePlatForm(int n);

public:
    /// A record of the game as it stands, listed first; run after a share from the save dialog succeeded.
    /// Writes the board as a new record and lists it; false when the record could not be written.
    bool saveRecord();
    void gotoRecordList();
    /// Starts a game from the record named by `g_recordFileName`: its total, hp, level and item counts, on a new board.
    void loadRecord();
    /// The save dialog, whose share strip writes a record once a share succeeded.
    void showSaveRecordDialog();
    /// Breaks a star for the hp it costs, with a blast in place of the sparks; with no hp left only the tip bar says
    /// so. No item of this game sells it.
    void destroyStar(StarSprite* star);
    /// A lucky chance for `n`, in percent; nothing in this game draws on it.
    static int calLuckyRadio(int n);
    int getHp() const { return round.hp(); }
    /// Drops up to `n` new stars of `colour` into random empty cells; nothing in this game calls it.
    void refreshStar(int colour, int n);
    /// A random colour whose count is at least 1, or -1 when there is none.
    static int randomStarColor(const int* counts);

    // Not bound to any widget of this screen and called by nothing in the game (PlaySceneUnbound.cpp): kept so that
    // a layout that binds them, or a later screen, finds them working.
    void helpCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    void aboutCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void startCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    void continueCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    void shareCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    void rankingCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Starts no music: it only asks whether background music plays.
    bool play_music() const;
    /// A white "Arial" label of `text` anchored at its right middle, at `pos`, z 10000, on `parent`.
    static engine::Node* createScoreLabel(engine::Node* parent, engine::Vec2 pos, const char* text);
    /// Empties the score server's near-rank results under their lock.
    void customUpdate(float dt);
    /// Draws four random numbers and uses none.
    void overAction(float dt);
    void checkWinStar_Schedule(float dt);
    void updateHPShow(bool shown);
    void initProgress();
    void updataProgress();
    void pauseUpdataProgress();
    void resumeUpdataProgress();

private:
    void readRecordInto();
    void setEnabledReadRecord(bool enabled);

private:
    int boardCols = 10;
    int boardRows = 10;
    StarRound round{boardCols, boardRows};
    std::vector<StarSprite*> cells;
    /// The star under the last tap, or null.
    StarSprite* selectedStar = nullptr;
    std::vector<StarSprite*> sameStars;
    StarSprite* chosenStar = nullptr;
    bool canTouch = true;
    bool itemWaiting = false;
    std::function<void(StarSprite*)> starChosen;
    float gridLeft = 0;
    float gridBottom = 140;
    std::array<int, 6> gameItemUses{};
    std::array<int, 6> levelItemUses{};
    int overLevel = 0;
    int overLevelScore = 0;
    std::string recordFileName;
    bool showGuideFlag = false;

    engine::KeyValueStore* store = nullptr;
    std::unique_ptr<CFileRD> saveFile;
    engine::Layer* boardLayer = nullptr;
    engine::ui::Layout* mainLayout = nullptr;
    engine::ui::Button* soundButton = nullptr;
    engine::ui::Button* pauseButton = nullptr;
    engine::ui::Widget* levelBanner = nullptr;
    engine::ui::TextAtlas* levelLabel = nullptr;
    engine::ui::TextAtlas* targetLabel = nullptr;
    engine::ui::TextAtlas* scoreLabel = nullptr;
    engine::ui::TextAtlas* bannerLevelLabel = nullptr;
    engine::ui::TextAtlas* bannerTargetLabel = nullptr;
    engine::ui::Widget* hpImage = nullptr;
    engine::ui::Text* hpLabel = nullptr;
    engine::ui::TextAtlas* goldLabel = nullptr;
    engine::Sprite* stamp = nullptr;
    engine::Sprite* praiseSprite = nullptr;
    engine::ColorLayer* tipBar = nullptr;
    engine::ColorLayer* rewardLine = nullptr;
    engine::ColorLayer* leftLine = nullptr;
    engine::Node* scorePopup = nullptr;
    std::array<engine::ui::Button*, 5> itemButtons{};
    engine::ui::Widget* colorPanel = nullptr;
    std::array<engine::ui::Button*, 5> colourButtons{};
    engine::ClipNode* boardMask = nullptr;
    engine::Node* maskCatcher = nullptr;
    GameItemUI* itemDialog = nullptr;
    engine::Node* guide = nullptr;
    engine::ui::Widget* readRecordDialog = nullptr;
    engine::ui::Widget* saveRecordDialog = nullptr;
    engine::ui::Widget* shareListPanel = nullptr;
    engine::ui::Button* shareButton = nullptr;
    engine::ui::Button* continueButton = nullptr;
    engine::ui::Button* readRecordButton = nullptr;
};
