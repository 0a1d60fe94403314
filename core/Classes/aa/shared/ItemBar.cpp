/*
 * Builds the row of buttons at the top of a game and handles their taps. Home and level select
 * leave the game, the music and sound buttons flip a stored switch and redraw from the store, and
 * help and props are passed to callbacks that the owner gives. The buttons keep a pointer to this
 * object, so it must stay at its address for as long as they can be tapped.
 */
#include "ItemBar.h"

#include <string>

#include "AudioHelpers.h"
#include "CUserDefaultCfg.h"
#include "ShooterKit.h"
#include "ShooterScenes.h"
#include "scene/AtlasLabel.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {

struct BarItem {
    const char* picture;
    int tag;
};
// Listed from left to right; a button's place follows from its position here.
constexpr BarItem kItems[] = {{"All/Home.png", ItemBar::kHome},       {"All/SelectHurdle.png", ItemBar::kSelect},
                              {"All/MusicOpen.png", ItemBar::kMusic}, {"All/SoundOpen.png", ItemBar::kSound},
                              {"All/AliveIcon.png", ItemBar::kProps}, {"All/Help.png", ItemBar::kHelp}};

}  // namespace

// Does not look at the music switch, so a caller checks GetAudio first.
void PlayShooterMusic() {
    AudioPlayBgMusic("Audio/backgroud.mp3");
}

void ItemBar::Create(engine::Node* parent, std::function<void()> onProps, std::function<void()> onHelp,
                     bool withProps) {
    m_onProps = std::move(onProps);
    m_onHelp = std::move(onHelp);
    const engine::Size size = ShooterVisibleSize();
    auto* bar = engine::ui::Layout::create();
    bar->setName("LayoutItemName");
    bar->setContentSize({size.width, 70});
    bar->setPosition(0, size.height - 95);
    bar->setTouchEnabled(true);
    bar->addTouchEventListener([](engine::Ref*, engine::ui::TouchEventType) { TouchEventLayout(); });
    parent->addChild(bar, 1);
    // Six slots of 86 with 25 between, or five with 35 between.
    const float first = withProps ? size.width / 2 - 277 : size.width / 2 - 242;
    // Both layouts are centred: five steps of 111 span 555, about twice 277, and four steps of 121
    // span 484, twice 242.
    const float pitch = withProps ? 111.0f : 121.0f;
    int slot = 0;
    for (const BarItem& item : kItems) {
        // Skipped before the slot number is used up, so the help button closes the gap.
        if (item.tag == kProps && !withProps) continue;
        engine::ui::Button* button =
            AddShooterButton(bar, item.picture, "", {first + pitch * static_cast<float>(slot++), 35}, item.tag, 0,
                             [this](int tag) { HandleItemBtn(tag); });
        if (item.tag == kMusic) m_music = button;
        if (item.tag == kSound) m_sound = button;
        if (item.tag == kProps) m_props = button;
    }
    if (m_props) {
        m_count = engine::AtlasLabel::create("0", "Alive/WhiteNumber.png", 20, 30, '0');
        m_count->setName("AliveCount");
        // Anchored at its left edge, the number grows to the right, which is why ShowProps moves
        // it left as digits are added.
        m_count->setAnchorPoint({0, 0.5f});
        m_props->addChild(m_count, 1);
    }
    ShowProps();
}

// Reads the switches back from the store, so a new value has to be saved before the call.
void ItemBar::ShowSwitches() {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    if (m_music) m_music->loadTextureNormal(cfg->GetAudio() ? "All/MusicOpen.png" : "All/MusicClose.png");
    if (m_sound) m_sound->loadTextureNormal(cfg->GetSound() ? "All/SoundOpen.png" : "All/SoundClose.png");
    if (cfg->GetAudio()) {
        PlayShooterMusic();
    } else {
        AudioStopBgMusic();
    }
}

// Does nothing on a bar without the props button. On a button 86 wide the number starts at 35 with
// one digit, about 28.7 with two and 13.5 with three; the shown value stops at 999, so three is
// the most.
void ItemBar::ShowProps() {
    if (!m_count) return;
    const int shown = CUserDefaultCfg::GetInstance()->GetShowReward();
    m_count->setString(std::to_string(shown));
    const engine::Size button = m_props->getContentSize();
    float x = button.width / 2 - 8;
    if (shown >= 100) {
        x = button.width / 4 - 8;
    } else if (shown >= 10) {
        x = button.width / 3;
    }
    m_count->setPosition(x, button.height / 2);
}

// The callbacks are tested before use because calling an empty std::function throws.
void ItemBar::HandleItemBtn(int tag) {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    switch (tag) {
        case kHome:
            GoShooterHome();
            break;
        case kSelect:
            GoLevelSelect();
            break;
        case kMusic:
            cfg->SetAudio(cfg->GetAudio() ? 0 : 1);
            ShowSwitches();
            break;
        case kSound:
            cfg->SetSound(cfg->GetSound() ? 0 : 1);
            ShowSwitches();
            break;
        case kHelp:
            if (m_onHelp) m_onHelp();
            break;
        case kProps:
            if (m_onProps) m_onProps();
            break;
        default:
            break;
    }
}
