#pragma once

#include <string>

#include "scene/RenderTexture.h"

/// A render texture that can also write its picture at once, and remembers when the engine's own save has run.
class KRU_RenderTexture : public engine::RenderTexture {
public:
    /// The pixel layouts a caller may ask for; the picture is always kept as 8-bit RGBA.
    enum class PixelFormat { RGBA8888, RGB888, RGB565, RGBA4444 };

    static KRU_RenderTexture* create(int width, int height, PixelFormat format);
    static KRU_RenderTexture* create(int width, int height, PixelFormat format, unsigned int depthStencilFormat);

    /// Writes the picture under the writable folder now, PNG or JPEG by the name's extension, with alpha when
    /// `isRGBA`; false when the picture could not be read or written.
    bool saveToFileNow(const std::string& fileName, bool isRGBA);
    void onSaveToFile(const std::string& fileName, bool isRGBA) override;

    bool isSaved() const { return m_bSaved; }
    PixelFormat pixelFormat() const { return m_format; }

    KRU_RenderTexture() = default;

private:
    bool m_bSaved = false;
    PixelFormat m_format = PixelFormat::RGBA8888;
};
