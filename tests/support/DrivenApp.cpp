/*
 * Runs the engine for tests without a window: the factory registered before the start supplies an
 * application whose launch fixes the design size and opens an empty scene.
 */
#include "support/DrivenApp.h"

#include <cstdlib>
#include <memory>

#include "app/AppRunner.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace support {

bool EmptyApplication::launched() {
    engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
    engine::Director::instance().runWithScene(engine::Scene::create());
    return true;
}

bool startDrivenApp(int width, int height) {
    // The final 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Application::setFactory([] { return std::make_unique<EmptyApplication>(); });
    return engine::AppRunner::instance().start({.width = width, .height = height, .driven = true, .window = false});
}

void stopDrivenApp() {
    engine::AppRunner::instance().shutdown();
}

}  // namespace support
