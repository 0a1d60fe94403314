#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "image/Image.h"
#include "math/Geometry.h"

namespace engine {

/// Pixels that can be drawn. Kept premultiplied on the GPU; uploaded on first draw, so textures can be made and
/// measured without a GL context (tests). Mipmapped for smooth downscaling. Engine thread only.
class Texture : public Ref {
public:
    /// Takes straight-alpha pixels. Null for an empty image.
    static Texture* create(Image image) { return make<Texture>(std::move(image)); }
    bool init(Image image);
    /// Takes pixels premultiplied already, as a loader thread leaves them.
    static Texture* create(PremultipliedImage image) { return make<Texture>(std::move(image)); }
    bool init(PremultipliedImage image);
    /// Also takes the smaller levels that `smallerLevels` made of those pixels, so that the upload need not make them.
    /// A chain of another length or size is dropped, and the upload makes its own.
    static Texture* create(PremultipliedImage image, std::vector<Image> levels) {
        return make<Texture>(std::move(image), std::move(levels));
    }
    bool init(PremultipliedImage image, std::vector<Image> levels);
    /// The levels below premultiplied `base`, each half the size of the one above, down to one pixel, as the upload
    /// makes them for mipmapping. Any thread.
    static std::vector<Image> smallerLevels(const Image& base);

    /// Size in pixels.
    int pixelsWide() const { return _width; }
    int pixelsHigh() const { return _height; }
    /// Size in design units, one unit a pixel.
    Size getContentSize() const { return {float(_width), float(_height)}; }
    /// For a picture saved without its clear borders, where these pixels lie in the whole picture.
    const TrimmedBorders& trim() const { return _trim; }
    /// The path it was loaded from, empty for made textures.
    const std::string& path() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

    /// The GL name, uploading first when needed; 0 without a GL context.
    unsigned glName();
    /// Whether the uploaded texture has its smaller levels.
    bool hasMipmaps() const { return _uploadedMipmaps; }
    /// How a draw reads the texture. A draw that shows no texel smaller than a pixel looks the same without the smaller
    /// levels, and one that puts every texel's centre on a pixel's centre looks the same reading the nearest texel
    /// alone; each costs a software GL far less than the one before.
    enum class Sampling { Mipmaps, Smooth, Nearest };
    /// Binds the texture and sets how it is read (the smaller levels only when it has them); call with no draw of it
    /// pending.
    void sample(Sampling sampling);
    /// Whether every pixel is fully opaque, so that drawing it at full opacity need not blend nor show what is under
    /// it. False for render targets.
    bool isOpaque() const { return _opaque; }
    /// Its rows in bands of clear, opaque and mixed rows (see RowBand); empty when unknown, for small pictures and
    /// render targets.
    const std::vector<RowBand>& bands() const { return _bands; }
    /// Bytes it takes on the GPU (or would).
    size_t bytes() const { return size_t(_width) * _height * 4; }
    /// What all live textures take.
    static size_t liveBytes();

    /// Names what the texture holds now: a new number, never used before, whenever its pixels change. Two frames that
    /// draw the same contents look alike, whatever GL names or addresses the textures had.
    uint64_t contentId() const { return _contentId; }
    /// For render targets, whose pixels GL changes: the next frame cannot assume the old picture.
    void contentChanged();

    /// Replaces the pixels (same or new size).
    void update(Image image);
    void update(PremultipliedImage image);
    /// Blank pixels for render targets, never mipmapped.
    static Texture* createEmpty(int width, int height) { return make<Texture>(width, height); }
    bool init(int width, int height) { return initEmpty(width, height); }
    bool initEmpty(int width, int height);
    Texture() = default;

protected:
    ~Texture() override;

private:
    Image _pending;
    std::vector<Image> _pendingLevels;
    int _width = 0;
    int _height = 0;
    unsigned _name = 0;
    uint64_t _contentId = 0;
    bool _needsUpload = false;
    bool _mipmaps = true;
    bool _uploadedMipmaps = false;
    Sampling _sampling = Sampling::Smooth;
    bool _opaque = false;
    TrimmedBorders _trim;
    std::vector<RowBand> _bands;
    std::string _path;
};

}  // namespace engine
