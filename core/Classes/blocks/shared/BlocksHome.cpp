/*
 * Switches to the home scene; when none can be created, the running scene stays.
 */
#include "shared/BlocksHome.h"

#include "scene/Director.h"
#include "scene/Scene.h"

void goBlocksHome() {
    if (engine::Scene* home = createBlocksHomeScene()) engine::Director::instance().replaceScene(home);
}
