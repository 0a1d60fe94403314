/*
 * Loads a particle plist with its texture, runs the simulation each frame and draws one quad per
 * particle. init() by path reads and parses the file, finds the texture and passes both to the
 * other init(), which creates the simulation. When a step fails, the node stays without a
 * simulation, and the methods that use it test for that and do nothing. All emitters draw their
 * random numbers from one shared source.
 */
#include "ui/ParticleEmitter.h"

#include <cmath>
#include <numbers>
#include <random>

#include "base/Log.h"
#include "image/Image.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "storage/Files.h"

namespace engine::ui {
namespace {

std::function<float()>& randomSource() {
    // The seed is fixed, so the built-in source gives the same sequence in each run.
    static std::function<float()> source = [] {
        static std::mt19937 generator(20261229u);
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
    };
    return source;
}

// Keeps the slash so that a file name can be appended: "fx/fire.plist" gives "fx/", and a bare
// name gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The texture a plist names: beside the plist first, then along the search paths; else the image it carries.
Texture* textureFor(const std::string& plist, const ParticleConfig& config) {
    TextureCache& cache = TextureCache::instance();
    if (!config.textureFile.empty()) {
        std::string beside = folderOf(plist) + config.textureFile;
        if (Files::instance().exists(beside)) return cache.addImage(beside);
        // The bare name is tried only when the plist carries no image; otherwise the embedded one
        // is used.
        if (config.embeddedImage.empty()) return cache.addImage(config.textureFile);
    }
    if (config.embeddedImage.empty()) return nullptr;
    // The suffix keeps this key apart from the plist's own path. Further emitters of the same
    // plist find the texture here and skip the decoding.
    std::string key = plist + "#embedded";
    if (Texture* cached = cache.find(key)) return cached;
    auto image = decodeImage(config.embeddedImage.data(), config.embeddedImage.size());
    if (!image) return nullptr;
    Texture* texture = Texture::create(std::move(*image));
    if (!texture) return nullptr;
    cache.add(key, texture);
    return texture;
}

}  // namespace

void ParticleEmitter::setRandomSource(std::function<float()> random) {
    // Takes effect for running emitters too, because each simulation looks the source up at every
    // call. The function must not be empty, or the next call throws std::bad_function_call.
    randomSource() = std::move(random);
}

bool ParticleEmitter::init(const std::string& plist) {
    _path = plist;
    auto text = Files::instance().readText(plist);
    if (!text) {
        noteMissingAsset(plist);
        // A missing or damaged file still counts as success, so the caller gets a node that can be
        // placed but draws nothing.
        return true;
    }
    ParticleParseResult parsed = parseParticlePlist(*text);
    if (!parsed.config) {
        // One line for a damaged file too, with the reason, so that the asset can be mended.
        noteMissingAsset(plist + " (damaged: " + parsed.error + ")");
        return true;
    }
    Texture* texture = textureFor(plist, *parsed.config);
    if (!texture) {
        // A texture file that failed has been noted by the cache; an image the file carries has not.
        if (parsed.config->textureFile.empty() || !parsed.config->embeddedImage.empty()) {
            noteMissingAsset(plist + " (damaged: its texture cannot be decoded)");
        }
        return true;
    }
    return init(*parsed.config, texture);
}

bool ParticleEmitter::init(const ParticleConfig& config, Texture* texture) {
    _texture = texture;
    _simulation = std::make_unique<ParticleSimulation>(config, [] { return randomSource()(); });
    return true;
}

std::optional<std::string> ParticleEmitter::describedImage() const {
    if (_path.empty()) return std::nullopt;
    return _path;
}

void ParticleEmitter::stopSystem() {
    if (_simulation) _simulation->stop();
}

void ParticleEmitter::resetSystem() {
    if (_simulation) _simulation->restart();
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleEmitter::update(float dt) {
    if (!_simulation) return;
    _simulation->update(dt);
    // Comes last because removal may destroy this emitter; no member may be touched after it.
    if (_autoRemove && _simulation->finished()) removeFromParent();
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& transform) {
    if (!_simulation || !_texture) return;
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B tint = getDisplayedColor();
    // Rows of a texture run from the top, so v grows downwards.
    static const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // The particle size is its width, and the height follows the texture: size 20 with a 64 by 32
    // texture gives a quad of 20 by 10.
    float aspect = _texture->pixelsHigh() > 0 ? float(_texture->pixelsHigh()) / float(_texture->pixelsWide()) : 1;
    for (const Particle& p : _simulation->particles()) {
        if (p.size <= 0) continue;
        float half = p.size / 2;
        // The sign is turned so that positive rotation runs clockwise with y pointing up: at 90
        // degrees the local point (1, 0) lands on (0, -1).
        float r = -p.rotation * std::numbers::pi_v<float> / 180;
        float c = std::cos(r), s = std::sin(r);
        Vec2 corners[4];
        // The corners must keep the same order as `uv` above: lower left, lower right, upper left,
        // upper right.
        const Vec2 local[4] = {
            {-half, -half * aspect}, {half, -half * aspect}, {-half, half * aspect}, {half, half * aspect}};
        for (int i = 0; i < 4; ++i) {
            corners[i] = {p.x + local[i].x * c - local[i].y * s, p.y + local[i].x * s + local[i].y * c};
        }
        // Particle channels are fractions and the tint is in bytes, so 0.5 with a tint of 200
        // gives 100. Alpha multiplies two fractions and needs the factor 255.
        Color4B color(static_cast<unsigned char>(p.color.r * tint.r), static_cast<unsigned char>(p.color.g * tint.g),
                      static_cast<unsigned char>(p.color.b * tint.b),
                      static_cast<unsigned char>(p.color.a * opacity * 255));
        renderer.drawQuad(_texture.get(), transform, corners, uv, color);
    }
}

}  // namespace engine::ui
