/*
 * Builds a modal layer around one centred picture, whose OK button takes the layer out of its
 * parent.
 */
#include "CRewardTipLayer.h"

#include "ShooterKit.h"
#include "ShooterNames.h"
#include "scene/Sprite.h"

bool CRewardTipLayer::init() {
    if (!ColorLayer::init()) return false;
    const engine::Size size = ShooterVisibleSize();
    auto* picture = engine::Sprite::create("Alive/RewardRead.png");
    picture->setPosition(size.width / 2, size.height / 2);
    addChild(picture);
    // Centred on the picture, which is narrower than the screen.
    AddShooterButton(picture, "Alive/RewardOk.png", "", {picture->getContentSize().width / 2, 82}, 0, 1,
                     [this](int) { touchEventOk(); });
    setName(g_pRewardTipLayerName);
    MakeShooterModal(this, 192);
    return true;
}

void CRewardTipLayer::touchEventOk() {
    // Keeps the layer, and the tapped button in it, alive until this method ends, even if the
    // parent held the last reference.
    engine::Handle<engine::Ref> keep(this);
    removeFromParent();
}
