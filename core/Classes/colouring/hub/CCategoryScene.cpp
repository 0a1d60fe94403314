/*
 * Fills the hub's scene with the first-run guide or the category layer, and leaves for home when
 * back or backspace is released.
 */
#include "hub/CCategoryScene.h"

#include "ColouringJoin.h"
#include "catalogue/CNetCmdHandle.h"
#include "hub/CCateGuideLayer.h"
#include "hub/CCategoryLayer.h"
#include "input/KeyListener.h"

bool CCategoryScene::init(int mode, int guideDone, bool showAd) {
    if (!CBaseScene::init()) return false;
    // The worker's and the downloads' callbacks check this name before they act on the hub.
    setName("CategorySceneName");
    if (guideDone == 0) {
        if (auto* guide = CCateGuideLayer::create(mode, 0, false)) addChild(guide);
    } else if (auto* layer = CCategoryLayer::create(mode, showAd)) {
        addChild(layer);
        if (showAd) layer->showAD();
    }
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void CCategoryScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != engine::kKeyBack && keyCode != engine::kKeyBackspace) return;
    // Detached before leaving, so that a late result is not delivered to a layer that is going
    // away.
    CNetCmdHandle::getInstance()->SetRecvCallBack(nullptr);
    colouring::goHome();
}
