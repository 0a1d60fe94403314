#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class EmitterMode { Gravity = 0, Radial = 1 };

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

/// An emitter as a particle plist describes it. Angles in degrees, times in seconds, lengths in design units.
struct ParticleConfig {
    EmitterMode mode = EmitterMode::Gravity;
    int maxParticles = 0;
    /// Negative emits for ever.
    float duration = -1;
    /// Particles a second; the file may leave it out, then it is maxParticles / life.
    float emissionRate = 0;

    float angle = 0, angleVariance = 0;
    float life = 1, lifeVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    /// Negative keeps the start size.
    float endSize = -1, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor, endColorVariance{0, 0, 0, 0};
    float sourceX = 0, sourceY = 0, sourceVarianceX = 0, sourceVarianceY = 0;

    // Gravity mode.
    float gravityX = 0, gravityY = 0;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radial mode: particles start at startRadius and move to endRadius while turning.
    float startRadius = 0, startRadiusVariance = 0;
    /// Negative ends where it starts.
    float endRadius = -1, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    /// GL blend factors as the file gives them. The renderer blends premultiplied "over" only, so additive files
    /// draw as "over"; the values are kept for a renderer that can do more.
    int blendSource = 1, blendDestination = 0x0303;

    std::string textureFile;
    /// The texture's file bytes (PNG or JPEG) when the plist carries them itself.
    std::vector<uint8_t> embeddedImage;
};

struct ParticleParseResult {
    std::optional<ParticleConfig> config;
    std::string error;
};

/// Reads an XML property list of emitter keys. A file that is not such a list, or whose numbers are not finite, is
/// refused with the reason.
ParticleParseResult parseParticlePlist(std::string_view xml);

/// Base64, then gzip or zlib when the data is compressed. Nothing when any step fails or the result grows past
/// `limit` bytes.
std::optional<std::vector<uint8_t>> decodeEmbeddedImage(std::string_view base64, size_t limit = 16u << 20);

}  // namespace engine::ui
