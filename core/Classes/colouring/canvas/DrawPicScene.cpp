/*
 * Puts a colouring canvas on screen and passes app pauses and the back key on to it. init
 * publishes the picture in the shared globals, builds the canvas and hooks up the keys. Later
 * handlers find the canvas again by its node name and skip it when that lookup fails. Leaving goes
 * through onKeyReleased, which has the canvas save before the hub scene replaces this one.
 */
#include "canvas/DrawPicScene.h"

#include "canvas/CDrawGuideLayer.h"
#include "canvas/DrawPic.h"
#include "canvas/DrawPicGlobals.h"
#include "hub/CCategoryScene.h"
#include "input/KeyListener.h"
#include "pictures/PictureFiles.h"
#include "scene/Director.h"
#include "storage/KeyValueStore.h"

bool DrawPicScene::init(int type, int id, int variant, int normal) {
    if (!CBaseScene::init()) return false;
    // Set before the canvas loads, so whatever loadPicture runs already sees the new picture. Id
    // 3007 gives number 7, while 12345 stays 12345.
    g_iType = type;
    g_iNumber = ReferenceNumber(id);
    int z = getLocalZOrder();
    DrawPic* canvas = normal != 0 ? DrawPic::create(z + 1) : CDrawGuideLayer::create(z + 1);
    if (canvas) {
        canvas->loadPicture(type, id, variant);
        addChild(canvas);
    }
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void DrawPicScene::EnterBackGround() {
    if (auto* canvas = dynamic_cast<DrawPic*>(getChildByName("DrawPic"))) canvas->EnterBackGround();
}

void DrawPicScene::EnterForeGround() {
    if (auto* canvas = dynamic_cast<DrawPic*>(getChildByName("DrawPic"))) canvas->EnterForeGround();
}

void DrawPicScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != engine::kKeyBack && keyCode != engine::kKeyBackspace) return;
    if (getChildByName("input")) return;
    // One press closes at most one dialog, the first found in this order, so leaving takes a
    // further press.
    for (const char* name : {"CleanLayer", "SaveShare", "TipMsgBoxLayerName"}) {
        if (engine::Node* dialog = getChildByName(name)) {
            dialog->removeFromParent();
            return;
        }
    }
    int guide = engine::KeyValueStore::instance().getInt("vusk_gudie", 0);
    bool showAd = false;
    if (auto* canvas = dynamic_cast<DrawPic*>(getChildByName("DrawPic"))) {
        canvas->savePicture();
        canvas->setShowFlag();
        showAd = canvas->needShowAD();
    }
    if (engine::Scene* hub = CCategoryScene::create(VuskGetFlag(), guide, showAd)) {
        engine::Director::instance().replaceScene(hub);
    }
}
