#include "pills/CPillLayer.h"

#include <algorithm>

#include "AudioHelpers.h"
#include "BaseHelper.h"
#include "CFileRD.h"
#include "PubRandom.h"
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

// Pills the player has left; kept for the process, as a level passed carries them into the next.
int g_gameData = PillBoard::kStartPills;

const char* const kControlPictures[4] = {"StackGame/CTGrorate.png", "StackGame/CTGright.png", "StackGame/CTGbtleft.png",
                                         "StackGame/CTGdown.png"};

// The sprite turn of a pill's cells: lying, first half at the bottom, on the right, at the top.
float turnOf(int orientation) {
    static const float kDegrees[4] = {0, -90, 180, 90};
    return kDegrees[orientation & 3];
}

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}
engine::Size visible() {
    return engine::Director::instance().getVisibleSize();
}
bool soundOn() {
    return BlocksConfig::instance().getSoundState() != 0;
}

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

void CPillScene::EnterForeGround() {
    Stat_GameStartTime();
}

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

CPillLayer::~CPillLayer() = default;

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
    if (saved && saved->flag != 0) {
        InitUi();
        ContinueGame(*saved);
    } else {
        if (store().getInt(kLevelKey, 1) == 1) g_gameData = PillBoard::kStartPills;
        InitUi();
        if (ShowGuide()) {
            NewStart();
            _paused = true;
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
    _broad->setPosition((size.width - (42 * 10 + 20)) / 2, 200);
    addChild(_broad, 3);
}

void CPillLayer::CreateGrid(engine::Vec2 board) {
    auto* grid = engine::Sprite::create("PillGame/Grid.png");
    grid->setAnchorPoint({0, 0});
    grid->setPosition(board.x - 5, board.y - 5);
    addChild(grid, 1);
}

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
    _highest = store().getInt(kHighestKey, 0);
    _score = store().getInt(kScoreKey, 0);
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
    _pillsLabel = levelDigits(g_gameData);
    _pillsLabel->setName("RemainerDrugText");
    _pillsLabel->setAnchorPoint({0, 0.5f});
    _pillsLabel->setScale(0.5f);
    _pillsLabel->setPosition(75 + pillsWord->getContentSize().width / 2, 30);
    pills->addChild(_pillsLabel);
}

void CPillLayer::CreateModeBtn() {
    // Made in the order left, right, down, rotate; each is found again by its picture's name.
    for (int k : {kLeft, kRight, kDown, kRotate}) {
        auto* button = engine::ui::Button::create(kControlPictures[k]);
        if (!button) continue;
        button->setName(kControlPictures[k]);
        button->addTouchEventListener(
            [this, button](engine::Ref*, engine::ui::TouchEventType type) { TouchEventModeBtn(button, type); });
        addChild(button, 3);
        _controls[k] = button;
    }
    ResetTouchMode();
}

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
            place(kLeft, m + 60, banner + 440 - height(kLeft) - 60);
            place(kRotate, size.width - (m + 60), banner + 440);
            place(kRight, size.width - (m + 60), banner + 440 - height(kRight) - 60);
            break;
        default:
            break;
    }
}

engine::Vec2 CPillLayer::CalcPosBy(int row, int col) const {
    return {23 + kPitch * col, 23 + kPitch * row};
}

int CPillLayer::pillsLeft() const {
    return g_gameData;
}

void CPillLayer::SetHighestScore(int score) {
    _scoreLabels[0]->setString(std::to_string(score));
}

void CPillLayer::SetCurScore(int score) {
    _scoreLabels[1]->setString(std::to_string(score));
}

void CPillLayer::SetRemainderDrug() {
    _pillsLabel->setString(std::to_string(g_gameData));
}

void CPillLayer::showLabels() {
    SetHighestScore(_highest);
    SetCurScore(_score);
    _levelLabel->setString(std::to_string(PillBoard::playableLevel(store().getInt(kLevelKey, 1))));
    SetRemainderDrug();
}

void CPillLayer::ResetUi() {
    const int level = store().getInt(kLevelKey, 1);
    _levelLabel->setString(std::to_string(PillBoard::playableLevel(level)));
    if (level == 1) g_gameData = PillBoard::kStartPills;
    SetRemainderDrug();
    if (level == 1) SetCurScore(0);
}

void CPillLayer::ResetData() {
    if (store().getInt(kLevelKey, 1) != 1) return;
    _score = 0;
    store().setInt(kScoreKey, 0);
}

CPillBase* CPillLayer::pieceNode(int id) const {
    auto it = _pieceNodes.find(id);
    return it == _pieceNodes.end() ? nullptr : it->second;
}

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
        sprite->setCell(cell->row, cell->col);
        sprite->setPosition(node->CalcPosBy(k / 2, k % 2));
        if (!piece.virus) sprite->setRotation(turnOf(piece.orientation));
        sprite->setTag(k);
        node->addChild(sprite);
        node->setCellAt(k / 2, k % 2, sprite);
    }
    node->setPosition(_broad->CalcPos2(piece.row, piece.col));
}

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
    ResetArrAction();
    _board.clear();
    _current.reset();
    _pillNode->removeAllChildren();
    _shadeNode->removeAllChildren();
    _nextNode->removeAllChildren();
}

void CPillLayer::showCurrent() {
    if (!_current) {
        _pillNode->removeAllChildren();
        _shadeNode->removeAllChildren();
        return;
    }
    fillPieceNode(_pillNode, *_current);
    _pillNode->setVisible(true);
    fillPieceNode(_shadeNode, *_current);
    for (engine::Node* cell : _shadeNode->getChildren()) cell->setOpacity(80);
    showShade();
}

void CPillLayer::showShade() {
    if (!_current) return;
    _shadeNode->setPosition(_broad->CalcPos2(ForeShow(*_current), _current->col));
    _shadeNode->setVisible(true);
}

void CPillLayer::NewStart() {
    int level = store().getInt(kLevelKey, 1);
    if (level != PillBoard::playableLevel(level)) {
        // Past the last level play goes on from the first.
        level = 1;
        store().setInt(kLevelKey, 1);
    }
    clearBoard();
    _board.CreateVirusByCount(level, CalcVirusCountByHurdle(level));
    for (const auto& [id, piece] : _board.pieces()) _pieceNodes[id] = makePieceNode(piece, 5);
    syncBroad();
    auto draw = [] { return static_cast<int>(PUB_GetRandWithRange(0, 2)); };
    const int first = draw();
    _current = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, first, draw());
    const int nextFirst = draw();
    _next = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, nextFirst, draw());
    fillPieceNode(_nextNode, _next);
    ResetArrAction();
    // A level that comes in while the guide or the pause dialog is up waits for it to close.
    _paused = getChildByName(kGuideName) || (getParent() && getParent()->getChildByName("CStackPause"));
    _over = false;
    _dropTimer = 0;
    showLabels();
    showCurrent();
    scheduleUpdate();
}

void CPillLayer::ContinueGame(const PillGameArch& saved) {
    g_gameData = saved.pillsLeft;
    clearBoard();
    _board.restore(saved);
    for (const auto& [id, piece] : _board.pieces()) _pieceNodes[id] = makePieceNode(piece, 3);
    syncBroad();
    _current = saved.current;
    _next = saved.next;
    fillPieceNode(_nextNode, _next);
    ResetArrAction();
    _paused = false;
    _over = false;
    showLabels();
    showCurrent();
}

void CPillLayer::SetNextDrugToCur() {
    _current = _next;
    _current->row = PillBoard::kSpawnRow;
    const int first = static_cast<int>(PUB_GetRandWithRange(0, 2));
    _next = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, first,
                            static_cast<int>(PUB_GetRandWithRange(0, 2)));
    fillPieceNode(_nextNode, _next);
    showCurrent();
    --g_gameData;
    showLabels();
    WriteData(1);
}

void CPillLayer::controlDown(Control control) {
    _holds[control] = 1;
}

void CPillLayer::HandledOptBtn(Control control) {
    // Without a pill in play the controls do nothing.
    if (_current && !_paused && FindArrActionIndex() < 0) {
        PillPiece& pill = *_current;
        int shift = 0;
        switch (control) {
            case kRight:
                if (_holds[kRight] > 0 && IsDrugRight(pill)) pill.moveBy(0, 1);
                showCurrent();
                break;
            case kLeft:
                if (_holds[kLeft] > 0 && IsDrugLeft(pill)) pill.moveBy(0, -1);
                showCurrent();
                break;
            case kRotate:
                if (IsDrugTrans(pill, shift)) {
                    pill.moveBy(0, shift);
                    pill.turn();
                    showCurrent();
                }
                break;
            case kDown:
                break;
        }
    }
    ResetTouchMode();
}

void CPillLayer::HandleLongPush() {
    int held = -1;
    for (int k = 0; k < 4; ++k) {
        if (_holds[k] >= 1) held = k;
    }
    if (held < 0 || !_current || FindArrActionIndex() >= 0) return;
    PillPiece& pill = *_current;
    if (held == kRight || held == kLeft) {
        if (++_holds[held] > 9) {
            if (held == kRight && IsDrugRight(pill)) pill.moveBy(0, 1);
            if (held == kLeft && IsDrugLeft(pill)) pill.moveBy(0, -1);
            _holds[held] = 1;
            showCurrent();
        }
    } else if (held == kDown) {
        if (IsDrugDown(pill)) {
            pill.moveBy(-1, 0);
            _holds[kDown] = 1;
            showCurrent();
        } else {
            _holds[kDown] = 0;
        }
    }
}

void CPillLayer::update(float dt) {
    if (_paused || _over) return;
    if (IsFail() && FindArrActionIndex() < 0 && _current) {
        WriteData(0);
        _over = true;
        unscheduleUpdate();
        usedUp();
        return;
    }
    if (FindArrActionIndex() >= 0) {
        step();
        return;
    }
    if (!_current) return;
    HandleLongPush();
    showShade();
    const int level = PillBoard::playableLevel(store().getInt(kLevelKey, 1));
    if (_dropTimer > CalcSpeedByHurdle(level)) {
        if (IsDrugDown(*_current)) {
            _current->moveBy(-1, 0);
            showCurrent();
        } else {
            land();
        }
        _dropTimer = 0;
    } else {
        _dropTimer += dt;
    }
}

void CPillLayer::land() {
    PillPiece& pill = *_current;
    // A cell still above the board means the pill never got in: the board is full to the top.
    const bool high = std::any_of(pill.cells.begin(), pill.cells.end(),
                                  [](const auto& c) { return c && c->row >= PillBoard::kRows; });
    if (pill.row >= PillBoard::kRows || high) {
        ENGINE_LOG("game over");
        WriteData(0);
        _over = true;
        unscheduleUpdate();
        GameOver();
        return;
    }
    AttachToBroad();
    if (soundOn()) AudioPlaySound("sound/s_move.wav");
    _pending = 0;
    _matched = TravalBroad();
}

void CPillLayer::AttachToBroad() {
    const int id = _board.add(*_current);
    _pieceNodes[id] = makePieceNode(_board.pieces().at(id), 3);
    syncBroad();
    _current.reset();
    _pillNode->setVisible(false);
    _shadeNode->setVisible(false);
}

bool CPillLayer::TravalBroad() {
    _removal = {};
    if (!_board.markLines()) return false;
    _removal = _board.removeMarked();
    for (size_t k = 0; k < _removal.cells.size(); ++k) {
        const auto [id, index] = _removal.where[k];
        CPillBase* container = pieceNode(id);
        CPillRes* cell = container ? container->cellAt(index / 2, index % 2) : nullptr;
        if (cell) {
            // The shrinking cell is no longer part of its piece, nor of the board.
            container->setCellAt(index / 2, index % 2, nullptr);
            cell->runAction(engine::ScaleTo::create(0.25f, 0.3f));
            _removing.push_back(cell);
        }
        auto* star = engine::Sprite::create("PillGame/DestroyStar.png");
        star->setPosition(_broad->getPosition() + CalcPosBy(_removal.cells[k].row, _removal.cells[k].col));
        addChild(star, 6);
        star->runAction(engine::Sequence::create(engine::ScaleTo::create(0.25f, 0.3f), engine::RemoveSelf::create()));
    }
    syncBroad();
    return true;
}

bool CPillLayer::IsRemoveRuning() const {
    return std::any_of(_removing.begin(), _removing.end(),
                       [](engine::Node* cell) { return cell->getNumberOfRunningActions() > 0; });
}

bool CPillLayer::IsMoveRuning() const {
    return std::any_of(_pieceNodes.begin(), _pieceNodes.end(),
                       [](const auto& entry) { return entry.second->getNumberOfRunningActions() > 0; });
}

bool CPillLayer::IsFail() {
    return g_gameData <= 0;
}

void CPillLayer::RemoveNode(engine::Node* cell) {
    cell->removeFromParent();
}

void CPillLayer::RemoveNodeVct() {
    for (engine::Node* cell : _removing) RemoveNode(cell);
    _removing.clear();
    // A piece with nothing left leaves the board; a pill half left alone shows the single picture.
    for (auto it = _pieceNodes.begin(); it != _pieceNodes.end();) {
        auto piece = _board.pieces().find(it->first);
        if (piece == _board.pieces().end()) {
            it->second->removeFromParent();
            it = _pieceNodes.erase(it);
            continue;
        }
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
    g_gameData += _removal.viruses;
    const engine::Size size = visible();
    AddScore(_removal.points, {size.width / 2, size.height / 2});
    _removal = {};
    showLabels();
}

void CPillLayer::MoveAll() {
    for (const auto& [id, piece] : _board.pieces()) {
        if (piece.virus) continue;
        CPillBase* node = pieceNode(id);
        if (node) {
            node->setBoardCell(piece.row, piece.col);
            for (engine::Node* child : node->getChildren()) {
                auto* cell = dynamic_cast<CPillRes*>(child);
                const int k = child->getTag();
                if (cell && k >= 0 && k < 4 && piece.cells[k]) cell->setCell(piece.cells[k]->row, piece.cells[k]->col);
            }
        }
        const engine::Vec2 to = _broad->CalcPos2(piece.row, piece.col);
        if (!node || node->getNumberOfRunningActions() > 0 || node->getPosition() == to) continue;
        node->runAction(engine::MoveTo::create(0.25f, to));
    }
    syncBroad();
}

void CPillLayer::step() {
    switch (FindArrActionIndex()) {
        case 0:
            if (!_matched) {
                _pending = 2;
                return;
            }
            if (IsRemoveRuning()) {
                ENGINE_LOG("running");
                return;
            }
            if (soundOn()) AudioPlaySound("sound/s_clean_11.mp3");
            RemoveNodeVct();
            _pending = 1;
            ArrangeBroadBy();
            MoveAll();
            return;
        case 1:
            if (IsMoveRuning()) {
                ENGINE_LOG("Move Running");
                return;
            }
            _matched = TravalBroad();
            _pending = 0;
            return;
        case 2:
            ResetArrAction();
            SetNextDrugToCur();
            if (IsSuccess()) {
                WriteData(0);
                GameSuccess();
            }
            return;
        default:
            ResetArrAction();
    }
}

void CPillLayer::AddScore(int points, engine::Vec2 where) {
    if (points == 0) return;
    showGainPopup(this, points, where);
    _score += points;
    _highest = std::max(_highest, _score);
    store().setInt(kHighestKey, _highest);
    store().setInt(kScoreKey, _score);
    showLabels();
}

void CPillLayer::WriteData(int flag) {
    const PillPiece* current = _current && _current->count() > 0 ? &*_current : nullptr;
    std::vector<uint8_t> bytes = PillBoard::encode(flag, g_gameData, current, &_next, _board);
    _file->Write(bytes.data(), static_cast<int>(bytes.size()), false);
}

std::optional<CPillLayer::PillGameArch> CPillLayer::ReadData() {
    void* buffer = nullptr;
    int n = 0;
    std::optional<PillGameArch> saved;
    if (_file->Read(&buffer, &n)) saved = PillBoard::decode(buffer, static_cast<size_t>(n));
    if (buffer) CFileRD::ReleaseBuff(static_cast<char*>(buffer));
    return saved;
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
    auto* number = levelDigits(PillBoard::playableLevel(store().getInt(kLevelKey, 1)));
    // Centred under the word, however many digits the level has.
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(size.width / 2, 0.58f * size.height);
    screen->addChild(number, 1);
    _current.reset();
    screen->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, {0, 0}), engine::Delay::create(1), engine::MoveTo::create(0.5f, {1280, 0}),
        engine::CallFunc::create([this] { NewStart(); }), engine::RemoveSelf::create()));
}

bool CPillLayer::ShowGuide() {
    if (store().getBool(kGuideKey, false)) return false;
    openGuide();
    return true;
}

void CPillLayer::openGuide() {
    if (getChildByName(kGuideName)) return;
    _paused = true;
    TovalinAd::hideBanner();
    CGuideUI* guide = CGuideUI::create(
        "guide_pill", [this] { GuideCallback(); }, "jpg", "");
    if (!guide) {
        _paused = false;
        return;
    }
    guide->setName(kGuideName);
    addChild(guide, 9999);
}

void CPillLayer::GuideCallback() {
    TovalinAd::showBanner(1);
    if (engine::Node* guide = getChildByName(kGuideName)) guide->removeFromParent();
    store().setBool(kGuideKey, true);
    _paused = false;
}

void CPillLayer::KeepOnGame() {
    _paused = getChildByName(kGuideName) != nullptr;
}

void CPillLayer::pause() {
    _paused = true;
    CStackPause* dialog = CStackPause::create(getLocalZOrder() + 1);
    if (!dialog) return;
    dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CPillLayer::playGameCallBack));
    // Just above this layer, at the z the dialog was made with.
    if (getParent()) getParent()->addChild(dialog);
}

void CPillLayer::playGameCallBack(engine::Node*, void* code) {
    const int value = code ? *static_cast<int*>(code) : -1;
    if (value == kStackContinue) KeepOnGame();
    if (value == kStackReplay) ReplayGame();
    SetPlayMode(BlocksConfig::instance().getPlayMode());
    if (!soundOn()) AudioStopBgMusic();
}

void CPillLayer::GameSuccess() {
    unscheduleUpdate();
    const int level = store().getInt(kLevelKey, 1) + 1;
    store().setInt(kLevelKey, level);
    g_gameData += CalcRewardByHurdle(level);
    clearBoard();
    showLabels();
    CreateLayoutNext();
}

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
    submitBlockScore(_highest, _score);
    _over = true;
    store().setInt(kLevelKey, 1);
    store().setInt(kScoreKey, 0);
    engine::Audio::instance().stopMusic();
    if (soundOn()) AudioPlaySound("sound/s_gameover.wav");
    // The dialog shows the coins that are paid.
    const int coins = _score / 1000;
    ns_common::MyUserHelper::getInstance()->changeUserGold(coins);
    CStackOver* over = CStackOver::create(getLocalZOrder() + 1);
    if (!over) return;
    over->setScore(_score);
    over->setGold(coins);
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CPillLayer::playGameCallBack));
    if (getParent()) getParent()->addChild(over);
}

void CPillLayer::ReplayGame() {
    WriteData(0);
    store().setInt(kLevelKey, 1);
    clearBoard();
    // Back at the first level: score 0 and the pills the game starts with.
    ResetData();
    ResetUi();
    _over = false;
    _paused = false;
    ResetArrAction();
    showLabels();
    CreateLayoutNext();
}

void CPillLayer::onEnter() {
    Layer::onEnter();
    if (!soundOn()) AudioStopBgMusic();
    Stat_GameStartTime();
    TovalinAd::showBanner(1);
}

void CPillLayer::onExit() {
    Stat_GameStopTime(CurGameSet.nameEn);
    AudioStopBgMusic();
    TovalinAd::hideBanner();
    Layer::onExit();
}
