/*
 * Puts up a modal card with the picture to scan at its middle and a button that removes the whole
 * layer.
 */
#include "CScanQRCodeLayer.h"

#include "ShooterKit.h"
#include "ShooterNames.h"
#include "scene/Sprite.h"

bool CScanQRCodeLayer::init() {
    if (!ColorLayer::init()) return false;
    CreateBoxImg();
    setName(g_pScanQRCodeLayerName);
    MakeShooterModal(this, 192);
    return true;
}

void CScanQRCodeLayer::CreateBoxImg() {
    auto* card = engine::Sprite::create("StartScene/ScanQRCodeBg.png");
    card->setPosition(ShooterVisibleSize().width / 2, 635);
    addChild(card);
    const engine::Size box = card->getContentSize();
    // The button's middle sits on the card's top right corner, in the card's own coordinates.
    AddShooterButton(card, "StartScene/ScanQRCodeClose.png", "", {box.width, box.height}, 0, 1,
                     [this](int) { TouchEventCloseBtn(); });
    auto* code = engine::Sprite::create("ErWeiMa.png");
    code->setPosition(box.width / 2, box.height / 2);
    card->addChild(code);
}

void CScanQRCodeLayer::TouchEventCloseBtn() {
    // Removal may drop the last reference while the button's callback still runs.
    engine::Handle<engine::Ref> keep(this);
    removeFromParent();
}
