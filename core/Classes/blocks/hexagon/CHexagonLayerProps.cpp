// The hexagon game's screen furniture and its three props.
#include <algorithm>

#include "AudioHelpers.h"
#include "BaseHelper.h"
#include "RulesCheck.h"
#include "UserHelper.h"
#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/AnimationCache.h"
#include "glue/Stat.h"
#include "hexagon/CHexagonLayer.h"
#include "hexagon/CHexagonPieces.h"
#include "player/MyUserHelper.h"
#include "scene/AtlasLabel.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/BlockDialog.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksText.h"
#include "shared/CFreePause.h"
#include "shared/CFreePropDialog.h"
#include "shared/NightSky.h"
#include "shared/ScorePanels.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"

namespace {

// Values of _propMode while the player picks a cell; 0 means no prop is in use. propTouch acts on
// these two alone, so a touch in any other mode changes nothing.
constexpr int kAddMode = 3;
constexpr int kDeleteMode = 4;
// The chosen cell is being added or broken: touches are still held off, and no second cell is taken.
constexpr int kFinishing = -1;
// Caps the shown number only: the price check and the prop dialogs read the full total.
constexpr int kMaxShownCoins = 9999999;
// Each prop has its own counter against this limit, so using up one leaves the others available.
constexpr int kUses = 3;
constexpr float kPropButtonScale = 0.85f;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

// The action is moved into the listener, which outlives this call, and runs on the Ended event
// alone, so the other events of a touch do nothing. The picture path doubles as the node's name.
engine::ui::Button* button(engine::Node* parent, const std::string& picture, engine::Vec2 at, int z,
                           std::function<void()> action) {
    auto* b = engine::ui::Button::create(picture);
    b->setName(picture);
    b->setPosition(at);
    b->addTouchEventListener([action = std::move(action)](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) action();
    });
    parent->addChild(b, z);
    return b;
}

}  // namespace

int CHexagonLayer::GetShowCoins() {
    return std::min(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), kMaxShownCoins);
}

void CHexagonLayer::CreateBgLayout() {
    NightSky::add(this, 0, NightSky::Anchor::Centre, NightSky::Widen::Across);
}

// update reads _coinLabel without testing it, so this must have run before the first update.
void CHexagonLayer::InitUi() {
    CreateBgLayout();
    CreateScoreUi();
    CreateCoinLabel();
    CreateAudioBtn();
    CreateGroupBtn();
    CreatePropBtn();
}

void CHexagonLayer::CreateScoreUi() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    const auto scores = ScorePanels::add(this, size.width / 2 - 330, size.height - 80);
    _bestLabel = scores[0];
    _scoreLabel = scores[1];
    // The round's present score is handed back unchanged beside the stored best, which is 0 when
    // none was ever saved. The best label is then filled from the round, not from the store.
    _round.resetScore(_round.score(), store().getInt("HexHighestScore", 0));
    SetHighestScore(_round.best());
}

void CHexagonLayer::CreateCoinLabel() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    auto* coins = engine::Sprite::create("StartScene/CoinLayout.png");
    coins->setName("LayoutNameCoin");
    // Right of the middle by enough that a five-digit score beside the titles stays clear of it.
    coins->setPosition(size.width / 2 + 100, size.height - 100);
    addChild(coins, 1);
    _coinLabel = engine::AtlasLabel::create(std::to_string(GetShowCoins()), "common/number2.png", 24, 34, '0');
    _coinLabel->setName("TextAtlasNameCoin");
    _coinLabel->setAnchorPoint({0.5f, 0.5f});
    // The label is a child of the coin picture, so this is in the picture's own coordinates: its
    // centre, moved 12 to the right.
    _coinLabel->setPosition(coins->getContentSize().width * 0.5f + 12, coins->getContentSize().height * 0.5f);
    coins->addChild(_coinLabel);
}

void CHexagonLayer::CreateAudioBtn() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    // Any state but 0 counts as on here, while touchEventAudioBtn writes just 0 or 1 and the line
    // sweeps play their sound at exactly 1.
    const bool soundOn = BlocksConfig::instance().getSoundState() != 0;
    _soundButton = button(this, soundOn ? "common/ico_audio_on.png" : "common/ico_audio_off.png",
                          {size.width / 2 + 65, size.height - 190}, 2, [this] { touchEventAudioBtn(); });
}

void CHexagonLayer::CreateGroupBtn() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    auto* about = button(this, "main/ico_about.png", {size.width / 2 + 182, size.height - 190}, 1,
                         [this] { TouchEventGroupBtn(kGuideButton); });
    // Placed from the guide button's width so the two cannot overlap when the picture changes:
    // with a picture 60 wide the pause button stands at 182 + 60 + 20 = 262 right of the middle.
    button(this, "main/ico_stop.png", {about->getPosition().x + about->getContentSize().width + 20, size.height - 190},
           1, [this] { TouchEventGroupBtn(kPauseButton); });
}

void CHexagonLayer::CreatePropBtn() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    float x = size.width / 2 - 280;
    const std::pair<const char*, int> props[] = {{"main/ico_reset_controller.png", kDialogRefreshPieces},
                                                 {"main/ico_del_cell.png", kDialogDeleteCell},
                                                 {"main/ico_add_cell.png", kDialogAddCell}};
    for (auto [picture, code] : props) {
        // The init capture copies the code into each listener, since the loop variable is gone by
        // the time a button is tapped; a structured binding cannot be captured plainly before
        // C++20.
        auto* b = button(this, picture, {x, size.height - 190}, 1, [this, code = code] { touchEventPropBtn(code); });
        // The row of three must end before the sound button, so the prop buttons are drawn a little smaller.
        b->setScale(kPropButtonScale);
        // Steps by the width as drawn, not the picture's own. A picture 100 wide would give steps
        // of 85 + 30 = 115, so centres at 280, 165 and 50 left of the middle.
        x += b->getContentSize().width * kPropButtonScale + 30;
    }
}

// Not gated by controlsOpen(), unlike the guide, pause and prop buttons, so the sound can be
// switched at any point of the game.
void CHexagonLayer::touchEventAudioBtn() {
    BlocksConfig& config = BlocksConfig::instance();
    if (config.getSoundState() == 0) {
        config.setSoundState(1);
        _soundButton->loadTextureNormal("common/ico_audio_on.png");
    } else {
        config.setSoundState(0);
        _soundButton->loadTextureNormal("common/ico_audio_off.png");
        AudioStopBgMusic();
    }
}

void CHexagonLayer::TouchEventGroupBtn(int which) {
    if (!controlsOpen()) return;
    if (which == kGuideButton) {
        showGuide();
        return;
    }
    // The dialog becomes a sibling of this layer, not its child, and its answer comes back as a
    // code to playGameCallBack.
    CFreePause* pause = CFreePause::create(1);
    pause->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CHexagonLayer::playGameCallBack));
    if (getParent()) getParent()->addChild(pause, 1);
}

// The total is polled, so coins gained or spent anywhere show up without a notice. Comparing first
// leaves the label alone on frames where nothing changed.
void CHexagonLayer::update(float) {
    const std::string coins = std::to_string(GetShowCoins());
    if (_coinLabel->getString() != coins) _coinLabel->setString(coins);
    if (rulecheck::enabled()) rulecheck::sprites("hexagon", spriteProblem(), _round.describe());
}

// Returns the first mismatch, or an empty string when sprites and round agree. A null sprite
// counts as colour 0, so a missing sprite where the board holds 5 at row 2, column 3 reads "entry
// 2,3 shows colour 0 for 5". Code that changes a cell must therefore change both the round and the
// map before the next update.
std::string CHexagonLayer::spriteProblem() const {
    if (!_map) return {};
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            const CHexagon* cell = _map->placed[r][c];
            const int colour = _round.board().at({r, c});
            if ((cell ? cell->colour : 0) != colour) {
                return "entry " + std::to_string(r) + "," + std::to_string(c) + " shows colour " +
                       std::to_string(cell ? cell->colour : 0) + " for " + std::to_string(colour);
            }
        }
    }
    int shown = 0;
    for (const CHexagonGroup* piece : _offered) {
        ++shown;
        if (_round.offer(piece->slot) != piece->type) {
            return "slot " + std::to_string(piece->slot) + " shows type " + std::to_string(piece->type);
        }
    }
    // The loop above sees only pieces that are shown; the count also finds a slot with an offer
    // but no piece. An offer of -1 is an empty slot, so slots 4, -1, 7 with one piece shown give
    // "1 pieces shown for 2 on offer".
    int offers = 0;
    for (int slot = 0; slot < HexRound::kSlots; ++slot) offers += _round.offer(slot) != -1 ? 1 : 0;
    if (shown != offers) return std::to_string(shown) + " pieces shown for " + std::to_string(offers) + " on offer";
    return {};
}

// Only opens the dialog. Nothing is charged or counted until its code reaches playGameCallBack.
void CHexagonLayer::touchEventPropBtn(int code) {
    if (!controlsOpen()) return;
    const int coins = ns_common::MyUserHelper::getInstance()->getTotalUserGold();
    const int z = getLocalZOrder() + 1;
    CFreePropDialog* dialog = nullptr;
    if (code == kDialogRefreshPieces) {
        dialog = CFreePropRefresh::create(z);
    } else if (code == kDialogDeleteCell) {
        dialog = CFreeDelCell::create(z, 1);
    } else {
        dialog = CFreeAddCell::create(z, 1);
    }
    dialog->setCallbackFunc(this, static_cast<BlockDialogHandler>(&CHexagonLayer::playGameCallBack));
    dialog->setGold(coins);
    addChild(dialog, 100);
}

// `data` must point to an int code. Replay is free and leaves before the coin test; codes other
// than the three props are ignored. For a prop, coins are tested first, then the use limit, and
// the price is taken once both have passed.
void CHexagonLayer::playGameCallBack(engine::Node*, void* data) {
    const int code = *static_cast<int*>(data);
    if (code == kDialogReplay) {
        Replay();
        return;
    }
    if (code != kDialogRefreshPieces && code != kDialogAddCell && code != kDialogDeleteCell) return;
    auto* player = ns_common::MyUserHelper::getInstance();
    if (player->getTotalUserGold() < kPrice) {
        tovalin::common::showToast(Ln_NoGold);
        UserHelper::showGoldGet();
        return;
    }
    if (code == kDialogRefreshPieces) {
        // With 2 uses behind it the third still goes through and stores 3; from then on the call
        // ends here, uncharged.
        if (_refreshUses > kUses - 1) return;
        removeOffered();
        CreateHexVct(false, 0);
        player->changeUserGold(-kPrice);
        Stat_GameItemUseTimes("HexReset");
        store().setInt("hex_refresh_cell", ++_refreshUses);
        // The new pieces may fit nowhere; the game is saved and tested as after a drop.
        afterMove();
    } else if (code == kDialogAddCell) {
        // Coins are taken now, but the use is counted in propTouch, once a free cell has been
        // chosen.
        if (_addUses > kUses - 1) return;
        _propMode = kAddMode;
        player->changeUserGold(-kPrice);
        SetClip();
    } else {
        // An empty board is refused before paying: delete mode ends only by hitting a filled cell,
        // and there would be none.
        if (_delUses > kUses - 1 || _map->IsEmpty()) return;
        _propMode = kDeleteMode;
        player->changeUserGold(-kPrice);
        SetClip();
    }
}

// Darkens the screen except for a window over the board. The clip is inverted, so the shade is
// drawn outside the window, which spans x from 5 to width - 5 and y from 335 to 1025. _propMask is
// kept so that the end of the prop can remove it.
void CHexagonLayer::SetClip() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    auto* window = engine::ColorLayer::create(engine::Color4B{255, 255, 255, 255}, size.width - 10, 1025 - 335);
    window->setPosition(5, 335);
    _propMask = engine::ClipNode::create(window);
    _propMask->setInverted(true);
    auto* shade = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 210}, size.width, size.height);
    // The background reaches the frame's edges, so the shade must as well.
    shade->setFullScreenDrawing(true);
    _propMask->addChild(shade, 100);
    _propMask->setPosition(0, 0);
    addChild(_propMask, 100);
}

void CHexagonLayer::propTouch(engine::Vec2 at) {
    const engine::Vec2 onBoard = at - _map->getPosition();
    std::optional<HexCell> hit = _map->rules().cellNear({onBoard.x, onBoard.y});
    // A touch that misses the cells leaves the mode as it is, so the player can try again.
    if (!hit) return;
    const bool filled = _map->rules().at(*hit) != 0;
    if (_propMode == kAddMode && !filled) {
        // Round and map are changed together, so they agree while the cell grows. Lines are not
        // cleared until DelClipNode runs after the 0.4 seconds.
        _round.setCell(*hit, 1);
        CHexagon* cell = _map->placeCell(*hit, 1);
        cell->setScale(0.2f);
        cell->runAction(engine::Sequence::create(engine::ScaleTo::create(0.4f, 1),
                                                 engine::CallFunc::create([this] { DelClipNode(); })));
        _propMode = kFinishing;
        store().setInt("hex_add_cell", ++_addUses);
    } else if (_propMode == kDeleteMode && filled && !getChildByName("DestroyOneHex")) {
        _propMode = kFinishing;
        _round.setCell(*hit, 0);
        // The entry is free at once, but the sprite stays a child of the map under the effect;
        // DestroyOneHex removes it when the animation ends.
        CHexagon* cell = _map->takeCell(*hit);
        auto* breakEffect = engine::Sprite::create("animation/break/1.png");
        breakEffect->setName("DestroyOneHex");
        breakEffect->setPosition(at);
        // Above the shade, which sits at 100.
        addChild(breakEffect, 200);
        breakEffect->runAction(engine::Sequence::create(
            engine::Animate::create(engine::AnimationCache::instance().get(kBreakAnimation)),
            engine::CallFunc::create([this, cell] { DestroyOneHex(cell); }), engine::RemoveSelf::create()));
        store().setInt("hex_del_cell", ++_delUses);
    }
}

// No line is looked for, since taking a cell away cannot fill one. The mode is back to 0 before
// afterMove runs.
void CHexagonLayer::DestroyOneHex(CHexagon* cell) {
    cell->removeFromParent();
    if (_propMask) _propMask->removeFromParent();
    _propMask = nullptr;
    _propMode = 0;
    afterMove();
}

void CHexagonLayer::DelClipNode() {
    // The prop placed one cell, so lines are cleared and scored as for a move of one cell.
    const int points = _map->DestroyNew(1);
    AddScore(points, _map->getPosition());
    if (_propMask) _propMask->removeFromParent();
    _propMask = nullptr;
    _propMode = 0;
    // An added cell can take the last place any offered piece had; the game is saved as after a drop.
    afterMove();
}
