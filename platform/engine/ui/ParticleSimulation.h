#pragma once

#include <functional>
#include <vector>

#include "ui/ParticleConfig.h"

namespace engine::ui {

struct Particle {
    /// Relative to the emitter's origin, design units, y up.
    float x = 0, y = 0;
    ParticleColor color, colorPerSecond;
    float size = 0, sizePerSecond = 0;
    float rotation = 0, rotationPerSecond = 0;
    float timeLeft = 0;
    // Gravity mode.
    float dirX = 0, dirY = 0, radialAcceleration = 0, tangentialAcceleration = 0;
    // Radial mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, radiusPerSecond = 0;
};

/// The life of an emitter's particles, as plain values: emission, motion in gravity or radial mode, colour, size and
/// spin. Chance comes from `random`, which returns values in [0, 1), so a test can fix it.
class ParticleSimulation {
public:
    using Random = std::function<float()>;

    ParticleSimulation(ParticleConfig config, Random random);

    /// Advances by `dt` seconds: ages and moves the live particles, then emits what the rate asks for.
    void update(float dt);
    /// Emits no more; live particles play out.
    void stop() { _emitting = false; }
    void restart();

    bool emitting() const { return _emitting; }
    /// The emitter stopped and every particle is gone.
    bool finished() const { return !_emitting && _particles.empty(); }
    const std::vector<Particle>& particles() const { return _particles; }
    const ParticleConfig& config() const { return _config; }

private:
    float spread(float variance) { return variance * (_random() * 2 - 1); }
    void emitOne();

    ParticleConfig _config;
    Random _random;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _emitDebt = 0;
    bool _emitting = true;
};

}  // namespace engine::ui
