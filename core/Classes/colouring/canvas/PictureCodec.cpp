#include "canvas/PictureCodec.h"

#include <png.h>
#include <zlib.h>

#include "ByteReader.h"
#include "image/Image.h"
#include "storage/Files.h"

namespace picture_codec {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// PNG colour type 6 and 4 carry alpha; the header is 8 bytes of signature, then the IHDR chunk.
bool hasAlphaChannel(const std::vector<uint8_t>& bytes) {
    tovalin::sdk::ByteReader reader(bytes.data(), bytes.size());
    reader.skip(8 + 4 + 4 + 8 + 1);
    uint8_t colourType = reader.u8();
    return reader.ok() && (colourType == 4 || colourType == 6);
}

}  // namespace

std::vector<uint8_t> encodeRgbPng(const uint8_t* rgb, int width, int height) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(rgb + size_t(y) * width * 3));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::optional<Decoded> decodeFile(const std::string& path) {
    auto bytes = engine::Files::instance().read(path);
    if (!bytes) return std::nullopt;
    auto image = engine::decodeImage(bytes->data(), bytes->size());
    if (!image) return std::nullopt;
    std::vector<uint8_t> rgb(size_t(image->width) * image->height * 3);
    for (size_t i = 0, n = size_t(image->width) * image->height; i < n; ++i) {
        rgb[i * 3] = image->rgba[i * 4];
        rgb[i * 3 + 1] = image->rgba[i * 4 + 1];
        rgb[i * 3 + 2] = image->rgba[i * 4 + 2];
    }
    Decoded decoded;
    decoded.hadAlpha = hasAlphaChannel(*bytes);
    decoded.picture = CanvasPicture(image->width, image->height, std::move(rgb));
    return decoded;
}

bool saveRgbPng(const CanvasPicture& picture, const std::string& path) {
    if (picture.empty()) return false;
    std::vector<uint8_t> bytes = encodeRgbPng(picture.rgb().data(), picture.width(), picture.height());
    return !bytes.empty() && engine::Files::replaceFile(path, bytes.data(), bytes.size());
}

}  // namespace picture_codec
