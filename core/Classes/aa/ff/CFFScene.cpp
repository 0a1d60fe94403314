#include "CFFScene.h"

#include "CFFLayer.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"

bool CFFScene::init() {
    if (!CBaseScene::init()) return false;
    m_layer = CFFLayer::create({255, 255, 255, 255});
    if (!m_layer) return false;
    addChild(m_layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void CFFScene::EnterBackGround() {
    Stat_GameStopTime("GameFF");
}

void CFFScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CFFScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != 6 && keyCode != 7) return;
    m_layer->OnBackKey();
}
