/*
 * Runs the hexagon puzzle's screen: it turns touches into drops on `_round`, which holds the
 * rules, and draws the events that come back. A touch picks up an offered piece, each move snaps
 * it to board cells in `_target`, and the release hands those cells to the round. The outcome is
 * then shown in order: cells placed, lines swept, score, new pieces, and last a save or the end of
 * the game. `g_hex_control`, `_deadEnd` and `_propMode` decide between them whether a touch may
 * start a move. The saved flag tells the next start whether to resume or begin afresh.
 */
#include "hexagon/CHexagonLayer.h"

#include <algorithm>

#include "AudioHelpers.h"
#include "BaseHelper.h"
#include "CFileRD.h"
#include "PubRandom.h"
#include "PubText.h"
#include "RulesCheck.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/AnimationCache.h"
#include "base/Log.h"
#include "dialogs/CGuideUI.h"
#include "glue/Stat.h"
#include "hexagon/CHexagonPieces.h"
#include "input/KeyListener.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/BlockDialog.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksHome.h"
#include "shared/BlocksText.h"
#include "shared/CFreeAlive.h"
#include "shared/CFreeOver.h"
#include "shared/GainPopup.h"
#include "shared/GameSetMode.h"
#include "shared/ScoreReport.h"
#include "storage/KeyValueStore.h"

namespace {

int drawBetween(int lo, int hi) {
    return static_cast<int>(PUB_GetRandWithRange(lo, hi));
}

constexpr const char* kBestKey = "HexHighestScore";
constexpr const char* kGuideKey = "hexmodeguide";
// How far above the finger a picked-up piece rides. Moves only add the finger's delta, so the
// distance set at pick-up lasts for the whole drag.
constexpr float kLift = 67.5f;
constexpr float kDeadEndSeconds = 3;
constexpr int kBackKeys[] = {engine::kKeyBack, engine::kKeyBackspace};

// Continue units used, kept for the whole process.
int g_hexContinues = 0;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}
engine::Size visible() {
    return engine::Director::instance().getVisibleSize();
}

// The shadow exists only if `clone` gave one in `addOffered`, hence the null check.
void showHint(CHexagonGroup* piece, bool shown) {
    if (engine::Node* hint = piece->getChildByName(kHintName)) hint->setVisible(shown);
}

}  // namespace

bool CHexagonScene::init() {
    if (!CBaseScene::init()) return false;
    setTag(4);
    if (CHexagonLayer* layer = CHexagonLayer::create()) addChild(layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key, nullptr); };
    addKeyListener(keys);
    return true;
}

void CHexagonScene::EnterBackGround() {
    Stat_GameStopTime(CurGameSet.nameEn);
}
void CHexagonScene::EnterForeGround() {
    Stat_GameStartTime();
}

// One press closes one thing: a pause dialog under a child of the scene first, then one held by
// the scene itself, and only with neither open does the player go home. The loop must return right
// after the removal and not look further.
void CHexagonScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (std::find(std::begin(kBackKeys), std::end(kBackKeys), keyCode) == std::end(kBackKeys)) return;
    for (engine::Node* child : getChildren()) {
        if (engine::Node* pause = child->getChildByName("CFreePause")) {
            pause->removeFromParent();
            return;
        }
    }
    if (engine::Node* pause = getChildByName("CFreePause")) {
        pause->removeFromParent();
        return;
    }
    goBlocksHome();
}

// The prop counts come from the store, so leaving the screen does not reset them; `Replay` zeroes
// both the members and the stored values.
CHexagonLayer::CHexagonLayer() {
    _file = std::make_unique<CFileRD>("hex.data");
    _refreshUses = store().getInt("hex_refresh_cell", 0);
    _addUses = store().getInt("hex_add_cell", 0);
    _delUses = store().getInt("hex_del_cell", 0);
}

CHexagonLayer::~CHexagonLayer() = default;

void CHexagonLayer::LoadAnimation() {
    // Five frames of 0.15 s each, built once for the process; the last frame stays until the sprite goes.
    auto cache = [](const std::string& name, const std::string& prefix) {
        if (engine::AnimationCache::instance().get(name)) return;
        auto* frames = engine::Animation::create({}, 0.15f);
        for (int i = 1; i <= 5; ++i) frames->addFrameWithFile(PUB_strformat("%s%d.png", prefix.c_str(), i));
        frames->setRestoreOriginalFrame(false);
        engine::AnimationCache::instance().add(name, frames);
    };
    cache(kBreakAnimation, "animation/break/");
    cache(kAddAnimation, "animation/addAction/");
}

int CHexagonLayer::CreateIndexBy() {
    return HexRound::drawType(drawBetween);
}

CHexagonGroup* CHexagonLayer::CreateHexGroup(int type) {
    return createHexPiece(type);
}

// Centres the slots in three equal columns: with a width of 720, slots 0, 1 and 2 stand at x 120,
// 360 and 600. The height shifts with the banner's offset.
engine::Vec2 CHexagonLayer::slotPosition(int slot) const {
    const float w = visible().width;
    return {w / 6 + slot * w / 3, 160.0f + TovalinAd::getAdBannerOffset("blocks_hex")};
}

bool CHexagonLayer::init() {
    if (!Layer::init()) return false;
    setName("CHexagonLayer");
    // The random source must be set before `ResetHex` below deals the first pieces.
    _round.setDraw(drawBetween);
    ListenEvent();
    LoadAnimation();
    InitUi();
    std::optional<HexData> saved = ReadData();
    // Only a save with flag 1 is a game in progress. No save, or one with flag 0, starts a new
    // game with the continues back at zero.
    if (saved && saved->flag == 1) {
        ContinueGame(*saved);
    } else {
        g_hexContinues = 0;
        ResetHex();
        ResetData(0);
    }
    scheduleUpdate();
    return true;
}

void CHexagonLayer::ListenEvent() {
    auto* touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    touches->onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
    touches->onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t); };
    touches->onTouchCancelled = [this](engine::Touch* t) { onTouchCancelled(t); };
    addTouchListener(touches);
}

// Replaces the map node with a fresh one. The map borrows a pointer to `_round`, which this layer
// owns, so it must not outlive the layer. It starts without the cells of a saved game;
// `ContinueGame` places those afterwards.
void CHexagonLayer::CreateMap() {
    if (_map) _map->removeFromParent();
    _map = CHexagonMap::create();
    _map->round = &_round;
    const engine::Size size = visible();
    _map->setPosition(size.width / 2, size.height / 2 + 45);
    addChild(_map, 1);
}

void CHexagonLayer::removeOffered() {
    for (CHexagonGroup* piece : _offered) piece->removeFromParent();
    _offered.clear();
    // The held piece may be one of those just removed, so the pointer must not survive them.
    _held = nullptr;
}

// Puts a piece in its slot at rest scale. `home` is where a failed or cancelled drag returns it,
// and `slot` is what the round is told on a drop. A null piece is ignored and the slot stays
// empty.
void CHexagonLayer::addOffered(CHexagonGroup* piece, int slot) {
    if (!piece) return;
    piece->slot = slot;
    piece->home = slotPosition(slot);
    piece->setPosition(piece->home);
    piece->setScale(kRestScale);
    // The placement shadow: the same piece in its dark colours, under the piece's own cells, shown while it fits.
    if (CHexagonGroup* hint = piece->clone()) {
        hint->setName(kHintName);
        hint->setVisible(false);
        piece->addChild(hint, 0);
    }
    addChild(piece, 1);
    _offered.push_back(piece);
}

// With `same` set, `type` goes to the round's deal; otherwise -1 goes in its place and `type` is
// ignored.
void CHexagonLayer::CreateHexVct(bool same, int type) {
    playDealt(_round.deal(same ? type : -1));
}

void CHexagonLayer::playDealt(const std::vector<HexEvent>& dealt) {
    // This forgets the old pieces without taking their nodes off the screen, so callers must
    // remove those first, as `removeOffered` does.
    _offered.clear();
    for (const HexEvent& e : dealt) addOffered(CreateHexGroup(e.type), e.slot);
}

void CHexagonLayer::ResetHex() {
    removeOffered();
    _round.clearBoard();
    CreateMap();
    CreateHexVct(false, 0);
}

void CHexagonLayer::ResetData(int score) {
    // The best score is read from the store each time, so the round starts from the value
    // `showScore` last saved there.
    _round.resetScore(score, store().getInt(kBestKey, 0));
    SetCurScore(_round.score());
    SetHighestScore(_round.best());
}

void CHexagonLayer::ResetScoreUi() {
    SetCurScore(0);
    SetHighestScore(0);
    SetHighestScore(store().getInt(kBestKey, 0));
}

void CHexagonLayer::SetCurScore(int value) {
    _scoreLabel->setString(std::to_string(value));
}
void CHexagonLayer::SetHighestScore(int value) {
    _bestLabel->setString(std::to_string(value));
}

void CHexagonLayer::AddScore(int points, engine::Vec2 where) {
    showScore(_round.addScore(points), where);
}

// Takes the totals from the event instead of adding up here, so the labels cannot drift from the
// round. The best score is stored on every gain, so it survives a game that is never finished.
void CHexagonLayer::showScore(const HexEvent& scored, engine::Vec2 where) {
    showGainPopup(this, scored.points, where);
    SetCurScore(scored.total);
    SetHighestScore(scored.best);
    store().setInt(kBestKey, scored.best);
}

void CHexagonLayer::Replay() {
    WriteData(0);
    // A dead end may still be counting down; without this its dialog would open over the new game.
    // Since that callback also clears `_deadEnd`, the next line has to do it instead.
    unschedule("hex-dead-end");
    _deadEnd = false;
    g_hex_control = 0;
    ResetData(0);
    ResetHex();
    ResetUi();
    _refreshUses = _addUses = _delUses = 0;
    store().setInt("hex_refresh_cell", 0);
    store().setInt("hex_add_cell", 0);
    store().setInt("hex_del_cell", 0);
    g_hexContinues = 0;
}

// Reports the score, plays the end picture and opens a dialog after the wait. The picture takes
// 0.8 + 1.2 = 2 seconds and removes itself, a second before the dialog comes at 3.
void CHexagonLayer::GameOverCb(int) {
    submitBlockScore(_round.best(), _round.score());
    const engine::Size size = visible();
    auto* end = engine::Sprite::create("gameover/ico_end.png");
    end->setPosition(size.width / 2, size.height / 2);
    addChild(end, 99);
    end->runAction(engine::Sequence::create(engine::ScaleTo::create(0.8f, 1.2f), engine::ScaleTo::create(1.2f, 0.4f),
                                            engine::RemoveSelf::create()));
    // Until the offer or the end dialog opens, nothing on the screen may start a move.
    _deadEnd = true;
    scheduleOnce(
        [this](float) {
            _deadEnd = false;
            if (g_hexContinues == 3) {
                GameOver();
            } else {
                Alive();
            }
        },
        kDeadEndSeconds, "hex-dead-end");
}

void CHexagonLayer::Alive() {
    CFreeAlive* dialog = CFreeAlive::create(getLocalZOrder() + 1, g_hexContinues);
    // Without an offer dialog the player would be left on a dead board, so the game ends directly.
    if (!dialog) {
        GameOver();
        return;
    }
    dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CHexagonLayer::OverGameCallback));
    dialog->setGold(kPrice);
    addChild(dialog, 100);
}

void CHexagonLayer::GameOver() {
    CFreeOver* over = CFreeOver::create(getLocalZOrder() + 1);
    over->setScore(_round.score());
    // One coin per full hundred points, the rest dropped: a score of 1250 pays 12, and 99 pays
    // nothing.
    const int gold = _round.score() / 100;
    ns_common::MyUserHelper::getInstance()->changeUserGold(gold);
    over->setGold(gold);
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CHexagonLayer::OverGameCallback));
    if (getParent()) getParent()->addChild(over, 100);
}

// Handles the buttons of both the continue offer and the end dialog; `data` points to an int
// holding the choice.
void CHexagonLayer::OverGameCallback(engine::Node*, void* data) {
    switch (*static_cast<int*>(data)) {
        case kDialogReplay:
            Replay();
            break;
        case kDialogPaidContinue:
            // The balance is checked before anything is charged or dealt. Too few coins ends the
            // game instead of returning to the offer.
            if (ns_common::MyUserHelper::getInstance()->getTotalUserGold() < kPrice) {
                tovalin::common::showToast(Ln_NoGold);
                GameOver();
                return;
            }
            g_hexContinues += 1;
            ns_common::MyUserHelper::getInstance()->changeUserGold(-kPrice);
            removeOffered();
            CreateHexVct(true, 0);
            // The dead end saved flag 0, so the continued game has to be marked as resumable
            // again.
            WriteData(1);
            break;
        case kDialogDeclineContinue:
            GameOver();
            break;
        case kDialogFreeContinue:
            g_hexContinues += 2;
            removeOffered();
            CreateHexVct(true, 0);
            break;
        default:
            break;
    }
}

// Flag 1 marks a game to resume, 0 one that is finished; the round is written in both cases, and
// `init` acts on the flag.
void CHexagonLayer::WriteData(int flag) {
    const std::vector<unsigned char> bytes = _round.save(flag).encode();
    _file->Write_v2(bytes.data(), static_cast<int>(bytes.size()), false);
}

std::optional<HexData> CHexagonLayer::ReadData() {
    void* buffer = nullptr;
    int n = 0;
    std::optional<HexData> data;
    if (_file->Read(&buffer, &n)) data = HexData::decode(buffer, static_cast<size_t>(n));
    // The buffer is released here whether or not the read succeeded, and only after decoding has
    // finished with it.
    if (buffer) CFileRD::ReleaseBuff(static_cast<char*>(buffer));
    return data;
}

// Rebuilds round and screen from one save. The map must exist before cells are placed on it;
// colour 0 is an empty cell, and an offer with -1 as type or slot is skipped.
void CHexagonLayer::ContinueGame(const HexData& data) {
    removeOffered();
    CreateMap();
    _round.restore(data);
    for (const HexData::Placed& cell : data.cells) {
        if (cell.colour != 0) _map->placeCell({cell.row, cell.col}, cell.colour);
    }
    for (const HexData::Offer& offer : data.offers) {
        if (offer.type != -1 && offer.slot != -1) addOffered(CreateHexGroup(offer.type), offer.slot);
    }
    ResetData(data.score);
}

void CHexagonLayer::showGuide() {
    TovalinAd::hideBanner();
    if (_guide) return;
    _guide = CGuideUI::create(
        "guide_hex",
        [this] {
            TovalinAd::showBanner(1);
            // The guide is still in its own handler here, so it leaves the layer on the next frame.
            engine::Node* closed = _guide;
            _guide = nullptr;
            if (closed) scheduleOnce([closed](float) { closed->removeFromParent(); }, 0, "guide-closed");
            // Stored only on closing, so a guide that was left open shows again on the next entry.
            store().setBool(kGuideKey, false);
        },
        "png", "");
    if (_guide) addChild(_guide, 9999);
}

void CHexagonLayer::onEnter() {
    Layer::onEnter();
    Stat_GameStartTime();
    TovalinAd::showBanner(1);
    if (store().getBool(kGuideKey, true)) showGuide();
}

void CHexagonLayer::onExit() {
    // A piece still in hand when the screen goes must not lock the next game.
    g_hex_control = 0;
    _held = nullptr;
    // A cell prop paid for but not yet used when the screen goes gives its coins back.
    if (_propMode == 3 || _propMode == 4) ns_common::MyUserHelper::getInstance()->changeUserGold(kPrice);
    // Cleared after the refund, so leaving again cannot pay the coins back twice.
    _propMode = 0;
    Stat_GameStopTime(CurGameSet.nameEn);
    AudioStopBgMusic();
    TovalinAd::hideBanner();
    Layer::onExit();
}

// Open only with no piece in hand, no dead end waiting for its dialog and no prop in use.
bool CHexagonLayer::controlsOpen() const {
    return g_hex_control == 0 && !_deadEnd && _propMode == 0;
}

bool CHexagonLayer::onTouchBegan(engine::Touch* touch) {
    // The touch is claimed even though nothing is picked up, because `onTouchEnded` must receive
    // it to apply the prop.
    if (_propMode != 0) return true;
    if (g_hex_control >= 1 || _deadEnd) return false;
    const engine::Vec2 at = touch->getLocation();
    for (CHexagonGroup* piece : _offered) {
        // Dividing by the scale measures the touch in the piece's full-size units. At a scale of
        // 0.5, a finger 100 to the side counts as 200 and still hits, while 140 counts as 280 and
        // misses.
        const engine::Vec2 local = (at - piece->getPosition()) * (1 / piece->getScale());
        if (static_cast<int>(std::abs(local.x)) <= 272 && static_cast<int>(std::abs(local.y)) < 225) {
            // A tap without a move never reaches `snapPiece`, so starting from false sends the
            // piece home instead of dropping it on an old `_target`.
            piece->fits = false;
            piece->setScale(1);
            piece->setPosition(piece->getPosition().x, at.y + kLift);
            piece->setLocalZOrder(5);
            _held = piece;
            g_hex_control = 1;
            return true;
        }
    }
    return false;
}

void CHexagonLayer::onTouchMoved(engine::Touch* touch) {
    if (_propMode != 0 || !_held) return;
    _held->setScale(1);
    _held->setPosition(_held->getPosition() + touch->getDelta());
    snapPiece();
}

// Works out anew on every move whether the piece fits. The cells of `_target` are complete only
// when `fits` stays true; after a break the list is partial and must not be used. A cell's board
// position is read only once `IsInMap` has accepted it.
void CHexagonLayer::snapPiece() {
    _held->fits = true;
    _target.clear();
    for (size_t i = 0; i < _held->cells.size(); ++i) {
        CHexagon* cell = _held->cells[i];
        if (!_map->IsInMap(_held, cell, _held->gridCells[i].row, _held->gridCells[i].col)) {
            _held->fits = false;
            break;
        }
        const HexCell at{cell->boardRow, cell->boardCol};
        // At exactly half a pitch two cells of the piece can snap to one board cell: such a drop does not fit.
        if (std::find(_target.begin(), _target.end(), at) != _target.end()) {
            _held->fits = false;
            break;
        }
        _target.push_back(at);
    }
    showHint(_held, _held->fits);
}

void CHexagonLayer::onTouchEnded(engine::Touch* touch) {
    if (_propMode != 0) {
        propTouch(touch->getLocation());
        return;
    }
    // The lock is released before any early return below, or a failed drop would leave the screen
    // refusing touches.
    g_hex_control = 0;
    if (!_held) return;
    CHexagonGroup* piece = _held;
    _held = nullptr;
    if (!piece->fits) {
        piece->setPosition(piece->home);
        piece->setScale(kRestScale);
        piece->setLocalZOrder(1);
        return;
    }
    std::vector<HexEvent> events = _round.drop(piece->slot, _target);
    if (events.empty()) {
        // The screen found the drop fitting and the round did not: the two disagree on the board or the offer. The
        // piece goes back to its slot, and a checked game stops here.
        if (rulecheck::enabled()) {
            rulecheck::fail("hexagon", "the round refused the drop of slot " + std::to_string(piece->slot),
                            _round.describe());
        }
        piece->setPosition(piece->home);
        piece->setScale(kRestScale);
        piece->setLocalZOrder(1);
        return;
    }
    // A successful drop's first three events are read by position: the placed cells, the swept
    // lines and the score. The cells go on the map before the sweep, so that a line completed by
    // this piece includes them.
    for (const HexCell& at : events[0].cells) {
        _map->placeCell(at, events[0].colour);
        auto* burst = engine::Sprite::create("animation/addAction/1.png");
        burst->setPosition(CHexagonGroup::CalcPosBy(at, kHexBoardRows));
        _map->addChild(burst, 200);
        burst->runAction(
            engine::Sequence::create(engine::Animate::create(engine::AnimationCache::instance().get(kAddAnimation)),
                                     engine::RemoveSelf::create()));
    }
    if (BlocksConfig::instance().getSoundState() == 1) AudioPlaySound("sound/s_move.wav");
    // The piece leaves the list before `playDealt` can refill it, but its node stays until the
    // score is shown.
    _offered.remove(piece);
    _map->sweepLines(events[1].lines);
    showScore(events[2], touch->getLocation());
    piece->removeFromParent();
    // The three events already shown go, then all others but the deals; what remains, if anything,
    // is the new set of pieces.
    events.erase(events.begin(), events.begin() + 3);
    std::erase_if(events, [](const HexEvent& e) { return e.kind != HexEvent::Kind::Dealt; });
    if (!events.empty()) playDealt(events);
    afterMove();
}

void CHexagonLayer::afterMove() {
    rulecheck::afterMove("hexagon", _round);
    // Asked after any new pieces have been dealt, so the game ends only when none of the current
    // offer fits.
    if (_round.anyFits()) {
        WriteData(1);
    } else {
        ENGINE_LOG("game over");
        GameOverCb(0);
        // With flag 0, leaving during the wait or the dialog does not bring the dead board back on
        // the next start.
        WriteData(0);
    }
}

void CHexagonLayer::onTouchCancelled(engine::Touch*) {
    // A cancelled touch in prop mode leaves the mask and the mode as they are.
    if (_propMode != 0) return;
    g_hex_control = 0;
    if (_held) {
        _held->setPosition(_held->home);
        _held->setScale(kRestScale);
        _held->setLocalZOrder(1);
        // The last move may have left the shadow showing, and at home it would appear inside the
        // resting piece.
        showHint(_held, false);
        _held = nullptr;
    }
}
