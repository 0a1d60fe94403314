#include "falling/CFallSquareLayer.h"

#include <algorithm>
#include <cstdio>

#include "AudioHelpers.h"
#include "PubRandom.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "audio/Audio.h"
#include "dialogs/CGuideUI.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
#include "online/CGameBaseInfo.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksHome.h"
#include "shared/CFreeOver.h"
#include "shared/CScaleBtn.h"
#include "shared/GameSetMode.h"
#include "stacking/GainPopup.h"
#include "stacking/StackDialogs.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"

namespace {

constexpr const char* kLayerName = "CFallSquareLayer";
constexpr const char* kBestKey = "FallSquareBestScore";
constexpr const char* kGuideKey = "colormodeguide";
constexpr const char* kGuideName = "FallGuideName";
constexpr int kBackKeys[] = {6, 7};
constexpr float kPitch = 76;
constexpr float kBlock = 74;
// Frames the shrinking, the gravity and the slides take on screen (0.2 s, 0.2 s, 0.24 s a step).
constexpr int kShrinkFrames = 12;
constexpr int kSlideFrames = 15;

engine::Size visible() {
    return engine::Director::instance().getVisibleSize();
}
engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

std::string blockPicture(int colour) {
    return "cell/" + std::to_string(colour + 1) + ".png";
}

CFallSquareLayer* layerOf(engine::Node* scene) {
    return dynamic_cast<CFallSquareLayer*>(scene->getChildByName(kLayerName));
}

const char* kDropPicture = "StackGame/CTGdown.png";

}  // namespace

bool CFallSquareScene::init() {
    if (!CBaseScene::init()) return false;
    setTag(2);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key, nullptr); };
    addKeyListener(keys);
    if (CFallSquareLayer* layer = CFallSquareLayer::create()) addChild(layer);
    return true;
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
    goBlocksHome();
}

bool CFallSquareLayer::init() {
    if (!Layer::init()) return false;
    setName(kLayerName);
    _best = store().getInt(kBestKey, 0);
    _sound = BlocksConfig::instance().getSoundState();
    newGroup(_next);
    newGroup(_current);
    _rowsDealt = 1;
    InitUi();
    drawBoard();
    drawGroup();
    UpdateUiShow();
    TovalinAd::showBanner(1);
    scheduleUpdate();
    return true;
}

void CFallSquareLayer::newGroup(std::array<FallBlock, FallBoard::kCols>& group) {
    // Blocks in play are plain: the property drawn with the colour is set back to 0 at once.
    for (FallBlock& block : group) {
        block.colour = static_cast<int>(PUB_GetRandWithRange(0, 5));
        block.property = 0;
        block.marked = false;
    }
}

void CFallSquareLayer::InitUi() {
    const engine::Size size = visible();
    auto* bg = engine::Sprite::create("common/ico_scene_bg.jpg");
    bg->setPosition(size.width / 2, size.height / 2);
    bg->setFullScreenDrawing(true);
    if (size.width / 3 == size.height / 4) bg->setScaleX(1.3333334f);
    addChild(bg, 1);
    auto* grid = engine::Sprite::create("common/FallSquareGrid.png");
    grid->setAnchorPoint({0, 0});
    grid->setPosition(size.width / 2 - grid->getContentSize().width / 2, 140);
    addChild(grid, 2);

    auto* pause = CScaleBtn::create("main/ico_stop.png");
    pause->setPosition({size.width / 2 - 240, size.height - 80});
    pause->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended || _paused || _over) return;
        _paused = true;
        if (CStackPause* dialog = CStackPause::create(getLocalZOrder() + 1)) {
            dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CFallSquareLayer::PauseCallback));
            if (getParent()) getParent()->addChild(dialog, 100);
        }
    });
    addChild(pause, 3);
    auto* help = CScaleBtn::create("main/ico_about.png");
    help->setPosition({size.width - 60, size.height - 270});
    help->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) openGuide();
    });
    addChild(help, 3);

    auto panel = [&](const char* picture, float y) {
        auto* node = engine::Node::create();
        node->setContentSize({200, 60});
        node->setPosition(size.width / 2 - 180, y);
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
    _bestLabel = panel("StackGame/CTGhighscore.png", size.height - 80);
    _scoreLabel = panel("StackGame/CTGcurscore.png", size.height - 140);

    _warning = engine::Sprite::create("common/WarningLine.png");
    if (_warning) {
        _warning->setVisible(false);
        addChild(_warning, 3);
    }
    auto* coins = engine::Node::create();
    coins->setPosition(size.width / 2 + 180, size.height - 44 - 57);
    addChild(coins, 3);
    auto* gold = engine::Sprite::create("main/ico_gold.png");
    gold->setPosition(0, 22);
    coins->addChild(gold);
    _coinLabel = engine::AtlasLabel::create("0", "StackGame/numbersmap.png", 17, 22, '0');
    _coinLabel->setScale(1.5f);
    _coinLabel->setAnchorPoint({0, 0.5f});
    _coinLabel->setPosition(gold->getContentSize().width / 2 + 10, 22);
    coins->addChild(_coinLabel);

    _cells = engine::Node::create();
    addChild(_cells, 4);
    _group = engine::Node::create();
    addChild(_group, 4);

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
    SetPlayMode(BlocksConfig::instance().getPlayMode());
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

engine::Vec2 CFallSquareLayer::cellCentre(int row, int col) const {
    return {visible().width / 2 - 190 + kPitch * col, 179 + kPitch * row};
}

void CFallSquareLayer::drawBoard() {
    _cells->removeAllChildren();
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            const auto& block = _board.at(row, col);
            if (!block) continue;
            auto* sprite = engine::Sprite::create(blockPicture(block->colour));
            if (!sprite) continue;
            sprite->setScale(kBlock / sprite->getContentSize().width);
            sprite->setPosition(cellCentre(row, col));
            if (block->marked) sprite->runAction(engine::ScaleTo::create(0.2f, 0.3f * sprite->getScale()));
            _cells->addChild(sprite);
        }
    }
}

void CFallSquareLayer::drawGroup() {
    _group->removeAllChildren();
    if (_over) return;
    for (int col = 0; col < FallBoard::kCols; ++col) {
        auto* sprite = engine::Sprite::create(blockPicture(_current[col].colour));
        if (!sprite) continue;
        sprite->setScale(kBlock / sprite->getContentSize().width);
        sprite->setPosition(cellCentre(FallBoard::kRows - 1, col));
        _group->addChild(sprite);
    }
    _group->setVisible(!busy());
}

void CFallSquareLayer::controlDown(Control control) {
    if (control == kTurnLeft) _holdLeft = 1;
    if (control == kTurnRight) _holdRight = 1;
    if (control == kDrop) _holdDrop = 1;
}

void CFallSquareLayer::controlUp(Control control) {
    if (!_paused && !_over) {
        if (control == kTurnLeft && _holdLeft > 0) {
            FallBoard::turnLeft(_current);
            drawGroup();
        } else if (control == kTurnRight && _holdRight > 0) {
            FallBoard::turnRight(_current);
            drawGroup();
        } else if (control == kDrop && _holdDrop > 0 && !busy()) {
            drop();
        }
    }
    controlCancel();
}

void CFallSquareLayer::drop() {
    _board.attach(_current);
    _removal = false;
    _slumped = false;
    _board.settle();
    _step = Step::Match;
    drawBoard();
    drawGroup();
}

void CFallSquareLayer::update(float) {
    if (_paused || _over) return;
    if (_holdDrop == 0) {
        int* held = _holdRight > 0 ? &_holdRight : _holdLeft > 0 ? &_holdLeft : nullptr;
        if (held && ++*held > 9) {
            if (held == &_holdRight) {
                FallBoard::turnRight(_current);
            } else {
                FallBoard::turnLeft(_current);
            }
            *held = 1;
            drawGroup();
        }
    }
    if (_wait > 0) {
        --_wait;
        return;
    }
    if (busy()) runStep();
    _level = FallBoard::levelFor(_rowsDealt);
}

void CFallSquareLayer::runStep() {
    if (_step == Step::Match) {
        _found = _board.match();
        _step = Step::Remove;
        drawBoard();
        if (_found) _wait = kShrinkFrames;
        return;
    }
    const int gone = _board.removeMarked();
    if (gone >= 3) {
        showGainPopup(this, FallBoard::removalGain(gone), cellCentre(3, 3));
    }
    if (_found) {
        _removal = true;
        _board.settle();
        playAudio("sound/s_clean_11.mp3");
        _step = Step::Match;
        _wait = kShrinkFrames;
    } else if (_removal || _slumped) {
        _removal = false;
        _slumped = !_board.slumpOnce().empty();
        if (_slumped) playAudio("sounds/select.mp3");
        _board.settle();
        _step = Step::Match;
        if (_slumped) _wait = kSlideFrames;
    } else {
        _step = Step::Idle;
        endTurn();
    }
    drawBoard();
    _scoreLabel->setString(std::to_string(_board.score()));
}

void CFallSquareLayer::endTurn() {
    const FallBoard::Keep keep = _board.keep();
    if (keep.over) {
        GameOver();
        return;
    }
    UpdateUiShow();
    _current = _next;
    newGroup(_next);
    ++_rowsDealt;
    drawBoard();
    drawGroup();
}

void CFallSquareLayer::UpdateUiShow() {
    if (_board.score() >= _best) {
        _best = _board.score();
        store().setInt(kBestKey, _best);
    }
    _bestLabel->setString(std::to_string(_best));
    _scoreLabel->setString(std::to_string(_board.score()));
    _coinLabel->setString(std::to_string(ns_common::MyUserHelper::getInstance()->getTotalUserGold()));
    if (!_warning) return;
    const int hidden = _board.hiddenCount();
    _warning->setVisible(hidden >= 5);
    if (hidden >= 5) {
        // The line rises with the store: its bottom edge at board row 16 - hidden.
        _warning->setPosition(visible().width / 2,
                              cellCentre(16 - hidden, 0).y - kPitch / 2 + _warning->getContentSize().height / 2);
    }
}

void CFallSquareLayer::NewGame() {
    _board.clear();
    newGroup(_next);
    newGroup(_current);
    _rowsDealt = 0;
    _step = Step::Idle;
    _found = true;
    _removal = _slumped = false;
    _paused = false;
    _over = false;
    _wait = 0;
    controlCancel();
    _level = FallBoard::levelFor(_rowsDealt);
    UpdateUiShow();
    drawBoard();
    drawGroup();
    scheduleUpdate();
}

void CFallSquareLayer::GameOver() {
    _over = true;
    unscheduleUpdate();
    engine::Audio::instance().stopMusic();
    playAudio("sound/s_gameover.wav");
    const int score = _board.score();
    submitFallingScore(std::max(score, _best), score);
    const int coins = FallBoard::coinsFor(score);
    ns_common::MyUserHelper::getInstance()->changeUserGold(coins);
    drawGroup();
    CFreeOver* over = CFreeOver::create(getLocalZOrder() + 1);
    if (!over) return;
    over->setScore(score);
    over->setGold(coins);
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CFallSquareLayer::PlayGameCallback));
    if (getParent()) getParent()->addChild(over, 100);
}

void CFallSquareLayer::PlayGameCallback(engine::Node*, void* code) {
    if (code && *static_cast<int*>(code) == kDialogReplay) NewGame();
}

void CFallSquareLayer::PauseCallback(engine::Node*, void* code) {
    const int value = code ? *static_cast<int*>(code) : -1;
    if (value == kStackContinue) _paused = false;
    if (value == kStackReplay) NewGame();
    SetPlayMode(BlocksConfig::instance().getPlayMode());
    _sound = BlocksConfig::instance().getSoundState();
    if (_sound == 0) AudioStopBgMusic();
}

void CFallSquareLayer::openGuide() {
    if (getChildByName(kGuideName)) return;
    CGuideUI* guide = CGuideUI::create(
        "guide_fall",
        [this] {
            TovalinAd::showBanner(1);
            if (engine::Node* shown = getChildByName(kGuideName)) shown->removeFromParent();
            store().setBool(kGuideKey, false);
            _paused = false;
        },
        "jpg", "");
    if (!guide) return;
    _paused = true;
    TovalinAd::hideBanner();
    guide->setName(kGuideName);
    addChild(guide, 9999);
}

void CFallSquareLayer::playAudio(const char* name) {
    if (_sound == 1) AudioPlaySound(name);
}

void CFallSquareLayer::onEnter() {
    Layer::onEnter();
    Stat_GameStartTime();
    if (_sound == 0) AudioStopBgMusic();
    TovalinAd::showBanner(1);
    if (store().getBool(kGuideKey, true)) openGuide();
}

void CFallSquareLayer::onExit() {
    AudioStopBgMusic();
    Stat_GameStopTime(CurGameSet.nameEn);
    TovalinAd::hideBanner();
    Layer::onExit();
}
