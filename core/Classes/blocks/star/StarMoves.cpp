// The star game's moves: the tap, the group, its removal and scoring, the fall, closing columns, the no-move test,
// praise and score tips, and the board's text form.
#include <algorithm>
#include <cmath>

#include "PubRandom.h"
#include "PubText.h"
#include "RulesCheck.h"
#include "actions/Actions.h"
#include "actions/Animate.h"
#include "base/Log.h"
#include "input/Touch.h"
#include "scene/AtlasLabel.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/GameSetMode.h"
#include "star/PlayScene.h"
#include "star/StarSprite.h"
#include "star/WordRow.h"
#include "storage/KeyValueStore.h"
#include "ui/Layout.h"
#include "ui/ParticleEmitter.h"
#include "ui/TextAtlas.h"

namespace {

// Indexed by the sprite's colour id in removeStar, so the order of the files has to match the ids
// 0 to 4; an id outside that range gets the plain spark.plist instead.
const char* const kSparks[5] = {"particles/spark_b.plist", "particles/spark_g.plist", "particles/spark_p.plist",
                                "particles/spark_r.plist", "particles/spark_y.plist"};

struct PraiseStep {
    int size;
    const char* picture;
};
// Sorted from the largest size down, because praise takes the first step whose size is not above
// the group's. A group of 15 skips 24 to 16 and gets the picture for 14; a group of 7 matches
// nothing.
constexpr PraiseStep kPraise[] = {
    {24, "str/ico_superMan_str.png"}, {22, "str/ico_miracle_str.png"}, {20, "str/ico_handsome_str.png"},
    {18, "str/ico_soCool_str.png"},   {16, "str/ico_amazing_str.png"}, {14, "str/ico_smart_str.png"},
    {12, "str/ico_cool_strl.png"},    {10, "str/ico_praise_str.png"},  {8, "str/ico_good_str.png"},
};

float visibleWidth() {
    return engine::Director::instance().getVisibleSize().width;
}

}  // namespace

/// A picture-font number anchored at its right edge, kept inside the design width.
engine::AtlasLabel* createScoreTextAtlas(engine::Node* parent, engine::Vec2 pos, const char* text) {
    auto* label = engine::AtlasLabel::create(text, "number_curent_score.png", 28, 37, '0');
    label->setAnchorPoint({1, 0.5f});
    const float width = label->getContentSize().width;
    float x = std::floor(pos.x);
    // The anchor is the right edge, so the number covers x - width to x. With pos.x 30 and a width
    // of 84 it would begin at -54; x becomes 84 and it begins at 0.
    if (pos.x - width < 0) x = width;
    if (pos.x - width > 720) x = 720;
    label->setPosition(x, pos.y);
    parent->addChild(label, 10000);
    return label;
}

/// Nodes leave the screen in the middle of actions; the release pool frees them once the frame is over.
void dropLater(engine::Node* node) {
    // The extra reference is the one that autorelease gives back later, so the count balances. It
    // has to be taken before removeFromParent, which may drop the last other reference.
    node->retain();
    node->autorelease();
}

std::vector<StarSprite*> StarMoves::checkOneStarFourSide(const StarSprite* star) const {
    std::vector<StarSprite*> found;
    if (!star) return found;
    for (const StarCell& c : scene.round.board().neighbours({star->getMyCol(), star->getMyRow()}))
        found.push_back(scene.starAt(c.col, c.row));
    return found;
}

// Starts a whole move from the first contact and returns false on every path. The touch gate
// closes once a star is hit; it opens again here when the group is too small, or otherwise when
// the round's Ready event is played.
bool StarMoves::onTouchBegan(engine::Touch* touch) {
    selectedStar = nullptr;
    if (getGameState() != kStateWaiting || !scene.canTouch || scene.items.itemWaiting) return false;
    selectedStar = getStarByPoint(boardPoint(touch->getLocation()));
    StarSprite* star = selectedStar;
    if (!star) return false;
    scene.canTouch = false;
    // Besides counting, this leaves the group stored in the round, and removeSameColorStars below
    // depends on that.
    const int n = checkSameColorStars(star);
    praise(n);
    // Runs before the removal starts, so the board still holds the tapped group at this point.
    scene.saveGame();
    // A star with no equal neighbour gives 1, and a round that is still busy with a move gives 0.
    // Neither starts a removal, so no Ready event would follow to open the gate.
    if (n < 2) {
        scene.canTouch = true;
        return false;
    }
    // This sum is for display only. The total grows star by star as the round removes the group.
    const int score = StarBoard::groupPoints(n);
    showTipBar(n, score, star->getMyColorValues());
    showScorePopup(score, boardPoint(touch->getLocation()), star->getMyColorValues());
    removeSameColorStars();
    return false;
}

// Turns a screen x into one on the 720-wide board, which is centred in the visible width. On a
// width of 800 the margin is 40, so x 100 becomes 60. The height needs no shift.
engine::Vec2 StarMoves::boardPoint(engine::Vec2 location) const {
    return {location.x - (visibleWidth() - 720) / 2, location.y};
}

// Tests a square of one cell's size around each sprite's current position, so a star in motion is
// hit where it is drawn. The borders are inclusive; on a shared edge the star that comes first in
// `cells` wins.
StarSprite* StarMoves::getStarByPoint(engine::Vec2 point) const {
    const float half = scene.getCellSize() / 2;
    for (StarSprite* star : cells) {
        if (!star) continue;
        const engine::Vec2 at = star->getPosition();
        if (std::fabs(point.x - at.x) <= half && std::fabs(point.y - at.y) <= half) return star;
    }
    return nullptr;
}

// Lets the round find the group and mirrors its cells as sprites in `sameStars`, in the same
// order. A null star or a round outside its Ready phase gives 0 and an empty list. The sprites are
// used unchecked, so each star on the board needs its sprite in `cells`.
int StarMoves::checkSameColorStars(StarSprite* star) {
    sameStars.clear();
    if (!star || scene.round.findGroup({star->getMyCol(), star->getMyRow()}) == 0) return 0;
    for (StarCell c : scene.round.group()) sameStars.push_back(scene.starAt(c.col, c.row));
    if (sameStars.size() >= 2) {
        for (StarSprite* s : sameStars) {
            s->stopAllActions();
            // The growth is relative to the scale the star has at that moment: from 1 it goes to
            // 1.08 in a tenth of a second.
            s->runAction(engine::ScaleTo::create(0.1f, s->getScale() * 1.08f));
        }
    }
    return static_cast<int>(sameStars.size());
}

bool StarMoves::isListContain(const std::vector<StarSprite*>& list, const StarSprite* star) {
    return std::find(list.begin(), list.end(), star) != list.end();
}

void StarMoves::playRemoveEffect(bool destroy) const {
    scene.playEffect(destroy ? SOUND_DESTROY : SOUND_BROKEN);
}

// The round takes the group's stars one by one as its time runs (update), and each is shown as it goes.
void StarMoves::removeSameColorStars() {
    // Works on the group that checkSameColorStars left in the round, so that call has to come
    // first. The sprites stay on the layer until their Removed events are played.
    scene.round.removeGroup();
    sameStars.clear();
}

// The round has already changed its board when these events arrive, and the sprites catch up here
// in the order of the list. The check waits until the last event, and a list with nothing in it
// skips it.
void StarMoves::playEvents(const std::vector<StarEvent>& events, Look look) {
    for (const StarEvent& e : events) playEvent(e, look);
    if (!events.empty()) rulecheck::afterMove("star", scene.round);
}

void StarMoves::playEvent(const StarEvent& e, Look look) {
    switch (e.kind) {
        case StarEvent::Kind::Removed:
            // The sprite is looked up by the cell it had when the round took the star, so Removed
            // events have to be played before the Fell event that shifts the sprites above it.
            removeStar(scene.starAt(e.cell.col, e.cell.row), e.points, look == Look::Broken);
            if (look == Look::Group) playRemoveEffect(false);
            // One step of the round can remove several stars, and the total read here already
            // includes them all.
            if (e.best) scene.store->setInt("starBestScore", scene.round.total());
            break;
        case StarEvent::Kind::Fell:
            for (const StarShift& s : e.shifts) {
                // A short push of 30 along the axis chosen by MatrixMoveDir, then an absolute move
                // to the cell, so the star ends exactly in place whatever the push did.
                moveStar(s, {engine::FadeIn::create(0),
                             engine::MoveBy::create(0.038f, {0, MatrixMoveDir == 1 ? -30.0f : 30.0f}),
                             engine::MoveTo::create(0.038f, scene.getCellPosition(s.to.col, s.to.row))});
            }
            break;
        case StarEvent::Kind::Closed:
            for (const StarShift& s : e.shifts) {
                moveStar(s, {engine::FadeIn::create(0),
                             engine::MoveTo::create(0.05f, scene.getCellPosition(s.to.col, s.to.row))});
            }
            break;
        case StarEvent::Kind::TargetReached:
            scene.levels.showStamp();
            break;
        case StarEvent::Kind::Ready:
            // Ends the lock that onTouchBegan set. The game is saved only while it is waiting for
            // a move, not when the state has changed in the meantime.
            scene.canTouch = true;
            if (getGameState() == kStateWaiting) scene.saveGame();
            break;
        case StarEvent::Kind::Stuck:
            // The state changes before the level check runs, and onTouchBegan refuses taps in any
            // state but waiting. `e.left` is the number of stars still on the board.
            setGameState(kStateSettling);
            if (GAME_SET_MODE_STANDARD.ruleId == 1) scene.levels.checkWin_Standard(e.left);
            break;
    }
}

// Walks the cells in board order and reports the first mismatch; an empty string means that
// sprites and board agree. Call it when the pending events have been played, as between a change
// in the round and its event the two differ.
std::string StarMoves::spriteProblem() const {
    for (int i = 0; i < scene.round.board().size(); ++i) {
        const StarCell c = scene.round.board().cellOf(i);
        const StarSprite* star = cells[i];
        const int colour = scene.round.board().at(c);
        // True when exactly one of the two is missing: a sprite without a star, or a star without
        // a sprite.
        if ((star == nullptr) != (colour == StarBoard::kEmpty)) {
            return "cell " + std::to_string(c.col) + "," + std::to_string(c.row) +
                   (star ? " has a sprite and no star" : " has a star and no sprite");
        }
        if (star && (star->getMyID() != colour || star->getMyCol() != c.col || star->getMyRow() != c.row)) {
            return "the sprite at " + std::to_string(c.col) + "," + std::to_string(c.row) + " shows colour " +
                   std::to_string(star->getMyID()) + " of cell " + std::to_string(star->getMyCol()) + "," +
                   std::to_string(star->getMyRow());
        }
    }
    return {};
}

// Changes only the sprite side, since the round has already taken the star from the board and
// added its points. A null star is ignored, and then no score flies either.
void StarMoves::removeStar(StarSprite* star, int score, bool broken) {
    if (!star) return;
    // Has to come before removeFromParent, because the star's id is still read after it has left
    // its parent.
    dropLater(star);
    const int col = star->getMyCol();
    const int row = star->getMyRow();
    // The slot is cleared only while it still holds this very star, so a different sprite in that
    // cell is not lost.
    if (scene.starAt(col, row) == star) cells[scene.round.board().index(col, row)] = nullptr;
    star->removeFromParent();
    const engine::Vec2 p = scene.getCellPosition(col, row);
    if (!broken) {
        const int id = star->getMyID();
        if (auto* spark =
                engine::ui::ParticleEmitter::create(id >= 0 && id < 5 ? kSparks[id] : "particles/spark.plist")) {
            spark->setPosition(p);
            scene.boardLayer->addChild(spark, 100);
            spark->runAction(engine::Sequence::create(engine::Delay::create(0.3f), engine::RemoveSelf::create()));
        }
    } else {
        auto* blast = engine::Sprite::create("img_baozha.png");
        blast->setPosition(p);
        blast->setScale(0.1f);
        scene.boardLayer->addChild(blast, 90);
        blast->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 2), engine::RemoveSelf::create()));
    }
    flyScore(p, score);
}

// Sends the points from the star's cell to the score label: 40 down, across to a point 40 below
// the label, then 40 up onto it. The round's total has already grown; the label shows it only when
// the number lands.
void StarMoves::flyScore(engine::Vec2 from, int score) {
    auto* number = createScoreTextAtlas(scene.mainLayout, from, std::to_string(score).c_str());
    const engine::Vec2 labelAt = scoreLabelPoint();
    const float labelWidth =
        scene.scoreLabel ? scene.scoreLabel->getContentSize().width * scene.scoreLabel->getScaleX() : 0;
    const engine::Vec2 to{labelAt.x + labelWidth * 0.12f, labelAt.y - 40};
    // The time for crossing grows with the height to climb. From y 960 to a label at 1080 it is
    // 120 / 40 * 0.02 = 0.06 s; a start above the label would give a negative time and is held at
    // 0.
    const float t = std::max(0.0f, (labelAt.y - from.y) / 40 * 0.02f);
    std::vector<engine::Action*> steps{engine::MoveBy::create(0.4f, {0, -40}), engine::MoveTo::create(t, to),
                                       engine::MoveBy::create(0.4f, {0, 40})};
    // Fills a short crossing up to 0.1 s: after 0.06 s a delay of 0.04 s follows. A crossing of
    // 0.24 s gets no delay.
    if (0.1f - t > 0) steps.push_back(engine::Delay::create(0.1f - t));
    // The callback keeps a bare `this`, so this object has to outlive the numbers that are still
    // flying.
    steps.push_back(engine::CallFunc::create([this] { updateScoreShow(); }));
    steps.push_back(engine::RemoveSelf::create());
    number->runAction(engine::Sequence::create(steps));
}

// The label's own position in the main layout: what flies to the score lands on its digits, not on the title beside
// them.
engine::Vec2 StarMoves::scoreLabelPoint() const {
    if (!scene.scoreLabel) return {480, 1080};
    // The label's position counts in its parent's space, so it goes through world space to reach
    // the main layout's, where the flying numbers are children.
    const engine::Vec2 world = scene.scoreLabel->getParent()->convertToWorldSpace(scene.scoreLabel->getPosition());
    return scene.mainLayout->convertToNodeSpace(world);
}

// Keeps `cells` in step with a shift that the board has already made. Shifts are applied in list
// order, so the target slot must be free by its turn; a sprite still there would lose its pointer.
void StarMoves::moveStar(const StarShift& shift, const std::vector<engine::Action*>& steps) {
    const StarBoard& board = scene.round.board();
    StarSprite* star = cells[board.index(shift.from.col, shift.from.row)];
    // The source is emptied before the target is written, so a shift onto the same cell would
    // still keep its star.
    cells[board.index(shift.from.col, shift.from.row)] = nullptr;
    cells[board.index(shift.to.col, shift.to.row)] = star;
    if (!star) return;
    star->setMyCol(shift.to.col);
    star->setMyRow(shift.to.row);
    // Stops only the tagged drop and leaves the star's other actions running. A star that closes
    // sideways before its fall is over still lands right, as the new move ends at the full
    // position of its new cell.
    star->stopActionByTag(StarSprite::kDropTag);
    auto* move = engine::Sequence::create(steps);
    move->setTag(StarSprite::kDropTag);
    star->runAction(move);
}

// The round runs the fall and the closing itself, at their times; these show one stage at once.
void StarMoves::fallStar() {
    playEvents({scene.round.fall()});
}

void StarMoves::combineStar() {
    playEvents({scene.round.closeColumns()});
}

// settle judges the board as it stands, so the fall and the closing have to be done before this.
void StarMoves::checkDeadStar() {
    playEvents(scene.round.settle());
}

void StarMoves::praise(int n) {
    const char* picture = nullptr;
    for (const PraiseStep& step : kPraise) {
        if (step.size <= n) {
            picture = step.picture;
            break;
        }
    }
    if (!picture || !scene.praiseSprite) return;
    const engine::Vec2 middle{360, engine::Director::instance().getVisibleSize().height / 2};
    scene.praiseSprite->stopAllActions();
    scene.praiseSprite->setTexture(picture);
    scene.praiseSprite->setPosition(middle);
    // The last run may have left the sprite shifted, shrunk and faded, so position and scale are
    // set anew, and the FadeIn of no length brings back the opacity.
    scene.praiseSprite->setScale(1);
    scene.praiseSprite->setVisible(true);
    scene.praiseSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(0), engine::MoveBy::create(1, {10, 40}), engine::Delay::create(1),
        engine::Spawn::create(engine::MoveBy::create(1, {0, 20}), engine::ScaleTo::create(1, 0.8f),
                              engine::FadeOut::create(1)),
        engine::Show::create(false)));
    auto* animation = engine::Animation::create({}, 0.2f);
    // Eight frames of 0.2 s make 1.6 s. The flower is a new sprite each time and removes itself,
    // while the praise sprite is reused and only hidden.
    for (int i = 1; i <= 8; ++i) animation->addFrameWithFile(PUB_strformat("animation/flower/%d.png", i));
    auto* flower = engine::Sprite::create("animation/flower/1.png");
    flower->setPosition(middle);
    scene.boardLayer->addChild(flower, 900);
    flower->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::RemoveSelf::create()));
    scene.playEffect(SOUND_TIP);
}

void StarMoves::showTipBar(int n, int score, engine::Color3B tint) {
    if (!scene.tipBar) return;
    scene.tipBar->setVisible(true);
    scene.leftLine->setVisible(false);
    // A negative n asks for the single no-break picture; `score` and `tint` have no effect then.
    if (n < 0) {
        layWordRowCentred(scene.tipBar, {engine::Sprite::create("str/ico_noBreak_str.png")}, 180, 360);
        return;
    }
    auto* count = engine::AtlasLabel::create(std::to_string(n), "str/addscore.png", 28, 37, '0');
    count->setColor(tint);
    layWordRowCentred(
        scene.tipBar,
        {engine::Sprite::create("str/ico_check_str.png"), count, engine::Sprite::create("str/ico_a_str.png"),
         engine::AtlasLabel::create(std::to_string(score), "number_curent_score.png", 28, 41, '0'),
         engine::Sprite::create("str/ico_score_str.png")},
        180, 360);
}

void StarMoves::showScorePopup(int score, engine::Vec2 at, engine::Color3B tint) {
    // A missing popup, or a node of another type, simply means that nothing is shown.
    auto* popup = dynamic_cast<engine::ui::TextAtlas*>(scene.scorePopup);
    if (!popup) return;
    popup->stopAllActions();
    popup->setString(std::to_string(score));
    popup->setColor(tint);
    const float half = popup->getContentSize().width / 2;
    // Keeps the whole number on the board: 100 wide, its centre stays within 50 to 670. std::clamp
    // needs a lower bound no greater than the upper, and std::max ensures that for text wider than
    // 720. The width is read after setString, so it is that of the new number.
    popup->setPosition(std::clamp(at.x, half, std::max(half, 720 - half)), at.y);
    popup->setScale(0.8f);
    popup->setOpacity(0);
    popup->setVisible(true);
    popup->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(1.0f / 3), engine::ScaleTo::create(1.0f / 3, 1),
                              engine::MoveBy::create(1.0f / 3, {0, 80})),
        engine::Spawn::create(engine::MoveBy::create(0.125f, {0, 20}), engine::Delay::create(0.25f)),
        engine::Spawn::create(engine::ScaleTo::create(0.25f, 0.8f), engine::MoveBy::create(0.25f, {0, 40}),
                              engine::FadeOut::create(0.25f)),
        engine::Show::create(false)));
}

// Puts a star into the round, the sprite table and the layer together, which keeps the three in
// agreement. The slot should hold no sprite before, because the old pointer is overwritten and its
// node would stay on the layer.
void StarMoves::placeStar(StarSprite* star) {
    const int col = star->getMyCol();
    const int row = star->getMyRow();
    scene.round.setStar({col, row}, star->getMyID());
    cells[scene.round.board().index(col, row)] = star;
    scene.boardLayer->addChild(star, 100);
}

void StarMoves::takeStar(int col, int row) {
    // Fetched before the slot is cleared below, since afterwards the sprite could no longer be
    // found by its cell.
    StarSprite* star = scene.starAt(col, row);
    scene.round.takeStar({col, row});
    cells[scene.round.board().index(col, row)] = nullptr;
    if (star) {
        dropLater(star);
        star->removeFromParent();
    }
}

void StarMoves::clearStars() {
    for (int i = 0; i < scene.round.board().size(); ++i) {
        const StarCell c = scene.round.board().cellOf(i);
        takeStar(c.col, c.row);
    }
    // `sameStars` and the chosen star are bare pointers to sprites that have just been dropped, so
    // they must not survive the clearing.
    sameStars.clear();
    scene.items.chosenStar = nullptr;
}

void StarMoves::initMap(const std::string& text) {
    clearStars();
    // The text is read into a board of its own, so a text that fails to parse leaves nothing half
    // placed. In that case every cell gets a random star.
    StarBoard read(scene.round.board().cols(), scene.round.board().rows());
    if (read.parse(text, TotalStarColor) != StarBoard::Parse::Ok) {
        for (int col = 0; col < read.cols(); ++col) {
            for (int row = 0; row < read.rows(); ++row) placeStar(StarSprite::addRandomStar(col, row));
        }
    } else {
        for (int i = 0; i < read.size(); ++i) {
            const StarCell c = read.cellOf(i);
            if (read.at(c) != StarBoard::kEmpty) placeStar(StarSprite::addStar(c.col, c.row, read.at(c)));
        }
    }
    for (int colour = 0; colour < TotalStarColor; ++colour) {
        ENGINE_LOG("color%d=%d", colour, scene.round.starCount(colour));
    }
}

void StarMoves::recordGameArray() {
    const GameStates state = getGameState();
    // Once the level is settling or over, the round is told to forget its board texts rather than
    // record the current one.
    scene.round.recordBoard(state == kStateSettling || state == kStateOver);
}

void StarMoves::setTotalScore(int value) {
    scene.round.setTotal(value);
}

void StarMoves::setTargetScore(int value) {
    scene.round.setTarget(value);
}

void StarMoves::setBestScore(int value) {
    scene.round.setBest(value);
}

int StarMoves::getTotalScore() const {
    return scene.round.total();
}

int StarMoves::getTargetScore() const {
    return scene.round.target();
}

int StarMoves::getBestScore() const {
    return scene.round.best();
}

void StarMoves::addTotalScore(int n) {
    // addTotal returns true only when the old best is beaten, and then the total is the new best.
    // The label does not change here; that takes updateScoreShow.
    if (scene.round.addTotal(n)) scene.store->setInt("starBestScore", scene.round.total());
}

void StarMoves::updateScoreShow() {
    if (scene.scoreLabel) scene.scoreLabel->setString(std::to_string(getTotalScore()));
}
