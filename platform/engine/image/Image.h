#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where the pixels of a picture saved without its clear borders lie in the whole picture: its size, and the kept
/// part's top-left corner in pixels from the whole picture's top left. A zero size means the picture is whole.
struct TrimmedBorders {
    int fullWidth = 0;
    int fullHeight = 0;
    int left = 0;
    int top = 0;

    bool trimmed() const { return fullWidth > 0 && fullHeight > 0; }
};

/// Pixels in memory: rows from the top, 4 bytes a pixel (RGBA, straight alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    /// Set for a PNG that says it was cut from a larger, clear-bordered picture (a `trim` text chunk).
    TrimmedBorders trim = {};

    uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

/// Rows alike in how they cover what lies under them, from `top` to before `bottom` (rows from the top): wholly clear,
/// wholly opaque, or mixed, with the columns from `coreLeft` to before `coreRight` opaque in every one of them (none
/// when the two are equal).
struct RowBand {
    enum class Kind : uint8_t { Clear, Opaque, Mixed };
    int top = 0, bottom = 0;
    Kind kind = Kind::Mixed;
    int coreLeft = 0, coreRight = 0;
    bool operator==(const RowBand&) const = default;
};

/// Pixels whose colour has been multiplied by their alpha already, as textures keep them.
struct PremultipliedImage {
    Image image;
    /// Every pixel is fully opaque; false when unknown.
    bool opaque = false;
    /// The rows in bands, top to bottom, for pictures large enough that drawing their clear rows, or blending their
    /// opaque ones, costs; empty for smaller ones and when unknown.
    std::vector<RowBand> bands;
};

/// Multiplies each pixel's colour by its alpha, rounding to the nearest, and notes what is opaque.
PremultipliedImage premultiplyAlpha(Image image);

/// PNG or JPEG, told apart by their signature. Nothing when the bytes are neither or are damaged.
std::optional<Image> decodeImage(const uint8_t* data, size_t size);
/// A packaged picture found along the search paths. Nothing, with one log line and the asset counted as missing,
/// when it is absent or damaged.
std::optional<Image> loadImage(const std::string& name);
/// Encoders. The files are replaced whole; false when that failed.
bool savePng(const Image& image, const std::string& path);
bool saveJpeg(const Image& image, const std::string& path, int quality = 90);
std::vector<uint8_t> encodePng(const Image& image);
/// JPEG bytes; empty when the image cannot be encoded.
std::vector<uint8_t> encodeJpeg(const Image& image, int quality = 90);

}  // namespace engine
