/*
 * Lays the pause buttons out in a grid and acts on the one tapped. A button hands its tag to
 * touchEventMainItemBtn, which passes it to HandleMainItem, where a switch picks the action. The
 * game layer is looked up from this menu's parent at each tap, so no pointer to it is kept here.
 * The mark over the music button follows the stored audio setting, both when the grid is built and
 * after each switch.
 */
#include "CPauseAA.h"

#include "CShooterLayer.h"
#include "CUserDefaultCfg.h"
#include "ShooterKit.h"
#include "ShooterNames.h"
#include "ShooterScenes.h"
#include "glue/PubGlue.h"
#include "rewards/ShareRewards.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {

// The order gives the place in the grid, and the tag picks the case in HandleMainItem. Rows can
// change places, but a changed tag needs its case changed with it, and kShareTag or kMusicTag
// where it is one of those.
constexpr ns_common::IconPathAndTag kPauseItems[] = {
    {"PauseLayer/Home.png", 0},  {"PauseLayer/SelectHurdle.png", 1}, {"PauseLayer/Continue.png", 2},
    {"PauseLayer/Audio.png", 3}, {"PauseLayer/Share.png", 4},        {"PauseLayer/Help.png", 5},
};
constexpr float kCell = 200;
// The card's title band above the grid.
constexpr float kCardTop = 100;
constexpr int kShareTag = 4;
constexpr int kMusicTag = 3;

}  // namespace

bool CPauseAA::init(int z) {
    if (!ColorLayer::init()) return false;
    setName(g_pPauseLayerAA);
    setLocalZOrder(z);
    CreateMainItemLayout(kPauseItems, static_cast<int>(std::size(kPauseItems)));
    MakeShooterModal(this, 60);
    return true;
}

void CPauseAA::CreateCard() {
    // The grid is two cells high below the cursor's first row: the card holds it and the title above it, and the
    // tiles lie over the cells to part them.
    const engine::Size size = ShooterVisibleSize();
    // A cell is placed by its lower left corner, so the grid's top lies one cell above the first
    // cursor. On a screen 1280 high the cursor starts at 768, the grid spans 568 to 968, the tiles
    // centre on 768 and the card's top edge is at 1068.
    const float gridTop = size.height * 3 / 5 + kCell;
    auto* card = engine::Sprite::create("PauseLayer/Frame.png");
    const engine::Size box = card->getContentSize();
    card->setPosition(size.width / 2, gridTop + kCardTop - box.height / 2);
    addChild(card, 0);
    auto* tiles = engine::Sprite::create("PauseLayer/Tiles.png");
    tiles->setPosition(size.width / 2, gridTop - kCell);
    addChild(tiles, 1);
}

void CPauseAA::CreateMainItemLayout(const ns_common::IconPathAndTag* items, int count) {
    CreateCard();
    const engine::Size size = ShooterVisibleSize();
    // 300 is half of three cells of 200, which centres the grid; a change to kCell needs this
    // changed too.
    const float left = size.width / 2 - 300;
    engine::Vec2 cursor{left, size.height * 3 / 5};
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        if (items[i].tag == kShareTag && !PUB_IsShowShare()) continue;
        auto* cell = engine::ui::Layout::create();
        cell->setBackgroundColor(i % 2 == 0 ? engine::Color3B{156, 164, 219} : engine::Color3B{139, 146, 222});
        cell->setContentSize({kCell, kCell});
        cell->setPosition(cursor);
        cell->setTag(items[i].tag);
        addChild(cell);
        engine::ui::Button* button = AddShooterButton(cell, items[i].icon, "", {kCell / 2, kCell / 2}, items[i].tag, 0,
                                                      [this](int tag) { touchEventMainItemBtn(tag); });
        // Without a button m_audioOff stays null, which AudioShow allows for.
        if (items[i].tag == kMusicTag && button) {
            m_audioOff = engine::Sprite::create("PauseLayer/Close.png");
            m_audioOff->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
            button->addChild(m_audioOff, 1);
        }
        // The cursor moves by the cells made, so that a hidden cell leaves no gap.
        ++placed;
        if (placed % 3 == 0) {
            cursor = {left, cursor.y - kCell};
        } else {
            cursor.x += kCell;
        }
    }
    // A new sprite is visible, so the stored setting has to be applied once here or the mark would
    // show with the music on.
    AudioShow(CUserDefaultCfg::GetInstance()->GetAudio());
}

void CPauseAA::CreateMainItemBtn(const ns_common::IconPathAndTag* items, int count, int tag, engine::Vec2 at,
                                 engine::Color3B colour) {
    auto* band = engine::ui::Layout::create();
    band->setContentSize({ShooterVisibleSize().width * 3 / 4, 140});
    band->setPosition(at);
    band->setBackgroundColor(colour);
    band->setTag(tag);
    addChild(band, 4);
    // Two buttons 113 wide with 100 between them stand centred: the first middle is 106.5 left of
    // the band's middle, and the step of 213 puts the second 106.5 right of it.
    engine::Vec2 place{band->getContentSize().width / 2 - 56.5f - 50, band->getContentSize().height / 2};
    for (int i = 0; i < count; ++i) {
        // A row without an icon is passed over before the place moves, so it leaves no gap.
        if (!items[i].icon) continue;
        engine::ui::Button* button = AddShooterButton(band, items[i].icon, "", place, items[i].tag, 0,
                                                      [this](int t) { touchEventMainItemBtn(t); });
        if (button) place.x += button->getContentSize().width + 100;
    }
}

void CPauseAA::touchEventMainItemBtn(int tag) {
    HandleMainItem(tag);
}

void CPauseAA::AudioShow(int audio) {
    if (m_audioOff) m_audioOff->setVisible(audio == 0);
}

void CPauseAA::HandleMainItem(int tag) {
    CShooterLayer* game = FindShooterLayer(getParent(), g_pAALayerName);
    switch (tag) {
        case 0:
            GoShooterHome();
            break;
        case 1:
            GoLevelSelect();
            break;
        case 2: {
            if (game) game->PauseGame(false);
            // The tap that led here came from a button inside this menu. The parent may hold the
            // last reference, so the handle keeps the menu alive until the call is done.
            engine::Handle<engine::Ref> keep(this);
            removeFromParent();
            break;
        }
        case 3: {
            CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
            // A stored value other than 1 counts as off and becomes 1.
            const int audio = cfg->GetAudio() == 1 ? 0 : 1;
            cfg->SetAudio(audio);
            AudioShow(audio);
            break;
        }
        case 4:
            shareApp(-1);
            break;
        case 5:
            // The guide stands over this menu, which stays open beneath it; the game stays paused when it closes.
            if (game) game->ShowGuide(getParent(), true);
            break;
        default:
            break;
    }
}
