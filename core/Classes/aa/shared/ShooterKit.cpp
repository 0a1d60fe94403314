/*
 * Builds the buttons, labels and modal shade that the circle-shooter screens share, and plays
 * their sounds. The helpers keep no state: each adds its nodes to the parent it is given and
 * returns the one a caller may want to change later.
 */
#include "ShooterKit.h"

#include <string>

#include "AudioHelpers.h"
#include "CUserDefaultCfg.h"
#include "ShooterNames.h"
#include "dialogs/DialogKit.h"
#include "scene/AtlasLabel.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

void MakeShooterModal(engine::ColorLayer* layer, unsigned char opacity) {
    ns_common::makeModal(layer, opacity);
    // Comes after `makeModal` so that white is the colour that stays, whatever was set there.
    layer->setColor({255, 255, 255});
}

engine::ui::Button* AddShooterButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                                     engine::Vec2 at, int tag, int z, std::function<void(int)> onEnd) {
    engine::ui::Button* button = ns_common::addButton(parent, normal, at, tag, z, std::move(onEnd));
    // With an empty `pressed` the button keeps whatever `addButton` gave it.
    if (button && !pressed.empty()) button->loadTexturePressed(pressed);
    return button;
}

engine::AtlasLabel* AddLevelLabel(engine::Node* parent, float y, int level, engine::Node** titleOut) {
    const engine::Size size = ShooterVisibleSize();
    auto* title = engine::Sprite::create(g_pLevelDecsIcon);
    title->setPosition(size.width / 2 - 70, y);
    title->setScale(0.8f);
    parent->addChild(title, 1);
    auto* number = engine::AtlasLabel::create(std::to_string(level), g_pLevelNumbersIcon, 35, 46, '0');
    number->setAnchorPoint({0, 0.5f});
    // Starts 18 past the title's right edge: on a 640 wide screen a 200 wide title sits at 250, so
    // the number begins at 250 + 100 + 18 = 368.
    number->setPosition(title->getPosition().x + title->getContentSize().width / 2 + 18, y);
    number->setScale(0.8f);
    parent->addChild(number, 1);
    if (titleOut) *titleOut = title;
    return number;
}

engine::AtlasLabel* AddSmallNumber(engine::Node* parent, const char* strip, int value, engine::Vec2 at, int z) {
    auto* label = engine::AtlasLabel::create(std::to_string(value), strip, 20, 30, '0');
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

void PlayShooterSound(const char* path) {
    // The switch is read on each call, so a change applies from the next sound on.
    if (CUserDefaultCfg::GetInstance()->GetSound() == 1) AudioPlaySound(path);
}

engine::Size ShooterVisibleSize() {
    return engine::Director::instance().getVisibleSize();
}
