/*
 * Builds the DD scene around one CDDLayer, hands it the back key, and stops and restarts the
 * timing statistic as the game leaves and regains the foreground.
 */
#include "CDDScene.h"

#include "CDDLayer.h"
#include "glue/Stat.h"
#include "shared/ShooterGameScene.h"
#include "shared/ShooterNames.h"

bool CDDScene::init() {
    if (!CBaseScene::init()) return false;
    m_layer = addShooterLayer<CDDLayer>(this);
    return m_layer != nullptr;
}

void CDDScene::EnterBackGround() {
    Stat_GameStopTime(DDStatName(g_iDDPlayMode).c_str());
}

void CDDScene::EnterForeGround() {
    Stat_GameStartTime();
}

void CDDScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (isShooterBackKey(keyCode)) m_layer->OnBackKey();
}
