// The star game's moves: the tap, the group, its removal and scoring, the fall, closing columns, the no-move test,
// praise and score tips, and the board's text form.
#include <algorithm>
#include <cmath>

#include "PubRandom.h"
#include "PubText.h"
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

// Indexed by the star's ID; removeStar uses a general spark for an ID outside 0 to 4.
const char* const kSparks[5] = {"particles/spark_b.plist", "particles/spark_g.plist", "particles/spark_p.plist",
                                "particles/spark_r.plist", "particles/spark_y.plist"};

struct PraiseStep {
    int size;
    const char* picture;
};
// Must run from the largest size down, as praise takes the first entry that fits. A group of 13
// gets the picture for 12, and one below 8 gets none.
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
    // The anchor is the right edge, so the text reaches from x - width to x. A text 84 wide at x
    // 50 would begin at -34, so its right edge moves to 84 and it begins at 0.
    if (pos.x - width < 0) x = width;
    if (pos.x - width > 720) x = 720;
    label->setPosition(x, pos.y);
    parent->addChild(label, 10000);
    return label;
}

/// Nodes leave the screen in the middle of actions; the release pool frees them once the frame is over.
void dropLater(engine::Node* node) {
    // The pair leaves the reference count unchanged in the end but holds one reference until the
    // pool drains, so the node outlives its removal from the parent.
    node->retain();
    node->autorelease();
}

/// Lays `row` left to right from `x` in `bar`, then shifts it so that its middle stands at 360.
std::vector<StarSprite*> PlayScene::checkOneStarFourSide(const StarSprite* star) const {
    std::vector<StarSprite*> found;
    if (!star) return found;
    // The board decides which cells count as neighbours, and starAt turns them into sprites. A
    // null star gives an empty list.
    for (const StarCell& c : board.neighbours({star->getMyCol(), star->getMyRow()}))
        found.push_back(starAt(c.col, c.row));
    return found;
}

// Carries out the whole move on touch-down and returns false on every path. It finds the star,
// gathers its group, shows the points and starts the timed removal.
bool PlayScene::onTouchBegan(engine::Touch* touch) {
    selectedStar = nullptr;
    if (getGameState() != kStateWaiting || !canTouch || itemWaiting) return false;
    selectedStar = getStarByPoint(boardPoint(touch->getLocation()));
    StarSprite* star = selectedStar;
    if (!star) return false;
    // Closed before anything else happens, so a second tap can't start a move inside this one. A
    // lone star reopens it below; after a real move checkDeadStar does, if moves remain.
    canTouch = false;
    const int n = checkSameColorStars(star);
    praise(n);
    // Runs while the group is still on the board, before the first star is removed.
    saveGame();
    if (n < 2) {
        canTouch = true;
        return false;
    }
    // Used for the tip bar and popup alone. The total itself grows star by star in removeStar.
    const int score = StarBoard::groupPoints(n);
    showTipBar(n, score, star->getMyColorValues());
    showScorePopup(score, boardPoint(touch->getLocation()), star->getMyColorValues());
    removeSameColorStars();
    return false;
}

engine::Vec2 PlayScene::boardPoint(engine::Vec2 location) const {
    // The board is 720 wide and centred. On a view 1000 wide the margin is 140, so a touch at x
    // 500 becomes 360.
    return {location.x - (visibleWidth() - 720) / 2, location.y};
}

StarSprite* PlayScene::getStarByPoint(engine::Vec2 point) const {
    // A star is hit within a square of one cell around its present position, edges included. A
    // point on the border of two cells goes to the star that comes first in the cell array.
    const float half = getCellSize() / 2;
    for (StarSprite* star : cells) {
        if (!star) continue;
        const engine::Vec2 at = star->getPosition();
        if (std::fabs(point.x - at.x) <= half && std::fabs(point.y - at.y) <= half) return star;
    }
    return nullptr;
}

int PlayScene::checkSameColorStars(StarSprite* star) {
    sameStars.clear();
    if (!star) return 0;
    // The order given by the board is kept, and it becomes the order in which the stars vanish and
    // earn their points.
    for (StarCell c : board.group({star->getMyCol(), star->getMyRow()})) sameStars.push_back(starAt(c.col, c.row));
    // A lone star isn't enlarged, since it stays on the board and nothing would shrink it again.
    if (sameStars.size() >= 2) {
        for (StarSprite* s : sameStars) {
            s->stopAllActions();
            s->runAction(engine::ScaleTo::create(0.1f, s->getScale() * 1.08f));
        }
    }
    return static_cast<int>(sameStars.size());
}

bool PlayScene::isListContain(const std::vector<StarSprite*>& list, const StarSprite* star) {
    return std::find(list.begin(), list.end(), star) != list.end();
}

void PlayScene::playRemoveEffect(bool destroy) const {
    playEffect(destroy ? SOUND_DESTROY : SOUND_BROKEN);
}

void PlayScene::removeSameColorStars() {
    const int n = static_cast<int>(sameStars.size());
    for (int k = 0; k < n; ++k) {
        // The board layer keeps the star until its turn comes.
        StarSprite* star = sameStars[k];
        // Star k goes after k tenths of a second, so five stars take 0.4 seconds. The actions run
        // on the main layout, not on the stars, which are removed on the way.
        mainLayout->runAction(
            engine::Sequence::create(engine::Delay::create(k * 0.1f), engine::CallFunc::create([this, star, k, n] {
                                         removeStar(star, StarBoard::starPoints(k), k == 0, k == n - 1, false);
                                         playRemoveEffect(false);
                                     })));
    }
    // Each delayed step holds its own pointer, so the list can be emptied now.
    sameStars.clear();
}

void PlayScene::removeStar(StarSprite* star, int score, bool first, bool last, bool broken) {
    if (!star) return;
    // Keeps the star valid below: its row, column and ID are still read, the ID after it has left
    // its parent.
    dropLater(star);
    const int col = star->getMyCol();
    const int row = star->getMyRow();
    // The cell is emptied only if it still holds this very star, so a star that has since taken
    // the place is not wiped out.
    if (starAt(col, row) == star) {
        board.set(col, row, StarBoard::kEmpty);
        cells[board.index(col, row)] = nullptr;
    }
    star->removeFromParent();
    const engine::Vec2 p = getCellPosition(col, row);
    if (!broken) {
        const int id = star->getMyID();
        if (auto* spark =
                engine::ui::ParticleEmitter::create(id >= 0 && id < 5 ? kSparks[id] : "particles/spark.plist")) {
            spark->setPosition(p);
            boardLayer->addChild(spark, 100);
            spark->runAction(engine::Sequence::create(engine::Delay::create(0.3f), engine::RemoveSelf::create()));
        }
    } else {
        auto* blast = engine::Sprite::create("img_baozha.png");
        blast->setPosition(p);
        blast->setScale(0.1f);
        boardLayer->addChild(blast, 90);
        blast->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 2), engine::RemoveSelf::create()));
    }
    // The board and total from before the move are taken when the board has settled (recordGameArray).
    (void)first;
    // The total rises at once, but the label follows when the flying number lands and calls
    // updateScoreShow.
    addTotalScore(score);
    flyScore(p, score);
    if (broken) --hp;
    // Only the last star of a group starts the chain: fallStar, then combineStar, then
    // checkDeadStar. Starting it earlier would move stars while others still wait to be removed.
    if (last) {
        mainLayout->runAction(
            engine::Sequence::create(engine::Delay::create(0.2f), engine::CallFunc::create([this] { fallStar(); })));
    }
}

void PlayScene::flyScore(engine::Vec2 from, int score) {
    auto* number = createScoreTextAtlas(mainLayout, from, std::to_string(score).c_str());
    const engine::Vec2 labelAt = scoreLabelPoint();
    const float labelWidth = scoreLabel ? scoreLabel->getContentSize().width * scoreLabel->getScaleX() : 0;
    // The target lies 40 below the label because the closing step lifts the number by 40.
    const engine::Vec2 to{labelAt.x + labelWidth * 0.12f, labelAt.y - 40};
    // Flight time grows with height: 600 units below the label gives 600 / 40 * 0.02, or 0.3
    // seconds. A start above the label would give a negative time and is held at 0.
    const float t = std::max(0.0f, (labelAt.y - from.y) / 40 * 0.02f);
    std::vector<engine::Action*> steps{engine::MoveBy::create(0.4f, {0, -40}), engine::MoveTo::create(t, to),
                                       engine::MoveBy::create(0.4f, {0, 40})};
    // Short flights are padded so that flight and pause together last at least 0.1 seconds.
    if (0.1f - t > 0) steps.push_back(engine::Delay::create(0.1f - t));
    steps.push_back(engine::CallFunc::create([this] { updateScoreShow(); }));
    steps.push_back(engine::RemoveSelf::create());
    number->runAction(engine::Sequence::create(steps));
}

// The label's own position in the main layout: what flies to the score lands on its digits, not on the title beside
// them.
engine::Vec2 PlayScene::scoreLabelPoint() const {
    if (!scoreLabel) return {480, 1080};
    // The label may sit inside another node, so its position goes through world space to become a
    // point in the main layout.
    const engine::Vec2 world = scoreLabel->getParent()->convertToWorldSpace(scoreLabel->getPosition());
    return mainLayout->convertToNodeSpace(world);
}

// Moves the sprite side of a shift: the cell array, the star's own column and row, and the
// animation. The target cell must be free by then, because its pointer is overwritten.
void PlayScene::moveStar(const StarShift& shift, const std::vector<engine::Action*>& steps) {
    StarSprite* star = cells[board.index(shift.from.col, shift.from.row)];
    cells[board.index(shift.from.col, shift.from.row)] = nullptr;
    cells[board.index(shift.to.col, shift.to.row)] = star;
    if (!star) return;
    star->setMyCol(shift.to.col);
    star->setMyRow(shift.to.row);
    // A star may be told to close up while its fall is still ending. Under one shared tag the
    // older movement is stopped, so the two never pull at the star together.
    star->stopActionByTag(StarSprite::kDropTag);
    auto* move = engine::Sequence::create(steps);
    move->setTag(StarSprite::kDropTag);
    star->runAction(move);
}

void PlayScene::fallStar() {
    for (const StarShift& s : board.fall()) {
        moveStar(s,
                 {engine::FadeIn::create(0), engine::MoveBy::create(0.038f, {0, MatrixMoveDir == 1 ? -30.0f : 30.0f}),
                  engine::MoveTo::create(0.038f, getCellPosition(s.to.col, s.to.row))});
    }
    // The fall's two steps take 0.076 seconds, so the columns close just after the stars have
    // landed.
    mainLayout->runAction(
        engine::Sequence::create(engine::Delay::create(0.08f), engine::CallFunc::create([this] { combineStar(); })));
}

void PlayScene::combineStar() {
    for (const StarShift& s : board.closeColumns()) {
        moveStar(s, {engine::FadeIn::create(0), engine::MoveTo::create(0.05f, getCellPosition(s.to.col, s.to.row))});
    }
    // Needs no wait for the 0.05 second slide, because the test reads the board and not the sprite
    // positions.
    checkDeadStar();
}

// The closing step of moves and of items that recolour the board. The target is tested first; then
// touch either reopens or the level settles.
void PlayScene::checkDeadStar() {
    checkPassLevel();
    if (board.hasMove()) {
        canTouch = true;
        // Saving is limited to the waiting state, so a board still being set up isn't stored from
        // here.
        if (getGameState() == kStateWaiting) saveGame();
        return;
    }
    // Set before the level end begins: it shuts out taps and items, and makes recordGameArray drop
    // both board texts.
    setGameState(kStateSettling);
    if (GAME_SET_MODE_STANDARD.ruleId == 1) checkWin_Standard(board.count());
}

void PlayScene::praise(int n) {
    const char* picture = nullptr;
    for (const PraiseStep& step : kPraise) {
        if (step.size <= n) {
            picture = step.picture;
            break;
        }
    }
    if (!picture || !praiseSprite) return;
    const engine::Vec2 middle{360, engine::Director::instance().getVisibleSize().height / 2};
    // The previous praise would otherwise reach its final step and hide the new picture early.
    praiseSprite->stopAllActions();
    praiseSprite->setTexture(picture);
    praiseSprite->setPosition(middle);
    // An earlier praise ended at scale 0.8 and faded out. The scale is reset here, the opacity by
    // the instant fade-in.
    praiseSprite->setScale(1);
    praiseSprite->setVisible(true);
    praiseSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(0), engine::MoveBy::create(1, {10, 40}), engine::Delay::create(1),
        engine::Spawn::create(engine::MoveBy::create(1, {0, 20}), engine::ScaleTo::create(1, 0.8f),
                              engine::FadeOut::create(1)),
        engine::Show::create(false)));
    auto* animation = engine::Animation::create({}, 0.2f);
    for (int i = 1; i <= 8; ++i) animation->addFrameWithFile(PUB_strformat("animation/flower/%d.png", i));
    auto* flower = engine::Sprite::create("animation/flower/1.png");
    flower->setPosition(middle);
    boardLayer->addChild(flower, 900);
    flower->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::RemoveSelf::create()));
    playEffect(SOUND_TIP);
}

void PlayScene::showTipBar(int n, int score, engine::Color3B tint) {
    if (!tipBar) return;
    tipBar->setVisible(true);
    // Both lines share the place on screen, so showing one hides the other.
    leftLine->setVisible(false);
    // A negative count stands for a refused break; score and tint are then ignored.
    if (n < 0) {
        layWordRowCentred(tipBar, {engine::Sprite::create("str/ico_noBreak_str.png")}, 180, 360);
        return;
    }
    auto* count = engine::AtlasLabel::create(std::to_string(n), "str/addscore.png", 28, 37, '0');
    count->setColor(tint);
    layWordRowCentred(
        tipBar,
        {engine::Sprite::create("str/ico_check_str.png"), count, engine::Sprite::create("str/ico_a_str.png"),
         engine::AtlasLabel::create(std::to_string(score), "number_curent_score.png", 28, 41, '0'),
         engine::Sprite::create("str/ico_score_str.png")},
        180, 360);
}

void PlayScene::showScorePopup(int score, engine::Vec2 at, engine::Color3B tint) {
    auto* popup = dynamic_cast<engine::ui::TextAtlas*>(scorePopup);
    // The cast gives null for a missing popup as well as for a node of another type.
    if (!popup) return;
    popup->stopAllActions();
    popup->setString(std::to_string(score));
    popup->setColor(tint);
    const float half = popup->getContentSize().width / 2;
    // Keeps the centred text inside the 720 width: one 100 wide stays between 50 and 670. The
    // inner max covers a text wider than 720, where the upper bound would fall below the lower and
    // std::clamp would be undefined.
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

// Enters a star in all three places that must agree: the board, the cell array and the layer. The
// cell should be empty beforehand, as an older sprite would lose its pointer but stay on screen.
void PlayScene::placeStar(StarSprite* star) {
    const int col = star->getMyCol();
    const int row = star->getMyRow();
    board.set(col, row, star->getMyID());
    cells[board.index(col, row)] = star;
    boardLayer->addChild(star, 100);
}

void PlayScene::takeStar(int col, int row) {
    // Fetched before the cell is emptied, since the pointer would be lost afterwards. An empty
    // cell passes through without harm, which lets clearStars visit every cell.
    StarSprite* star = starAt(col, row);
    board.set(col, row, StarBoard::kEmpty);
    cells[board.index(col, row)] = nullptr;
    if (star) {
        dropLater(star);
        star->removeFromParent();
    }
}

void PlayScene::clearStars() {
    for (int i = 0; i < board.size(); ++i) {
        const StarCell c = board.cellOf(i);
        takeStar(c.col, c.row);
    }
    // These pointers may refer to stars just removed, so they are dropped together with them.
    sameStars.clear();
    chosenStar = nullptr;
}

void PlayScene::initMap(const std::string& text) {
    clearStars();
    // The text is read into a separate board, so a text that fails halfway leaves no partial
    // result; the real board is then filled with random stars instead. On success placeStar fills
    // both the board and the cells.
    StarBoard read(board.cols(), board.rows());
    if (read.parse(text, TotalStarColor) != StarBoard::Parse::Ok) {
        for (int col = 0; col < board.cols(); ++col) {
            for (int row = 0; row < board.rows(); ++row) placeStar(StarSprite::addRandomStar(col, row));
        }
    } else {
        for (int i = 0; i < read.size(); ++i) {
            const StarCell c = read.cellOf(i);
            if (read.at(c) != StarBoard::kEmpty) placeStar(StarSprite::addStar(c.col, c.row, read.at(c)));
        }
    }
    for (int colour = 0; colour < TotalStarColor; ++colour) {
        ENGINE_LOG("color%d=%d", colour, board.countOf(colour));
    }
}

void PlayScene::recordGameArray() {
    const GameStates state = getGameState();
    // A finished board must not be kept for continuing or undoing, so both texts are emptied.
    if (state == kStateSettling || state == kStateOver) {
        boardText.clear();
        prevBoardText.clear();
        return;
    }
    // The two texts are the board now and the board before its last change, each with its own total, so that an
    // undo returns to a board with the score it had then.
    const std::string now = board.text();
    // Going from board A at 0 points to B at 20 makes A with 0 the previous board. A further call
    // with B still in place leaves A alone, so repeated saving doesn't use up the undo.
    if (now != boardText) {
        if (!boardText.empty()) {
            prevBoardText = boardText;
            scoreBeforeMove = scoreAtBoardText;
            hpBeforeMove = hpAtBoardText;
        }
        boardText = now;
    }
    // Updated even when the board is the same, and after the copy above. Done earlier, the
    // previous board would be stored with the new total.
    scoreAtBoardText = getTotalScore();
    hpAtBoardText = hp;
}

void PlayScene::setTotalScore(int value) {
    // encrytion changes the value in place, so the field never holds the plain number. Read it
    // through getTotalScore; the target and best scores work alike.
    encrytion(value);
    totalScore = value;
}

void PlayScene::setTargetScore(int value) {
    encrytion(value);
    targetScore = value;
}

void PlayScene::setBestScore(int value) {
    encrytion(value);
    bestScore = value;
}

int PlayScene::getTotalScore() const {
    // A local copy is decoded, so the field keeps its stored form and the method can be const.
    int value = totalScore;
    decryption(value);
    return value;
}

int PlayScene::getTargetScore() const {
    int value = targetScore;
    decryption(value);
    return value;
}

int PlayScene::getBestScore() const {
    int value = bestScore;
    decryption(value);
    // A decoded value that isn't a multiple of 5 counts as no best score: 1235 is returned, 1237
    // becomes 0.
    return value % 5 == 0 ? value : 0;
}

void PlayScene::addTotalScore(int n) {
    const int total = getTotalScore() + n;
    setTotalScore(total);
    // The best score is raised and stored with the very points that beat it, not at the end of the
    // game, so leaving midway doesn't lose it.
    if (total > getBestScore()) {
        setBestScore(total);
        store->setInt("starBestScore", total);
    }
}

void PlayScene::updateScoreShow() {
    if (scoreLabel) scoreLabel->setString(std::to_string(getTotalScore()));
}
