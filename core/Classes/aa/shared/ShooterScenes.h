#pragma once

namespace engine {
class Scene;
}

/// The home scene. Defined by the application, which owns the home screen.
engine::Scene* CreateShooterHomeScene();

/// Replaces the running scene with the home scene.
void GoShooterHome();
/// Replaces the running scene with the level-select scene.
void GoLevelSelect();
/// Replaces the running scene with the game of the variant stored as played.
void GoShooterGame();
