/*
 * Puts the home layer on screen and handles the back key, which closes an open settings layer
 * before it offers to leave the app.
 */
#include "CStartScene.h"

#include "BaseHelper.h"
#include "CStartLayer.h"
#include "input/KeyListener.h"

bool CStartScene::init() {
    if (!CBaseScene::init()) return false;
    CStartLayer* layer = CStartLayer::create(getLocalZOrder() + 1);
    if (layer) addChild(layer, getLocalZOrder() + 1);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

// The listener is not used, so the host's back call may pass null.
void CStartScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != engine::kKeyBack && keyCode != engine::kKeyBackspace) return;
    if (engine::Node* settings = getChildByName(CStartLayer::kSettingLayerName)) {
        settings->removeFromParent();
        return;
    }
    tovalin::common::showExitGame();
}
