// The block games go home through this; they sit below the home screen and cannot name it.
#include "CStartScene.h"
#include "shared/BlocksHome.h"

engine::Scene* createBlocksHomeScene() {
    return CStartScene::create();
}
