#pragma once

#include <functional>

namespace engine {
class Scene;
}

namespace bench {

/// What the whole-frame figures share: the app driven without a window, a screen shown in place of the last, and
/// the median of its timed frames (engine tasks, updates, drawing and the GPU's finish) after a warm-up.
class ScreenFrames {
public:
    static constexpr int kWarmFrames = 30;
    static constexpr int kFrames = 240;

    /// The application that launches nothing, for figures that build their own screens.
    static void useBareApplication();
    /// Starts the app with the bare application, driven, without a window or vsync, unless it runs already.
    static bool start();
    /// Runs `scene`, in place of the running one if there is one, then lets `settleSeconds` of game time pass
    /// undrawn.
    static void show(engine::Scene* scene, double settleSeconds = 0);
    /// The median seconds of kFrames timed frames after kWarmFrames more. `beforeFrame`, if set, runs before every
    /// frame, warm-up included, with the frame's number from 0.
    static double medianSeconds(const std::function<void(int)>& beforeFrame = {});

    /// The baseline of every frame figure: three blended full-screen textures.
    static engine::Scene* threeTextureLayers();
};

}  // namespace bench
