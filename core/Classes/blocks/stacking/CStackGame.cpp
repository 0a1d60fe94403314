/*
 * Shows the stacking game and passes the player's input to its rules. Touches and frames go to
 * _round, which answers with a list of events, and play turns those into drawing, sound, saving or
 * the end of the game. draw rebuilds the cell sprites from the board, so the board decides what is
 * on screen. The dialogs hang on the scene beside the layer and report back through
 * playGameCallBack with a number. The scene handles the back key, the play-time statistics and the
 * pause when the app goes to the background.
 */
#include "stacking/CStackGame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "AudioHelpers.h"
#include "BaseHelper.h"
#include "CFileRD.h"
#include "RulesCheck.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "audio/Audio.h"
#include "glue/PubGlue.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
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
#include "shared/ScoreReport.h"
#include "shared/StackDialogs.h"
#include "stacking/CCellSprite.h"
#include "ui/Button.h"

namespace {

constexpr const char* kLayerName = "CStackGame";
constexpr int kBackKeys[] = {engine::kKeyBack, engine::kKeyBackspace};
constexpr float kPitch = 44;
constexpr float kCellScale = 0.73f;

engine::Size visible() {
    return engine::Director::instance().getVisibleSize();
}

// The glyphs are 17 by 22 and start at '0', so these labels must be given plain digits. Scaled,
// one digit takes 25.5 by 33.
engine::AtlasLabel* smallDigits() {
    auto* label = engine::AtlasLabel::create("0", "StackGame/numbersmap.png", 17, 22, '0');
    label->setScale(1.5f);
    return label;
}

std::string cellPicture(int code) {
    return "cell/" + std::to_string(code) + ".png";
}

CStackGame* layerOf(engine::Node* scene) {
    return dynamic_cast<CStackGame*>(scene->getChildByName(kLayerName));
}

}  // namespace

bool CStackGameScene::init() {
    if (!CBaseScene::init()) return false;
    setTag(1);
    CStackGame* layer = CStackGame::create(getLocalZOrder() + 1);
    if (layer) {
        addChild(layer);
        // Comes after addChild because startGame hangs its dialog on the layer's parent, which is
        // not set until then.
        layer->startGame();
    }
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key, nullptr); };
    addKeyListener(keys);
    return true;
}

void CStackGameScene::onEnter() {
    CBaseScene::onEnter();
    Stat_GameStartTime();
}

void CStackGameScene::onExit() {
    Stat_GameStopTime(CurGameSet.nameEn);
    CBaseScene::onExit();
}

// The play time stops first, even with a dialog open. The test for dialogs then keeps a pause
// dialog from being laid over another one or over the choice or game-over dialog.
void CStackGameScene::EnterBackGround() {
    Stat_GameStopTime(CurGameSet.nameEn);
    if (getChildByName("CStackChoose") || getChildByName("CStackPause") || getChildByName("CStackOver")) return;
    if (CStackGame* layer = layerOf(this)) layer->setPauseStat();
}

void CStackGameScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CStackGameScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (std::find(std::begin(kBackKeys), std::end(kBackKeys), keyCode) == std::end(kBackKeys)) return;
    if (getChildByName("CStackChoose")) {
        goBlocksHome();
        return;
    }
    if (engine::Node* pause = getChildByName("CStackPause")) {
        // Back on the pause dialog means continue: the dialog is taken off the scene and the
        // callback gets kStackContinue by address, the form in which it reads its codes.
        engine::Handle<engine::Node> keep(pause);
        pause->removeFromParent();
        int code = kStackContinue;
        if (CStackGame* layer = layerOf(this)) layer->playGameCallBack(nullptr, &code);
        return;
    }
    goBlocksHome();
}

CStackGame::CStackGame() : _round(CurGameSet, 0), _file(std::make_unique<CFileRD>("CStackGame.dat")) {}

CStackGame::~CStackGame() {
    TovalinAd::hideBanner();
}

// The order matters. The pictures come before setPlayMode, which measures from the frame, and
// setPlayMode comes before showNumbers, which fills the lines and level labels made there. The
// round is replaced earlier still, so that the stored best score is shown.
bool CStackGame::init(int z) {
    if (!Layer::init()) return false;
    setName(kLayerName);
    setLocalZOrder(z);
    BlocksConfig& config = BlocksConfig::instance();
    _sound.refresh();
    playBackGroundAudio();
    _forecast = config.getForecast() != 0;
    _round = StackRound(CurGameSet, config.getBestScore());
    // Ten columns of 44 are 440 wide, so 221 is half the board and one more. The cast drops the
    // fraction to keep the cells on whole points: a width of 751 gives 154.5 and so 154.
    _x0 = static_cast<float>(static_cast<int>(visible().width / 2 - 221));
    buildPictures();
    setPlayMode(config.getPlayMode(), true);
    showNumbers();
    TovalinAd::showBanner(1);
    return true;
}

// Places the pictures relative to the frame, which is therefore built before them. From back to
// front come backing and captions at 2, frame and pause button at 3, the landing preview at 4 and
// the cells at 5. The preview must stay below the cells so that the falling piece covers it.
void CStackGame::buildPictures() {
    const engine::Size size = visible();
    NightSky::add(this, 1, NightSky::Anchor::Centre, NightSky::Widen::Across);
    _frame = engine::Sprite::create("StackGame/CTGfm.png");
    _frame->setPosition(size.width / 2, size.height / 2 - 40);
    addChild(_frame, 3);
    auto* backing = engine::Sprite::create("StackGame/ico_fm_bg.png");
    backing->setPosition(size.width / 2, size.height / 2 - 40);
    addChild(backing, 2);
    const engine::Size fs = _frame->getContentSize();
    const float top = _frame->getPosition().y + fs.height / 2;
    const float left = _frame->getPosition().x - fs.width / 2;

    auto* pause = CScaleBtn::create("StackGame/CTGpause.png");
    pause->setTag(kPause);
    pause->setPosition({left / 2, top + 100});
    // touchEventItem does not look at its last argument for the pause tag, so a plain true will
    // do.
    pause->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
        touchEventItem(kPause, static_cast<int>(type), true);
    });
    addChild(pause, 3);
    auto caption = [&](const char* picture, float y) {
        auto* sprite = engine::Sprite::create(picture);
        sprite->setAnchorPoint({0, 0.5f});
        sprite->setPosition(left + 10, y);
        if (ns_common::languageCode() == 4 || ns_common::languageCode() == 5) sprite->setScaleX(0.7f);
        addChild(sprite, 2);
    };
    caption("StackGame/CTGcurscore.png", top + 50);
    caption("StackGame/CTGhighscore.png", top + 140);
    _scoreLabel = smallDigits();
    _scoreLabel->setAnchorPoint({0, 0.5f});
    _scoreLabel->setPosition(_frame->getPosition().x - 20, top + 50);
    addChild(_scoreLabel, 2);
    _bestLabel = smallDigits();
    _bestLabel->setAnchorPoint({0, 0.5f});
    _bestLabel->setPosition(_frame->getPosition().x - 20, top + 140);
    addChild(_bestLabel, 2);

    _cells = engine::Node::create();
    addChild(_cells, 5);
    _preview = engine::Node::create();
    addChild(_preview, 4);
    _piece = engine::Node::create();
    addChild(_piece, 5);
    _next = engine::Node::create();
    addChild(_next, 5);
}

// init calls this once with create set; playGameCallBack calls it with create off, to move the
// same nodes after the player may have changed the layout. A second call with create set would add
// a second set of buttons and labels.
void CStackGame::setPlayMode(int layout, bool create) {
    const engine::Size size = visible();
    const float left = _frame->getPosition().x - _frame->getContentSize().width / 2;
    // The controls stand in the middle of the margins beside the frame: on a screen 720 wide with
    // a frame of 500, left is 110, xL is 55 and xR is 665.
    const float xL = left / 2;
    const float xR = size.width - xL;
    const float o = TovalinAd::getAdBannerOffset("blocks_fall");
    // Indexed by Tag, in the order rotate, right, left, drop; a change to the enum must be
    // followed here.
    static const char* const kPictures[4] = {"StackGame/CTGrorate.png", "StackGame/CTGright.png",
                                             "StackGame/CTGbtleft.png", "StackGame/CTGdown.png"};
    if (create) {
        for (int tag = 0; tag < 4; ++tag) {
            auto* button = engine::ui::Button::create(kPictures[tag]);
            if (!button) continue;
            button->setTag(tag);
            button->addTouchEventListener([this, tag, button](engine::Ref*, engine::ui::TouchEventType type) {
                touchEventItem(tag, static_cast<int>(type), button->isHighlighted());
            });
            addChild(button, 7);
            _buttons[tag] = button;
        }
        _linesCaption = engine::Sprite::create("StackGame/CTGline.png");
        _levelCaption = engine::Sprite::create("StackGame/CTGspeed.png");
        _linesLabel = smallDigits();
        _levelLabel = smallDigits();
        for (engine::Node* node : {static_cast<engine::Node*>(_linesCaption), static_cast<engine::Node*>(_levelCaption),
                                   static_cast<engine::Node*>(_linesLabel), static_cast<engine::Node*>(_levelLabel)}) {
            if (node) addChild(node, 7);
        }
    }
    auto button = [&](int tag, float x, float y) {
        if (_buttons[tag]) _buttons[tag]->setPosition({x, y});
    };
    float linesX = xR;
    float levelX = xR;
    float levelY = 800;
    // Layout 0 puts the buttons in a column on the left and 1 on the right, with the numbers on
    // the other side; 2 splits both between the sides. Other values give a tighter column on the
    // left. With o at 0 the heights are 250, 420, 590 and 760 for layouts 0 and 1, and 375, 525,
    // 675 and 825 for the default.
    switch (layout) {
        case 0:
        case 1:
            for (int tag = 0; tag < 4; ++tag) button(tag, layout == 0 ? xL : xR, 250 + o + 170 * tag);
            linesX = levelX = layout == 0 ? xR : xL;
            break;
        case 2:
            button(kLeft, xL, 250 + o);
            button(kDrop, xL, 450 + o);
            button(kRight, xR, 250 + o);
            button(kRotate, xR, 450 + o);
            levelX = xL;
            levelY = 1000;
            break;
        default:
            for (int tag = 0; tag < 4; ++tag) button(tag, xL, 375 + o + 150 * tag);
            break;
    }
    if (_linesCaption) _linesCaption->setPosition(linesX, 1000);
    if (_linesLabel) _linesLabel->setPosition(linesX, 910);
    if (_levelCaption) _levelCaption->setPosition(levelX, levelY);
    if (_levelLabel) _levelLabel->setPosition(levelX, levelY - 90);
}

engine::Vec2 CStackGame::cellCorner(int col, int row) const {
    return {_x0 + kPitch * col, _y0 + kPitch * row};
}

// Replaces the node's cells with those of the piece. An empty piece just clears the node, which is
// how draw takes away a piece that no longer falls. A given picture replaces the one chosen by
// colour code, as the preview needs.
void CStackGame::drawPiece(engine::Node* node, const StackPiece& piece, engine::Vec2 origin, const char* picture) {
    node->removeAllChildren();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const int code = piece.at(i, j);
            if (code == 0) continue;
            auto* sprite = CCellSprite::create(picture ? std::string(picture) : cellPicture(code));
            if (!sprite) continue;
            sprite->setAnchorPoint({0, 0});
            sprite->setScale(kCellScale);
            sprite->setPos({j, i});
            sprite->setPosition(origin.x + kPitch * j, origin.y + kPitch * i);
            node->addChild(sprite);
        }
    }
}

void CStackGame::draw() {
    _cells->removeAllChildren();
    for (int row = 0; row < StackBoard::kRows; ++row) {
        for (int col = 0; col < StackBoard::kCols; ++col) {
            const int code = _round.board().at(col, row);
            if (code == 0) continue;
            auto* sprite = CCellSprite::create(cellPicture(code));
            if (!sprite) continue;
            sprite->setAnchorPoint({0, 0});
            sprite->setScale(kCellScale);
            sprite->setPosition(cellCorner(col, row));
            _cells->addChild(sprite);
        }
    }
    const StackBoard& board = _round.board();
    // A paused piece is drawn too, or it would vanish from the board while the pause dialog is
    // open.
    const bool falling = board.state() == StackBoard::Falling || board.state() == StackBoard::Paused;
    drawPiece(_piece, falling ? board.piece() : StackPiece{}, cellCorner(board.col(), board.row()));
    // Cells above the top row are out of sight until they come down.
    for (engine::Node* cell : _piece->getChildren()) cell->setVisible(cell->getPosition().y < _y0 + kPitch * 20 - 1);
    const float top = _frame->getPosition().y + _frame->getContentSize().height / 2;
    drawPiece(_next, board.next(), {_frame->getPosition().x + 160, top + 40});
    if (_forecast && falling) {
        startForecast();
        updateForecast();
    } else {
        stopForecast();
    }
}

void CStackGame::startForecast() {
    _preview->setVisible(true);
}

void CStackGame::updateForecast() {
    if (!_forecast) return;
    const StackBoard& board = _round.board();
    drawPiece(_preview, board.piece(), cellCorner(board.col(), board.landingRow()), "cell/10.png");
    // The same cut as for the falling piece: with _y0 at 159 the limit is 1038, so a cell in row
    // 19 at 995 shows and one in row 20 at 1039 does not.
    for (engine::Node* cell : _preview->getChildren()) cell->setVisible(cell->getPosition().y < _y0 + kPitch * 20 - 1);
}

void CStackGame::stopForecast() {
    _preview->setVisible(false);
}

void CStackGame::MoveDown(int n) {
    const int shakes = _round.moveDown(n);
    for (int k = 0; k < shakes; ++k) ShakeTable();
}

void CStackGame::MoveCreateGroup() {
    if (_round.makeNext()) saveCurGame();
}

void CStackGame::showNumbers() {
    _scoreLabel->setString(std::to_string(_round.board().score()));
    _bestLabel->setString(std::to_string(_round.best()));
    if (_linesLabel) _linesLabel->setString(std::to_string(_round.board().clearedRows()));
    if (_levelLabel) _levelLabel->setString(std::to_string(_round.board().level()));
}

// Loads the saved game before asking about it. The board comes back paused, so it stands still
// under the choice dialog until playGameCallBack resumes it or starts a new game.
void CStackGame::startGame() {
    if (HasSaveGame()) {
        if (!reloadGame()) {
            // A saved game that play cannot have left behind starts a new one.
            newGame();
            return;
        }
        if (CStackChoose* choose = CStackChoose::create(getLocalZOrder() + 1)) {
            choose->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CStackGame::playGameCallBack));
            if (getParent()) getParent()->addChild(choose);
        }
        return;
    }
    newGame();
}

bool CStackGame::readSaved(std::vector<uint8_t>& bytes) {
    std::optional<std::vector<uint8_t>> read = readSavedRecord(*_file);
    if (read) bytes = std::move(*read);
    return read.has_value();
}

bool CStackGame::HasSaveGame() {
    std::vector<uint8_t> bytes;
    // The size tells a game in play from the single byte that processGameOver writes, so a
    // finished game is not offered again.
    return readSaved(bytes) && bytes.size() == StackBoard::kSaveBytes;
}

bool CStackGame::reloadGame() {
    std::vector<uint8_t> bytes;
    if (!readSaved(bytes) || !_round.reload(bytes)) return false;
    showNumbers();
    draw();
    // _running keeps the update from being scheduled twice. It is cleared when a game is lost, so
    // a reload or replay after that schedules the update again.
    if (!_running) {
        scheduleUpdate();
        _running = true;
    }
    return true;
}

void CStackGame::newGame() {
    play(_round.newGame());
    showNumbers();
    if (!_running) {
        scheduleUpdate();
        _running = true;
    }
}

// When the round has no record to give, nothing is written and the file keeps what it held.
void CStackGame::saveCurGame() {
    const std::optional<std::vector<uint8_t>> bytes = _round.record();
    if (bytes) _file->Write_v2(bytes->data(), static_cast<int>(bytes->size()), false);
}

// Runs one frame of the round per call and ignores the time passed, so the speed of play follows
// the frame rate. The sprite check comes after play, once the events of this frame have been
// drawn.
void CStackGame::update(float) {
    play(_round.frame());
    if (rulecheck::enabled()) rulecheck::sprites("stacking blocks", spritesProblem(), _round.describe());
}

std::string CStackGame::spritesProblem() const {
    // One cell drawn at the corner of every settled cell of the board, and none elsewhere.
    const StackBoard& board = _round.board();
    size_t settled = 0;
    for (int row = 0; row < StackBoard::kRows; ++row) {
        for (int col = 0; col < StackBoard::kCols; ++col) settled += board.at(col, row) != 0;
    }
    if (_cells->getChildren().size() != settled) {
        return std::to_string(_cells->getChildren().size()) + " cells drawn for " + std::to_string(settled);
    }
    for (engine::Node* cell : _cells->getChildren()) {
        // The position is relative to _cells, so a shake, which moves _cells itself, does not
        // disturb the check. Rounding undoes cellCorner: with _y0 at 159, a y of 291 is row 3.
        const engine::Vec2 at = cell->getPosition();
        const int col = static_cast<int>(std::lround((at.x - _x0) / kPitch));
        const int row = static_cast<int>(std::lround((at.y - _y0) / kPitch));
        if (col < 0 || col >= StackBoard::kCols || row < 0 || row >= StackBoard::kRows || board.at(col, row) == 0 ||
            cell->getPosition() != cellCorner(col, row)) {
            return "a cell is drawn where the board has none";
        }
    }
    return {};
}

void CStackGame::play(const StackEvents& events) {
    using Kind = StackEvent::Kind;
    for (const StackEvent& event : events) {
        switch (event.kind) {
            case Kind::Pressed:
                playAudio("sound/s_move.wav");
                break;
            case Kind::Moved:
                draw();
                break;
            case Kind::Shook:
                ShakeTable();
                break;
            case Kind::Cleared:
                showRowsCleared(event.clear, event.from);
                break;
            case Kind::BestRaised:
                BlocksConfig::instance().setBestScore(_round.best());
                break;
            case Kind::Saved:
                saveCurGame();
                break;
            case Kind::Lost:
                // The update stops before the game-over steps, so that no further frame is run on
                // the lost game while its dialog is open.
                unscheduleUpdate();
                _running = false;
                processGameOver();
                break;
        }
    }
}

// There is one sweep and sound for each cleared row, but the numbers and the gain are shown once
// for the whole landing. Without a cleared row nothing happens.
void CStackGame::showRowsCleared(const StackBoard::Clear& clear, int from) {
    if (clear.rows.empty()) return;
    for (int row : clear.rows) {
        playAudio("sound/s_clean_11.mp3");
        auto* sweep = engine::Sprite::create("main/ico_clean_row.png");
        if (!sweep) continue;
        sweep->setPosition(_x0 + 170, _y0 + kPitch * row + 22);
        sweep->setScale(0.5f);
        addChild(sweep, 6);
        sweep->runAction(
            engine::Sequence::create(engine::MoveBy::create(0.2f, {150, 0}), engine::RemoveSelf::create()));
    }
    showNumbers();
    // 22 is half of kPitch, so the sum gives the height midway between the two rows: from 0 and to
    // 2 put the gain 44 above the board's bottom, at 203.
    showGainPopup(this, clear.gain, {visible().width / 2, _y0 + 22 * (from + clear.to)});
}

// The move and its reverse cancel out, so the nodes are back in place after 0.08 seconds.
void CStackGame::ShakeTable() {
    auto shake = [](engine::Node* node) {
        auto* down = engine::MoveBy::create(0.04f, {0, -8});
        node->runAction(engine::Sequence::create(down, down->reverse()));
    };
    shake(_frame);
    shake(_cells);
    shake(_piece);
}

void CStackGame::touchEventItem(int tag, int type, bool inside) {
    const auto event = static_cast<engine::ui::TouchEventType>(type);
    if (tag == kPause) {
        if (event == engine::ui::TouchEventType::Began) playAudio("sound/s_move.wav");
        if (event == engine::ui::TouchEventType::Ended) setPauseStat();
        return;
    }
    // Both are plain number casts: Tag must match StackRound::Control and the engine's touch types
    // must match StackRound::Touch, or a button would make the wrong move.
    play(_round.touch(static_cast<StackRound::Control>(tag), static_cast<StackRound::Touch>(type), inside));
}

void CStackGame::setPauseStat() {
    if (!_round.pause()) return;
    if (CStackPause* pause = CStackPause::create(getLocalZOrder() + 1)) {
        pause->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CStackGame::playGameCallBack));
        // The dialog goes on the scene and not on this layer, because the back key and
        // EnterBackGround look for it there.
        if (getParent()) getParent()->addChild(pause);
    }
}

// Takes the codes of the choice, pause and game-over dialogs. A null code counts as -1 and leaves
// the round alone. Whatever the code, the settings are read again afterwards, since the pause
// dialog may have stored new ones, and the last draw brings the screen in line with the round.
void CStackGame::playGameCallBack(engine::Node*, void* code) {
    const int value = code ? *static_cast<int*>(code) : -1;
    switch (value) {
        case kStackContinue:
            _round.resume();
            break;
        case kStackReplay:
            newGame();
            break;
        case kStackHome:
            saveCurGame();
            break;
        case 3:
            reloadGame();
            break;
        default:
            break;
    }
    BlocksConfig& config = BlocksConfig::instance();
    setPlayMode(config.getPlayMode(), false);
    _sound.refresh();
    playBackGroundAudio();
    _forecast = config.getForecast() != 0;
    draw();
}

// over runs before the scores are sent because it may raise the best score; its events go through
// play, which is entered here a second time from within itself. The coins are read once, so that
// the player's account and the dialog get the same sum.
void CStackGame::processGameOver() {
    engine::Audio::instance().stopMusic();
    playAudio("sound/s_gameover.wav");
    const StackEvents raised = _round.over();
    play(raised);
    if (!raised.empty()) showNumbers();
    // This one byte takes the place of the saved game, so HasSaveGame finds none at the next
    // start. It holds the low eight bits of the best score: 300 leaves 44.
    const uint8_t mark = static_cast<uint8_t>(_round.best() & 0xff);
    _file->Write_v2(&mark, 1, false);
    submitBlockScore(_round.best(), _round.board().score());
    const int gold = _round.coins();
    ns_common::MyUserHelper::getInstance()->changeUserGold(gold);
    CStackOver* over = CStackOver::create(getLocalZOrder() + 1);
    if (!over) return;
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CStackGame::playGameCallBack));
    over->setScore(_round.board().score());
    over->setGold(gold);
    if (_round.newRecord()) over->showNewRecord();
    if (getParent()) getParent()->addChild(over);
}

void CStackGame::playBackGroundAudio() {
    _sound.quietMusic();
}

void CStackGame::onEnter() {
    Layer::onEnter();
    playBackGroundAudio();
}

void CStackGame::onExit() {
    AudioStopBgMusic();
    Layer::onExit();
}
