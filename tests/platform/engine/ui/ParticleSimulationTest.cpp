/*
 * Steps a particle simulation by hand and checks how many particles live, when it ends and where
 * each has got to. Each test starts from one short burst, changes the fields it cares about and
 * passes a random source stuck at one value, so births can be predicted. Update is the only clock:
 * births, ageing and movement all depend on the seconds passed to it.
 */
#include "ui/ParticleSimulation.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

ParticleConfig burst() {
    ParticleConfig c;
    c.maxParticles = 10;
    c.emissionRate = 100;
    c.duration = 0.05f;
    c.life = 0.5f;
    c.startSize = 10;
    c.endSize = 0;
    c.startColor = {1, 0, 0, 1};
    c.endColor = {0, 0, 1, 0};
    return c;
}

ParticleSimulation::Random fixed(float value) {
    return [value] { return value; };
}

TEST(ParticleSimulation, EmitsAtItsRateForItsDurationThenPlaysOut) {
    ParticleSimulation sim(burst(), fixed(0.5f));
    sim.update(0.02f);
    // 0.02 s at 100 a second gives two births.
    EXPECT_EQ(sim.particles().size(), 2u);
    for (int i = 0; i < 10; ++i) sim.update(0.01f);
    EXPECT_EQ(sim.particles().size(), 5u);  // 0.05 s at 100 a second
    EXPECT_FALSE(sim.emitting());
    EXPECT_FALSE(sim.finished());
    // These steps bring the total to 0.72 s. The last birth is due by 0.05 s and a life is 0.5 s,
    // so all are dead before then.
    for (int i = 0; i < 60; ++i) sim.update(0.01f);
    EXPECT_TRUE(sim.finished());

    sim.restart();
    sim.update(0.02f);
    EXPECT_EQ(sim.particles().size(), 2u);
}

TEST(ParticleSimulation, NeverHoldsMoreThanItsMaximumNorBurstsAfterwards) {
    ParticleConfig c = burst();
    c.duration = -1;
    c.maxParticles = 3;
    ParticleSimulation sim(c, fixed(0.5f));
    // The rate alone would give 20 here. The 17 beyond the limit must not be saved up for when
    // places come free.
    sim.update(0.2f);
    EXPECT_EQ(sim.particles().size(), 3u);
    for (int i = 0; i < 30; ++i) sim.update(0.01f);  // the first three die at 0.5 s
    EXPECT_LE(sim.particles().size(), 3u);
    EXPECT_TRUE(sim.emitting());
}

TEST(ParticleSimulation, ColourAndSizeRunFromStartToFinishOverALife) {
    ParticleConfig c = burst();
    c.maxParticles = 1;
    ParticleSimulation sim(c, fixed(0.5f));
    sim.update(0.01f);
    ASSERT_EQ(sim.particles().size(), 1u);
    // Half of the 0.5 s life, so size goes from 10 to 5. The first update must not age the
    // particle it makes: 0.01 s is 2% of a life, far beyond the tolerances.
    sim.update(0.25f);
    const Particle& p = sim.particles()[0];
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(p.size, 5, 1e-3);
}

TEST(ParticleSimulation, GravityModeMovesAlongTheAngleAndFallsWithGravity) {
    ParticleConfig c = burst();
    c.maxParticles = 1;
    c.angle = 90;
    c.speed = 100;
    c.gravityY = -200;
    ParticleSimulation sim(c, fixed(0.5f));
    sim.update(0.01f);
    for (int i = 0; i < 10; ++i) sim.update(0.01f);
    const Particle& p = sim.particles()[0];
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_GT(p.y, 0);
    EXPECT_LT(p.dirY, 100);  // slowed by gravity
}

TEST(ParticleSimulation, RadialModeTurnsAtItsRadiusAndVariancesSpreadBothWays) {
    ParticleConfig c = burst();
    c.mode = EmitterMode::Radial;
    c.maxParticles = 1;
    c.startRadius = 50;
    c.endRadius = 50;
    c.rotatePerSecond = 90;
    c.angle = 0;
    c.angleVariance = 90;
    // Both radii are 50, so the distance from the centre must hold whatever angle the draw gives.
    for (float r : {0.0f, 0.5f, 0.999f}) {
        ParticleSimulation sim(c, fixed(r));
        sim.update(0.01f);
        sim.update(0.1f);
        const Particle& p = sim.particles()[0];
        EXPECT_NEAR(std::hypot(p.x, p.y), 50, 1e-3) << r;
    }
    ParticleSimulation low(c, fixed(0.0f)), high(c, fixed(0.999f));
    low.update(0.01f);
    high.update(0.01f);
    EXPECT_LT(low.particles()[0].angle, 0);
    EXPECT_GT(high.particles()[0].angle, 0);
}

}  // namespace
}  // namespace engine::ui
