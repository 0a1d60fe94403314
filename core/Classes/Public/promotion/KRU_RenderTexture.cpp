/*
 * Adds a recorded pixel format, a saved flag and an immediate write to the engine's render
 * texture. The immediate write reads the pixels back and encodes them before it returns; it does
 * not touch the saved flag, which follows the engine's own save alone.
 */
#include "promotion/KRU_RenderTexture.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "image/Image.h"
#include "storage/Files.h"

KRU_RenderTexture* KRU_RenderTexture::create(int width, int height, PixelFormat format) {
    return create(width, height, format, 0);
}

KRU_RenderTexture* KRU_RenderTexture::create(int width, int height, PixelFormat format, unsigned int) {
    // The engine's render texture always carries a stencil buffer, so the depth-stencil choice changes nothing.
    KRU_RenderTexture* texture = engine::make<KRU_RenderTexture>(width, height);
    if (!texture) return nullptr;
    texture->m_format = format;
    texture->m_bSaved = false;
    return texture;
}

void KRU_RenderTexture::onSaveToFile(const std::string& fileName, bool isRGBA) {
    engine::RenderTexture::onSaveToFile(fileName, isRGBA);
    // Set after the base call, so isSaved() turns true once the engine's save has run, whatever
    // its outcome.
    m_bSaved = true;
}

bool KRU_RenderTexture::saveToFileNow(const std::string& fileName, bool isRGBA) {
    std::string lower = fileName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool png = lower.find(".png") != std::string::npos;
    if (!png && isRGBA) ENGINE_LOG("RGBA is not supported for JPG format");
    const std::string path = engine::Files::instance().writableFolder() + fileName;
    engine::Image image = readPixels();
    if (image.width <= 0 || image.height <= 0 || image.rgba.empty()) return false;
    if (!isRGBA) {
        // Alpha is the fourth byte of each pixel: two pixels have theirs at indexes 3 and 7.
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    }
    return png ? engine::savePng(image, path) : engine::saveJpeg(image, path);
}
