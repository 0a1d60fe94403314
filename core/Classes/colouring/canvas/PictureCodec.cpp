#include "canvas/PictureCodec.h"

#include <libdeflate.h>

#include <memory>
#include <mutex>
#include <utility>

#include "ByteReader.h"
#include "image/Image.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"

namespace picture_codec {

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kFilterSub = 1;
constexpr uint8_t kFilterUp = 2;
// Within a few per cent of the bytes of libpng's defaults, in under a third of their time.
constexpr int kDeflateLevel = 4;

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// Length, type, data, and the CRC of type and data.
void appendChunk(std::vector<uint8_t>& png, const char (&type)[5], const uint8_t* data, size_t size) {
    putBigEndian(png, uint32_t(size));
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    if (size > 0) png.insert(png.end(), data, data + size);
    putBigEndian(png, libdeflate_crc32(0, png.data() + typeAt, png.size() - typeAt));
}

// PNG colour type 6 and 4 carry alpha; the header is 8 bytes of signature, then the IHDR chunk.
bool hasAlphaChannel(const std::vector<uint8_t>& bytes) {
    tovalin::sdk::ByteReader reader(bytes.data(), bytes.size());
    reader.skip(8 + 4 + 4 + 8 + 1);
    uint8_t colourType = reader.u8();
    return reader.ok() && (colourType == 4 || colourType == 6);
}

}  // namespace

std::vector<uint8_t> encodeRgbPng(const uint8_t* rgb, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // Each row: its filter byte, then its bytes less those of the row above (the first row, less the pixel to the
    // left). Coloured regions are mostly the same as the row above, so they become runs of zeros that deflate packs
    // tight and fast.
    const size_t stride = size_t(width) * 3;
    const size_t filteredSize = (stride + 1) * size_t(height);
    // Kept by each encoding thread (the file writer's, in the app) for the next picture: a new buffer's first touch
    // costs as much as the filtering itself.
    thread_local std::vector<uint8_t> filtered;
    if (filtered.size() < filteredSize) filtered.resize(filteredSize);
    uint8_t* out = filtered.data();
    *out++ = kFilterSub;
    for (size_t i = 0; i < 3 && i < stride; ++i) *out++ = rgb[i];
    for (size_t i = 3; i < stride; ++i) *out++ = uint8_t(rgb[i] - rgb[i - 3]);
    for (int y = 1; y < height; ++y) {
        const uint8_t* row = rgb + size_t(y) * stride;
        const uint8_t* above = row - stride;
        *out++ = kFilterUp;
        for (size_t i = 0; i < stride; ++i) out[i] = uint8_t(row[i] - above[i]);
        out += stride;
    }

    thread_local const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(kDeflateLevel), libdeflate_free_compressor);
    if (!compressor) return {};
    // Left uninitialised too: only the packed bytes are written, and they are few.
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredSize);
    const std::unique_ptr<uint8_t[]> packed(new uint8_t[bound]);
    const size_t packedSize =
        libdeflate_zlib_compress(compressor.get(), filtered.data(), filteredSize, packed.get(), bound);
    if (packedSize == 0) return {};

    std::vector<uint8_t> png(kSignature, kSignature + sizeof kSignature);
    png.reserve(packedSize + 64);
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    // 8 bits a channel, RGB, deflate, adaptive filtering by row, no interlacing.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    appendChunk(png, "IHDR", header.data(), header.size());
    appendChunk(png, "IDAT", packed.get(), packedSize);
    appendChunk(png, "IEND", nullptr, 0);
    return png;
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

namespace {

// The pixels of the last snapshot written, kept for the next: copying into memory that is already mapped costs the
// frame a fraction of what a new buffer's first touch does.
std::mutex spareLock;
std::vector<uint8_t> spareSnapshot;

std::vector<uint8_t> takeSnapshotBuffer() {
    std::lock_guard guard(spareLock);
    return std::exchange(spareSnapshot, {});
}

void keepSnapshotBuffer(std::vector<uint8_t> buffer) {
    std::lock_guard guard(spareLock);
    if (buffer.capacity() > spareSnapshot.capacity()) spareSnapshot = std::move(buffer);
}

}  // namespace

bool saveRgbPngLater(const CanvasPicture& picture, const std::string& path, std::function<void(bool written)> done) {
    if (picture.empty()) return false;
    // The frame pays for one copy of the pixels; encoding and writing happen on the writer's thread.
    auto rgb = std::make_shared<std::vector<uint8_t>>(takeSnapshotBuffer());
    rgb->assign(picture.rgb().begin(), picture.rgb().end());
    const int width = picture.width(), height = picture.height();
    engine::FileWriter::instance().replace(
        path,
        [rgb, width, height] {
            std::vector<uint8_t> png = encodeRgbPng(rgb->data(), width, height);
            keepSnapshotBuffer(std::move(*rgb));
            return png;
        },
        std::move(done));
    return true;
}

}  // namespace picture_codec
