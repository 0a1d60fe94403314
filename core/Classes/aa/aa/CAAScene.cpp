/*
 * Hosts one CAALayer, passes it the back key, and stops or restarts the play-time count as the app
 * goes to or from the background, naming the count after the play mode, as in "GameAA_1".
 */
#include "CAAScene.h"

#include <cstdio>

#include "CAALayer.h"
#include "glue/Stat.h"
#include "shared/COverLayer2.h"
#include "shared/ShooterGameScene.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterScenes.h"

bool CAAScene::init(int) {
    if (!CBaseScene::init()) return false;
    m_layer = addShooterLayer<CAALayer>(this);
    return m_layer != nullptr;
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
    if (isShooterBackKey(keyCode)) m_layer->OnBackKey();
}
