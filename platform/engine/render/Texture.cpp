#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "scene/Director.h"

namespace engine {
namespace {

std::atomic<size_t> liveTextureBytes{0};
std::atomic<uint64_t> lastContentId{0};

bool npotMipmaps() {
    static const bool supported = [] {
        auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions && std::strstr(extensions, "GL_OES_texture_npot") != nullptr;
    }();
    return supported;
}

bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

void uploadMipmaps(const std::vector<Image>& levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const Image& level = levels[i];
        glTexImage2D(GL_TEXTURE_2D, GLint(i + 1), GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
    }
}

}  // namespace

bool Texture::init(Image image) {
    return init(premultiplyAlpha(std::move(image)));
}

// Each level below the first is the mean of 2x2 premultiplied pixels of the one above (an odd last row or column is
// dropped). Made on the CPU: a software GL builds a blit shader per level size to do it, which cost a start-up a
// quarter of a second.
std::vector<Image> Texture::smallerLevels(const Image& base) {
    std::vector<Image> levels;
    const uint8_t* above = base.rgba.data();
    int width = base.width, height = base.height;
    while (width > 1 || height > 1) {
        const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
        // A side of one pixel pairs each pixel with itself.
        const size_t across = width > 1 ? 4 : 0, down = height > 1 ? size_t(width) * 4 : 0;
        Image& below = levels.emplace_back();
        below.width = w;
        below.height = h;
        below.rgba.resize(size_t(w) * h * 4);
        uint8_t* out = below.rgba.data();
        for (int y = 0; y < h; ++y) {
            const uint8_t* p = above + size_t(2 * y) * width * 4;
            for (int x = 0; x < w; ++x, p += 2 * across, out += 4) {
                for (int k = 0; k < 4; ++k) {
                    out[k] = uint8_t((p[k] + p[k + across] + p[k + down] + p[k + down + across] + 2) / 4);
                }
            }
        }
        above = below.rgba.data();
        width = w;
        height = h;
    }
    return levels;
}

bool Texture::init(PremultipliedImage image, std::vector<Image> levels) {
    if (!init(std::move(image))) return false;
    // A chain of other sizes cannot be these pixels' own; the upload then makes the chain itself.
    int width = _width, height = _height;
    bool fits = !levels.empty();
    for (const Image& level : levels) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        fits =
            fits && level.width == width && level.height == height && level.rgba.size() >= size_t(width) * height * 4;
    }
    if (fits && width == 1 && height == 1) _pendingLevels = std::move(levels);
    return true;
}

bool Texture::init(PremultipliedImage image) {
    const Image& pixels = image.image;
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < size_t(pixels.width) * pixels.height * 4) {
        return false;
    }
    update(std::move(image));
    return true;
}

bool Texture::initEmpty(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    liveTextureBytes -= bytes();
    _width = width;
    _height = height;
    liveTextureBytes += bytes();
    _pending = {};
    _trim = {};
    _pendingLevels.clear();
    _opaque = false;
    _bands.clear();
    _mipmaps = false;
    _needsUpload = true;
    contentChanged();
    return true;
}

void Texture::contentChanged() {
    _contentId = ++lastContentId;
}

void Texture::update(Image image) {
    // Premultiplied once here; everything drawn blends as premultiplied.
    update(premultiplyAlpha(std::move(image)));
}

void Texture::update(PremultipliedImage image) {
    liveTextureBytes -= bytes();
    _width = image.image.width;
    _height = image.image.height;
    liveTextureBytes += bytes();
    _pending = std::move(image.image);
    _trim = _pending.trim;
    _pendingLevels.clear();
    _opaque = image.opaque;
    _bands = std::move(image.bands);
    _needsUpload = true;
    contentChanged();
}

Texture::~Texture() {
    liveTextureBytes -= bytes();
    if (_name && Director::instance().renderer()) glDeleteTextures(1, &_name);
}

size_t Texture::liveBytes() {
    return liveTextureBytes;
}

unsigned Texture::glName() {
    if (!Director::instance().renderer()) return 0;
    if (!_needsUpload) return _name;
    if (!_name) glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const void* pixels = _pending.rgba.empty() ? nullptr : _pending.rgba.data();
    bool mipmaps = _mipmaps && pixels && (npotMipmaps() || (powerOfTwo(_width) && powerOfTwo(_height)));
    // Mipmaps keep pictures smooth when they are drawn far smaller than they are. The filter is set before the
    // first level arrives, so that the driver makes room for the whole chain at once: set after, a software GL
    // moves the texture to new storage with each level, which cost the first frame a third of its time.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) uploadMipmaps(_pendingLevels.empty() ? smallerLevels(_pending) : _pendingLevels);
    _uploadedMipmaps = mipmaps;
    _sampling = mipmaps ? Sampling::Mipmaps : Sampling::Smooth;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The GPU has the pixels now.
    _pending = {};
    _pendingLevels.clear();
    _needsUpload = false;
    return _name;
}

void Texture::sample(Sampling sampling) {
    if (sampling == Sampling::Mipmaps && !_uploadedMipmaps) sampling = Sampling::Smooth;
    if (sampling == _sampling || !_name) return;
    glBindTexture(GL_TEXTURE_2D, _name);
    const GLint min = sampling == Sampling::Mipmaps  ? GL_LINEAR_MIPMAP_LINEAR
                      : sampling == Sampling::Smooth ? GL_LINEAR
                                                     : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR);
    _sampling = sampling;
}

}  // namespace engine
