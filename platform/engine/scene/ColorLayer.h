#pragma once

#include "scene/Layer.h"

namespace engine {

/// A layer filled with one colour at its opacity (straight alpha). Children do not take its colour or opacity unless
/// cascading is switched on.
class ColorLayer : public Layer {
public:
    /// The visible size, in `color`.
    static ColorLayer* create(Color4B color = {0, 0, 0, 0}) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color4B color, float width, float height) {
        return make<ColorLayer>(color, width, height);
    }
    bool init() override { return init(Color4B{0, 0, 0, 0}); }
    virtual bool init(Color4B color);
    virtual bool init(Color4B color, float width, float height);

    void draw(Renderer& renderer, const Transform& transform) override;
    ColorLayer() = default;
};

}  // namespace engine
