/*
 * Draws the falling colour-blocks game and passes the player's input to its rules. The rules live
 * in _round: a frame, a drag or a new game asks it to act, and play() turns the events it returns
 * into sprite changes, in order. _sprites mirrors the board cell by cell and _hiddenSprites the
 * rows of the store, so an event skipped or played late leaves the picture out of step. Control
 * also runs back, since update() tells the round whether the sprites' actions have ended. The
 * scene around the layer handles the back key and the play-time statistics.
 */
#include "falling/CFallSquareLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "AudioHelpers.h"
#include "RulesCheck.h"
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
// The saved best score is found by this text, so another key would start players again from 0.
constexpr const char* kBestKey = "FallSquareBestScore";
constexpr const char* kGuideKey = "colormodeguide";
constexpr const char* kGuideName = "FallGuideName";
constexpr int kBackKeys[] = {engine::kKeyBack, engine::kKeyBackspace};
// A block's 74 units plus the gap of 2.
constexpr float kPitch = 76;
// How the board moves its blocks: gravity and the store in 0.2 s, a removal shrinks in 0.2 s, a slide hops 90 high
// in 0.24 s a column.
constexpr float kMoveSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kJumpSeconds = 0.24f;
constexpr float kJumpHeight = 90;
// Over the grid at 2 and the panels, labels and buttons at 3.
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

// Null when the scene has no child of that name or the child is of another class, so callers test
// the result.
CFallSquareLayer* layerOf(engine::Node* scene) {
    return dynamic_cast<CFallSquareLayer*>(scene->getChildByName(kLayerName));
}

// The strip is cut into glyphs 17 by 22 that start at '0', so the text should be made of digits.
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
    // The scene still counts as built when its layer can't be made, which is one reason why
    // layerOf can return null.
    if (CFallSquareLayer* layer = CFallSquareLayer::create()) addChild(layer);
    return true;
}

void CFallSquareScene::ListenKeyKeyboard() {
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key, nullptr); };
    addKeyListener(keys);
}

// Time spent in the background is kept out of the play time: the count stops here and starts again
// in EnterForeGround.
void CFallSquareScene::EnterBackGround() {
    Stat_GameStopTime(CurGameSet.nameEn);
}
void CFallSquareScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CFallSquareScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (std::find(std::begin(kBackKeys), std::end(kBackKeys), keyCode) == std::end(kBackKeys)) return;
    // An open pause dialog takes the back key first: it closes and the game goes on as if Continue
    // had been chosen. A second press then finds no dialog and leaves for the home page.
    if (engine::Node* pause = getChildByName("CStackPause")) {
        engine::Handle<engine::Node> keep(pause);
        pause->removeFromParent();
        // The callback takes its code as an untyped pointer and reads it during the call, so the
        // address of a local is enough.
        int code = kStackContinue;
        if (CFallSquareLayer* layer = layerOf(this)) layer->PauseCallback(nullptr, &code);
        return;
    }
    if (getChildByName("CFreeOver") || layerOf(this)) goBlocksHome();
}

bool CFallSquareLayer::init() {
    if (!Layer::init()) return false;
    setName(kLayerName);
    // The round gets the stored best before it starts, because the score panel later shows the
    // round's own copy.
    _round = FallRound(ReadBestScore());
    _sound.refresh();
    playBackGroundAudio();
    _round.start();
    InitMatrix();
    // The sprites and labels must exist before showGroup and UpdateUiShow write to them, and the
    // round must have started before showGroup reads its group.
    InitUi();
    showGroup();
    UpdateUiShow(0);
    AddEventListener();
    TovalinAd::showBanner(1);
    // Left to the end, as the first frame may already play events on the sprites and labels made
    // above.
    scheduleUpdate();
    return true;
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

    // Builds one score panel and returns its digits, which the caller keeps so that UpdateUiShow
    // can change the text without searching for it.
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
        // Anchored at the left edge, so a longer number grows to the right and not back over its
        // title.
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

    // The blocks hang under one node left at the origin, so a place from CalcPostionByXY means the
    // same for a block in here and for a child of the layer, such as the warning line.
    _cells = engine::Node::create();
    addChild(_cells, kBlockZ);
    InitColorGroup();

    // Both drop buttons use the same picture, so a number in front keeps their names apart.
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
        // Copied out of the table because the handler outlives this method, while the table ends
        // with it.
        const Control control = made[k].control;
        button->addTouchEventListener([this, control](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Began) controlDown(control);
            if (type == engine::ui::TouchEventType::Ended) controlUp(control);
            if (type == engine::ui::TouchEventType::Canceled) controlCancel();
        });
        addChild(button, 3);
        _buttons[k] = button;
    }
    // Comes after the loop, since SetPlayMode moves the buttons just made and gives up if one of
    // the four is null.
    const int layout = BlocksConfig::instance().getPlayMode();
    SetPlayMode(layout);
    placeRowLabels(layout);
}

// Makes one sprite a column for the group in play. They start as colour 0 and are repainted by
// showGroup at each deal or turn; they never enter _sprites, because Attach makes new blocks for
// the board.
void CFallSquareLayer::InitColorGroup() {
    for (int col = 0; col < FallBoard::kCols; ++col) {
        _groupSprites[col] = CColorSquare::create(0, 0);
        if (_groupSprites[col]) _cells->addChild(_groupSprites[col], kBlockZ);
    }
}

void CFallSquareLayer::openPause() {
    // A second tap while a dialog or the guide holds the round paused opens nothing, and neither
    // does a tap after the game is lost.
    if (_round.paused() || _round.over()) return;
    _round.setPaused(true);
    if (CStackPause* dialog = CStackPause::create(getLocalZOrder() + 1)) {
        dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CFallSquareLayer::PauseCallback));
        // The dialog keeps the z it was made with: just above this layer.
        if (getParent()) getParent()->addChild(dialog);
    }
}

// Places the buttons for the chosen layout. Layout 0 stacks drop, right and left in the left
// column and layout 1 does so in the right one. Other values split them: drop over right on the
// right side, the second drop over left on the left side.
void CFallSquareLayer::SetPlayMode(int layout) {
    const engine::Size size = visible();
    // The margin takes a quarter of the width beyond 720: a view 720 wide gives 60 and 660, one
    // 800 wide gives 80 and 720.
    const float xL = (size.width - 720) / 4 + 60;
    const float xR = size.width - xL;
    const float o = TovalinAd::getAdBannerOffset("blocks_color");
    // Works from the button above, so that one must be placed first. A button 100 high at y 510
    // puts the next at 350, which leaves 60 clear between buttons of equal height.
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
        // Hidden explicitly, because an earlier split layout may have left it showing.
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
        // Column -1 and column kCols lie one pitch outside the board, so the cell formula also
        // gives places beside it.
        const float x = layout == 0 ? CalcPostionByXY(row, FallBoard::kCols).x - 10 : CalcPostionByXY(row, -1).x + 10;
        _rowLabels[row]->setPosition(x, CalcPostionByXY(row, 0).y);
    }
}

// Gives the centre of a cell, with row 0 at the bottom. The 190 is two and a half pitches, which
// sets columns 0 to 5 evenly about the middle. In a view 720 wide, row 2, column 3 is at x 360 -
// 190 + 228 = 398 and y 179 + 152 = 331.
engine::Vec2 CFallSquareLayer::CalcPostionByXY(int row, int col) const {
    return {visible().width / 2 - 190 + kPitch * col, 179 + kPitch * row};
}

// Makes the sprite of a block that has landed. _cells holds it as a child, and the caller has to
// enter the returned pointer in _sprites or later events won't find it.
CColorSquare* CFallSquareLayer::makeBlock(const FallBlock& block, int row, int col) {
    auto* sprite = CColorSquare::create(block.colour, block.property);
    sprite->setCell(row, col);
    sprite->setPosition(CalcPostionByXY(row, col));
    _cells->addChild(sprite, kBlockZ);
    return sprite;
}

// Repaints the group from the round's state and doesn't shift sprites about, so a turn and a fresh
// deal need the same code.
void CFallSquareLayer::showGroup() {
    const FallRound::Group& group = _round.group();
    for (int col = 0; col < FallBoard::kCols; ++col) {
        CColorSquare* sprite = _groupSprites[col];
        if (!sprite) continue;
        sprite->SetColorAndProperty(group[col].colour, group[col].property);
        // The row is asked for column by column, as the blocks of a group need not stand level.
        sprite->setPosition(CalcPostionByXY(_round.groupRow(col), col));
        // Also brings back the sprites that Attach hid when the last group landed.
        sprite->setVisible(!_round.over());
    }
}

// A drag step counts as a full tap: press and release reach the round together, and the events of
// the release are played.
void CFallSquareLayer::LeftTransColorGroup() {
    _round.press(FallRound::kTurnLeft);
    play(_round.release(FallRound::kTurnLeft));
}

void CFallSquareLayer::RightTransColorGroup() {
    _round.press(FallRound::kTurnRight);
    play(_round.release(FallRound::kTurnRight));
}

// Applies events strictly in list order, because later ones build on the sprites that earlier ones
// placed: a block must be attached before it can move, and marked before it is removed. The round
// has already changed its own state by the time an event gets here.
void CFallSquareLayer::play(const FallEvents& events) {
    using Kind = FallEvent::Kind;
    for (const FallEvent& event : events) {
        switch (event.kind) {
            case Kind::Turned:
            case Kind::Dealt:
                showGroup();
                break;
            case Kind::Lowered:
                // Just the listed columns move, straight to their new cells and without an action.
                for (FallCell cell : event.cells) {
                    if (_groupSprites[cell.col])
                        _groupSprites[cell.col]->setPosition(CalcPostionByXY(cell.row, cell.col));
                }
                break;
            case Kind::Dropped:
                Attach(event.cells);
                break;
            case Kind::Moved:
                ArrangeMatrix(event.moves);
                break;
            case Kind::Marked:
                markBlocks(event.cells);
                break;
            case Kind::Removed:
                removeBlocks(event.cells, event.value);
                break;
            case Kind::Cleared:
                playAudio("sound/s_clean_11.mp3");
                break;
            case Kind::Slid:
                TinkerUpXY(event.cells);
                break;
            case Kind::BroughtUp:
                bringUp(event.value);
                break;
            case Kind::StoredAway:
                storeAway(event.value);
                break;
            case Kind::TurnEnded:
                UpdateUiShow(event.value);
                break;
            case Kind::Lost:
                GameOver();
                break;
            case Kind::Scored:
            case Kind::Levelled:
                // The score and the level change on screen at the end of the turn.
                break;
        }
    }
}

void CFallSquareLayer::Attach(const std::vector<FallCell>& cells) {
    // A column full to the top keeps its block in the row.
    for (FallCell cell : cells) {
        // Colour and property come from the board, not from the event, so the cell must still hold
        // its block when the event is played; an empty cell would be dereferenced.
        _sprites[cell.row][cell.col] = makeBlock(*_round.board().at(cell.row, cell.col), cell.row, cell.col);
        // The new board sprite stands in the same place, so the group's own is hidden until
        // showGroup next shows it.
        if (_groupSprites[cell.col]) _groupSprites[cell.col]->setVisible(false);
    }
}

// Carries sprites to new cells and starts their slides. The list must name a move out of a cell
// before a move into it: for a falling column, 1 to 0 comes before 2 to 1. The other way round,
// the block from row 2 would overwrite the one in row 1.
void CFallSquareLayer::ArrangeMatrix(const std::vector<FallMove>& moves) {
    for (const FallMove& move : moves) {
        CColorSquare*& from = _sprites[move.from.row][move.from.col];
        CColorSquare* sprite = from;
        // The old cell is emptied before the new one is filled, so a move that ends where it began
        // keeps its sprite.
        from = nullptr;
        _sprites[move.to.row][move.to.col] = sprite;
        if (!sprite) continue;
        sprite->setCell(move.to.row, move.to.col);
        // A move given while another runs (the hand controls act at any moment) replaces it.
        sprite->stopAllActions();
        sprite->runAction(engine::MoveTo::create(kMoveSeconds, CalcPostionByXY(move.to.row, move.to.col)));
    }
}

// Starts the shrinking but leaves the sprites in _sprites, where their actions can still be seen
// as running; removeBlocks takes them out on a later event.
void CFallSquareLayer::markBlocks(const std::vector<FallCell>& cells) {
    for (FallCell cell : cells) {
        CColorSquare* sprite = _sprites[cell.row][cell.col];
        if (!sprite) continue;
        sprite->setRemovalMark(1);
        sprite->runAction(engine::ScaleTo::create(kShrinkSeconds, 0.3f));
    }
}

// Takes the blocks off the screen and out of the mirror together, since a pointer left behind
// could outlive its sprite. A cell that is already empty is passed over.
void CFallSquareLayer::removeBlocks(const std::vector<FallCell>& cells, int gain) {
    for (FallCell cell : cells) {
        if (_sprites[cell.row][cell.col]) _sprites[cell.row][cell.col]->removeFromParent();
        _sprites[cell.row][cell.col] = nullptr;
    }
    // The score label waits for the end of the turn, where it changes together with the best score.
    if (gain > 0) showGainPopup(this, gain, CalcPostionByXY(3, 3));
}

// Moves a block along a path whose first cell is its old place and whose last is its new one.
// _sprites changes at once and for those two cells alone; the cells between serve the animation.
// The path must not be empty.
void CFallSquareLayer::TinkerUpXY(const std::vector<FallCell>& path) {
    CColorSquare*& from = _sprites[path.front().row][path.front().col];
    CColorSquare* sprite = from;
    from = nullptr;
    _sprites[path.back().row][path.back().col] = sprite;
    if (!sprite) return;
    sprite->setCell(path.back().row, path.back().col);
    sprite->stopAllActions();
    // One hop a column, each ending with the slide sound, while a lower neighbour is left.
    std::vector<engine::Action*> hops;
    // Starts at 1 because the block already stands on cell 0: a path of three cells makes two
    // hops, 0.48 seconds in all. A BlockJump reads its starting place when it begins, so each hop
    // takes off where the one before landed.
    for (size_t k = 1; k < path.size(); ++k) {
        hops.push_back(BlockJump::create(kJumpSeconds, CalcPostionByXY(path[k].row, path[k].col), kJumpHeight));
        hops.push_back(engine::CallFunc::create([this] { playAudio(SOUND_SELECT); }));
    }
    sprite->runAction(engine::Sequence::create(hops));
}

// Tells whether a sprite in the given rows still has an action running. Empty cells are skipped,
// and no rows at all count as still.
bool CFallSquareLayer::anyRunning(const SpriteRow* rows, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        for (CColorSquare* sprite : rows[k]) {
            if (sprite && sprite->getNumberOfRunningActions() > 0) return true;
        }
    }
    return false;
}

void CFallSquareLayer::update(float) {
    // The frame's length is not used: the round advances by calls. It learns here whether the
    // board's and the store's animations are over, and so can hold back its next step until the
    // blocks are at rest.
    play(_round.frame(IsMatrixActionOver(), !hiddenRunning()));
    // Compared after the events are played, as the sprites lag behind the board until then.
    if (rulecheck::enabled()) rulecheck::sprites("falling colour blocks", spritesProblem(), _round.describe());
}

// Describes the first difference between sprites and board, or returns an empty text when they
// agree.
std::string CFallSquareLayer::spritesProblem() const {
    const FallBoard& board = _round.board();
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            const CColorSquare* sprite = _sprites[row][col];
            const std::string cell = std::to_string(row) + "," + std::to_string(col);
            if ((sprite != nullptr) != board.at(row, col).has_value()) return "cell " + cell + " drawn or empty alone";
            // The test above has returned if one side was empty, so a sprite here means the
            // board's cell has a value to read.
            if (sprite && sprite->colour() != board.at(row, col)->colour)
                return "cell " + cell + " drawn in another colour";
        }
    }
    // For the store the number of rows is compared, not their blocks.
    if (static_cast<int>(_hiddenSprites.size()) != board.hiddenCount()) return "the store's rows differ";
    return {};
}

// Raises the board by `take` rows and fills the gap from the store, whose last entry is its top
// row. With 5 rows held and 2 taken, entries 3 and 4 become board rows 0 and 1, and the old row 0
// becomes row 2. `take` must not exceed the rows held.
void CFallSquareLayer::bringUp(int take) {
    const int held = static_cast<int>(_hiddenSprites.size());
    std::array<SpriteRow, FallBoard::kRows> moved{};
    // The top `take` rows are not carried over, so they must be empty by now.
    for (int row = 0; row + take < FallBoard::kRows; ++row) moved[row + take] = _sprites[row];
    for (int k = 0; k < take; ++k) moved[k] = _hiddenSprites[held - take + k];
    _hiddenSprites.resize(held - take);
    _sprites = moved;
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            CColorSquare* sprite = _sprites[row][col];
            if (!sprite) continue;
            sprite->setCell(row, col);
            // Rows from the store were hidden while parked; they now slide up into view from their
            // places under the board.
            sprite->setVisible(true);
            sprite->runAction(engine::MoveTo::create(kMoveSeconds, CalcPostionByXY(row, col)));
        }
    }
    // With fewer rows held, those that remain move up to stand directly under the board again.
    parkHidden();
}

// Sinks the board by `away` rows, the reverse of bringUp. Row 0 is appended first, so the highest
// row to leave ends as the store's last entry, its top. With 2 rows away, old row 2 becomes row 0
// and the top two rows start empty.
void CFallSquareLayer::storeAway(int away) {
    for (int k = 0; k < away; ++k) _hiddenSprites.push_back(_sprites[k]);
    std::array<SpriteRow, FallBoard::kRows> moved{};
    for (int row = away; row < FallBoard::kRows; ++row) moved[row - away] = _sprites[row];
    _sprites = moved;
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            if (!_sprites[row][col]) continue;
            _sprites[row][col]->setCell(row, col);
            // Set at once, without a slide.
            _sprites[row][col]->setPosition(CalcPostionByXY(row, col));
        }
    }
    parkHidden();
}

void CFallSquareLayer::parkHidden() {
    // The store's top row waits just under the board, the others below it, out of sight.
    const int held = static_cast<int>(_hiddenSprites.size());
    // Entry held - 1 is the top row and gets distance 0: with 3 rows held, entries 2, 1 and 0 park
    // at 0, 1 and 2.
    for (int k = 0; k < held; ++k) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            CColorSquare* sprite = _hiddenSprites[k][col];
            if (!sprite) continue;
            // A slide still running would carry the block away from its parking place.
            sprite->stopAllActions();
            sprite->setVisible(false);
            sprite->setPosition(CalcPositionByHideXY(held - 1 - k, col));
        }
    }
}

// Brings the texts up to date from the round and the purse. `hidden` is the number of rows in the
// store, which decides the warning line.
void CFallSquareLayer::UpdateUiShow(int hidden) {
    // A score equal to the best is saved too, so a best that has risen along with the score
    // reaches the store.
    if (_round.score() >= _round.best()) SaveBestScore(_round.best());
    _bestLabel->setString(std::to_string(_round.best()));
    _scoreLabel->setString(std::to_string(_round.score()));
    _speedLabel->setString(std::to_string(_round.level()));
    for (engine::AtlasLabel* label : _rowLabels) {
        if (label) label->setVisible(false);
    }
    _coinLabel->setString(std::to_string(ns_common::MyUserHelper::getInstance()->getTotalUserGold()));
    // The line appears at 5 stored rows, at y 179 + 76 * 11 - 38 = 977, and comes down 76 with
    // each further row.
    _warning->setVisible(hidden >= 5);
    // The line marks how high the store has grown: at the bottom edge of board row 16 - hidden.
    if (hidden >= 5) _warning->setPosition(visible().width / 2, CalcPostionByXY(16 - hidden, 0).y - kPitch / 2);
}

// Lays out a row of text buttons from the left, each 15 after the end of the last. `titles` must
// hold at least `n` entries.
void CFallSquareLayer::CreateGroupBtn(const char* const* titles, int n) {
    const engine::Size size = visible();
    float x = 100;
    for (int tag = 0; tag < n; ++tag) {
        auto* button = engine::ui::Button::create();
        button->setTitleFontSize(40);
        button->setTitleText(titles[tag]);
        // A button without a picture is as large as its title.
        if (engine::Label* title = button->getTitleLabel()) button->setContentSize(title->getContentSize());
        button->setAnchorPoint({0, 0.5f});
        button->setPosition({x, size.height - 60});
        button->setTag(tag);
        button->addTouchEventListener([this, tag](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) HandleGroupBtn(tag);
        });
        addChild(button, 3);
        x += button->getContentSize().width + 15;
    }
}

// The tag is the title's place in the list given to CreateGroupBtn, so the order of the titles
// decides which action a button runs. Other tags do nothing.
void CFallSquareLayer::HandleGroupBtn(int tag) {
    switch (tag) {
        case 0:
            play(_round.ResetColorGroup());
            break;
        case 1:
            play(_round.Attach());
            break;
        case 2:
            Mark();
            break;
        case 3:
            Mark2();
            break;
        default:
            break;
    }
}

engine::ui::Layout* CFallSquareLayer::CreateRowLayout() {
    const engine::Size size = visible();
    auto* layout = engine::ui::Layout::create();
    layout->setName("RowLayout");
    layout->setContentSize({110, 60});
    // Under the level panel, in its column.
    layout->setPosition(size.width / 2 + 145, 1080);
    addChild(layout, 3);
    auto* words = engine::Sprite::create("StackGame/CTGline.png");
    words->setPosition(words->getContentSize().width / 2, 30);
    layout->addChild(words);
    engine::AtlasLabel* number = smallDigits(std::to_string(_round.rowsDealt()));
    number->setName("RowAtlasText");
    number->setAnchorPoint({0, 0.5f});
    number->setPosition(words->getContentSize().width + 8, 30);
    layout->addChild(number);
    return layout;
}

// Finds the label by the names CreateRowLayout gave; until that has been called, nothing happens.
void CFallSquareLayer::SetRowText(int rows) {
    engine::Node* layout = getChildByName("RowLayout");
    auto* number = layout ? dynamic_cast<engine::AtlasLabel*>(layout->getChildByName("RowAtlasText")) : nullptr;
    if (number) number->setString(std::to_string(rows));
}

void CFallSquareLayer::DestroyMatrix(std::vector<SpriteRow>& rows) {
    for (SpriteRow& row : rows) {
        // Taken by reference, so the null is written back into the caller's rows.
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

void CFallSquareLayer::UninitMatrix() {
    std::vector<SpriteRow> shown(_sprites.begin(), _sprites.end());
    // The nulls land in the copy, so _sprites still points at removed blocks until InitMatrix has
    // run.
    DestroyMatrix(shown);
    DestroyMatrix(_hiddenSprites);
    InitMatrix();
}

void CFallSquareLayer::NewGame() {
    // The old sprites go first, because the events of the new round are played onto an empty
    // board.
    UninitMatrix();
    play(_round.newGame());
    UpdateUiShow(0);
    // GameOver stopped the frames, so a replay has to start them again.
    scheduleUpdate();
}

// Ends the round on screen: stops the frames, reports the score, pays the coins and opens the
// result dialog, whose answer comes back through PlayGameCallback.
void CFallSquareLayer::GameOver() {
    unscheduleUpdate();
    engine::Audio::instance().stopMusic();
    playAudio("sound/s_gameover.wav");
    const int score = _round.score();
    submitBlockScore(std::max(score, _round.best()), score);
    const int coins = AddCoin(score);
    ns_common::MyUserHelper::getInstance()->changeUserGold(coins);
    for (CColorSquare* sprite : _groupSprites) {
        if (sprite) sprite->setVisible(false);
    }
    // Score and coins are booked by now, so they stand even if the dialog can't be made.
    CFreeOver* over = CFreeOver::create(getLocalZOrder() + 1);
    if (!over) return;
    over->setScore(score);
    over->setGold(coins);
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CFallSquareLayer::PlayGameCallback));
    if (getParent()) getParent()->addChild(over);
}

void CFallSquareLayer::PlayGameCallback(engine::Node*, void* code) {
    // Anything but a replay, a null code included, leaves the finished board as it is.
    if (code && *static_cast<int*>(code) == kDialogReplay) NewGame();
}

void CFallSquareLayer::PauseCallback(engine::Node*, void* code) {
    const int value = code ? *static_cast<int*>(code) : -1;
    if (value == kStackContinue) _round.setPaused(false);
    if (value == kStackReplay) NewGame();
    // Read again whatever the answer was, so that a button layout changed while the dialog was
    // open takes effect.
    const int layout = BlocksConfig::instance().getPlayMode();
    SetPlayMode(layout);
    placeRowLabels(layout);
    _sound.refresh();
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

// Judges a single step of the finger, not the whole drag. A step of (-10, 4) turns left, (3, -16)
// lowers the group and (6, 6) is too short for either; a tie such as (12, 12) counts as sideways.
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
        play(_round.lower());
    }
}

void CFallSquareLayer::openGuide() {
    if (getChildByName(kGuideName)) return;
    CGuideUI* guide = CGuideUI::create(
        "guide_fall", [this] { guideCallBack(); }, "jpg", "");
    // Checked before the pause and the banner change, so a guide that can't be made leaves the
    // game running.
    if (!guide) return;
    // A paused round also makes openPause do nothing, so the two can't open over each other.
    _round.setPaused(true);
    TovalinAd::hideBanner();
    guide->setName(kGuideName);
    addChild(guide, 9999);
}

void CFallSquareLayer::guideCallBack() {
    TovalinAd::showBanner(1);
    if (engine::Node* shown = getChildByName(kGuideName)) shown->removeFromParent();
    // Marks the guide as seen: onEnter stops opening it by itself, while the help button still
    // does.
    store().setBool(kGuideKey, false);
    _round.setPaused(false);
}

void CFallSquareLayer::onEnter() {
    Layer::onEnter();
    Stat_GameStartTime();
    playBackGroundAudio();
    TovalinAd::showBanner(1);
    // The flag defaults to true, so a player without a stored value gets the guide on first
    // entering.
    if (store().getBool(kGuideKey, true)) openGuide();
}

// Undoes what onEnter started, music, play time and banner, before the base class leaves.
void CFallSquareLayer::onExit() {
    AudioStopBgMusic();
    Stat_GameStopTime(CurGameSet.nameEn);
    TovalinAd::hideBanner();
    Layer::onExit();
}
