// The circle-shooter games go home through this; they sit below the home screen and cannot name it.
#include "CStartScene.h"
#include "shared/ShooterScenes.h"

engine::Scene* CreateShooterHomeScene() {
    return CStartScene::create();
}
