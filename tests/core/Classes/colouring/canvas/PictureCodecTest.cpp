/*
 * Builds synthetic pictures, encodes them and checks that every colour byte survives two ways
 * back: decoding from memory, and a save and reload through a temporary folder. One table of
 * samples drives both, so a new size or content needs just another row.
 */
#include "canvas/PictureCodec.h"

#include <gtest/gtest.h>

#include <random>

#include "image/Image.h"
#include "support/TempDir.h"

namespace {

struct Sample {
    const char* name;
    int width;
    int height;
    // 0: flat colour with black lines, 1: noise that deflate cannot pack, 2: one grey
    int kind;
};

std::vector<uint8_t> pixels(const Sample& s) {
    std::vector<uint8_t> rgb(size_t(s.width) * s.height * 3);
    std::mt19937 random(3);
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            uint8_t* p = &rgb[(size_t(y) * s.width + x) * 3];
            // Row 0 and column 0 count as lines, so the one-pixel and one-row samples come out
            // wholly black.
            const bool line = x % 37 == 0 || y % 41 == 0;
            for (int c = 0; c < 3; ++c) {
                // The cast wraps modulo 256: at x = y = 719 the third channel is 40 + 140 + 19 * 9
                // + 17 * 5 = 436, stored as 180.
                p[c] = s.kind == 1   ? uint8_t(random())
                       : s.kind == 2 ? 128
                       : line        ? 0
                                     : uint8_t(40 + 70 * c + (x / 37) * 9 + (y / 41) * 5);
            }
        }
    }
    return rgb;
}

// What the canvas writes is a plain RGB PNG that libpng reads back pixel for pixel, whatever its size or content.
TEST(PictureCodec, SavedPicturesReadBackWholeThroughLibpng) {
    const Sample samples[] = {{"one pixel", 1, 1, 0},  {"odd sizes", 3, 5, 1}, {"one row", 720, 1, 0},
                              {"canvas", 720, 720, 0}, {"noise", 720, 720, 1}, {"flat", 200, 300, 2}};
    support::TempDir dir;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.name);
        const std::vector<uint8_t> rgb = pixels(s);
        const std::vector<uint8_t> png = picture_codec::encodeRgbPng(rgb.data(), s.width, s.height);
        // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, so this also keeps the
        // read of byte 25 in range.
        ASSERT_GT(png.size(), 33u);
        // Colour type 2: RGB, no alpha, as a saved work must be.
        EXPECT_EQ(png[25], 2);
        auto image = engine::decodeImage(png.data(), png.size());
        ASSERT_TRUE(image.has_value());
        ASSERT_EQ(image->width, s.width);
        ASSERT_EQ(image->height, s.height);
        size_t wrong = 0;
        // Mismatches are counted, not asserted one by one, so a broken picture gives one failure
        // instead of thousands.
        for (size_t i = 0, n = size_t(s.width) * s.height; i < n; ++i) {
            for (int c = 0; c < 3; ++c) wrong += image->rgba[i * 4 + c] != rgb[i * 3 + c];
            wrong += image->rgba[i * 4 + 3] != 255;
        }
        EXPECT_EQ(wrong, 0u);

        const std::string path = dir.file(std::string(s.name) + ".png");
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(s.width, s.height, rgb), path));
        auto decoded = picture_codec::decodeFile(path);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_FALSE(decoded->hadAlpha);
        EXPECT_EQ(decoded->picture.rgb(), rgb);
    }
    // A picture without pixels must give no bytes at all, not a bare header.
    EXPECT_TRUE(picture_codec::encodeRgbPng(nullptr, 0, 0).empty());
}

}  // namespace
