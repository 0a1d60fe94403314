/*
 * Draws the pill game and carries touches and frames to its round object, which holds the rules
 * and the state. Each frame or released control gives back a list of events, and one switch turns
 * them into animations, sounds, saves and level changes. The nodes drawn for settled pieces are
 * kept in a map under the board's own piece ids, and the board node's matrix is rebuilt from them
 * after each change. Running animations are reported back to the round with the next frame. Level,
 * score and guide state live in the key-value store, and the board itself in a separate record, so
 * start-up reads both to choose between resuming and starting a level.
 */
#include "pills/CPillLayer.h"

#include <algorithm>

#include "AudioHelpers.h"
#include "BaseHelper.h"
#include "CFileRD.h"
#include "RulesCheck.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/AnimationCache.h"
#include "audio/Audio.h"
#include "base/Log.h"
#include "dialogs/CGuideUI.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
#include "pills/CBroadRes.h"
#include "pills/CDrugRes.h"
#include "pills/CPillRes.h"
#include "pills/CVirusRes.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksHome.h"
#include "shared/CScaleBtn.h"
#include "shared/GainPopup.h"
#include "shared/GameSetMode.h"
#include "shared/NightSky.h"
#include "shared/SavedRecord.h"
#include "shared/ScorePanels.h"
#include "shared/ScoreReport.h"
#include "shared/StackDialogs.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"

namespace {

constexpr const char* kLevelKey = "PillHurdleIdTag";
constexpr const char* kScoreKey = "PillCurScoreTag";
constexpr const char* kHighestKey = "PillHighestTag";
constexpr const char* kGuideKey = "pillmodeguide";
constexpr const char* kLayerName = "PillLayerName";
constexpr const char* kGuideName = "PillGuideName";
constexpr int kBackKeys[] = {engine::kKeyBack, engine::kKeyBackspace};
constexpr float kPitch = 44;
constexpr const char* kLevelWord = "ico_level_str.png";

// Indexed by Control, so the order must follow that enum. The same strings also serve as the names
// of the button nodes.
const char* const kControlPictures[4] = {"StackGame/CTGrorate.png", "StackGame/CTGright.png", "StackGame/CTGbtleft.png",
                                         "StackGame/CTGdown.png"};

// The sprite turn of a pill's cells: lying, first half at the bottom, on the right, at the top.
float turnOf(int orientation) {
    static const float kDegrees[4] = {0, -90, 180, 90};
    // The mask keeps the index within the table: 5 & 3 is 1, which gives -90.
    return kDegrees[orientation & 3];
}

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}
engine::Size visible() {
    return engine::Director::instance().getVisibleSize();
}
// The glyphs are 56 by 76 points and start at '0', so the label is meant for plain digits. The two
// labels on the game screen halve it.
engine::AtlasLabel* levelDigits(int value) {
    return engine::AtlasLabel::create(std::to_string(value), "number_level.png", 56, 76, '0');
}

}  // namespace

bool CPillScene::init() {
    if (!CBaseScene::init()) return false;
    setTag(5);
    if (CPillLayer* layer = CPillLayer::create()) addChild(layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key, nullptr); };
    addKeyListener(keys);
    return true;
}

// The play clock stops in every case, but no pause dialog is added over a choose, pause or game
// over dialog that is already up. The round is paused before the dialog is made, and the dialog's
// answer comes back through playGameCallBack.
void CPillScene::EnterBackGround() {
    Stat_GameStopTime(CurGameSet.nameEn);
    if (getChildByName("CStackChoose") || getChildByName("CStackPause") || getChildByName("CStackOver")) return;
    auto* layer = dynamic_cast<CPillLayer*>(getChildByName(kLayerName));
    if (!layer) return;
    layer->PauseGame();
    if (CStackPause* pause = CStackPause::create(getLocalZOrder() + 1)) {
        pause->setCallbackFunc(layer, static_cast<BlockDialogHandler>(&CPillLayer::playGameCallBack));
        addChild(pause, 3);
    }
}

// Restarts the play clock and nothing more; the round stays paused until the pause dialog is
// answered or closed with the back key.
void CPillScene::EnterForeGround() {
    Stat_GameStartTime();
}

// With the pause dialog up, the back key only closes it and lets play go on, so a second press is
// needed to leave. Without that dialog the key goes home at once. The listener argument is unused,
// which is why init can pass null.
void CPillScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (std::find(std::begin(kBackKeys), std::end(kBackKeys), keyCode) == std::end(kBackKeys)) return;
    if (engine::Node* pause = getChildByName("CStackPause")) {
        pause->removeFromParent();
        if (auto* layer = dynamic_cast<CPillLayer*>(getChildByName(kLayerName))) layer->KeepOnGame();
        return;
    }
    goBlocksHome();
}

CPillLayer::CPillLayer() : _file(std::make_unique<CFileRD>("PillGame.data")) {}

// Defined here because the header only forward declares CFileRD, and the unique_ptr needs the
// complete type to delete it.
CPillLayer::~CPillLayer() = default;

// The order matters. The board comes first, since the grid takes its position and the three pill
// nodes become its children. Labels must exist before anything calls showLabels, so InitUi runs
// ahead of ContinueGame; on the other path the pill count is set first, because the pills label is
// built from it.
bool CPillLayer::init() {
    if (!Layer::init()) return false;
    setName(kLayerName);
    CreateBroad();
    CreateGrid(_broad->getPosition());
    // The falling pill, its shade and the next pill are drawn apart from the pieces lying on the board; like every
    // pill they are named "PillDrugName".
    _pillNode = CreateCurrentDrug();
    _shadeNode = CreateShadeDrugBy();
    _nextNode = CreateNextDrug();

    std::optional<PillGameArch> saved = ReadData();
    const int level = store().getInt(kLevelKey, 1);
    _round.setStoredLevel(level);
    // A flag other than 0 marks a level that was still in play when it was saved, and it is
    // resumed as it stood. Flag 0 marks a level that had ended, so only its pill count can matter.
    if (saved && saved->flag != 0) {
        InitUi();
        ContinueGame(*saved);
    } else {
        // A level passed (no virus left in its last record) carries its pills, and the reward for the next, into the
        // level that has not started yet. A game that ran out of pills before its end was shown keeps its viruses and
        // comes back with no pills: it ends again, without a reward it never earned.
        int pills = PillBoard::kStartPills;
        // At level 1, or with no readable record, the starting number of pills stands. Otherwise,
        // if the stored level is 4 and the record has 12 pills and no virus, play starts with 12 +
        // CalcRewardByHurdle(4); with a virus left it starts with just the 12.
        if (level != 1 && saved) {
            const bool passed = std::none_of(saved->board.begin(), saved->board.end(),
                                             [](const PillPiece& piece) { return piece.virus; });
            pills = saved->pillsLeft + (passed ? CalcRewardByHurdle(level) : 0);
        }
        _round.setPills(pills);
        InitUi();
        // The first time, the level is set up at once behind the guide and held paused. Later the
        // level screen comes first and calls NewStart when it has slid out.
        if (ShowGuide()) {
            NewStart();
            _round.setPaused(true);
        } else {
            CreateLayoutNext();
        }
    }
    scheduleUpdate();
    return true;
}

void CPillLayer::CreateBroad() {
    const engine::Size size = visible();
    _broad = CBroadRes::create(0, 0);
    _broad->setAnchorPoint({0, 0});
    // 42 * 10 + 20 is 440, ten pitches of 44, so the board is centred across: on a screen 720 wide
    // it starts at x = 140.
    _broad->setPosition((size.width - (42 * 10 + 20)) / 2, 200);
    addChild(_broad, 3);
}

void CPillLayer::CreateGrid(engine::Vec2 board) {
    auto* grid = engine::Sprite::create("PillGame/Grid.png");
    grid->setAnchorPoint({0, 0});
    grid->setPosition(board.x - 5, board.y - 5);
    addChild(grid, 1);
}

// Added at z 5, so the falling pill is drawn over its shade at 3 and the next pill at 2.
CDrugRes* CPillLayer::CreateCurrentDrug() {
    CDrugRes* node = CDrugRes::create(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 0);
    node->setAnchorPoint({0, 0});
    _broad->addChild(node, 5);
    return node;
}

CDrugRes* CPillLayer::CreateNextDrug() {
    CDrugRes* node = CDrugRes::create(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 0);
    node->setAnchorPoint({0, 0});
    _broad->addChild(node, 2);
    return node;
}

CDrugRes* CPillLayer::CreateShadeDrugBy() {
    CDrugRes* node = CDrugRes::create(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 0);
    node->setAnchorPoint({0, 0});
    node->setVisible(false);
    _broad->addChild(node, 3);
    return node;
}

// The buttons have to be made before SetPlayMode, which only moves those it finds, and the labels
// before showLabels fills them.
void CPillLayer::InitUi() {
    NightSky::add(this, 0, NightSky::Anchor::Centre, NightSky::Widen::Across);
    CreateScoreUi();
    CreateHurdleLayout();
    CreateRemainderLayout();
    CreateModeBtn();
    SetPlayMode(BlocksConfig::instance().getPlayMode());
    CreatePauseBtn();
    CreateHelpBtn();
    showLabels();
}

void CPillLayer::CreateScoreUi() {
    const engine::Size size = visible();
    _scoreLabels = ScorePanels::add(this, size.width / 2 - 145 - 80, size.height - 80);
    _round.setScores(store().getInt(kScoreKey, 0), store().getInt(kHighestKey, 0));
}

void CPillLayer::CreateHurdleLayout() {
    const engine::Size size = visible();
    auto* level = engine::Node::create();
    level->setName("LayoutHurdleName");
    level->setContentSize({240, 60});
    level->setPosition(size.width / 2 + 150, size.height - 140);
    addChild(level, 1);
    auto* levelWord = engine::Sprite::create(kLevelWord);
    levelWord->setPosition(72, 30);
    // At half scale a picture w wide reaches w / 4 to each side of its centre, which is what the
    // label's x is worked out from: 200 wide ends at 72 + 50 = 122.
    levelWord->setScale(0.5f);
    level->addChild(levelWord);
    _levelLabel = levelDigits(1);
    _levelLabel->setName("TextHurdleName");
    _levelLabel->setAnchorPoint({0, 0.5f});
    _levelLabel->setScale(0.5f);
    // Beside the word's right end.
    _levelLabel->setPosition(72 + levelWord->getContentSize().width / 4, 30);
    level->addChild(_levelLabel);
}

void CPillLayer::CreateRemainderLayout() {
    const engine::Size size = visible();
    auto* pills = engine::Node::create();
    pills->setName("RemainderDrugLayout");
    pills->setContentSize({240, 60});
    pills->setPosition(size.width / 2 + 110, size.height - 78);
    addChild(pills, 1);
    auto* pillsWord = engine::Sprite::create("ico_remainder.png");
    pillsWord->setPosition(75, 30);
    pills->addChild(pillsWord);
    _pillsLabel = levelDigits(_round.pills());
    _pillsLabel->setName("RemainerDrugText");
    _pillsLabel->setAnchorPoint({0, 0.5f});
    _pillsLabel->setScale(0.5f);
    // This word is drawn at full size, so its right end is half its width from the centre, not a
    // quarter as for the level word.
    _pillsLabel->setPosition(75 + pillsWord->getContentSize().width / 2, 30);
    pills->addChild(_pillsLabel);
}

void CPillLayer::CreateModeBtn() {
    // Made in the order left, right, down, rotate; each is found again by its picture's name.
    for (int k : {kLeft, kRight, kDown, kRotate}) {
        auto* button = engine::ui::Button::create(kControlPictures[k]);
        // A button that could not be made leaves its entry null; SetPlayMode allows for that.
        if (!button) continue;
        button->setName(kControlPictures[k]);
        button->addTouchEventListener(
            [this, button](engine::Ref*, engine::ui::TouchEventType type) { TouchEventModeBtn(button, type); });
        addChild(button, 3);
        _controls[k] = button;
    }
    ResetTouchMode();
}

// The button's index in the array is its Control value. A press starts the hold, lifting the
// finger on the button releases the control and may move the pill, and a cancelled touch only lets
// go of it.
void CPillLayer::TouchEventModeBtn(engine::ui::Button* sender, engine::ui::TouchEventType type) {
    const auto it = std::find(_controls.begin(), _controls.end(), sender);
    if (it == _controls.end()) return;
    const auto control = static_cast<Control>(it - _controls.begin());
    if (type == engine::ui::TouchEventType::Began) controlDown(control);
    if (type == engine::ui::TouchEventType::Ended) HandledOptBtn(control);
    if (type == engine::ui::TouchEventType::Canceled) ResetTouchMode();
}

void CPillLayer::CreatePauseBtn() {
    const engine::Size size = visible();
    auto* pauseButton = CScaleBtn::create("main/ico_stop.png");
    pauseButton->setPosition({size.width / 2 - 280, size.height - 80});
    pauseButton->addTouchEventListener(
        [this](engine::Ref*, engine::ui::TouchEventType type) { TouchEventPauseBtn(type); });
    addChild(pauseButton, 1);
}

// Ignored unless a level is in play, so the button does nothing while the level screen slides by.
void CPillLayer::TouchEventPauseBtn(engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended && inPlay()) pause();
}

void CPillLayer::CreateHelpBtn() {
    const engine::Size size = visible();
    auto* help = engine::ui::Button::create("main/ico_about.png");
    help->setPosition({size.width - ((size.width - 720) / 4 + 65), size.height - 270});
    help->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) { TouchEventHelpBtn(type); });
    addChild(help, 1);
}

void CPillLayer::TouchEventHelpBtn(engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) openGuide();
}

// Layouts 0 and 1 stack the four buttons 170 apart at the left or right edge; layout 2 puts two on
// each side; another value leaves them where they are. All heights count from the banner offset. m
// is a quarter of the width beyond 720: on a screen 800 wide it is 20, giving x = 85 for layout 0
// and 715 for layout 1.
void CPillLayer::SetPlayMode(int layout) {
    const engine::Size size = visible();
    const float banner = TovalinAd::getAdBannerOffset("PillGame");
    const float m = (size.width - 720) / 4;
    auto place = [&](Control control, float x, float y) {
        if (_controls[control]) _controls[control]->setPosition({x, y});
    };
    auto height = [&](Control control) { return _controls[control] ? _controls[control]->getContentSize().height : 0; };
    switch (layout) {
        case 0:
        case 1: {
            const float x = layout == 0 ? m + 65 : size.width - (m + 65);
            place(kRotate, x, banner + 250);
            place(kRight, x, banner + 420);
            place(kLeft, x, banner + 590);
            place(kDown, x, banner + 760);
            break;
        }
        case 2:
            place(kDown, m + 60, banner + 440);
            // One button height plus 60 below the upper one, centre to centre: a button 120 high
            // stands at banner + 260.
            place(kLeft, m + 60, banner + 440 - height(kLeft) - 60);
            place(kRotate, size.width - (m + 60), banner + 440);
            place(kRight, size.width - (m + 60), banner + 440 - height(kRight) - 60);
            break;
        default:
            break;
    }
}

engine::Vec2 CPillLayer::CalcPosBy(int row, int col) const {
    // 23 is a margin of 2 plus half a 42 point cell. Row 3, column 2 gives (111, 155), counted
    // from the board's corner, so a caller drawing on the layer has to add the board's position.
    return {23 + kPitch * col, 23 + kPitch * row};
}

int CPillLayer::pillsLeft() const {
    return _round.pills();
}

void CPillLayer::SetHighestScore(int score) {
    _scoreLabels[0]->setString(std::to_string(score));
}

void CPillLayer::SetCurScore(int score) {
    _scoreLabels[1]->setString(std::to_string(score));
}

void CPillLayer::SetRemainderDrug() {
    _pillsLabel->setString(std::to_string(_round.pills()));
}

void CPillLayer::showLabels() {
    SetHighestScore(_round.highest());
    SetCurScore(_round.score());
    _levelLabel->setString(std::to_string(_round.level()));
    SetRemainderDrug();
}

void CPillLayer::ResetUi() {
    _levelLabel->setString(std::to_string(_round.level()));
    SetRemainderDrug();
    if (_round.storedLevel() == 1) SetCurScore(0);
}

void CPillLayer::ResetData() {
    if (_round.storedLevel() != 1) return;
    store().setInt(kScoreKey, 0);
}

CPillBase* CPillLayer::pieceNode(int id) const {
    auto it = _pieceNodes.find(id);
    return it == _pieceNodes.end() ? nullptr : it->second;
}

// Redraws a node from scratch for a piece. The matrix is emptied right after the children go,
// since its pointers would otherwise outlive the cells. Entry k of the piece belongs at row k / 2
// and column k % 2 of the box: k = 1 is the cell to the right of the first, k = 2 the one above
// it.
void CPillLayer::fillPieceNode(CPillBase* node, const PillPiece& piece) {
    node->removeAllChildren();
    node->InitMatrix(node->rows(), node->cols());
    node->setBoardCell(piece.row, piece.col);
    node->setOrientation(piece.orientation);
    for (int k = 0; k < 4; ++k) {
        const auto& cell = piece.cells[k];
        if (!cell) continue;
        auto* sprite = CPillRes::create(cell->kind, cell->colour, cell->part);
        if (!sprite) continue;
        // The cell keeps its board place as well as its position in the box; syncBroad files it
        // under that board place.
        sprite->setCell(cell->row, cell->col);
        sprite->setPosition(node->CalcPosBy(k / 2, k % 2));
        if (!piece.virus) sprite->setRotation(turnOf(piece.orientation));
        // The tag keeps k with the sprite, so MoveAll and RemoveNodeVct can match it to the
        // piece's cell again.
        sprite->setTag(k);
        node->addChild(sprite);
        node->setCellAt(k / 2, k % 2, sprite);
    }
    node->setPosition(_broad->CalcPos2(piece.row, piece.col));
}

// The caller has to enter the node in _pieceNodes under the piece's id and then call syncBroad;
// until then neither lookups nor the board's matrix know of it.
CPillBase* CPillLayer::makePieceNode(const PillPiece& piece, int z) {
    CPillBase* node = nullptr;
    if (piece.virus) {
        node = CVirusRes::create(piece.row, piece.col, piece.cells[0] ? piece.cells[0]->colour : 0);
    } else {
        node = CDrugRes::create(piece.row, piece.col, piece.orientation);
    }
    node->setAnchorPoint({0, 0});
    fillPieceNode(node, piece);
    _broad->addChild(node, z);
    return node;
}

// Rebuilt from empty each time, so no entry is left pointing at a cell that has moved or gone. It
// has to run after each change to _pieceNodes or to a cell's board place. Cells that are shrinking
// away have already left their node's matrix and are not picked up.
void CPillLayer::syncBroad() {
    _broad->InitMatrix(CBroadRes::kRows, CBroadRes::kCols);
    for (const auto& [id, node] : _pieceNodes) {
        for (const auto& line : node->matrix()) {
            for (CPillRes* cell : line) {
                if (cell) _broad->setCellAt(cell->row(), cell->col(), cell);
            }
        }
    }
}

void CPillLayer::clearBoard() {
    // The shrinking cells first: they are children of the pieces' nodes.
    for (engine::Node* cell : _removing) cell->removeFromParent();
    _removing.clear();
    for (auto& [id, node] : _pieceNodes) node->removeFromParent();
    _pieceNodes.clear();
    syncBroad();
    _round.clear();
    // These three nodes are kept for the whole life of the layer and only lose their cells;
    // fillPieceNode gives them new ones.
    _pillNode->removeAllChildren();
    _shadeNode->removeAllChildren();
    _nextNode->removeAllChildren();
}

void CPillLayer::showCurrent() {
    const std::optional<PillPiece>& current = _round.current();
    if (!current) {
        _pillNode->removeAllChildren();
        _shadeNode->removeAllChildren();
        return;
    }
    fillPieceNode(_pillNode, *current);
    _pillNode->setVisible(true);
    fillPieceNode(_shadeNode, *current);
    // fillPieceNode makes new sprites each time, so the shade has to be made faint again after
    // every redraw.
    for (engine::Node* cell : _shadeNode->getChildren()) cell->setOpacity(80);
    showShade();
}

void CPillLayer::showShade() {
    const std::optional<PillPiece>& current = _round.current();
    if (!current) return;
    // Only the container moves, down to the landing row in the pill's own column. The shade's
    // cells still hold the board places of the falling pill.
    _shadeNode->setPosition(_broad->CalcPos2(ForeShow(*current), current->col));
    _shadeNode->setVisible(true);
}

// Sets up the stored level and draws it. The old nodes are cleared before the round fills its
// board, because the new pieces are entered in the same map by id.
void CPillLayer::NewStart() {
    const int stored = store().getInt(kLevelKey, 1);
    clearBoard();
    // A level that comes in while the guide or the pause dialog is up waits for it to close.
    _round.startLevel(stored,
                      getChildByName(kGuideName) || (getParent() && getParent()->getChildByName("CStackPause")));
    // Past the last level play goes on from the first.
    if (_round.storedLevel() != stored) store().setInt(kLevelKey, _round.storedLevel());
    for (const auto& [id, piece] : _round.board().pieces()) _pieceNodes[id] = makePieceNode(piece, 5);
    syncBroad();
    fillPieceNode(_nextNode, _round.next());
    showLabels();
    showCurrent();
    // Winning or losing a level stops the updates, so they have to be started again here.
    scheduleUpdate();
}

// Draws a saved level as the round restores it. The level number comes from the store, not from
// the record alone. Updates are left to init, which schedules them afterwards.
void CPillLayer::ContinueGame(const PillGameArch& saved) {
    clearBoard();
    _round.resume(saved, store().getInt(kLevelKey, 1));
    for (const auto& [id, piece] : _round.board().pieces()) _pieceNodes[id] = makePieceNode(piece, 3);
    syncBroad();
    fillPieceNode(_nextNode, _round.next());
    showLabels();
    showCurrent();
}

void CPillLayer::SetNextDrugToCur() {
    fillPieceNode(_nextNode, _round.next());
    showCurrent();
    showLabels();
    // Saved with flag 1 at each deal, so closing the game loses at most what happened since the
    // last pill was dealt.
    WriteData(1);
}

void CPillLayer::HandledOptBtn(Control control) {
    play(_round.release(static_cast<PillRound::Control>(control)));
}

void CPillLayer::update(float dt) {
    // The two flags are true when no removed cell is still shrinking and no piece is still
    // gliding, which lets the round time its steps by what is on the screen.
    play(_round.frame(dt, !IsRemoveRuning(), !IsMoveRuning()));
    if (rulecheck::enabled()) rulecheck::sprites("pills and viruses", spritesProblem(), _round.describe());
}

// Events are handled in the order given, and later ones rely on earlier ones: Marked fills
// _removing and starts the shrinking, and Removed takes those cells away. The meaning of an
// event's value depends on its kind; it is a piece id for Landed and points for Scored.
void CPillLayer::play(const PillEvents& events) {
    using Kind = PillEvent::Kind;
    for (const PillEvent& event : events) {
        switch (event.kind) {
            case Kind::Moved:
                showCurrent();
                break;
            case Kind::Aimed:
                showShade();
                break;
            case Kind::Landed:
                AttachToBroad(event.value, event.piece);
                playEffect("sound/s_move.wav");
                break;
            case Kind::Marked:
                TravalBroad();
                break;
            case Kind::Removed:
                playEffect("sound/s_clean_11.mp3");
                RemoveNodeVct();
                break;
            case Kind::Scored: {
                const engine::Size size = visible();
                AddScore(event.value, {size.width / 2, size.height / 2});
                break;
            }
            case Kind::Fell:
                MoveAll();
                break;
            case Kind::CellsFell:
                MoveAll(0.3f);
                break;
            case Kind::Dealt:
                SetNextDrugToCur();
                break;
            case Kind::Won:
                // Written before GameSuccess empties the board: the record must still show that no
                // virus is left and how many pills remain, as init works out the next level's
                // pills from it.
                WriteData(0);
                GameSuccess();
                break;
            case Kind::Lost:
                ENGINE_LOG("game over");
                WriteData(0);
                unscheduleUpdate();
                GameOver();
                break;
            case Kind::UsedUp:
                WriteData(0);
                // No more frames reach the round while the sign is shown; otherwise it would go on
                // running behind it.
                unscheduleUpdate();
                usedUp();
                break;
        }
    }
}

// Returns the first difference found, or an empty string. It is only asked for when the rule
// checks are on, after the frame's events have been played.
std::string CPillLayer::spritesProblem() const {
    // Every cell lying on the board is drawn in its piece's node at its place.
    for (const auto& [id, piece] : _round.board().pieces()) {
        CPillBase* node = pieceNode(id);
        if (!node) return "piece " + std::to_string(id) + " is not drawn";
        for (int k = 0; k < 4; ++k) {
            const auto& cell = piece.cells[k];
            const CPillRes* drawn = node->cellAt(k / 2, k % 2);
            // Both must be present or both absent. The next test relies on this when it follows
            // the drawn pointer.
            if (cell.has_value() != (drawn != nullptr)) return "piece " + std::to_string(id) + " draws other cells";
            if (cell && (drawn->row() != cell->row || drawn->col() != cell->col)) {
                return "piece " + std::to_string(id) + " draws a cell away from its place";
            }
        }
    }
    // A piece that a line emptied goes from the screen once its cells have shrunk away.
    if (_round.pendingStep() < 0 && _pieceNodes.size() != _round.board().pieces().size()) {
        return "a piece is drawn that the board no longer has";
    }
    return {};
}

// The landed pill gets a node of its own under its board id. The falling pill's node is hidden,
// not removed, and showCurrent uses it again for the next pill.
void CPillLayer::AttachToBroad(int id, const PillPiece& piece) {
    _pieceNodes[id] = makePieceNode(piece, 3);
    syncBroad();
    _pillNode->setVisible(false);
    _shadeNode->setVisible(false);
}

// Starts the shrinking of the cells found in lines. cells[k] gives the board place and where[k]
// the piece id and the index in its box, so index 3 is entry (1, 1). The star is shown even when
// no drawn cell is found.
void CPillLayer::TravalBroad() {
    const PillBoard::Removal& removal = _round.removal();
    for (size_t k = 0; k < removal.cells.size(); ++k) {
        const auto [id, index] = removal.where[k];
        CPillBase* container = pieceNode(id);
        CPillRes* cell = container ? container->cellAt(index / 2, index % 2) : nullptr;
        if (cell) {
            // The shrinking cell is no longer part of its piece, nor of the board.
            container->setCellAt(index / 2, index % 2, nullptr);
            // Down to 0.3 of its size in 0.25 s. The sprite is still a child of its piece's node,
            // so it shrinks in place until RemoveNodeVct detaches it.
            cell->runAction(engine::ScaleTo::create(0.25f, 0.3f));
            _removing.push_back(cell);
        }
        auto* star = engine::Sprite::create("PillGame/DestroyStar.png");
        star->setPosition(_broad->getPosition() + CalcPosBy(removal.cells[k].row, removal.cells[k].col));
        addChild(star, 6);
        // The star removes itself and is not tracked, so the round does not wait for it.
        star->runAction(engine::Sequence::create(engine::ScaleTo::create(0.25f, 0.3f), engine::RemoveSelf::create()));
    }
    syncBroad();
}

bool CPillLayer::IsRemoveRuning() const {
    return std::any_of(_removing.begin(), _removing.end(),
                       [](engine::Node* cell) { return cell->getNumberOfRunningActions() > 0; });
}

// Looks at the piece nodes' own actions, which are the glides. Shrinking runs on the cells, so it
// is counted by IsRemoveRuning alone. With no pieces the answer is false.
bool CPillLayer::IsMoveRuning() const {
    return std::any_of(_pieceNodes.begin(), _pieceNodes.end(),
                       [](const auto& entry) { return entry.second->getNumberOfRunningActions() > 0; });
}

void CPillLayer::RemoveNode(engine::Node* cell) {
    cell->removeFromParent();
}

void CPillLayer::RemoveNodeVct() {
    // Cells go before their pieces: removing a piece's node takes its children with it and would
    // leave these pointers dangling.
    for (engine::Node* cell : _removing) RemoveNode(cell);
    _removing.clear();
    // A piece with nothing left leaves the board; a pill half left alone shows the single picture.
    for (auto it = _pieceNodes.begin(); it != _pieceNodes.end();) {
        auto piece = _round.board().pieces().find(it->first);
        if (piece == _round.board().pieces().end()) {
            it->second->removeFromParent();
            // erase hands back the next entry, so the loop must not step forward as well.
            it = _pieceNodes.erase(it);
            continue;
        }
        // If a pill's cell 1 was in a line, only cell 0 and its sprite with tag 0 are left, and
        // that sprite changes its picture. Both counts have to be 1, so the change waits until the
        // removed half is really off the node. Viruses have no other half.
        if (!piece->second.virus && piece->second.count() == 1 && it->second->getChildren().size() == 1) {
            for (int k = 0; k < 4; ++k) {
                const auto& cell = piece->second.cells[k];
                auto* sprite = dynamic_cast<CPillRes*>(it->second->getChildByTag(k));
                if (cell && sprite) sprite->ModifyToSingleIcon();
            }
        }
        ++it;
    }
    syncBroad();
    showLabels();
}

// Board places are updated at once and only the picture takes time, so the matrix already shows
// where pills end up while they still glide. Viruses are skipped because they do not fall.
void CPillLayer::MoveAll(float seconds) {
    for (const auto& [id, piece] : _round.board().pieces()) {
        if (piece.virus) continue;
        CPillBase* node = pieceNode(id);
        if (node) {
            node->setBoardCell(piece.row, piece.col);
            for (engine::Node* child : node->getChildren()) {
                auto* cell = dynamic_cast<CPillRes*>(child);
                const int k = child->getTag();
                // The range test keeps the tag a valid index into the four cells; a child without
                // a matching cell is left as it is.
                if (cell && k >= 0 && k < 4 && piece.cells[k]) cell->setCell(piece.cells[k]->row, piece.cells[k]->col);
            }
        }
        const engine::Vec2 to = _broad->CalcPos2(piece.row, piece.col);
        // A pill already in place needs no action, and one still gliding is left alone, since a
        // second move would pull against the first.
        if (!node || node->getNumberOfRunningActions() > 0 || node->getPosition() == to) continue;
        node->runAction(engine::MoveTo::create(seconds, to));
    }
    syncBroad();
}

// The round has already counted the points. Both scores are stored right away, so they do not
// depend on the next save of the board.
void CPillLayer::AddScore(int points, engine::Vec2 where) {
    showGainPopup(this, points, where);
    store().setInt(kHighestKey, _round.highest());
    store().setInt(kScoreKey, _round.score());
    showLabels();
}

// Flag 1 marks a level in play and 0 one that has ended; init chooses between resuming and
// starting by it.
void CPillLayer::WriteData(int flag) {
    std::vector<uint8_t> bytes = _round.record(flag);
    _file->Write(bytes.data(), static_cast<int>(bytes.size()), false);
}

// Gives nothing when no record can be read, which init treats as having no saved game.
std::optional<CPillLayer::PillGameArch> CPillLayer::ReadData() {
    const std::optional<std::vector<uint8_t>> bytes = readSavedRecord(*_file);
    if (!bytes) return std::nullopt;
    return PillBoard::decode(bytes->data(), bytes->size());
}

void CPillLayer::CreateLayoutNext() {
    const engine::Size size = visible();
    auto* screen = engine::Node::create();
    screen->setContentSize(size);
    screen->setPosition(-720, 0);
    addChild(screen, 3);
    auto* word = engine::Sprite::create(kLevelWord);
    word->setPosition(size.width / 2, 2 * size.height / 3);
    screen->addChild(word, 1);
    auto* number = levelDigits(_round.level());
    // Centred under the word, however many digits the level has.
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(size.width / 2, 0.58f * size.height);
    screen->addChild(number, 1);
    // The round is emptied after its level number has been read for the label. With no level in
    // play the pause button has no effect until NewStart runs.
    _round.clear();
    // The slide in, the wait and the slide out take 0.5 + 1 + 0.5 = 2 s. The level starts before
    // the screen removes itself, which by then stands at x = 1280.
    screen->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, {0, 0}), engine::Delay::create(1), engine::MoveTo::create(0.5f, {1280, 0}),
        engine::CallFunc::create([this] { NewStart(); }), engine::RemoveSelf::create()));
}

// True when this is the first time. The key is only set when the guide is closed, so leaving the
// game with it open brings it back next time.
bool CPillLayer::ShowGuide() {
    if (store().getBool(kGuideKey, false)) return false;
    openGuide();
    return true;
}

void CPillLayer::openGuide() {
    // The help button can be tapped again while the guide is up; a second one is never stacked on
    // it.
    if (getChildByName(kGuideName)) return;
    _round.setPaused(true);
    TovalinAd::hideBanner();
    CGuideUI* guide = CGuideUI::create(
        "guide_pill", [this] { GuideCallback(); }, "jpg", "");
    if (!guide) {
        _round.setPaused(false);
        return;
    }
    guide->setName(kGuideName);
    addChild(guide, 9999);
}

void CPillLayer::GuideCallback() {
    TovalinAd::showBanner(1);
    if (engine::Node* guide = getChildByName(kGuideName)) guide->removeFromParent();
    store().setBool(kGuideKey, true);
    _round.setPaused(false);
}

void CPillLayer::KeepOnGame() {
    _round.setPaused(getChildByName(kGuideName) != nullptr);
}

void CPillLayer::pause() {
    _round.setPaused(true);
    CStackPause* dialog = CStackPause::create(getLocalZOrder() + 1);
    if (!dialog) return;
    dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CPillLayer::playGameCallBack));
    // Just above this layer, at the z the dialog was made with.
    if (getParent()) getParent()->addChild(dialog);
}

// Answers both the pause and the game over dialog. A null code is read as -1. Whatever was chosen,
// the button layout and the sound switch are read again, so settings changed in the meantime take
// effect.
void CPillLayer::playGameCallBack(engine::Node*, void* code) {
    const int value = code ? *static_cast<int*>(code) : -1;
    if (value == kStackContinue) KeepOnGame();
    if (value == kStackReplay) ReplayGame();
    SetPlayMode(BlocksConfig::instance().getPlayMode());
    _sound.refresh();
    _sound.quietMusic();
}

// Updates stop until NewStart schedules them again. The new level is stored before the level
// screen slides in, so closing the game during it still comes back to that level.
void CPillLayer::GameSuccess() {
    unscheduleUpdate();
    _round.passLevel();
    store().setInt(kLevelKey, _round.storedLevel());
    clearBoard();
    showLabels();
    CreateLayoutNext();
}

// The sign grows for 0.8 s and shrinks for 1.2 s, so the game ends 2 s later. If the picture
// cannot be loaded it ends at once.
void CPillLayer::usedUp() {
    const engine::Size size = visible();
    auto* sign = engine::Sprite::create("gameover/usedup.png");
    if (!sign) {
        GameOver();
        return;
    }
    sign->setPosition(size.width / 2, size.height / 2);
    addChild(sign, 99);
    sign->runAction(engine::Sequence::create(engine::ScaleTo::create(0.8f, 1.2f), engine::ScaleTo::create(1.2f, 0.4f),
                                             engine::CallFunc::create([this] { GameOver(); }),
                                             engine::RemoveSelf::create()));
}

void CPillLayer::GameOver() {
    const int score = _round.score();
    submitBlockScore(_round.highest(), score);
    // Level and score are reset in the store before the dialog opens. With the record already
    // saved under flag 0, closing the game here leads to a new game at level 1. The round keeps
    // its own score until ReplayGame restarts it.
    store().setInt(kLevelKey, 1);
    store().setInt(kScoreKey, 0);
    engine::Audio::instance().stopMusic();
    playEffect("sound/s_gameover.wav");
    // The dialog shows the coins that are paid.
    const int coins = score / 1000;
    ns_common::MyUserHelper::getInstance()->changeUserGold(coins);
    CStackOver* over = CStackOver::create(getLocalZOrder() + 1);
    if (!over) return;
    over->setScore(score);
    over->setGold(coins);
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CPillLayer::playGameCallBack));
    if (getParent()) getParent()->addChild(over);
}

void CPillLayer::playEffect(const char* name) {
    _sound.refresh();
    _sound.play(name);
}

// The record is marked as ended first, so a game given up from the pause dialog is not resumed
// later. restartGame has to come before ResetData and ResetUi, because both touch the score only
// when the round's stored level is 1.
void CPillLayer::ReplayGame() {
    WriteData(0);
    store().setInt(kLevelKey, 1);
    clearBoard();
    // Back at the first level: score 0 and the pills the game starts with.
    _round.restartGame();
    ResetData();
    ResetUi();
    showLabels();
    CreateLayoutNext();
}

// Starts the play clock and shows the banner; onExit undoes both, so the two must stay paired.
void CPillLayer::onEnter() {
    Layer::onEnter();
    _sound.refresh();
    _sound.quietMusic();
    Stat_GameStartTime();
    TovalinAd::showBanner(1);
}

void CPillLayer::onExit() {
    Stat_GameStopTime(CurGameSet.nameEn);
    AudioStopBgMusic();
    TovalinAd::hideBanner();
    Layer::onExit();
}
