#pragma once

namespace engine {
class Scene;
}
namespace ns_common {
struct GameEntries;
}

/// How the colouring book meets the shell: the shell fills in the way home, the colouring book its entries.
namespace colouring {

using SceneMaker = engine::Scene* (*)();
void setHomeScene(SceneMaker maker);
/// The home screen, or null when the shell gave none.
engine::Scene* homeScene();
/// Replaces the running scene with the home screen.
void goHome();

/// Fills in the colouring book's start-up and home-screen entries.
void joinEntries(ns_common::GameEntries& entries);

}  // namespace colouring
