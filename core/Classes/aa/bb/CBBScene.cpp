#include "CBBScene.h"

#include "CBBLayer.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterScenes.h"

bool CBBScene::init() {
    if (!CBaseScene::init()) return false;
    m_layer = CBBLayer::create({255, 255, 255, 255});
    if (!m_layer) return false;
    addChild(m_layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void CBBScene::EnterBackGround() {
    Stat_GameStopTime("GameBB");
}

void CBBScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CBBScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != 6 && keyCode != 7) return;
    m_layer->OnBackKey();
}
