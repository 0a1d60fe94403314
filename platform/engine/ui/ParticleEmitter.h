#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "render/Texture.h"
#include "scene/Node.h"
#include "ui/ParticleSimulation.h"

namespace engine::ui {

/// Particles from a plist file, drawn as textured quads about the node's position. A missing or damaged file (or
/// texture) leaves an empty emitter, with one log line; `isLoaded` tells. It runs while the node runs.
class ParticleEmitter : public Node {
public:
    static ParticleEmitter* create(const std::string& plist) { return make<ParticleEmitter>(plist); }
    static ParticleEmitter* create(const ParticleConfig& config, Texture* texture) {
        return make<ParticleEmitter>(config, texture);
    }
    bool init() override { return true; }
    bool init(const std::string& plist);
    bool init(const ParticleConfig& config, Texture* texture);

    bool isLoaded() const { return _simulation != nullptr; }
    /// Takes itself out of its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }
    void stopSystem();
    void resetSystem();
    bool isActive() const { return _simulation && _simulation->emitting(); }
    size_t getParticleCount() const { return _simulation ? _simulation->particles().size() : 0; }
    const ParticleSimulation* simulation() const { return _simulation.get(); }

    /// Where chance comes from for every emitter: values in [0, 1). Fixed-seeded by default, so runs repeat.
    static void setRandomSource(std::function<float()> random);

    std::optional<std::string> describedImage() const override;
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    ParticleEmitter() = default;

private:
    std::unique_ptr<ParticleSimulation> _simulation;
    Handle<Texture> _texture;
    std::string _path;
    bool _autoRemove = false;
};

}  // namespace engine::ui
