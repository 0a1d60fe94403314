#include "CAAScene.h"

#include <cstdio>

#include "CAALayer.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
#include "shared/COverLayer2.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterScenes.h"

bool CAAScene::init(int) {
    if (!CBaseScene::init()) return false;
    m_layer = CAALayer::create({255, 255, 255, 255});
    if (!m_layer) return false;
    addChild(m_layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void CAAScene::EnterBackGround() {
    char name[64];
    std::snprintf(name, sizeof name, "GameAA_%d", g_iPlayMode);
    Stat_GameStopTime(name);
}

void CAAScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CAAScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != 6 && keyCode != 7) return;
    m_layer->OnBackKey();
}
