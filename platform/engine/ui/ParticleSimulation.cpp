/*
 * Ages, moves and recolours a set of particles each step, then turns elapsed time into new ones.
 * Chance is drawn only at birth: emitOne rolls start and end values and stores the difference as
 * rates per second, which update then applies. _emitDebt carries emission time not yet spent on a
 * particle, and _elapsed is measured against the duration. Once emission ends, update still plays
 * out the live particles until restart clears them.
 */
#include "ui/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

ParticleSimulation::ParticleSimulation(ParticleConfig config, Random random)
    : _config(std::move(config)), _random(std::move(random)) {
    // update calls emitOne only below maxParticles, so with this room the vector does not
    // reallocate while emitting.
    _particles.reserve(static_cast<size_t>(_config.maxParticles));
}

// The random source is not rewound here, so a second run carries on from its current state.
void ParticleSimulation::restart() {
    _particles.clear();
    _elapsed = 0;
    _emitDebt = 0;
    _emitting = true;
}

void ParticleSimulation::emitOne() {
    const ParticleConfig& c = _config;
    Particle p;
    p.timeLeft = std::max(0.0f, c.life + spread(c.lifeVariance));
    // A life of 1 with variance 2 can roll -0.5, which is raised to 0 and yields no particle,
    // though update has already paid an interval for it. Leaving here also keeps life above zero
    // for the divisions below.
    if (p.timeLeft <= 0) return;
    float life = p.timeLeft;

    p.x = c.sourceVarianceX * (_random() * 2 - 1);
    p.y = c.sourceVarianceY * (_random() * 2 - 1);

    ParticleColor start{clamp01(c.startColor.r + spread(c.startColorVariance.r)),
                        clamp01(c.startColor.g + spread(c.startColorVariance.g)),
                        clamp01(c.startColor.b + spread(c.startColorVariance.b)),
                        clamp01(c.startColor.a + spread(c.startColorVariance.a))};
    ParticleColor end{
        clamp01(c.endColor.r + spread(c.endColorVariance.r)), clamp01(c.endColor.g + spread(c.endColorVariance.g)),
        clamp01(c.endColor.b + spread(c.endColorVariance.b)), clamp01(c.endColor.a + spread(c.endColorVariance.a))};
    p.color = start;
    // Both ends are clamped first, so the rate aims at a reachable colour: red from 1 to 0.5 over
    // 2 seconds gives -0.25 a second.
    p.colorPerSecond = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                        (end.a - start.a) / life};

    p.size = std::max(0.0f, c.startSize + spread(c.startSizeVariance));
    // A negative end size means the particle keeps its start size, as the rate stays 0.
    if (c.endSize >= 0) {
        float endSize = std::max(0.0f, c.endSize + spread(c.endSizeVariance));
        p.sizePerSecond = (endSize - p.size) / life;
    }
    p.rotation = c.startSpin + spread(c.startSpinVariance);
    p.rotationPerSecond = (c.endSpin + spread(c.endSpinVariance) - p.rotation) / life;

    float angle = (c.angle + spread(c.angleVariance)) * kRadiansPerDegree;
    if (c.mode == EmitterMode::Gravity) {
        float speed = c.speed + spread(c.speedVariance);
        p.dirX = std::cos(angle) * speed;
        p.dirY = std::sin(angle) * speed;
        p.radialAcceleration = c.radialAcceleration + spread(c.radialAccelerationVariance);
        p.tangentialAcceleration = c.tangentialAcceleration + spread(c.tangentialAccelerationVariance);
    } else {
        p.radius = c.startRadius + spread(c.startRadiusVariance);
        if (c.endRadius >= 0) p.radiusPerSecond = (c.endRadius + spread(c.endRadiusVariance) - p.radius) / life;
        p.angle = angle;
        // Holds radians a second in spite of its name; update adds it straight to angle, which is
        // in radians too.
        p.degreesPerSecond = (c.rotatePerSecond + spread(c.rotatePerSecondVariance)) * kRadiansPerDegree;
        // Replaces the source variance rolled above. The particle sits opposite its angle: angle 0
        // and radius 10 give x = -10. update uses the same formula, so the first step brings no
        // jump.
        p.x = -std::cos(p.angle) * p.radius;
        p.y = -std::sin(p.angle) * p.radius;
    }
    _particles.push_back(p);
}

void ParticleSimulation::update(float dt) {
    if (dt <= 0) return;
    for (Particle& p : _particles) {
        p.timeLeft -= dt;
        if (p.timeLeft <= 0) continue;
        if (_config.mode == EmitterMode::Gravity) {
            float length = std::hypot(p.x, p.y);
            // Exactly at the origin there is no outward direction, so gravity alone acts. At (3,
            // 4) the outward direction is (0.6, 0.8) and the tangential one (-0.8, 0.6).
            float rx = length > 0 ? p.x / length : 0;
            float ry = length > 0 ? p.y / length : 0;
            float ax = rx * p.radialAcceleration - ry * p.tangentialAcceleration + _config.gravityX;
            float ay = ry * p.radialAcceleration + rx * p.tangentialAcceleration + _config.gravityY;
            p.dirX += ax * dt;
            p.dirY += ay * dt;
            p.x += p.dirX * dt;
            p.y += p.dirY * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.radiusPerSecond * dt;
            p.x = -std::cos(p.angle) * p.radius;
            p.y = -std::sin(p.angle) * p.radius;
        }
        p.color.r = clamp01(p.color.r + p.colorPerSecond.r * dt);
        p.color.g = clamp01(p.color.g + p.colorPerSecond.g * dt);
        p.color.b = clamp01(p.color.b + p.colorPerSecond.b * dt);
        p.color.a = clamp01(p.color.a + p.colorPerSecond.a * dt);
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
    }
    // Expired particles are skipped in the loop and removed here, since erasing inside it would
    // break the iteration. It also frees places before emission checks the cap.
    std::erase_if(_particles, [](const Particle& p) { return p.timeLeft <= 0; });

    if (!_emitting) return;
    if (_config.emissionRate > 0) {
        float interval = 1 / _config.emissionRate;
        float emitTime = dt;
        // Only the part of the step inside the duration emits: with duration 1, elapsed 0.95 and
        // dt 0.1, that is 0.05. A negative duration has no end.
        if (_config.duration >= 0) emitTime = std::clamp(_config.duration - _elapsed, 0.0f, dt);
        _emitDebt += emitTime;
        // At a rate of 20 the interval is 0.05, so a debt of 0.12 emits two particles and keeps
        // 0.02 for the next step.
        while (_emitDebt >= interval && static_cast<int>(_particles.size()) < _config.maxParticles) {
            _emitDebt -= interval;
            emitOne();
        }
        // A full emitter does not save up particles to burst out later.
        if (static_cast<int>(_particles.size()) >= _config.maxParticles) _emitDebt = std::min(_emitDebt, interval);
    }
    _elapsed += dt;
    if (_config.duration >= 0 && _elapsed >= _config.duration) _emitting = false;
}

}  // namespace engine::ui
