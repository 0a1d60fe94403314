#pragma once

#include "scene/ColorLayer.h"

/// The reference picture over the canvas; the first touch anywhere closes it.
class ExampleLayer : public engine::ColorLayer {
public:
    static ExampleLayer* create(int zOrder, int type, int n) { return engine::make<ExampleLayer>(zOrder, type, n); }
    bool init(int zOrder, int type, int n);

    ExampleLayer() = default;
};
