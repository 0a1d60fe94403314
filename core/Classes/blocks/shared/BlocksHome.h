#pragma once

namespace engine {
class Scene;
}

/// The home scene, which every block game goes back to. Defined by the application, which owns the home screen.
engine::Scene* createBlocksHomeScene();

/// Replaces the running scene with the home scene.
void goBlocksHome();
