/*
 * Puts the placement game on screen and turns touches into drops. `round` holds the rules and the
 * board, while `boardCells` and `offered` are what the screen shows of it. A touch picks a piece
 * from a slot, `isEffectiveMove` asks the round to drop it, and `playEvents` animates the events
 * that come back. The round is already ahead of the pictures while animations run, so the
 * callbacks read colours from it when they finish. `inputLocked` keeps out a new touch during a
 * drag or while dealt pieces slide in, and each path out of a drag has to clear it.
 */
#include "placement/FreeScene.h"

#include <algorithm>
#include <cmath>

#include "AudioHelpers.h"
#include "BaseScene.h"
#include "CFileRD.h"
#include "PubRandom.h"
#include "PubText.h"
#include "RulesCheck.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "actions/Animate.h"
#include "glue/PubGlue.h"
#include "input/KeyListener.h"
#include "input/TouchListener.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "shared/BlockDialog.h"
#include "shared/BlocksConfig.h"
#include "shared/CScaleBtn.h"
#include "shared/GameSetMode.h"
#include "shared/NightSky.h"
#include "shared/PropConfig.h"
#include "shared/Shapes.h"
#include "shared/StarField.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"

namespace {

constexpr float kBoardBottom = 350;
constexpr float kBoardInset = 2;
constexpr float kSlideSeconds = 0.25f;
constexpr float kReturnSeconds = 0.1f;
constexpr int kFlashFrames = 10;
constexpr int kFlowerFrames = 15;
constexpr float kDeadEndDelay = 2;
constexpr float kResumeDeadEndDelay = 3;

float visibleWidth() {
    return engine::Director::instance().getVisibleSize().width;
}

std::string cellPicture(int colour) {
    return PUB_strformat("%s%d.png", "cell/", colour);
}

engine::AtlasLabel* digits(const std::string& strip, int w, int h, int value) {
    return engine::AtlasLabel::create(std::to_string(value), strip, w, h, '0');
}

}  // namespace

engine::Scene* FreeScene::createScene() {
    CBaseScene* scene = CBaseScene::create();
    scene->setTag(0);
    if (FreeScene* layer = create()) scene->addChild(layer);
    return scene;
}

FreeScene::FreeScene() {
    addCellUses = PropConfig::instance().getAddCell();
    delCellUses = PropConfig::instance().getDelCell();
    refreshUses = engine::KeyValueStore::instance().getInt("drag_refresh_cell", 0);
}

// Both lists hold a reference to each of their shapes, which is given back here; a piece already
// used has left `offered` through `cleanShape`.
FreeScene::~FreeScene() {
    for (Shapes* shape : offered) shape->release();
    for (Shapes* shape : shapeList) shape->release();
}

int FreeScene::liftFor(float h) {
    return h > 2 * kCellSize ? static_cast<int>(h * 0.56f * 0.5f) : static_cast<int>(2 * kCellSize * 0.56f);
}

// `t` pulls narrow pieces of the outer slots towards the middle. With `maxCol` 0 it is two cells
// to the right in slot 1, two cells to the left in slot 3 and 0 in slot 2. For a tall piece y plus
// 0.28 of its height comes to 170 above the banner offset; a piece of up to two rows sits 0.56 of
// a cell higher.
engine::Vec2 FreeScene::slotPosition(int k, float w, float h, int maxCol, float width, int bannerOffset) {
    const int t = kCellSize * (2 - k) * (4 - maxCol) / 2;
    const float x = width / 2 - 340 + (k - 1) * 340 - (k - 1) * w / 2 + (k - 2) * (w / 5) * 0.56f + t;
    const float y = h > 2 * kCellSize ? bannerOffset + 170 - h * 0.5f * 0.56f
                                      : bannerOffset + 170 + kCellSize * 0.56f - h * 0.5f * 0.56f;
    return {x, y};
}

bool FreeScene::init() {
    if (!Layer::init()) return false;
    setTag(0);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key); };
    addKeyListener(keys);
    auto* touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    touches->onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
    touches->onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t); };
    touches->onTouchCancelled = [this](engine::Touch* t) { onTouchCancelled(t); };
    addTouchListener(touches);

    rows = CurGameSet.rows;
    cols = CurGameSet.cols;
    round = PlacementRound(rows, cols);
    guideActive = engine::KeyValueStore::instance().getBool(CurGameSet.guideKey, true);
    guideStep = 0;
    soundOn = BlocksConfig::instance().getSoundState();
    const float width = visibleWidth();
    // First places for the slots, 340 apart about the middle of the screen; `initControlShape`
    // replaces each one with the place worked out for the piece it deals.
    for (int k = 1; k <= 3; ++k) slotX[k] = width / 2 - 340 + (k - 1) * 340;
    shapeList = ShapeFromat(totalWeight);
    std::vector<std::pair<int, int>> kinds;
    for (const Shapes* shape : shapeList) kinds.emplace_back(shape->id, shape->weight);
    // The round gets its kinds and its random source before `initUI`, because `initUI` ends in
    // `initData`, which may already deal three pieces.
    round.setKinds(std::move(kinds), [](int lo, int hi) { return static_cast<int>(PUB_GetRandWithRange(lo, hi)); });
    recordFile = std::make_unique<CFileRD>("data.json");
    coins = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    configuration();
    initUI();
    return true;
}

void FreeScene::initUI() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    const float w = size.width;
    NightSky::add(this, -1, NightSky::Anchor::BottomLeft, NightSky::Widen::Across);

    const int language = ns_common::languageCode();
    // Builds one score line and returns its number label, which starts at 0 until `initData` fills
    // it. Languages 4 and 5 narrow the picture to 0.7, and the label's x is worked out from that
    // scaled width, so the scale has to be set first.
    auto title = [&](const char* picture, float y) {
        auto* sprite = engine::Sprite::create(picture);
        sprite->setPosition(w / 2 - 240, y);
        if (language == 4 || language == 5) sprite->setScaleX(0.7f);
        addChild(sprite, 10);
        auto* label = digits("common/number1.png", 17, 22, 0);
        label->setAnchorPoint({0, 0.5f});
        label->setScale(1.5f);
        label->setPosition(sprite->getPosition().x + sprite->getContentSize().width * sprite->getScaleX() / 2 + 10, y);
        addChild(label, 10);
        return label;
    };
    bestScoreLabel = title("StackGame/CTGhighscore.png", 1210);
    scoreLabel = title("StackGame/CTGcurscore.png", 1140);

    coinCounter = engine::ui::Button::create("common/ico_glod.png");
    coinCounter->setPosition(w / 2 + 200, 1210);
    coinCounter->setTitleFontSize(30);
    addChild(coinCounter, 10);
    refreshCoinCounter();

    // The action runs on the end of a touch alone; the other touch events of the button are
    // ignored.
    auto bind = [](engine::ui::Button* button, std::function<void()> action) {
        button->addTouchEventListener([action = std::move(action)](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) action();
        });
    };
    soundButton = engine::ui::Button::create(soundOn ? "common/ico_audio_on.png" : "common/ico_audio_off.png");
    soundButton->setPosition(w / 2 + 150, 1070);
    addChild(soundButton, 10);
    bind(soundButton, [this] { soundCallBack(); });
    auto* pause = engine::ui::Button::create("main/ico_stop.png");
    pause->setPosition(w / 2 + 260, 1070);
    addChild(pause, 10);
    bind(pause, [this] { stopCallBack(); });

    refreshButton = CScaleBtn::create("main/ico_reset_controller.png");
    refreshButton->setPosition(w / 2 - 270, 1070);
    addChild(refreshButton, 10);
    bind(refreshButton, [this] { openPropDialog(kDialogRefreshPieces); });
    deleteButton = CScaleBtn::create("main/ico_del_cell.png");
    deleteButton->setPosition(w / 2 - 270 + 130, 1070);
    addChild(deleteButton, 10);
    bind(deleteButton, [this] { openPropDialog(kDialogDeleteCell); });
    addButton = CScaleBtn::create("main/ico_add_cell.png");
    addButton->setPosition(w / 2 - 270 + 260, 1070);
    addChild(addButton, 10);
    bind(addButton, [this] { openPropDialog(kDialogAddCell); });
    dimUsedProps();

    // The board picture has to exist before the stars and the cells: `getRandomPos` reads its
    // rectangle to place stars outside it, and `buildCells` adds the cell pictures as its
    // children.
    boardPicture = engine::Sprite::create("main/ico_game_bg.png");
    boardPicture->setAnchorPoint({0, 0});
    boardPicture->setPosition((w - boardPicture->getContentSize().width) / 2, kBoardBottom);
    addChild(boardPicture, 9);
    auto* grid = engine::Sprite::create("main/ico_cell_bg.png");
    grid->setAnchorPoint({0, 0});
    grid->setPosition(boardPicture->getPosition());
    addChild(grid, 8);

    init_bg_star();
    // A hint line that nothing fills; its timer only hides it.
    hintLabel = engine::Label::create("", 30);
    hintLabel->setPosition(w / 2, 1070);
    addChild(hintLabel, 50);
    // Comes last because it writes to the score labels and may slide in pieces and show a board,
    // all of which need the nodes made above.
    initData(false);
}

void FreeScene::init_bg_star() {
    StarField::populate(this, [this] { return getRandomPos(); });
}

void FreeScene::starAction(engine::Sprite* star) {
    StarField::loop(star, [this] { return getRandomPos(); });
}

engine::Vec2 FreeScene::getRandomPos() const {
    return StarField::outside({boardPicture->getPosition(), boardPicture->getContentSize()});
}

// Starts a game or takes up the saved one. `fresh` set to true ignores a saved game; otherwise it
// is resumed when there is one. The round is restored first, as the labels, the cells and the
// pieces are then all read from it.
void FreeScene::initData(bool fresh) {
    inputLocked = false;
    const SAVE_DATA_VALUE saved = getLocalData();
    const bool resume = !fresh && saved.saved;
    round.restore(saved, resume);
    scoreLabel->setString(std::to_string(round.score()));
    bestScoreLabel->setString(std::to_string(round.best()));
    buildCells();
    if (resume) {
        for (int k = 1; k <= 3; ++k) {
            // An offer of 0 is a slot whose piece was already used, and it stays empty; a resumed
            // game deals nothing new here.
            if (round.offer(k) != 0) initControlShape(round.offer(k), k);
        }
    } else {
        resetControlShape();
    }
    saveState();
    if (cheackGameover()) {
        // Nothing fits on the resumed board: the end comes without a continue, and nothing may be touched till then.
        gameOverPending = 1;
        scheduleOnce([this](float) { gameover(); }, kResumeDeadEndDelay, "resume-dead-end");
    }
}

// Cells are added row by row from the bottom, so the cell at r, c has index r * cols + c. With 10
// columns row 2, column 3 is entry 23. `playEvents` and the sweep look cells up this way, so the
// order must not change.
void FreeScene::buildCells() {
    boardCells.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int colour = round.board().at(r, c);
            auto* picture = engine::Sprite::create(cellPicture(colour));
            picture->setAnchorPoint({0, 0});
            picture->setPosition(getCellPosition(r, c, kBoardInset, kBoardInset));
            boardPicture->addChild(picture, 1);
            boardCells.emplace_back(Celles_Bg::create(picture, r, c, colour));
        }
    }
}

int FreeScene::getRandom_shapeId(int r) const {
    std::vector<int> weights;
    for (const Shapes* shape : shapeList) weights.push_back(shape->weight);
    // The index counts along `weights`, which has the same order as `shapeList`. When `r` picks
    // none of them the index is negative, and a shape is drawn with equal chances instead.
    int index = weightedPick(weights, r);
    if (index < 0) index = static_cast<int>(PUB_GetRandWithRange(0, shapeList.size() - 1));
    return (*std::next(shapeList.begin(), index))->id;
}

void FreeScene::resetControlShape() {
    playEvents(round.deal());
}

// Plays the round's events in the order given and returns whether one of them was `Stuck`. It does
// not act on that itself: a drop then shows the dead end with a possible continue, while a resumed
// game goes straight to its end.
bool FreeScene::playEvents(const std::vector<PlacementEvent>& events) {
    bool stuck = false;
    for (const PlacementEvent& e : events) {
        switch (e.kind) {
            case PlacementEvent::Kind::Placed:
                for (const ShapeCell& cell : e.cells) {
                    Celles_Bg* shown = boardCells[cell.row * cols + cell.col];
                    shown->show(e.colour);
                    // The new cell starts at the size the piece had under the finger and grows to
                    // full size, so the change from piece to board cell does not jump.
                    shown->sprite->setScale(dragScale);
                    shown->sprite->runAction(engine::ScaleTo::create(0.2f, 1));
                    flashAt(shown->sprite->getPosition() + engine::Vec2{float(kHalfCell), float(kHalfCell)});
                }
                play_sound("sound/s_move.wav");
                break;
            case PlacementEvent::Kind::Cleared:
                for (int r : e.lines.rows) sweepLine(true, r);
                for (int c : e.lines.cols) sweepLine(false, c);
                if (e.lines.count() > 0) play_sound("sound/s_clean_11.mp3");
                break;
            case PlacementEvent::Kind::Scored:
                showScore(e);
                break;
            case PlacementEvent::Kind::Dealt:
                initControlShape(e.shape, e.slot);
                break;
            case PlacementEvent::Kind::Stuck:
                stuck = true;
                break;
        }
    }
    // An empty list means nothing was played, so there is nothing new to check.
    if (!events.empty()) rulecheck::afterMove("placement", round);
    return stuck;
}

void FreeScene::initControlShape(int shapeId, int k) {
    Shapes* shape = Shapes::initShape(shapeId);
    if (!shape) return;
    // Input stays locked while the piece slides in from the right edge; `runactoinCallBack` at the
    // end of the slide opens it again. An unknown shape returns before this line, so it cannot
    // leave the lock on.
    inputLocked = true;
    const float w = float(kCellSize * (shape->maxCol + 1));
    const float h = float(kCellSize * (shape->maxRow + 1));
    auto* holder = engine::ColorLayer::create(engine::Color4B{200, 80, 0, 0}, w, h);
    shape->holder = holder;
    const engine::Vec2 at =
        slotPosition(k, w, h, shape->maxCol, visibleWidth(), TovalinAd::getAdBannerOffset("blocks_free"));
    // The resting place is kept because a touch measures from it and a cancelled drag returns to
    // it.
    slotX[k] = at.x;
    slotY[k] = at.y;
    addChild(holder, 10);
    for (const engine::Vec2& cell : shape->cells) {
        auto* picture = engine::Sprite::create(cellPicture(shape->colour));
        picture->setAnchorPoint({0, 0});
        // In a shape's cells x is the row and y the column, so they swap places here: a cell of
        // {2, 1} is drawn one cell to the right and two cells up.
        picture->setPosition(cell.y * kCellSize, cell.x * kCellSize);
        holder->addChild(picture);
        shape->cellSprites.emplace_back(picture);
    }
    holder->setScale(pieceScale);
    holder->setPosition(visibleWidth(), at.y);
    holder->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, at),
                                               engine::CallFunc::create([this] { runactoinCallBack(); })));
    shape->slot = k;
    // `offered` keeps the reference that came with the shape until `cleanShape` or the destructor
    // releases it.
    offered.push_back(shape);
}

Shapes* FreeScene::shapeInSlot(int slot) const {
    for (Shapes* shape : offered) {
        if (shape->slot == slot) return shape;
    }
    return nullptr;
}

// Takes the piece off the screen and gives up its reference. `draggedShape` is cleared when it
// points to the same piece, and the release comes last because the shape may be gone after it. An
// empty slot is left alone.
void FreeScene::cleanShape(int slot) {
    Shapes* shape = shapeInSlot(slot);
    if (!shape) return;
    if (shape->holder) shape->holder->removeFromParent();
    shape->holder = nullptr;
    shape->cellSprites.clear();
    shape->cells.clear();
    shape->id = shape->family = shape->indexInFamily = shape->colour = 0;
    shape->maxRow = shape->maxCol = shape->slot = 0;
    offered.remove(shape);
    if (draggedShape == shape) draggedShape = nullptr;
    shape->release();
}

void FreeScene::cleanAllSlots() {
    for (int k = 1; k <= 3; ++k) cleanShape(k);
}

// The slots are three touch bands of 240 side by side about the middle, each 315 high from the
// slot's own y. On a screen 720 wide, x = 250 falls in the band from 240 to 480, which is slot 2.
// `touchedSlot` is set as well, to -1 when no piece is hit.
Shapes* FreeScene::containsTouchLocation(engine::Vec2 point) {
    const float x0 = visibleWidth() / 2 - 360;
    for (Shapes* shape : offered) {
        const int k = shape->slot;
        const float left = x0 + (k - 1) * 240;
        if (point.x >= left && point.x < left + 240 && point.y >= slotY[k] && point.y < slotY[k] + 315) {
            touchedSlot = k;
            return shape;
        }
    }
    touchedSlot = -1;
    return nullptr;
}

// An active prop takes the touch before anything else is looked at. Returning false means no drag
// begins, so the move and end handlers are not called for that touch.
bool FreeScene::onTouchBegan(engine::Touch* touch) {
    if (propMode != 0) return propTouch(touch);
    if ((guideActive && guideWaiting == 1) || gameEnded() || inputLocked) return false;
    touchStart = touch->getLocation();
    draggedShape = containsTouchLocation(touchStart);
    if (!draggedShape) return false;
    const int k = touchedSlot;
    // The guide leads through the slots in order: at step 0 slot 1 alone can be picked up, at step
    // 1 slot 2. A touch on another piece is forgotten again.
    if (guideActive && k != guideStep + 1) {
        draggedShape = nullptr;
        touchedSlot = -1;
        return false;
    }
    if (guideActive && guideHand) {
        guideHand->stopAllActions();
        guideHand->runAction(engine::Sequence::create(engine::FadeOut::create(0.4f), engine::Show::create(false)));
    }
    // Keeps a second finger from picking up another piece during the drag. `isEffectiveMove` lifts
    // the lock after a good drop, `cancelledMove` after a failed one.
    inputLocked = true;
    grabOffsetX = touchStart.x - slotX[k];
    const float h = draggedShape->holder->getContentSize().height;
    engine::Node* holder = draggedShape->holder;
    // Stops a slide or a return that still runs, which would otherwise keep pulling the piece away
    // from the finger.
    holder->stopAllActions();
    holder->setPosition(slotX[k], slotY[k] + liftFor(h));
    holder->setScale(dragScale);
    if (guideActive) holder->setLocalZOrder(600);
    return true;
}

void FreeScene::onTouchMoved(engine::Touch* touch) {
    if (guideActive && guideWaiting == 1) return;
    if (touchedSlot < 1 || touchedSlot > 3 || !draggedShape || propMode != 0) return;
    engine::Node* holder = draggedShape->holder;
    const engine::Size box = holder->getContentSize();
    const engine::Vec2 at = touch->getLocation();
    // Sideways the piece keeps the distance to the finger it had when it was picked up; its height
    // follows the finger plus the lift, wherever it was grabbed.
    float x = std::trunc(at.x - grabOffsetX);
    float y = std::trunc(liftFor(box.height) + at.y);
    const engine::Vec2 boardAt = boardPicture->getPosition();
    const engine::Size boardSize = boardPicture->getContentSize();
    // The piece is held within the board's left, right and top edges. Its lower limit is the
    // bottom of the screen, not of the board, so it can be carried up from the slots.
    x = std::max(x, boardAt.x);
    x = std::min(x, boardAt.x + boardSize.width - box.width);
    y = std::max(y, 0.0f);
    y = std::min(y, boardAt.y + boardSize.height - box.height);
    holder->setPosition(x, y);
}

void FreeScene::onTouchEnded(engine::Touch* touch) {
    if (propMode != 0 || (guideActive && guideWaiting == 1)) return;
    // A drop that fails for whatever reason sends the piece back, and `cancelledMove` then also
    // opens the input, which a good drop has done itself.
    if (!isEffectiveMove(touch->getLocation())) cancelledMove();
}

void FreeScene::onTouchCancelled(engine::Touch*) {
    if (propMode != 0 || (guideActive && guideWaiting == 1)) return;
    cancelledMove();
}

// Sends the piece back to its slot while it shrinks to its size there. The lock is lifted even
// when no piece is held, so a stray end of a touch cannot leave the game locked.
void FreeScene::cancelledMove() {
    const int k = touchedSlot;
    if (k >= 1 && k <= 3 && draggedShape && draggedShape->holder) {
        engine::Node* holder = draggedShape->holder;
        holder->runAction(engine::Spawn::create(engine::MoveTo::create(kReturnSeconds, {slotX[k], slotY[k]}),
                                                engine::ScaleTo::create(kReturnSeconds, pieceScale)));
        if (guideActive) {
            holder->setLocalZOrder(10);
            showGuideHand();
        }
    }
    inputLocked = false;
}

// Finds the board cell under the middle of the piece's first cell and turns it into the origin of
// the whole piece. A middle up to half a cell off still counts, so the piece snaps to the grid;
// exactly between two cells the lower row or column wins, as it is scanned first. {-1, -1} means
// the piece is off the board.
ShapeCell FreeScene::containsTouchLocation_end_inGmae(Shapes* shape) const {
    const PlacementPiece piece = PlacementPiece::ofShape(shape->id);
    const ShapeCell first = piece.first();
    const engine::Vec2 holderAt = shape->holder->getPosition();
    const float px = holderAt.x + first.col * kCellSize + kHalfCell;
    const float py = holderAt.y + first.row * kCellSize + kHalfCell;
    const engine::Vec2 boardAt = boardPicture->getPosition();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const engine::Vec2 q = boardAt + getCellPosition(r, c, kBoardInset, kBoardInset) +
                                   engine::Vec2{float(kHalfCell), float(kHalfCell)};
            if (std::abs(px - q.x) <= kHalfCell && std::abs(py - q.y) <= kHalfCell) {
                return round.board().landingOrigin(piece, r, c);
            }
        }
    }
    return {-1, -1};
}

// Tries the drop and returns false, with the round unchanged by the tests up to `moveIsSuccess`,
// when the piece has to go back. On success the piece leaves its slot and the turn is finished
// here.
bool FreeScene::isEffectiveMove(engine::Vec2) {
    if (touchedSlot < 1 || !draggedShape) return false;
    const ShapeCell origin = containsTouchLocation_end_inGmae(draggedShape);
    if (origin.row < 0 || origin.col < 0) return false;
    // For its first three steps the guide accepts a piece at its target place and nowhere else,
    // even where it would fit.
    if (guideActive && guideStep < 3 && !(origin == guideTargets[guideStep])) return false;
    if (!moveIsSuccess(origin, draggedShape)) return false;

    // The drop, its lines and its score come first; the pieces dealt after it and the fit test end the turn.
    std::vector<PlacementEvent> events = round.drop(touchedSlot, origin);
    if (events.empty()) {
        // The piece shown in the slot is not the one on offer there: it goes back, and a checked game stops here.
        if (rulecheck::enabled()) {
            rulecheck::fail("placement", "the round refused the drop of slot " + std::to_string(touchedSlot),
                            round.describe());
        }
        return false;
    }
    // Splits the turn at the first `Dealt` or `Stuck`. With Placed, Cleared, Scored, Dealt the
    // first three are played now and the deal after the old piece has been cleaned up; without
    // either kind the second part is empty.
    const auto turnEnd = std::find_if(events.begin(), events.end(), [](const PlacementEvent& e) {
        return e.kind == PlacementEvent::Kind::Dealt || e.kind == PlacementEvent::Kind::Stuck;
    });
    const std::vector<PlacementEvent> settled(turnEnd, events.end());
    events.erase(turnEnd, events.end());
    playEvents(events);
    // Lines are read from the second event of the drop; when the drop gave one event alone, there
    // are none.
    const int lines = events.size() > 1 ? events[1].lines.count() : 0;
    // The points and their label read the cells of `draggedShape`, so both come before
    // `cleanShape`, which empties and releases it.
    const int points = add_score(lines);
    if (points > 0) showMovePoints(points, origin, *draggedShape);
    if (lines >= 2) praise(lines);
    cleanShape(touchedSlot);
    draggedShape = nullptr;

    // The lock is lifted before the new pieces are dealt, because `initControlShape` sets it again
    // for their slide. The other way round a piece could be grabbed while it still slides in.
    inputLocked = false;
    // The game is stored when it can go on, after the guide has moved to its next step; a stuck
    // board goes to `deadEnd` without being stored here.
    if (!playEvents(settled)) {
        if (guideActive) endGuideStep();
        saveState();
    } else {
        deadEnd();
    }
    return true;
}

// Shows ten pictures, a.png to j.png, at 44 a second, so the flash lasts about 0.23 seconds and
// then takes itself off the board.
void FreeScene::flashAt(engine::Vec2 centre) {
    auto* animation = engine::Animation::create({}, 1.0f / 44);
    for (int i = 0; i < kFlashFrames; ++i) animation->addFrameWithFile(PUB_strformat("%s%c.png", "cell/", 'a' + i));
    auto* flash = engine::Sprite::create(PUB_strformat("%s%c.png", "cell/", 'a'));
    flash->setPosition(centre);
    boardPicture->addChild(flash, 2);
    flash->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::RemoveSelf::create()));
}

void FreeScene::showMovePoints(int points, ShapeCell origin, const Shapes& shape) {
    const engine::Vec2 first = shape.cells.front();
    auto* label = digits("common/number2.png", 24, 34, points);
    // The points start at the upper right corner of the piece's first cell. With origin row 3,
    // column 4 and a first cell of {0, 1} that is six cells across and four up.
    label->setPosition((origin.col + first.y + 1) * kCellSize, (origin.row + first.x + 1) * kCellSize);
    boardPicture->addChild(label, 2);
    label->runAction(engine::Sequence::create(
        engine::Show::create(),
        engine::Spawn::create(engine::ScaleTo::create(0.3f, 2), engine::MoveBy::create(0.3f, {30, 80})),
        engine::MoveBy::create(0.2f, {0, 20}),
        engine::Spawn::create(engine::ScaleTo::create(0.1f, 0.8f), engine::MoveBy::create(0.1f, {15, 40}),
                              engine::FadeOut::create(0.1f)),
        engine::RemoveSelf::create()));
}

// The words exist for languages 0 and 1; others see neither word nor flower. Two, three and four
// lines have a picture each, and five or more share the last one.
void FreeScene::praise(int lines) {
    const int language = ns_common::languageCode();
    if (language != 0 && language != 1) return;
    const char* picture = lines == 2   ? "str/ico_good_str.png"
                          : lines == 3 ? "str/ico_praise_str.png"
                          : lines == 4 ? "str/ico_cool_strl.png"
                                       : "str/ico_smart_str.png";
    const engine::Vec2 at = getCellPosition(5, 5, kBoardInset, kBoardInset);
    auto* word = engine::Sprite::create(picture);
    word->setPosition(at);
    boardPicture->addChild(word, 3);
    word->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.5f, 1.4f), engine::MoveBy::create(0.5f, {40, 80})),
        engine::Delay::create(0.2f),
        engine::Spawn::create(engine::MoveBy::create(0.3f, {20, 40}), engine::ScaleTo::create(0.3f, 0.5f),
                              engine::FadeOut::create(0.1f)),
        engine::RemoveSelf::create()));
    auto* animation = engine::Animation::create({}, 0.8f / 14);
    // The sprite below already shows flower 1, so the animation adds 2 to 15: fourteen frames that
    // fill 0.8 seconds.
    for (int i = 2; i <= kFlowerFrames; ++i) animation->addFrameWithFile(PUB_strformat("%sflower%d.png", "cell/", i));
    auto* flower = engine::Sprite::create(PUB_strformat("%sflower%d.png", "cell/", 1));
    flower->setPosition(at);
    boardPicture->addChild(flower, 3);
    flower->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::RemoveSelf::create()));
}

// Compares the screen with the round and describes the first difference, or returns an empty
// string when they agree.
std::string FreeScene::spriteProblem() const {
    for (const Celles_Bg* cell : boardCells) {
        // A cell that is being swept or dropped on still shows what it showed before; it is told once at rest.
        if (cell->sprite->getNumberOfRunningActions() > 0) continue;
        if (cell->colour != round.board().at(cell->row, cell->col)) {
            return "cell " + std::to_string(cell->row) + "," + std::to_string(cell->col) + " shows colour " +
                   std::to_string(cell->colour);
        }
    }
    int shown = 0;
    for (const Shapes* shape : offered) {
        ++shown;
        if (round.offer(shape->slot) != shape->id) {
            return "slot " + std::to_string(shape->slot) + " shows shape " + std::to_string(shape->id);
        }
    }
    int offers = 0;
    for (int k = 1; k <= PlacementRound::kSlots; ++k) offers += round.offer(k) != 0 ? 1 : 0;
    // The loop above checks the pieces that are shown; comparing the counts also catches an offer
    // in the round for which no piece is shown.
    if (shown != offers) return std::to_string(shown) + " pieces shown for " + std::to_string(offers) + " on offer";
    return {};
}

// Clears full lines outside a drop and returns how many went. The event passes through
// `playEvents`, so the sweep, the sound and the rule check are the same as after a drop.
int FreeScene::clean_ranks() {
    const PlacementEvent cleared = round.clearFull();
    playEvents({cleared});
    return cleared.lines.count();
}

// Animates one full line that the round has already emptied. A band runs along it while its cells
// shrink in turn, and `clean_cell_callBack` then shows what the round holds there by that time.
void FreeScene::sweepLine(bool row, int index) {
    const engine::Size boardSize = boardPicture->getContentSize();
    auto* sweep = engine::Sprite::create(row ? "main/ico_clean_row.png" : "main/ico_clean_col.png");
    sweep->setAnchorPoint({0, 0});
    // The band starts 7 pixels before the line's own edge; this is its y for a row and its x for a
    // column.
    const float across = kBoardInset + kCellSize * index - 7;
    sweep->setPosition(row ? engine::Vec2{kBoardInset, across} : engine::Vec2{across, kBoardInset});
    boardPicture->addChild(sweep, 100);
    // The band fades as it runs, so it is gone by the time it passes the board's far edge.
    sweep->runAction(engine::Spawn::create(
        engine::MoveBy::create(sweepTime, row ? engine::Vec2{boardSize.width, 0} : engine::Vec2{0, boardSize.height}),
        engine::Sequence::create(engine::Delay::create(sweepTime * 0.6f), engine::FadeOut::create(sweepTime * 0.4f))));
    // The cells vanish one after another along the sweep, each in a tenth of its time.
    const float step = sweepTime / 10;
    const int count = row ? cols : rows;
    for (int k = 0; k < count; ++k) {
        const int r = row ? index : k;
        const int c = row ? k : index;
        engine::Sprite* picture = boardCells[r * cols + c]->sprite;
        picture->runAction(engine::Sequence::create(
            engine::Delay::create(step * k),
            engine::CallFunc::create([this, picture, r, c] { clean_CallBack(picture, r, c); }),
            engine::ScaleTo::create(step, 0),
            engine::CallFunc::create([this, picture, r, c] { clean_cell_callBack(picture, r, c); })));
    }
    // The band is removed when the last cell has gone. For ten cells that equals `sweepTime`, so
    // neither its run nor its fade is cut short.
    sweep->runAction(engine::Sequence::create(engine::Delay::create(step * count), engine::RemoveSelf::create()));
}

void FreeScene::clean_CallBack(engine::Sprite* picture, int row, int col) {
    // The cell shrinks about its middle.
    picture->setAnchorPoint({0.5f, 0.5f});
    // Moving the anchor to the middle would shift the picture by half a cell, so the position
    // moves by the same half cell and the picture stays in place.
    picture->setPosition(getCellPosition(row, col, kBoardInset, kBoardInset) +
                         engine::Vec2{float(kHalfCell), float(kHalfCell)});
}

// Puts back the corner anchor, place and full size that `buildCells` gave the cell, so that it is
// ready to show a colour again.
void FreeScene::clean_cell_callBack(engine::Sprite* picture, int row, int col) {
    picture->setAnchorPoint({0, 0});
    picture->setPosition(getCellPosition(row, col, kBoardInset, kBoardInset));
    picture->setScale(1);
    // A piece dropped on the line while it was still vanishing keeps its colour.
    boardCells[row * cols + col]->show(round.board().at(row, col));
}

bool FreeScene::moveIsSuccess(ShapeCell origin, const Shapes* shape) const {
    return round.board().fits(PlacementPiece::ofShape(shape->id), origin);
}

// Ends the lock that `initControlShape` set; the slides of pieces dealt together take the same
// time, so they finish together.
void FreeScene::runactoinCallBack() {
    inputLocked = false;
}

// The points that a drop clearing `lines` shows beside the piece, none while the guide runs; the round has already
// counted them.
int FreeScene::add_score(int lines) {
    // Reads `draggedShape`, so it can be called just while the dropped piece is still held. A
    // piece of four cells shows 4 plus the bonus for its lines.
    return guideActive ? 0 : static_cast<int>(draggedShape->cells.size()) + lineBonus(lines);
}

// For points that do not come from a drop: the round counts them first and the labels then run up
// to its new total.
void FreeScene::addPoints(int points) {
    if (points <= 0) return;
    showScore(round.addPoints(points));
}

void FreeScene::showScore(const PlacementEvent& scored) {
    // Besides hiding an empty gain, this keeps `addScore_action` from dividing by a distance of
    // zero. The best score counts up from its own old value to the same total, and just when it
    // was beaten.
    if (scored.points <= 0) return;
    addScore_action(scoreLabel, scored.from, scored.total, "count-score");
    if (scored.best) addScore_action(bestScoreLabel, scored.bestFrom, scored.total, "count-best");
}

void FreeScene::addScore_action(engine::AtlasLabel* label, int from, int to, const std::string& key) {
    // The label counts one by one and reaches the target in `countUpTime`, however many frames that takes.
    const int steps = to - from;
    const float step = countUpTime / float(steps);
    auto elapsed = std::make_shared<float>(0);
    // Each label has its own key, so a new gain replaces the count still running on that label
    // instead of having two timers write to it.
    unschedule(key);
    schedule(
        [this, label, from, to, step, elapsed, key](float dt) {
            *elapsed += dt;
            // From 10 to 14 a step is a quarter of `countUpTime`; half way through, the label
            // shows 10 + 1 + 2 = 13. The minimum keeps a long frame from running past 14, and
            // reaching it ends the timer.
            const int shown = std::min(to, from + 1 + static_cast<int>(*elapsed / step));
            label->setString(std::to_string(shown));
            if (shown >= to) unschedule(key);
        },
        key);
}

bool FreeScene::checkShapsIntoGame(Shapes* shape) const {
    return round.board().fitsAnywhere(PlacementPiece::ofShape(shape->id));
}

// Does more than test: it opens the input, lets the round settle and plays whatever that gives.
// True means that no piece on offer fits.
bool FreeScene::cheackGameover() {
    inputLocked = false;
    return playEvents(round.settle());
}

void FreeScene::deadEnd() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    auto* end = engine::Sprite::create("gameover/ico_end.png");
    end->setPosition(size.width / 2, size.height / 2);
    addChild(end, 99);
    end->runAction(engine::Sequence::create(engine::ScaleTo::create(0.8f, 1.2f), engine::ScaleTo::create(1.2f, 0.4f),
                                            engine::RemoveSelf::create()));
    // Set at once, while the choice between going on and ending waits for the timer, so the game
    // already counts as ending while the picture plays.
    gameOverPending = 1;
    scheduleOnce(
        [this](float) {
            // Up to three continues are offered: with 0, 1 or 2 used `aliveLayer` opens, and with
            // 3 the game ends.
            if (round.continues() < 3) {
                aliveLayer();
            } else {
                gameover();
            }
        },
        kDeadEndDelay, "dead-end");
}

void FreeScene::play_sound(const char* file) {
    if (soundOn == 1) AudioPlaySound(file);
}

// Draws a shape on the board as pictures alone: neither the round nor `boardCells` learns of it,
// so these cells do not count in play. The shape can be released at the end because the board
// picture holds the sprites.
void FreeScene::initGameShape(int shapeId, ShapeCell origin) {
    Shapes* shape = Shapes::initShape(shapeId);
    if (!shape) return;
    for (const engine::Vec2& cell : shape->cells) {
        auto* picture = engine::Sprite::create(PUB_strformat("%s%d.png", "cell/", shape->colour));
        picture->setAnchorPoint({0, 0});
        picture->setPosition(getCellPosition(origin.row + cell.x, origin.col + cell.y, kBoardInset, kBoardInset));
        boardPicture->addChild(picture, 1);
    }
    shape->release();
}

// Fills the two bottom rows with colour 5. The round is set before `showCell` is called, cell by
// cell, so the rules and the picture stay in step; full lines are not cleared here.
void FreeScene::initTest(float) {
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < cols; ++col) {
            round.setCell(row, col, 5);
            showCell(row, col);
        }
    }
}
