/*
 * Creates the FF layer when the scene starts, forwards the back key to it and pauses the "GameFF"
 * timing while the game is in the background.
 */
#include "CFFScene.h"

#include "CFFLayer.h"
#include "glue/Stat.h"
#include "shared/ShooterGameScene.h"

bool CFFScene::init() {
    if (!CBaseScene::init()) return false;
    m_layer = addShooterLayer<CFFLayer>(this);
    return m_layer != nullptr;
}

void CFFScene::EnterBackGround() {
    Stat_GameStopTime("GameFF");
}

void CFFScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CFFScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (isShooterBackKey(keyCode)) m_layer->OnBackKey();
}
