/*
 * Hosts one CBBLayer, passes it the back key, and stops or restarts the "GameBB" play-time count
 * as the app goes to or from the background.
 */
#include "CBBScene.h"

#include "CBBLayer.h"
#include "glue/Stat.h"
#include "shared/ShooterGameScene.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterScenes.h"

bool CBBScene::init() {
    if (!CBaseScene::init()) return false;
    m_layer = addShooterLayer<CBBLayer>(this);
    return m_layer != nullptr;
}

void CBBScene::EnterBackGround() {
    Stat_GameStopTime("GameBB");
}

void CBBScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CBBScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (isShooterBackKey(keyCode)) m_layer->OnBackKey();
}
