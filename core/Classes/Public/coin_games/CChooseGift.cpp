/*
 * Shows the coin-game menu and starts the chosen game over it. CNewChooseScene adds CChooseGift as
 * its child, and HandleItem adds the picked game to that same scene, one z-order above the
 * chooser, so that the two are siblings. The back key finds the open layers by name, so the names
 * they set in their own `init` must match the ones used here.
 */
#include "coin_games/CChooseGift.h"

#include "coin_games/CCoinShowResult.h"
#include "coin_games/CLuckyDial.h"
#include "coin_games/CTigerMachine.h"
#include "dialogs/DialogKit.h"
#include "input/KeyListener.h"
#include "input/TouchListener.h"
#include "player/MyUserHelper.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace ns_common {

bool CNewChooseScene::init() {
    if (!CBaseScene::init()) return false;
    // The chooser stores this order in its own `init`, and HandleItem places a game one above it.
    if (CChooseGift* chooser = CChooseGift::create(getLocalZOrder() + 1)) addChild(chooser, getLocalZOrder() + 1);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void CNewChooseScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != engine::kKeyBack && keyCode != engine::kKeyBackspace) return;
    // The won-coins layer closes as its button closes it, so that the game below goes on to its next play.
    if (auto* result = getChildByName<CCoinShowResult>("CCoinShowResult")) {
        result->menuPushCallback(nullptr);
        return;
    }
    // One press closes one layer: the return keeps the scene from being popped together with the
    // game.
    for (const char* name : {"CTigerMachine", "CLuckyDial"}) {
        if (engine::Node* top = getChildByName(name)) {
            removeChild(top);
            return;
        }
    }
    engine::Director::instance().popScene();
}

bool CChooseGift::init(int zOrder) {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 0})) return false;
    setLocalZOrder(zOrder);
    engine::TouchListener* listener = engine::TouchListener::create();
    // Each touch is claimed and swallowed, so that nothing below the chooser reacts to it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    addTouchListener(listener);
    engine::Size visible = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* background = engine::Sprite::create("Background.jpg")) {
        background->setPosition(visible.width / 2, visible.height / 2);
        // On a 3:4 screen such as 768 x 1024 both sides give 256, and the picture is widened by a
        // third.
        if (visible.width / 3 == visible.height / 4) background->setScaleX(4.0f / 3);
        background->setFullScreenDrawing(true);
        addChild(background, 1);
    }
    if (engine::Sprite* frame = engine::Sprite::create("ChooseGift/CCGfm.png")) {
        frame->setPosition(visible.width / 2, visible.height / 2);
        addChild(frame, 2);
        if (engine::Sprite* title = engine::Sprite::create("ChooseGift/ico_chooseGif_str.png")) {
            engine::Size size = frame->getContentSize();
            // The title is a child of the frame, so its place counts from the frame's lower left
            // corner; with this anchor its bottom edge sits 10 above the frame's top.
            title->setAnchorPoint({0.5f, 0});
            title->setPosition(size.width / 2 + 30, size.height + 10);
            frame->addChild(title);
        }
    }
    auto handle = [this](int tag) { HandleItem(tag); };
    // Made at the origin first, because its place in the corner depends on the size of the loaded
    // picture.
    engine::ui::Button* back = addButton(this, "ChooseGift/CCGrt.png", {0, 0}, kReturn, 3, handle);
    if (back) {
        engine::Size size = back->getContentSize();
        back->setPosition(size.width / 2 + 35, visible.height - size.height / 2 - 35);
    }
    addButton(this, "ChooseGift/CCGld.png", {visible.width / 2, visible.height * 0.75f - 100}, kDial, 3, handle);
    addButton(this, "ChooseGift/CCGtm.png", {visible.width / 2, visible.height / 4 + 60}, kMachine, 3, handle);
    return true;
}

void CChooseGift::HandleItem(int tag) {
    engine::Node* scene = getParent();
    if (tag == kReturn) {
        removeFromParent();
        engine::Director::instance().popScene();
        return;
    }
    if (!scene) return;
    // Read at each press, so that the game starts from the gold held at that moment.
    int coins = MyUserHelper::getInstance()->getTotalUserGold();
    if (tag == kDial) {
        if (CLuckyDial* dial = CLuckyDial::create(getLocalZOrder() + 1)) {
            dial->setCoinCount(coins);
            scene->addChild(dial, getLocalZOrder() + 1);
        }
    } else if (tag == kMachine) {
        if (CTigerMachine* machine = CTigerMachine::create(getLocalZOrder() + 1)) {
            machine->setCoinCount(coins);
            scene->addChild(machine, getLocalZOrder() + 1);
        }
    }
}

}  // namespace ns_common
