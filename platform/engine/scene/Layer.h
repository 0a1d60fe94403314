#pragma once

#include "scene/Node.h"

namespace engine {

/// A screen-sized node, placed by its bottom-left corner and scaled about its centre. Layers of opacity 0 still show
/// their children and still take touches.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    /// Takes the visible size.
    bool init() override;
    Layer() = default;
};

}  // namespace engine
