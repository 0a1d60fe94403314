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
#include "star/StarItems.h"
#include "star/StarLevels.h"
#include "star/StarMoves.h"
#include "star/StarRecords.h"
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
    void doMagicColor() { return items.doMagicColor(); }
    void doLucky() { return items.doLucky(); }
    void doRefresh() { return items.doRefresh(); }
    void doUndo() { return items.doUndo(); }
    void doBreak() { return items.doBreak(); }

    int getTotalScore() const { return moves.getTotalScore(); }
    int getTargetScore() const { return moves.getTargetScore(); }
    int getBestScore() const { return moves.getBestScore(); }
    const StarBoard& getBoard() const { return round.board(); }
    const StarRound& getRound() const { return round; }
    int getState() const { return getGameState(); }
    bool isTouchable() const { return canTouch; }
    StarSprite* starAt(int col, int row) const { return moves.cells[round.board().index(col, row)]; }
    engine::Node* getScoreLabel() const;
    const std::string& getRecordFileName() const { return records.recordFileName; }
    void setRecordFileName(const std::string& name) { records.recordFileName = name; }

    enum Item { kMagicColor = 0, kLucky = 1, kRefresh = 2, kUndo = 3, kBreak = 4, kRetry = 5 };
    static const GAME_ITEM& itemRecord(int item) { return StarItems::itemRecord(item); }
    int gameUses(int item) const { return items.gameItemUses[item]; }
    int levelUses(int item) const { return items.levelItemUses[item]; }

private:
    // Screen and life (PlayScene.cpp)
    void initUI();
    void initZovAvudUI();
    void initGameZone();
    void bindTouchEnded(engine::ui::Widget* widget, std::function<void()> action);
    using Handler = void (PlayScene::*)(engine::Ref*, engine::ui::TouchEventType);
    /// The widget's touches go to the handler, which acts on touch end.
    void bindHandler(engine::ui::Widget* widget, Handler handler);
    void bindHandler(engine::ui::Widget* widget,
                     void (StarRecords::*handler)(engine::Ref*, engine::ui::TouchEventType));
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
    /// How many stars of a colour the board holds.
    int colorCounts(int colour) const { return round.starCount(colour); }
    int checkCombineStar(int fromCol) const { return round.board().firstEmptyColumn(fromCol); }

public:
    /// A colour's count of stars on the board changes by `delta`.
    void updateStarCount(int colour, int delta) { round.updateStarCount(colour, delta); }

private:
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
    void isShowReadRecordDialog(float) { records.showReadRecordDialog(); }
    /// The check that level set-up schedules for the save dialog; it shows nothing.
    void isShowSaveRecordDialog(float) {}

public:
    /// A record of the game as it stands, listed first; run after a share from the save dialog succeeded.
    /// Writes the board as a new record and lists it; false when the record could not be written.
    bool saveRecord() { return records.saveRecord(); }
    void gotoRecordList() { return records.gotoRecordList(); }
    /// Starts a game from the record named by `g_recordFileName`: its total, hp, level and item counts, on a new board.
    void loadRecord() { return records.loadRecord(); }
    /// The save dialog, whose share strip writes a record once a share succeeded.
    void showSaveRecordDialog() { return records.showSaveRecordDialog(); }
    /// Breaks a star for the hp it costs, with a blast in place of the sparks; with no hp left only the tip bar says
    /// so. No item of this game sells it.
    void destroyStar(StarSprite* star) { return items.destroyStar(star); }
    /// A lucky chance for `n`, in percent; nothing in this game draws on it.
    static int calLuckyRadio(int n) { return StarItems::calLuckyRadio(n); }
    int getHp() const { return round.hp(); }
    /// Drops up to `n` new stars of `colour` into random empty cells; nothing in this game calls it.
    void refreshStar(int colour, int n) { return items.refreshStar(colour, n); }
    /// A random colour whose count is at least 1, or -1 when there is none.
    static int randomStarColor(const int* counts) { return StarItems::randomStarColor(counts); }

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
    friend class StarMoves;
    friend class StarItems;
    friend class StarLevels;
    friend class StarRecords;

    int boardCols = 10;
    int boardRows = 10;
    StarRound round{boardCols, boardRows};
    // The parts of the screen, each over its own share of the game.
    StarMoves moves{*this};
    StarItems items{*this};
    StarLevels levels{*this};
    StarRecords records{*this};
    bool canTouch = true;
    float gridLeft = 0;
    float gridBottom = 140;
    int overLevel = 0;
    int overLevelScore = 0;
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
