#pragma once

#include "scene/Node.h"

namespace engine {

/// The root of what the director shows. Its content size is the visible size, its corner the visible origin.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    bool init() override;
    Scene() = default;
};

}  // namespace engine
