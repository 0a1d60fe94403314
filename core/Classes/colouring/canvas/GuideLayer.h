#pragma once

#include "scene/Layer.h"

/// The step of the canvas's own guide; only the guide branch of the canvas, which never runs, moves it.
extern int GuideLayerCount;

/// A dark sheet over the canvas that lets through only the touches in the band the guide's step opens.
class GuideLayer : public engine::Layer {
public:
    static GuideLayer* create() { return engine::make<GuideLayer>(); }
    bool init() override;
    /// Whether a touch at world height `y` passes at the given step.
    static bool passes(int step, float y);

    GuideLayer() = default;
};
