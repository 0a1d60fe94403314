#include "CDDScene.h"

#include "CDDLayer.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
#include "shared/ShooterNames.h"

bool CDDScene::init() {
    if (!CBaseScene::init()) return false;
    m_layer = CDDLayer::create({255, 255, 255, 255});
    if (!m_layer) return false;
    addChild(m_layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void CDDScene::EnterBackGround() {
    Stat_GameStopTime(DDStatName(g_iDDPlayMode).c_str());
}

void CDDScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CDDScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != 6 && keyCode != 7) return;
    m_layer->OnBackKey();
}
