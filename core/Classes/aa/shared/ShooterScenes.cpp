/*
 * Creates the scene asked for and makes it the running one through the director. The game to start
 * is chosen by the stored mode, so that must be saved before `GoShooterGame` is called.
 */
#include "ShooterScenes.h"

#include "CSelectHurdleScene.h"
#include "CUserDefaultCfg.h"
#include "aa/CAAScene.h"
#include "bb/CBBScene.h"
#include "dd/CDDScene.h"
#include "ff/CFFScene.h"
#include "scene/Director.h"

namespace {

// A scene that could not be made leaves the running one in place.
void replaceWith(engine::Scene* scene) {
    if (scene) engine::Director::instance().replaceScene(scene);
}

}  // namespace

void GoShooterHome() {
    replaceWith(CreateShooterHomeScene());
}

void GoLevelSelect() {
    replaceWith(CSelectHurdleScene::create());
}

void GoShooterGame() {
    switch (CUserDefaultCfg::GetInstance()->GetMode()) {
        case 0:
            replaceWith(CAAScene::create(0));
            break;
        case 1:
            replaceWith(CBBScene::create());
            break;
        case 2:
            replaceWith(CDDScene::create());
            break;
        case 3:
            replaceWith(CFFScene::create());
            break;
        // An unknown stored mode changes nothing.
        default:
            break;
    }
}
