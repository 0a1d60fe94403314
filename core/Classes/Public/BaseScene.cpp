/*
 * Scene set-up here adds nothing to the engine's own.
 */
#include "BaseScene.h"

bool CBaseScene::init() {
    return engine::Scene::init();
}
