#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <cstring>

#include "scene/Director.h"

namespace engine {
namespace {

std::atomic<size_t> liveTextureBytes{0};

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

}  // namespace

bool Texture::init(Image image) {
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4) {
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
    _mipmaps = false;
    _needsUpload = true;
    return true;
}

void Texture::update(Image image) {
    liveTextureBytes -= bytes();
    _width = image.width;
    _height = image.height;
    liveTextureBytes += bytes();
    // Premultiplied once here; everything drawn blends as premultiplied.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        unsigned a = image.rgba[i + 3];
        if (a == 255) continue;
        for (int k = 0; k < 3; ++k) image.rgba[i + k] = static_cast<uint8_t>((image.rgba[i + k] * a + 127) / 255);
    }
    _pending = std::move(image);
    _needsUpload = true;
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    bool mipmaps = _mipmaps && pixels && (npotMipmaps() || (powerOfTwo(_width) && powerOfTwo(_height)));
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Mipmaps keep pictures smooth when they are drawn far smaller than they are.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The GPU has the pixels now.
    _pending = {};
    _needsUpload = false;
    return _name;
}

}  // namespace engine
