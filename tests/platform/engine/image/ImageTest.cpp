/*
 * Checks the picture code by making small pictures, encoding them as PNG or JPEG, and decoding the
 * bytes again. Damaged, shortened and oversized input has to give an empty result. Further tests
 * cover the count of missing assets, the rounding of premultiplied alpha, and the trim borders
 * that travel inside a PNG. Most pictures come from gradient, whose pixels differ by position, so
 * swapped axes or shifted rows show up.
 */
#include "image/Image.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/Log.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

// Width and height must be at least 2, since the colour steps divide by one less than each. Red
// runs from 0 to 255 left to right and green from top to bottom. Alpha is x + y, so at the far
// corner of a 33 by 17 picture it is 48.
engine::Image gradient(int width, int height) {
    engine::Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 255 / (width - 1));
            p[1] = static_cast<uint8_t>(y * 255 / (height - 1));
            p[2] = 128;
            p[3] = static_cast<uint8_t>((x + y) % 256);
        }
    }
    return image;
}

std::vector<uint8_t> readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(Image, PngKeepsEveryPixelAndJpegComesClose) {
    support::TempDir dir;
    const auto image = gradient(33, 17);
    ASSERT_TRUE(engine::savePng(image, dir.file("a.png")));
    auto png = readBack(dir.file("a.png"));
    auto decoded = engine::decodeImage(png.data(), png.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 33);
    EXPECT_EQ(decoded->height, 17);
    // The first pixel has alpha 0 and blue 128, so this also shows that colour under full
    // transparency is kept and nothing is premultiplied on the way.
    EXPECT_EQ(decoded->rgba, image.rgba);

    ASSERT_TRUE(engine::saveJpeg(image, dir.file("a.jpg"), 95));
    auto jpeg = readBack(dir.file("a.jpg"));
    decoded = engine::decodeImage(jpeg.data(), jpeg.size());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 33);
    ASSERT_EQ(decoded->height, 17);
    // The far corner, where red and green are both 255 in the source. JPEG is lossy, so a
    // difference of up to 12 is let through; the source alpha of 48 is lost and reads as 255.
    const uint8_t* p = decoded->pixel(32, 16);
    EXPECT_NEAR(p[0], 255, 12);
    EXPECT_NEAR(p[1], 255, 12);
    EXPECT_EQ(p[3], 255) << "JPEG has no alpha";

    EXPECT_FALSE(engine::savePng(engine::Image{}, dir.file("empty.png")));
    EXPECT_FALSE(engine::savePng(image, dir.file("no/folder/a.png")));
}

TEST(Image, DamagedBytesGiveNothing) {
    const auto png = engine::encodePng(gradient(40, 30));
    support::TempDir dir;
    ASSERT_TRUE(engine::saveJpeg(gradient(40, 30), dir.file("a.jpg")));
    const auto jpeg = readBack(dir.file("a.jpg"));

    for (const auto* bytes : {&png, &jpeg}) {
        // Cut short anywhere: never a crash; a PNG cut short is never a picture.
        for (size_t cut = 0; cut < bytes->size(); cut += 7) {
            auto decoded = engine::decodeImage(bytes->data(), cut);
            // A JPEG cut later may still give part of a picture, so for it only the cuts at 0, 7
            // and 14 bytes must fail; the rest only have to return.
            if (bytes == &png || cut < 16) {
                EXPECT_FALSE(decoded) << cut;
            }
        }
        // Bytes overwritten in the middle: a damaged PNG is refused by its checksums.
        for (size_t at = 8; at < bytes->size(); at += 13) {
            auto damaged = *bytes;
            // The mask is not zero, so the byte always changes. The loop starts at 8 to leave the
            // PNG signature whole, so that the damage lies in the chunks.
            damaged[at] ^= 0x5A;
            auto decoded = engine::decodeImage(damaged.data(), damaged.size());
            if (bytes == &png) {
                EXPECT_FALSE(decoded) << at;
            }
        }
    }
    const uint8_t text[] = "not a picture at all";
    EXPECT_FALSE(engine::decodeImage(text, sizeof text));
    EXPECT_FALSE(engine::decodeImage(nullptr, 0));
}

TEST(Image, HugeDeclaredSizeIsRefusedBeforeDecoding) {
    // A valid PNG header that claims 100000 by 100000 pixels.
    std::vector<uint8_t> png = engine::encodePng(gradient(2, 2));
    auto put32 = [&](size_t at, uint32_t v) {
        // PNG numbers have the high byte first: 100000 is stored as 00 01 86 A0.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    // Width is at offset 16 and height at 20, after the 8-byte signature and the header chunk's
    // length and type. At four bytes a pixel the claimed picture would need 40 GB.
    put32(16, 100000);
    put32(20, 100000);
    // The header's checksum over its type and data, so that only the size is wrong.
    uint32_t crc = 0xFFFFFFFFu;
    // The checksum covers 17 bytes, the 4 of the type and 13 of data, and is stored right after
    // them at 29. Left stale, it would get the file refused for the wrong reason.
    for (size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put32(29, ~crc);
    EXPECT_FALSE(engine::decodeImage(png.data(), png.size()));
}

TEST(Image, LoadCountsMissingAndDamagedPictures) {
    support::TempDir dir;
    // A full PNG signature followed by junk, so the file is found and recognised but cannot be
    // decoded; it counts as missing just like the absent one.
    std::ofstream(dir.file("broken.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n broken";
    engine::savePng(gradient(4, 4), dir.file("good.png"));
    engine::Files::instance().setResourceRoot(dir.path().string());
    const int before = engine::missingAssetCount();
    EXPECT_TRUE(engine::loadImage("good.png"));
    EXPECT_FALSE(engine::loadImage("broken.png"));
    EXPECT_FALSE(engine::loadImage("absent.png"));
    EXPECT_EQ(engine::missingAssetCount(), before + 2);
}

}  // namespace

namespace {

TEST(Image, PremultiplyingRoundsEveryColourAndAlphaToTheNearest) {
    // Colour runs along the columns and alpha down the rows, so red meets all 65536 pairs of the
    // two; green and blue carry other values to catch mixed channels.
    engine::Image all{256, 256, std::vector<uint8_t>(256 * 256 * 4)};
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            uint8_t* p = all.pixel(c, a);
            p[0] = static_cast<uint8_t>(c);
            p[1] = static_cast<uint8_t>(255 - c);
            p[2] = static_cast<uint8_t>(c / 2);
            p[3] = static_cast<uint8_t>(a);
        }
    }
    // Copied before the move below, since the source pixels are needed for the comparison.
    const engine::Image straight = all;
    const engine::Image done = engine::premultiplyAlpha(std::move(all)).image;
    int wrong = 0;
    for (size_t i = 0; i < straight.rgba.size(); i += 4) {
        const unsigned a = straight.rgba[i + 3];
        for (int k = 0; k < 3; ++k) {
            // Doubling both sides adds the half in whole numbers: 100 at alpha 129 is 50.59, and
            // (25800 + 255) / 510 gives 51.
            const unsigned expected = (straight.rgba[i + k] * a * 2 + 255) / 510;  // round(c * a / 255)
            // Mistakes are counted and checked once, so a fault in the rounding gives one failure
            // and not thousands.
            wrong += done.rgba[i + k] != expected;
        }
        wrong += done.rgba[i + 3] != a;
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

TEST(Image, ATrimmedPictureSaysWhereItLiesAndASayingThatCannotHoldIsIgnored) {
    struct Case {
        const char* name;
        // Full width, full height, left, top. The borders hold only if the picture fits inside the
        // whole: 30 + 10 is just 40, while 31 + 10 is one too many.
        engine::TrimmedBorders saved;
        bool kept;
    };
    // The picture is 10 by 6.
    const Case cases[] = {
        {"inside the whole", {40, 30, 12, 24}, true},
        {"against the far corner", {40, 30, 30, 24}, true},
        {"past the right edge", {40, 30, 31, 0}, false},
        {"past the bottom edge", {40, 30, 0, 25}, false},
        {"before the left edge", {40, 30, -1, 0}, false},
        {"a whole too large to be a picture", {100000, 30, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image image = gradient(10, 6);
        image.trim = c.saved;
        const auto bytes = engine::encodePng(image);
        auto decoded = engine::decodeImage(bytes.data(), bytes.size());
        ASSERT_TRUE(decoded);
        // Borders that cannot hold do not spoil the picture: the pixels still decode and only the
        // trim is dropped.
        EXPECT_EQ(decoded->rgba, image.rgba);
        EXPECT_EQ(decoded->trim.trimmed(), c.kept);
        if (c.kept) {
            EXPECT_EQ(decoded->trim.fullWidth, c.saved.fullWidth);
            EXPECT_EQ(decoded->trim.fullHeight, c.saved.fullHeight);
            EXPECT_EQ(decoded->trim.left, c.saved.left);
            EXPECT_EQ(decoded->trim.top, c.saved.top);
        }
    }
    // A picture saved without borders must not come back with any.
    const auto whole = engine::encodePng(gradient(10, 6));
    EXPECT_FALSE(engine::decodeImage(whole.data(), whole.size())->trim.trimmed());
}
