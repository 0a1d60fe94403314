#include "falling/CFallSquareLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "AudioHelpers.h"
#include "PubRandom.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "audio/Audio.h"
#include "dialogs/CGuideUI.h"
#include "falling/BlockJump.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
#include "input/TouchListener.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksHome.h"
#include "shared/CFreeOver.h"
#include "shared/CScaleBtn.h"
#include "shared/GainPopup.h"
#include "shared/GameSetMode.h"
#include "shared/NightSky.h"
#include "shared/ScoreReport.h"
#include "shared/StackDialogs.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {

constexpr const char* kLayerName = "CFallSquareLayer";
constexpr const char* kBestKey = "FallSquareBestScore";
constexpr const char* kGuideKey = "colormodeguide";
constexpr const char* kGuideName = "FallGuideName";
constexpr const char* kSoundSelect = "sounds/select.mp3";
constexpr int kBackKeys[] = {engine::kKeyBack, engine::kKeyBackspace};
constexpr float kPitch = 76;
constexpr int kGroupRow = FallBoard::kRows - 1;
// How the board moves its blocks: gravity and the store in 0.2 s, a removal shrinks in 0.2 s, a slide hops 90 high
// in 0.24 s a column.
constexpr float kMoveSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kJumpSeconds = 0.24f;
constexpr float kJumpHeight = 90;
constexpr int kBlockZ = 4;
// The coin counter's panel: a translucent plum band, wide enough for the coin and four digits.
constexpr engine::Color3B kCoinPanelColour{71, 44, 90};
constexpr unsigned char kCoinPanelOpacity = 128;
constexpr float kCoinPanelWidth = 160;

engine::Size visible() {
    return engine::Director::instance().getVisibleSize();
}
engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

CFallSquareLayer* layerOf(engine::Node* scene) {
    return dynamic_cast<CFallSquareLayer*>(scene->getChildByName(kLayerName));
}

engine::AtlasLabel* smallDigits(const std::string& text) {
    auto* label = engine::AtlasLabel::create(text, "StackGame/numbersmap.png", 17, 22, '0');
    label->setScale(1.5f);
    return label;
}

const char* kDropPicture = "StackGame/CTGdown.png";

}  // namespace

bool CFallSquareScene::init() {
    if (!CBaseScene::init()) return false;
    setTag(2);
    ListenKeyKeyboard();
    if (CFallSquareLayer* layer = CFallSquareLayer::create()) addChild(layer);
    return true;
}

void CFallSquareScene::ListenKeyKeyboard() {
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key, nullptr); };
    addKeyListener(keys);
}

void CFallSquareScene::EnterBackGround() {
    Stat_GameStopTime(CurGameSet.nameEn);
}
void CFallSquareScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CFallSquareScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (std::find(std::begin(kBackKeys), std::end(kBackKeys), keyCode) == std::end(kBackKeys)) return;
    if (engine::Node* pause = getChildByName("CStackPause")) {
        engine::Handle<engine::Node> keep(pause);
        pause->removeFromParent();
        int code = kStackContinue;
        if (CFallSquareLayer* layer = layerOf(this)) layer->PauseCallback(nullptr, &code);
        return;
    }
    if (getChildByName("CFreeOver") || layerOf(this)) goBlocksHome();
}

bool CFallSquareLayer::init() {
    if (!Layer::init()) return false;
    setName(kLayerName);
    _best = ReadBestScore();
    _sound = BlocksConfig::instance().getSoundState();
    playBackGroundAudio();
    controlCancel();
    InitMatrix();
    ResetColorGroup(_next);
    ResetColorGroup(_current);
    _rowsDealt = 1;
    InitUi();
    showGroup();
    UpdateUiShow(0);
    _rowCounter = FallBoard::kRows;
    _paused = false;
    AddEventListener();
    TovalinAd::showBanner(1);
    scheduleUpdate();
    return true;
}

void CFallSquareLayer::ResetColorGroup(std::array<FallBlock, FallBoard::kCols>& group) {
    // Blocks in play are plain: the property drawn with the colour is set back to 0 at once.
    for (FallBlock& block : group) {
        block.colour = static_cast<int>(PUB_GetRandWithRange(0, 5));
        block.property = 0;
        block.marked = false;
    }
    _rowCounter = FallBoard::kRows;
    ++_rowsDealt;
}

void CFallSquareLayer::InitUi() {
    const engine::Size size = visible();
    NightSky::add(this, 1, NightSky::Anchor::Centre, NightSky::Widen::Across);

    _layoutBg = engine::ui::Layout::create();
    _layoutBg->setBackgroundImage("common/FallSquareGrid.png");
    const engine::Size grid = _layoutBg->getBackgroundImageSize();
    _layoutBg->setContentSize(grid);
    _layoutBg->setPosition(size.width / 2 - grid.width / 2, 140);
    addChild(_layoutBg, 2);

    auto* pause = CScaleBtn::create("main/ico_stop.png");
    pause->setPosition({size.width / 2 - 240, size.height - 80});
    pause->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) openPause();
    });
    addChild(pause, 3);
    auto* help = CScaleBtn::create("main/ico_about.png");
    help->setPosition({size.width - 60, size.height - 270});
    help->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) openGuide();
    });
    addChild(help, 3);

    auto panel = [&](const char* picture, float y, int tag) {
        auto* node = engine::ui::Layout::create();
        node->setContentSize({200, 60});
        node->setPosition(size.width / 2 - 180, y);
        node->setTag(tag);
        addChild(node, 3);
        auto* title = engine::Sprite::create(picture);
        title->setPosition(title->getContentSize().width / 2 + 15, 30);
        node->addChild(title);
        auto* number = engine::AtlasLabel::create("0", "common/number1.png", 17, 22, '0');
        number->setName("ScoreAtlasText");
        number->setScale(1.5f);
        number->setAnchorPoint({0, 0.5f});
        number->setPosition(title->getPosition().x + title->getContentSize().width / 2 + 40, 30);
        node->addChild(number);
        return number;
    };
    _bestLabel = panel("StackGame/CTGhighscore.png", size.height - 80, 0);
    _scoreLabel = panel("StackGame/CTGcurscore.png", size.height - 140, 1);

    // The level panel is built and kept up to date but not shown.
    _speedLayout = engine::ui::Layout::create();
    _speedLayout->setName("SpeedLayoutName");
    _speedLayout->setContentSize({110, 60});
    _speedLayout->setPosition(size.width / 2 + 145, 1140);
    _speedLayout->setVisible(false);
    addChild(_speedLayout, 3);
    auto* speed = engine::Sprite::create("StackGame/CTGspeed.png");
    speed->setPosition(speed->getContentSize().width / 2, 30);
    _speedLayout->addChild(speed);
    _speedLabel = smallDigits("1");
    _speedLabel->setName("SpeedAtlasText");
    _speedLabel->setAnchorPoint({0, 0.5f});
    _speedLabel->setPosition(speed->getContentSize().width + 8, 30);
    _speedLayout->addChild(_speedLabel);

    for (int row = 0; row < FallBoard::kKeptRows; ++row) {
        _rowLabels[row] = smallDigits(std::to_string(row + 1));
        _rowLabels[row]->setVisible(false);
        addChild(_rowLabels[row], 3);
    }

    _warning = engine::Sprite::create("common/WarningLine.png");
    _warning->setVisible(false);
    addChild(_warning, 3);

    _layoutCoin = engine::ui::Layout::create();
    _layoutCoin->setBackgroundColor(kCoinPanelColour, kCoinPanelOpacity);
    _layoutCoin->setContentSize({kCoinPanelWidth, 44});
    _layoutCoin->setPosition(size.width / 2 + 180, size.height - 44 - 57);
    addChild(_layoutCoin, 3);
    auto* gold = engine::Sprite::create("main/ico_gold.png");
    gold->setPosition(0, 22);
    _layoutCoin->addChild(gold);
    _coinLabel = smallDigits("0");
    _coinLabel->setName("AtlasCoinCount");
    _coinLabel->setAnchorPoint({0, 0.5f});
    _coinLabel->setPosition(gold->getContentSize().width / 2 + 10, 22);
    _layoutCoin->addChild(_coinLabel);

    _cells = engine::Node::create();
    addChild(_cells, kBlockZ);
    InitColorGroup();

    const std::string dropName0 = std::string("0_") + kDropPicture;
    const std::string dropName1 = std::string("1_") + kDropPicture;
    struct Made {
        const char* picture;
        std::string name;
        Control control;
    };
    const Made made[4] = {{"StackGame/CTGbtleft.png", "StackGame/CTGbtleft.png", kTurnLeft},
                          {"StackGame/CTGright.png", "StackGame/CTGright.png", kTurnRight},
                          {kDropPicture, dropName0, kDrop},
                          {kDropPicture, dropName1, kDrop}};
    for (int k = 0; k < 4; ++k) {
        auto* button = engine::ui::Button::create(made[k].picture);
        if (!button) continue;
        button->setName(made[k].name);
        const Control control = made[k].control;
        button->addTouchEventListener([this, control](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Began) controlDown(control);
            if (type == engine::ui::TouchEventType::Ended) controlUp(control);
            if (type == engine::ui::TouchEventType::Canceled) controlCancel();
        });
        addChild(button, 3);
        _buttons[k] = button;
    }
    const int layout = BlocksConfig::instance().getPlayMode();
    SetPlayMode(layout);
    placeRowLabels(layout);
}

void CFallSquareLayer::InitColorGroup() {
    for (int col = 0; col < FallBoard::kCols; ++col) {
        _groupSprites[col] = CColorSquare::create(0, 0);
        if (_groupSprites[col]) _cells->addChild(_groupSprites[col], kBlockZ);
    }
}

void CFallSquareLayer::openPause() {
    if (_paused || _over) return;
    _paused = true;
    if (CStackPause* dialog = CStackPause::create(getLocalZOrder() + 1)) {
        dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CFallSquareLayer::PauseCallback));
        // The dialog keeps the z it was made with: just above this layer.
        if (getParent()) getParent()->addChild(dialog);
    }
}

void CFallSquareLayer::SetPlayMode(int layout) {
    const engine::Size size = visible();
    const float xL = (size.width - 720) / 4 + 60;
    const float xR = size.width - xL;
    const float o = TovalinAd::getAdBannerOffset("blocks_color");
    auto below = [](engine::ui::Button* above) { return above->getPosition().y - above->getContentSize().height - 60; };
    engine::ui::Button* left = _buttons[0];
    engine::ui::Button* right = _buttons[1];
    engine::ui::Button* drop0 = _buttons[2];
    engine::ui::Button* drop1 = _buttons[3];
    if (!left || !right || !drop0 || !drop1) return;
    if (layout == 0 || layout == 1) {
        const float x = layout == 0 ? xL : xR;
        drop0->setPosition({x, 510 + o});
        right->setPosition({x, below(drop0)});
        left->setPosition({x, below(right)});
        drop1->setVisible(false);
    } else {
        drop0->setPosition({xR, 440 + o});
        right->setPosition({xR, below(drop0)});
        drop1->setPosition({xL, 440 + o});
        drop1->setVisible(true);
        left->setPosition({xL, below(drop1)});
    }
}

void CFallSquareLayer::placeRowLabels(int layout) {
    // Beside the kept rows, on the side away from the buttons of layout 0.
    for (int row = 0; row < FallBoard::kKeptRows; ++row) {
        if (!_rowLabels[row]) continue;
        const float x = layout == 0 ? CalcPostionByXY(row, FallBoard::kCols).x - 10 : CalcPostionByXY(row, -1).x + 10;
        _rowLabels[row]->setPosition(x, CalcPostionByXY(row, 0).y);
    }
}

engine::Vec2 CFallSquareLayer::CalcPostionByXY(int row, int col) const {
    return {visible().width / 2 - 190 + kPitch * col, 179 + kPitch * row};
}

CColorSquare* CFallSquareLayer::makeBlock(const FallBlock& block, int row, int col) {
    auto* sprite = CColorSquare::create(block.colour, block.property);
    sprite->setCell(row, col);
    sprite->setPosition(CalcPostionByXY(row, col));
    _cells->addChild(sprite, kBlockZ);
    return sprite;
}

void CFallSquareLayer::showGroup() {
    for (int col = 0; col < FallBoard::kCols; ++col) {
        CColorSquare* sprite = _groupSprites[col];
        if (!sprite) continue;
        sprite->SetColorAndProperty(_current[col].colour, _current[col].property);
        _groupRows[col] = kGroupRow;
        sprite->setPosition(CalcPostionByXY(kGroupRow, col));
        sprite->setVisible(!_over);
    }
}

void CFallSquareLayer::LeftTransColorGroup() {
    FallBoard::turnLeft(_current);
    showGroup();
}

void CFallSquareLayer::RightTransColorGroup() {
    FallBoard::turnRight(_current);
    showGroup();
}

void CFallSquareLayer::SetNextColorGroupToCur() {
    _current = _next;
    showGroup();
}

void CFallSquareLayer::controlDown(Control control) {
    if (control == kTurnLeft) _holdLeft = 1;
    if (control == kTurnRight) _holdRight = 1;
    if (control == kDrop) _holdDrop = 1;
}

void CFallSquareLayer::controlUp(Control control) {
    if (!_paused && !_over) {
        if (control == kTurnLeft && _holdLeft > 0) {
            LeftTransColorGroup();
        } else if (control == kTurnRight && _holdRight > 0) {
            RightTransColorGroup();
        } else if (control == kDrop && _holdDrop > 0 && !busy() && _rowCounter >= 0) {
            drop();
        }
    }
    controlCancel();
}

int CFallSquareLayer::MoveDown(int counter) {
    if (counter - 1 < 0) return 0;
    int blocked = 0;
    for (int col = 0; col < FallBoard::kCols; ++col) {
        if (counter - 1 >= FallBoard::kRows || _board.at(counter - 1, col)) {
            ++blocked;
            continue;
        }
        _groupRows[col] = counter - 1;
        if (_groupSprites[col]) _groupSprites[col]->setPosition(CalcPostionByXY(counter - 1, col));
    }
    return blocked;
}

void CFallSquareLayer::drop() {
    int counter = _rowCounter;
    while (MoveDown(counter) < FallBoard::kCols && counter > 0) counter = std::max(counter - 1, 0);
    _rowCounter = counter;
    Attach();
    _removal = false;
    ArrangeMatrix();
}

void CFallSquareLayer::Attach() {
    std::array<std::optional<int>, FallBoard::kCols> rows;
    for (int col = 0; col < FallBoard::kCols; ++col) rows[col] = _board.landingRow(col);
    _board.attach(_current);
    for (int col = 0; col < FallBoard::kCols; ++col) {
        // A column full to the top keeps its block in the row.
        if (!rows[col]) continue;
        _sprites[*rows[col]][col] = makeBlock(_current[col], *rows[col], col);
        if (_groupSprites[col]) _groupSprites[col]->setVisible(false);
    }
}

void CFallSquareLayer::ArrangeMatrix() {
    _pendMatch = true;
    for (const FallMove& move : _board.settle()) {
        CColorSquare*& from = _sprites[move.from.row][move.from.col];
        CColorSquare* sprite = from;
        from = nullptr;
        _sprites[move.to.row][move.to.col] = sprite;
        if (sprite) sprite->setCell(move.to.row, move.to.col);
        if (sprite) sprite->runAction(engine::MoveTo::create(kMoveSeconds, CalcPostionByXY(move.to.row, move.to.col)));
    }
}

void CFallSquareLayer::TraversalMatrix() {
    _pendRemove = true;
    _found = _board.match();
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            const auto& block = _board.at(row, col);
            if (block && block->marked && _sprites[row][col]) {
                _sprites[row][col]->setRemovalMark(1);
                _sprites[row][col]->runAction(engine::ScaleTo::create(kShrinkSeconds, 0.3f));
            }
        }
    }
}

void CFallSquareLayer::DestroyMatrixByFlag() {
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            const auto& block = _board.at(row, col);
            if (!block || !block->marked) continue;
            if (_sprites[row][col]) _sprites[row][col]->removeFromParent();
            _sprites[row][col] = nullptr;
        }
    }
    const int gone = _board.removeMarked();
    // The score label waits for the end of the turn, where it changes together with the best score.
    if (gone >= 3) showGainPopup(this, FallBoard::removalGain(gone), CalcPostionByXY(3, 3));
}

bool CFallSquareLayer::TinkerUpMatrix() {
    _pendSlump = true;
    const std::vector<FallCell> path = _board.slumpOnce();
    if (path.size() < 2) return false;
    CColorSquare*& from = _sprites[path.front().row][path.front().col];
    CColorSquare* sprite = from;
    from = nullptr;
    _sprites[path.back().row][path.back().col] = sprite;
    if (sprite) TinkerUpXY(sprite, path);
    return true;
}

void CFallSquareLayer::TinkerUpXY(CColorSquare* sprite, const std::vector<FallCell>& path) {
    sprite->setCell(path.back().row, path.back().col);
    // One hop a column, each ending with the slide sound, while a lower neighbour is left.
    std::vector<engine::Action*> hops;
    for (size_t k = 1; k < path.size(); ++k) {
        hops.push_back(BlockJump::create(kJumpSeconds, CalcPostionByXY(path[k].row, path[k].col), kJumpHeight));
        hops.push_back(engine::CallFunc::create([this] { playAudio(kSoundSelect); }));
    }
    sprite->runAction(engine::Sequence::create(hops));
}

bool CFallSquareLayer::anyRunning(const SpriteRow* rows, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        for (CColorSquare* sprite : rows[k]) {
            if (sprite && sprite->getNumberOfRunningActions() > 0) return true;
        }
    }
    return false;
}

void CFallSquareLayer::update(float) {
    if (_paused || _over) return;
    if (_holdDrop == 0) {
        int* held = _holdRight > 0 ? &_holdRight : _holdLeft > 0 ? &_holdLeft : nullptr;
        if (held && ++*held > 9) {
            *held = 1;
            if (held == &_holdRight) {
                RightTransColorGroup();
            } else {
                LeftTransColorGroup();
            }
        }
    }
    runPendingStep();
    _level = CalcLevel();
}

void CFallSquareLayer::runPendingStep() {
    if (_pendMatch) {
        if (!IsMatrixActionOver()) return;
        _pendMatch = false;
        TraversalMatrix();
        return;
    }
    if (_pendRemove) {
        if (!IsMatrixActionOver()) return;
        _pendRemove = false;
        DestroyMatrixByFlag();
        if (_found) {
            _removal = true;
            ArrangeMatrix();
            playAudio("sound/s_clean_11.mp3");
        } else if (_removal) {
            _removal = false;
            _slumped = TinkerUpMatrix();
        } else if (_slumped) {
            _slumped = TinkerUpMatrix();
        } else {
            endTurn();
        }
        return;
    }
    if (_pendSlump) {
        if (!IsMatrixActionOver()) return;
        _pendSlump = false;
        ArrangeMatrix();
        return;
    }
    if (_pendRefill && IsMatrixActionOver() && !hiddenRunning()) _pendRefill = false;
}

void CFallSquareLayer::endTurn() {
    KeepMatrix();
    // Shown and stored even when the store was full: the turn that ended the game may have raised the best score.
    UpdateUiShow(_board.CalcMatrixRowCount() == 0 ? -1 : _board.hiddenCount());
    if (_over) return;
    SetNextColorGroupToCur();
    ResetColorGroup(_next);
}

void CFallSquareLayer::KeepMatrix() {
    const int held = _board.hiddenCount();
    const FallBoard::Keep keep = _board.KeepMatrix();
    if (keep.over) {
        GameOver();
        return;
    }
    if (keep.broughtUp > 0) {
        const int take = keep.broughtUp;
        std::array<SpriteRow, FallBoard::kRows> moved{};
        for (int row = 0; row + take < FallBoard::kRows; ++row) moved[row + take] = _sprites[row];
        for (int k = 0; k < take; ++k) moved[k] = _hiddenSprites[held - take + k];
        _hiddenSprites.resize(held - take);
        _sprites = moved;
        for (int row = 0; row < FallBoard::kRows; ++row) {
            for (int col = 0; col < FallBoard::kCols; ++col) {
                CColorSquare* sprite = _sprites[row][col];
                if (!sprite) continue;
                sprite->setCell(row, col);
                sprite->setVisible(true);
                sprite->runAction(engine::MoveTo::create(kMoveSeconds, CalcPostionByXY(row, col)));
            }
        }
        parkHidden();
        _pendRefill = true;
    } else if (keep.storedAway > 0) {
        const int away = keep.storedAway;
        for (int k = 0; k < away; ++k) _hiddenSprites.push_back(_sprites[k]);
        std::array<SpriteRow, FallBoard::kRows> moved{};
        for (int row = away; row < FallBoard::kRows; ++row) moved[row - away] = _sprites[row];
        _sprites = moved;
        for (int row = 0; row < FallBoard::kRows; ++row) {
            for (int col = 0; col < FallBoard::kCols; ++col) {
                if (!_sprites[row][col]) continue;
                _sprites[row][col]->setCell(row, col);
                _sprites[row][col]->setPosition(CalcPostionByXY(row, col));
            }
        }
        parkHidden();
    }
}

void CFallSquareLayer::parkHidden() {
    // The store's top row waits just under the board, the others below it, out of sight.
    const int held = static_cast<int>(_hiddenSprites.size());
    for (int k = 0; k < held; ++k) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            CColorSquare* sprite = _hiddenSprites[k][col];
            if (!sprite) continue;
            sprite->stopAllActions();
            sprite->setVisible(false);
            sprite->setPosition(CalcPostionByXY(-(held - k), col));
        }
    }
}

void CFallSquareLayer::UpdateUiShow(int hidden) {
    if (_board.score() >= _best) {
        _best = _board.score();
        SaveBestScore(_best);
    }
    _bestLabel->setString(std::to_string(_best));
    _scoreLabel->setString(std::to_string(_board.score()));
    _speedLabel->setString(std::to_string(_level));
    for (engine::AtlasLabel* label : _rowLabels) {
        if (label) label->setVisible(false);
    }
    _coinLabel->setString(std::to_string(ns_common::MyUserHelper::getInstance()->getTotalUserGold()));
    _warning->setVisible(hidden >= 5);
    // The line marks how high the store has grown: at the bottom edge of board row 16 - hidden.
    if (hidden >= 5) _warning->setPosition(visible().width / 2, CalcPostionByXY(16 - hidden, 0).y - kPitch / 2);
}

void CFallSquareLayer::DestroyMatrix(std::vector<SpriteRow>& rows) {
    for (SpriteRow& row : rows) {
        for (CColorSquare*& sprite : row) {
            if (sprite) sprite->removeFromParent();
            sprite = nullptr;
        }
    }
}

int CFallSquareLayer::ReadBestScore() {
    return store().getInt(kBestKey, 0);
}

void CFallSquareLayer::SaveBestScore(int best) {
    store().setInt(kBestKey, best);
}

void CFallSquareLayer::InitMatrix() {
    _board.clear();
    _sprites = {};
    _hiddenSprites.clear();
}

void CFallSquareLayer::UninitMatrix() {
    std::vector<SpriteRow> shown(_sprites.begin(), _sprites.end());
    DestroyMatrix(shown);
    DestroyMatrix(_hiddenSprites);
    InitMatrix();
}

void CFallSquareLayer::NewGame() {
    UninitMatrix();
    _rowsDealt = 0;
    _pendMatch = _pendRemove = _pendSlump = _pendRefill = false;
    _found = true;
    _removal = _slumped = false;
    _paused = false;
    _over = false;
    ResetColorGroup(_next);
    ResetColorGroup(_current);
    showGroup();
    controlCancel();
    _level = CalcLevel();
    UpdateUiShow(0);
    scheduleUpdate();
}

void CFallSquareLayer::GameOver() {
    _over = true;
    unscheduleUpdate();
    engine::Audio::instance().stopMusic();
    playAudio("sound/s_gameover.wav");
    const int score = _board.score();
    submitBlockScore(std::max(score, _best), score);
    const int coins = AddCoin(score);
    ns_common::MyUserHelper::getInstance()->changeUserGold(coins);
    for (CColorSquare* sprite : _groupSprites) {
        if (sprite) sprite->setVisible(false);
    }
    CFreeOver* over = CFreeOver::create(getLocalZOrder() + 1);
    if (!over) return;
    over->setScore(score);
    over->setGold(coins);
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CFallSquareLayer::PlayGameCallback));
    if (getParent()) getParent()->addChild(over);
}

void CFallSquareLayer::PlayGameCallback(engine::Node*, void* code) {
    if (code && *static_cast<int*>(code) == kDialogReplay) NewGame();
}

void CFallSquareLayer::PauseCallback(engine::Node*, void* code) {
    const int value = code ? *static_cast<int*>(code) : -1;
    if (value == kStackContinue) _paused = false;
    if (value == kStackReplay) NewGame();
    const int layout = BlocksConfig::instance().getPlayMode();
    SetPlayMode(layout);
    placeRowLabels(layout);
    _sound = BlocksConfig::instance().getSoundState();
    playBackGroundAudio();
}

void CFallSquareLayer::AddEventListener() {
    // The board itself takes no touches: a drag would turn or lower the row, but the touch is never claimed.
    auto* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*) { return false; };
    listener->onTouchMoved = [this](engine::Touch* touch) { onBoardDrag(touch); };
    addTouchListener(listener);
}

void CFallSquareLayer::onBoardDrag(engine::Touch* touch) {
    const engine::Vec2 step = touch->getDelta();
    const float across = std::fabs(step.x);
    const float down = std::fabs(step.y);
    if (across >= down && across > 9) {
        if (step.x < 0) {
            LeftTransColorGroup();
        } else {
            RightTransColorGroup();
        }
    } else if (down > across && down >= 15) {
        if (MoveDown(_rowCounter) < FallBoard::kCols) _rowCounter = std::max(_rowCounter - 1, 0);
    }
}

void CFallSquareLayer::openGuide() {
    if (getChildByName(kGuideName)) return;
    CGuideUI* guide = CGuideUI::create(
        "guide_fall", [this] { guideCallBack(); }, "jpg", "");
    if (!guide) return;
    _paused = true;
    TovalinAd::hideBanner();
    guide->setName(kGuideName);
    addChild(guide, 9999);
}

void CFallSquareLayer::guideCallBack() {
    TovalinAd::showBanner(1);
    if (engine::Node* shown = getChildByName(kGuideName)) shown->removeFromParent();
    store().setBool(kGuideKey, false);
    _paused = false;
}

void CFallSquareLayer::playAudio(const char* name) {
    if (_sound == 1) AudioPlaySound(name);
}

void CFallSquareLayer::playBackGroundAudio() {
    if (_sound == 0) AudioStopBgMusic();
}

void CFallSquareLayer::onEnter() {
    Layer::onEnter();
    Stat_GameStartTime();
    playBackGroundAudio();
    TovalinAd::showBanner(1);
    if (store().getBool(kGuideKey, true)) openGuide();
}

void CFallSquareLayer::onExit() {
    AudioStopBgMusic();
    Stat_GameStopTime(CurGameSet.nameEn);
    TovalinAd::hideBanner();
    Layer::onExit();
}
