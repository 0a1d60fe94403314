/*
 * Turns PNG and JPEG bytes into rows of 4-byte RGBA pixels and back, and prepares pixels for
 * drawing. Loading picks the decoder by the data's first bytes, not by the file's name. Both
 * libraries report a fatal error by a long jump to the `setjmp` of the function that called them,
 * which frees the library's state and returns false. Premultiplying also sorts the rows of larger
 * pictures into bands by their alpha, so that opaque, clear and mixed parts can be told apart.
 */
#include "image/Image.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "storage/Files.h"

namespace engine {
namespace {

// Larger pictures than this are refused before any memory is taken for them.
constexpr uint32_t kMaxSide = 16384;
// 67,108,864 pixels, or 256 MB at 4 bytes each. 8192 by 8192 just passes; 16384 by 16384 does not,
// though each side alone is allowed.
constexpr uint64_t kMaxPixels = 64ull << 20;

// Takes 64-bit sides so that the product cannot overflow once both have passed the side limit.
bool sizeAllowed(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

bool isPng(const uint8_t* data, size_t size) {
    // The size is tested first because the signature check reads 8 bytes.
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool isJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// The read position in the caller's bytes, which are not copied and must outlive the decode. `at`
// never passes `size`.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compares with what is left instead of adding `count` to `at`, which could overflow.
    // `png_error` does not return, so the copy below runs only when enough bytes remain.
    if (count > source->size - source->at) png_error(png, "the data ends early");
    memcpy(out, source->data + source->at, count);
    source->at += count;
}

// libpng does not allow its error handler to return. The jump lands in whichever of `decodePng`
// and `encodePngInto` is running; the message is dropped.
void pngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// The `trim` text chunk, "W H LEFT TOP": the whole picture's size and where these pixels lie in it. One that does not
// hold this picture inside that size is ignored, and the picture is taken as whole.
void readTrim(png_structp png, png_infop info, Image& image) {
    png_textp texts = nullptr;
    const int count = png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(texts[i].key, "trim") != 0 || !texts[i].text) continue;
        TrimmedBorders trim;
        char end = 0;
        // The extra `%c` catches anything after the fourth number: "40 30 2 3" gives 4 and is
        // taken, "40 30 2 3x" gives 5 and is skipped.
        if (std::sscanf(texts[i].text, "%d %d %d %d%c", &trim.fullWidth, &trim.fullHeight, &trim.left, &trim.top,
                        &end) != 4) {
            continue;
        }
        // A picture 10 wide in a whole of 16 may have `left` from 0 to 6. When several chunks fit,
        // the last one wins.
        if (trim.left >= 0 && trim.top >= 0 && trim.left <= trim.fullWidth - image.width &&
            trim.top <= trim.fullHeight - image.height && sizeAllowed(trim.fullWidth, trim.fullHeight)) {
            image.trim = trim;
        }
    }
}

// No C++ object is made between the setjmp and the end of this function, so a jump out of libpng skips nothing.
bool decodePng(const uint8_t* data, size_t size, Image& image) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource source{data, size, 0};
    // Volatile because it is set after `setjmp` and read after a jump; a plain local could have
    // lost its value by then. Null until the rows are made, which `delete[]` accepts.
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete[] rows;
        return false;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (!sizeAllowed(width, height)) png_error(png, "too large");
    int colour = png_get_color_type(png, info);
    // These steps bring each PNG kind to 8-bit RGBA: 16-bit samples are cut to 8, palette and grey
    // become RGB, and a transparency chunk becomes alpha. The filler adds an alpha of 255 where
    // the file has none.
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes `info` describe the rows as they are after the steps above; until then the row size
    // below would be the file's own.
    png_read_update_info(png, info);
    // The row pointers are spaced `width * 4` bytes apart, so a longer row would write over the
    // next one and, at the end, past the buffer.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected layout");

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    // Needs the width and height set just above, and sees only the text chunks that come before
    // the pixels.
    readTrim(png, info, image);
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    rows = new png_bytep[height];
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.rgba.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(png, rows);
    // Reads on to the end of the file, so a fatal error after the pixels still refuses the
    // picture.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    delete[] rows;
    return true;
}

// `manager` must stay the first member: libjpeg keeps a pointer to it, and `jpegError` casts that
// pointer back to the whole struct to find `jump`.
struct JpegError {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

void jpegError(j_common_ptr info) {
    longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void jpegMessage(j_common_ptr) {}

bool decodeJpeg(const uint8_t* data, size_t size, Image& image) {
    // Zeroed so that the destroy call after an early jump finds nothing to free. The `setjmp`
    // comes before the create call because that call can already fail.
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegError;
    error.manager.output_message = jpegMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    // The function's own refusals take the same jump as libjpeg's errors, so there is one place
    // that cleans up.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) longjmp(error.jump, 1);
    if (!sizeAllowed(info.image_width, info.image_height)) longjmp(error.jump, 1);
    // A JPEG has no alpha; this libjpeg-turbo format fills the fourth byte with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.rgba.resize(static_cast<size_t>(info.output_width) * info.output_height * 4);
    // libjpeg advances `output_scanline` itself. In a picture 100 wide, row 2 starts at byte 800.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.rgba.data() + static_cast<size_t>(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The encoders read `width * height * 4` bytes without looking at the vector's size, so each
// public path checks this first.
bool wellFormed(const Image& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4;
}

void writePngBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    // libpng hands over its output in pieces, so each one is appended.
    out->insert(out->end(), data, data + count);
}

void flushNothing(png_structp) {}

bool encodePngInto(const Image& image, std::vector<uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        delete[] rows;
        return false;
    }
    png_set_write_fn(png, &out, writePngBytes, flushNothing);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A trimmed picture keeps saying where it lies, ahead of its pixels, where a reader finds it before decoding them.
    char trimText[64];
    char trimKey[] = "trim";
    png_text trim{};
    if (image.trim.trimmed()) {
        std::snprintf(trimText, sizeof trimText, "%d %d %d %d", image.trim.fullWidth, image.trim.fullHeight,
                      image.trim.left, image.trim.top);
        trim.compression = PNG_TEXT_COMPRESSION_NONE;
        trim.key = trimKey;
        trim.text = trimText;
        png_set_text(png, info, &trim, 1);
    }
    png_write_info(png, info);
    rows = new png_bytep[image.height];
    for (int y = 0; y < image.height; ++y) {
        rows[y] = const_cast<png_bytep>(image.rgba.data()) + static_cast<size_t>(y) * image.width * 4;
    }
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    delete[] rows;
    return true;
}

// On success `buffer` is memory that libjpeg allocated, and the caller must `free` it. Callers
// pass null and 0, which tells `jpeg_mem_dest` to allocate.
bool encodeJpegInto(const Image& image, int quality, unsigned char*& buffer, unsigned long& size) {
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegError;
    error.manager.output_message = jpegMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 4;
    // The fourth byte is skipped: alpha is neither stored nor blended in, so a transparent pixel
    // keeps its bare colour.
    info.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space, so that is set before; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(image.rgba.data() + static_cast<size_t>(info.next_scanline) * image.width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<Image> decodeImage(const uint8_t* data, size_t size) {
    if (!data) return std::nullopt;
    Image image;
    // Data that is neither kind gives null. A failed decode may leave `image` partly filled, so it
    // is not returned.
    bool ok = isPng(data, size) ? decodePng(data, size, image) : isJpeg(data, size) && decodeJpeg(data, size, image);
    if (!ok) return std::nullopt;
    return image;
}

namespace {

// Pictures of fewer pixels are cheap to draw whole.
constexpr size_t kBandedPixels = 128 * 128;
// Shorter runs of rows, and narrower opaque cores, are not worth a quad of their own.
constexpr int kShortestBand = 4, kShortestCore = 16, kNarrowestCore = 32;

// One row's kind and, for a mixed row, the opaque columns about its middle.
RowBand rowOf(const uint8_t* row, int width, int y, bool opaque, bool clear) {
    RowBand band{y, y + 1, RowBand::Kind::Mixed, 0, 0};
    if (clear) band.kind = RowBand::Kind::Clear;
    if (opaque) band.kind = RowBand::Kind::Opaque;
    if (band.kind != RowBand::Kind::Mixed) return band;
    // Walks outwards from the middle over opaque pixels. In a row 100 wide that is opaque in
    // columns 20 to 89, this gives left 20 and right 90, one past the end; 70 columns are enough
    // for a core. An opaque run that does not touch the middle is not found.
    int left = width / 2, right = width / 2;
    while (right < width && row[right * 4 + 3] == 255) ++right;
    while (left > 0 && row[(left - 1) * 4 + 3] == 255) --left;
    if (right - left >= kNarrowestCore) {
        band.coreLeft = left;
        band.coreRight = right;
    }
    return band;
}

// Joins equal neighbouring rows, then weakens the short bands and joins again. Rows of 2 clear,
// 100 opaque and 3 clear become mixed 0 to 2, opaque 2 to 102 and mixed 102 to 105. The bands stay
// in order and cover each row once.
std::vector<RowBand> bandsOf(std::vector<RowBand> rows) {
    std::vector<RowBand> bands;
    auto alike = [](const RowBand& a, const RowBand& b) {
        return a.kind == b.kind && a.coreLeft == b.coreLeft && a.coreRight == b.coreRight;
    };
    for (const RowBand& row : rows) {
        if (!bands.empty() && alike(bands.back(), row)) {
            bands.back().bottom = row.bottom;
        } else {
            bands.push_back(row);
        }
    }
    // Short bands become mixed rows without a core (a panel's rounded corners, a faint rim), merged with their
    // neighbours alike.
    std::vector<RowBand> merged;
    for (RowBand band : bands) {
        const int rows = band.bottom - band.top;
        // A core must hold the same columns for 16 rows. Along a rounded corner it changes from
        // row to row, which gives bands too short to keep.
        const bool shortCore = band.kind == RowBand::Kind::Mixed && rows < kShortestCore;
        if ((band.kind != RowBand::Kind::Mixed && rows < kShortestBand) || shortCore) {
            band.kind = RowBand::Kind::Mixed;
            band.coreLeft = band.coreRight = 0;
        }
        // Compared only after the weakening, so that several short bands in a row end up as one.
        if (!merged.empty() && alike(merged.back(), band)) {
            merged.back().bottom = band.bottom;
        } else {
            merged.push_back(band);
        }
    }
    return merged;
}

}  // namespace

PremultipliedImage premultiplyAlpha(Image image) {
    const size_t pixels = image.rgba.size() / 4;
    // A picture with fewer than 16384 pixels, or whose buffer does not match its size, is handled
    // as one long row and gets no bands.
    const bool banded =
        image.width > 0 && image.height > 0 && pixels == size_t(image.width) * image.height && pixels >= kBandedPixels;
    const int width = banded ? image.width : int(pixels), height = banded ? image.height : 1;
    // Drops to 0 at the first row with an alpha below 255. A picture without pixels keeps 255 and
    // so counts as opaque.
    unsigned all = 255;
    std::vector<RowBand> rows;
    if (banded) rows.reserve(size_t(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* row = image.rgba.data() + size_t(y) * width * 4;
        // Any alpha at all, and any short of opaque.
        unsigned seen = 0;
        bool soft = false;
        uint8_t* p = row;
        for (int x = 0; x < width; ++x, p += 4) {
            const unsigned a = p[3];
            seen |= a;
            // An opaque pixel would come out unchanged, so it is skipped.
            if (a == 255) continue;
            soft = true;
            for (int k = 0; k < 3; ++k) {
                // round(c * a / 255) without a division.
                const unsigned t = p[k] * a + 128;
                // For colour 200 and alpha 128, t is 25728; adding t >> 8, which is 100, gives
                // 25828, and the last shift gives 100. Alpha itself is not changed.
                p[k] = static_cast<uint8_t>((t + (t >> 8)) >> 8);
            }
        }
        if (soft) all = 0;
        // Comes after the multiplying, which is harmless as `rowOf` reads only alpha.
        if (banded) rows.push_back(rowOf(row, width, y, !soft, seen == 0));
    }
    PremultipliedImage done{std::move(image), all == 255, {}};
    if (banded) done.bands = bandsOf(std::move(rows));
    return done;
}

std::optional<Image> loadImage(const std::string& name) {
    auto bytes = Files::instance().read(name);
    if (!bytes) {
        noteMissingAsset(name);
        return std::nullopt;
    }
    auto image = decodeImage(bytes->data(), bytes->size());
    if (!image) {
        ENGINE_WARN("cannot decode the picture %s", name.c_str());
        // A picture that cannot be decoded counts as missing too. That error is logged once a
        // path, the warning above at each try.
        noteMissingAsset(name);
    }
    return image;
}

std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<uint8_t> out;
    // An empty result means failure, which is what `savePng` tests for.
    if (!wellFormed(image) || !encodePngInto(image, out)) return {};
    return out;
}

bool savePng(const Image& image, const std::string& path) {
    auto bytes = encodePng(image);
    if (bytes.empty()) {
        ENGINE_ERROR("cannot encode %s", path.c_str());
        return false;
    }
    return Files::replaceFile(path, bytes.data(), bytes.size());
}

std::vector<uint8_t> encodeJpeg(const Image& image, int quality) {
    if (!wellFormed(image)) return {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> bytes;
    // Copied out because the vector cannot take over memory that libjpeg allocated.
    if (encodeJpegInto(image, quality, buffer, size)) bytes.assign(buffer, buffer + size);
    free(buffer);
    return bytes;
}

bool saveJpeg(const Image& image, const std::string& path, int quality) {
    if (!wellFormed(image)) {
        ENGINE_ERROR("cannot encode %s", path.c_str());
        return false;
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool ok = encodeJpegInto(image, quality, buffer, size);
    // Only a finished encoding reaches the file. It is written straight from libjpeg's buffer,
    // without the copy that `encodeJpeg` makes.
    ok = ok && Files::replaceFile(path, buffer, size);
    free(buffer);
    return ok;
}

}  // namespace engine
