#pragma once

#include "app/Application.h"

namespace support {

/// An application whose design is 720 by 1280, stretched over the window, and that opens on an empty scene.
class EmptyApplication : public engine::Application {
public:
    bool launched() override;
};

/// Starts an `EmptyApplication` on the offscreen video driver (unless another is set), driven by the caller's steps
/// and with no window, at `width` by `height` pixels; returns whether it started.
bool startDrivenApp(int width, int height);
/// Shuts down what `startDrivenApp` started.
void stopDrivenApp();

}  // namespace support
