/*
 * Shows a column of game buttons in a framed box and turns a tap into stored settings. A button
 * carries only a tag; the tap handler maps it to a variant and, for AA and DD, a set, stores both
 * and only then opens the game. The frame has to exist before the buttons, which are its children
 * and are placed by its size.
 */
#include "CSelectMsgLayer.h"

#include "CUserDefaultCfg.h"
#include "ShooterKit.h"
#include "ShooterNames.h"
#include "ShooterScenes.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace {

struct ChooserRow {
    const char* icon;
    int tag;
};
// Listed from top to bottom. The tags do not follow the rows: the second row is tag 3, DD set 0,
// and the third is tag 2, FF.
constexpr ChooserRow kChooserRows[] = {
    {"StartScene/Classic_N.png", 1}, {"StartScene/A2_N.png", 3},     {"StartScene/ChuangZYX.png", 2},
    {"StartScene/WanJGX.png", 5},    {"StartScene/ZhengFXD.png", 4}, {"StartScene/Crazy_N.png", 6},
    {"StartScene/bb.png", 7},
};

}  // namespace

bool CSelectMsgLayer::init() {
    if (!ColorLayer::init()) return false;
    CreateFrameSprite();
    CreateItemBtn();
    CreateCloseBtn();
    MakeShooterModal(this, 192);
    setColor({0, 0, 0});
    setName(g_pSelectMsgLayerName);
    return true;
}

void CSelectMsgLayer::CreateFrameSprite() {
    const engine::Size size = ShooterVisibleSize();
    m_frame = engine::Sprite::create("StartScene/MsgFrame.png");
    m_frame->setPosition(size.width / 2, size.height / 2);
    addChild(m_frame);
}

void CSelectMsgLayer::CreateItemBtn() {
    const engine::Size box = m_frame->getContentSize();
    // Seven rows run from 0.88 down to 0.10 of the frame's height; an eighth would land at -0.03,
    // below the frame.
    double y = 0.88 * box.height;
    for (const ChooserRow& row : kChooserRows) {
        AddShooterButton(m_frame, row.icon, "", {box.width / 2, static_cast<float>(y)}, row.tag, 1,
                         [this](int tag) { touchItemBtn(tag); });
        y -= 0.13 * box.height;
    }
}

void CSelectMsgLayer::CreateCloseBtn() {
    const engine::Size box = m_frame->getContentSize();
    AddShooterButton(m_frame, "StartScene/SelectMsgClose.png", "", {box.width - 50, box.height - 60}, 0, 1,
                     [this](int) { touchCloseBtn(); });
}

void CSelectMsgLayer::touchCloseBtn() {
    // Removal can drop the last reference to the layer while its own button callback is still
    // running; the handle holds it until the return.
    engine::Handle<engine::Ref> keep(this);
    removeFromParent();
}

void CSelectMsgLayer::touchItemBtn(int tag) {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    switch (tag) {
        case 1:
        case 6:
            // Both AA entries store variant 0 and differ only in the set.
            g_iPlayMode = tag == 1 ? 0 : 1;
            cfg->SetMode(0);
            break;
        case 2:
            cfg->SetMode(3);
            break;
        case 3:
        case 4:
        case 5:
            // Tags 3, 4 and 5 become DD sets 0, 1 and 2, so they must stay consecutive.
            g_iDDPlayMode = tag - 3;
            cfg->SetMode(2);
            break;
        case 7:
            engine::Director::instance().setFrameInterval(kShooterFrameInterval);
            cfg->SetMode(1);
            break;
        default:
            return;
    }
    GoShooterGame();
}
