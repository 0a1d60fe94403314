/*
 * Builds the pause, continue-or-new and game-over dialogs of the block games. The first two put
 * tagged buttons on a panel in `init`, and `onTag` passes the player's choice to `report` before
 * it closes the dialog or leaves for the home screen. The pause dialog works on its own copies of
 * the play mode and sound state, taken from the shared config in `init` and written back at the
 * start of each `onTag`. The game-over dialog leaves its building to `CFreeOver` and then keeps
 * its button row evenly spaced, checking again on a schedule which buttons show.
 */
#include "shared/StackDialogs.h"

#include <vector>

#include "AudioHelpers.h"
#include "dialogs/CGuideUI.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksHome.h"
#include "shared/RankScene.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"

namespace {
constexpr const char* kMark = "StackGame/CTGchoose.png";
// The pause dialog's rows stand 150 apart. The ranking button's row stays empty, so the rows above it come down and
// the layout row comes up by half a row each, on a panel one row shorter.
constexpr float kRankRowShift = 75;
// The game-over dialog's row runs from x 90 to x 500 on the panel; a shorter one is spaced as evenly about its middle.
constexpr float kOverRowLeft = 90;
constexpr float kOverRowRight = 500;
constexpr float kOverButtonY = 80;
}  // namespace

bool CStackPause::init(int z) {
    if (!initDialog(z, "CStackPause")) return false;
    BlocksConfig& config = BlocksConfig::instance();
    // Both copies must be filled before `initUI`, which picks the sound picture and the ticked
    // layout from them.
    _soundState = config.getSoundState();
    _playMode = config.getPlayMode();
    initUI();
    return true;
}

void CStackPause::initUI() {
    const engine::Size size = visible();
    auto* panel = engine::Sprite::create("StackGame/CTGpausebg.png");
    panel->setPosition(size.width / 2, size.height / 2);
    addChild(panel, 1);
    const engine::Size p = panel->getContentSize();
    // The ranking button is never shown; the rows close over the place it keeps.
    const float up = -kRankRowShift;
    // With the shifts, the replay row stands 110 above the panel's middle (185 - 75), the home row
    // 40 below it (35 - 75) and the layout row 230 below it (-305 + 75).
    const float low = kRankRowShift;
    addTagButton(panel, "common/ico_home.png", {0.5f * p.width, 0.5f * p.height + 35 + up}, kHome, 2);
    addTagButton(panel, "common/ico_replay.png", {0.5f * p.width, 0.5f * p.height + 185 + up}, kReplay, 2);
    engine::ui::Button* go =
        addTagButton(panel, "common/ico_continue.png", {0.75f * p.width, 0.5f * p.height + 35 + up}, kContinue, 2);
    if (auto* rank = addTagButton(panel, "common/ico_rank.png", {0.5f * p.width, 0.5f * p.height - 115}, kRank, 2)) {
        rank->setVisible(false);
    }
    _sound = addTagButton(panel, _soundState == 0 ? "common/ico_audio_off.png" : "common/ico_audio_on.png",
                          {0.25f * p.width, 0.5f * p.height + 35 + up}, kSound, 2);

    struct Box {
        const char* picture;
        int tag;
        float x;
        float dx;
    };
    const Box boxes[3] = {{"StackGame/CTGpauseleft.png", kLayoutLeft, 0.75f, 30},
                          {"StackGame/CTGpuaseright.png", kLayoutRight, 0.5f, 50},
                          {"StackGame/CTGpauseboth.png", kLayoutBoth, 0.25f, 70}};
    // A play mode other than 0 or 1 ticks the box for both sides; `onLayout` maps the tags back to
    // the same numbers.
    const int selected = _playMode == 0 ? kLayoutLeft : _playMode == 1 ? kLayoutRight : kLayoutBoth;
    for (int k = 0; k < 3; ++k) {
        auto* box = engine::ui::CheckBox::create(boxes[k].picture, kMark);
        if (!box) continue;
        box->setTag(boxes[k].tag);
        box->setPosition({boxes[k].x * p.width + boxes[k].dx, 0.5f * p.height - 305 + low});
        box->setSelected(boxes[k].tag == selected);
        // The listener captures this copy by value, because `boxes` no longer exists when the
        // player ticks a box.
        const int tag = boxes[k].tag;
        box->addEventListener([this, tag](engine::Ref*, engine::ui::CheckBoxEventType type) {
            onLayout(tag, type == engine::ui::CheckBoxEventType::Selected);
        });
        panel->addChild(box, 2);
        _layouts[k] = box;
    }
    auto* caption = engine::Sprite::create("StackGame/CTGpuasemode.png");
    caption->setPosition(0.25f * p.width - 70, 0.5f * p.height - 305 + low);
    panel->addChild(caption, 2);
    // Centred across the top, as the other block dialogs' titles are.
    auto* title = engine::Sprite::create("pasue/ico_pause.png");
    // The title's centre hangs below the panel's top by half the continue button's height plus 5,
    // or by 5 alone if that button could not be made.
    const float half = go ? go->getContentSize().height / 2 : 0;
    title->setPosition(0.5f * p.width, p.height - half - 5);
    panel->addChild(title, 2);
}

void CStackPause::onLayout(int tag, bool selected) {
    for (engine::ui::CheckBox* box : _layouts) {
        if (!box) continue;
        // One of the three is always chosen: unticking the chosen one ticks it again.
        box->setSelected(box->getTag() == tag);
    }
    if (tag == 157) {
        _soundState = selected ? 1 : 0;
        return;
    }
    // The choice changes only the member here; the config receives it with the next `onTag`.
    _playMode = tag == kLayoutLeft ? 0 : tag == kLayoutRight ? 1 : 2;
}

// Picks the guide folder by the running scene's tag; null means that the scene has no guide, and
// help then does nothing.
const char* CStackPause::guideFor(int sceneTag) {
    switch (sceneTag) {
        case 1:
            return "guide_stack";
        case 2:
            return "guide_fall";
        case 5:
            return "guide_pill";
        default:
            return nullptr;
    }
}

void CStackPause::onTag(int tag) {
    BlocksConfig& config = BlocksConfig::instance();
    // Stored ahead of the switch, so that replay and home already leave with the layout chosen in
    // this dialog.
    config.setPlayMode(_playMode);
    config.setSoundState(_soundState);
    // Closing or going home may drop the last other reference to the dialog; this one keeps it
    // alive until the method returns.
    engine::Handle<engine::Ref> keep(this);
    switch (tag) {
        case kReplay:
            report(kStackReplay);
            close();
            break;
        case kContinue:
            report(kStackContinue);
            close();
            break;
        case kHome:
            report(kStackHome);
            goBlocksHome();
            break;
        case kSound:
            if (_soundState == 1) {
                _soundState = 0;
                if (_sound) _sound->loadTextureNormal("common/ico_audio_off.png");
                AudioStopBgMusic();
            } else {
                _soundState = 1;
                if (_sound) _sound->loadTextureNormal("common/ico_audio_on.png");
            }
            break;
        case kShare:
            shareApp(_score);
            break;
        case kRank:
            if (engine::Scene* rank = RankScene::createScene()) engine::Director::instance().pushScene(rank);
            break;
        case kHelp: {
            engine::Scene* scene = engine::Director::instance().getRunningScene();
            const char* folder = scene ? guideFor(scene->getTag()) : nullptr;
            if (!folder) break;
            _guide = CGuideUI::create(
                folder, [this] { guideCallBack(); }, "jpg", "");
            if (_guide) addChild(_guide, 9999);
            break;
        }
        default:
            break;
    }
}

// Clearing the pointer along with the removal lets a second call pass without touching a guide
// that is gone.
void CStackPause::guideCallBack() {
    if (_guide) _guide->removeFromParent();
    _guide = nullptr;
}

bool CStackChoose::init(int z) {
    if (!initDialog(z, "CStackChoose")) return false;
    const engine::Size size = visible();
    auto* panel = engine::Sprite::create("StackGame/CTGChoosebg.png");
    panel->setPosition(size.width / 2, size.height / 2);
    addChild(panel, 1);
    const engine::Size p = panel->getContentSize();
    // The two buttons stand near the thirds of the panel, pushed 10 apart from them each way: on a
    // panel 300 high, at 210 and 90.
    addTagButton(panel, "StackGame/CTGchcontinue.png", {0.5f * p.width, 2 * p.height / 3 + 10}, kContinue, 2);
    addTagButton(panel, "StackGame/CTGchnew.png", {0.5f * p.width, p.height / 3 - 10}, kNew, 2);
    return true;
}

void CStackChoose::onTag(int tag) {
    if (tag != kContinue && tag != kNew) return;
    engine::Handle<engine::Ref> keep(this);
    // Starting anew is reported with the same code as the pause dialog's replay, so whoever
    // receives it handles both alike.
    report(tag == kContinue ? kStackContinue : kStackReplay);
    close();
}

bool CStackOver::init(int z) {
    if (!CFreeOver::init(z, kStack)) return false;
    // The host may show or hide the video button at any time after this; the row follows on the next frame.
    closeButtonRow();
    schedule([this](float) { closeButtonRow(); }, "closeButtonRow");
    return true;
}

void CStackOver::closeButtonRow() {
    engine::Node* panel = this->panel();
    if (!panel) return;
    // Replay, home, video and share, in that order along the row, at their own places when all four show; those
    // that are hidden leave no gap.
    const engine::Vec2 places[] = {
        {kOverRowLeft, kOverButtonY}, {220, kOverButtonY}, {360, kOverButtonY}, {kOverRowRight, kOverButtonY}};
    engine::Node* slots[4] = {};
    for (engine::Node* child : panel->getChildren()) {
        // The video button is known by its name, the others by type, height and tag. The layout
        // below must therefore keep their y at exactly `kOverButtonY`, or the next call would no
        // longer find them.
        if (child->getName() == "VideoBtn") {
            slots[2] = child;
        } else if (dynamic_cast<engine::ui::Button*>(child) && child->getPosition().y == kOverButtonY) {
            if (child->getTag() == kReplay) slots[0] = child;
            if (child->getTag() == kHome) slots[1] = child;
            if (child->getTag() == kShare) slots[3] = child;
        }
    }
    // Bit k stands for slot k: replay, home and share without video give 1 + 2 + 8 = 11.
    unsigned shown = 0;
    for (int k = 0; k < 4; ++k) {
        if (slots[k] && slots[k]->isVisible()) shown |= 1u << k;
    }
    // Positions are written only when the set of visible buttons changes, which keeps the repeated
    // calls cheap.
    if (shown == _rowShown) return;
    _rowShown = shown;

    std::vector<engine::Node*> row;
    for (int k = 0; k < 4; ++k) {
        if (shown & (1u << k)) row.push_back(slots[k]);
    }
    // The full row returns to its fixed places, whose gaps of 130, 140 and 140 differ slightly
    // from the even pitch used below.
    if (row.size() == 4) {
        for (int k = 0; k < 4; ++k) slots[k]->setPosition(places[k]);
        return;
    }
    const float middle = (kOverRowLeft + kOverRowRight) / 2;
    const float pitch = (kOverRowRight - kOverRowLeft) / 3;
    // The middle is 295 and the pitch 410 / 3, about 136.7. Three buttons start at 295 - 136.7 =
    // 158.3 and end at 431.7; a single one stands at 295. With none visible, the loop has nothing
    // to place.
    const float first = middle - pitch * (static_cast<float>(row.size()) - 1) / 2;
    for (size_t k = 0; k < row.size(); ++k) row[k]->setPosition(first + pitch * static_cast<float>(k), kOverButtonY);
}
