/*
 * Draws short texts through the rasterizer and judges the returned pixels by measurement instead
 * of against stored pictures. inkOf reduces an image to the bounds and number of its opaque
 * pixels, and the tests compare those figures, the image size or the raw pixels. The font tests
 * also point the shared Files instance at temporary directories and read the running missing-asset
 * counter as a difference, so counts left by earlier tests do not matter.
 */
#include "text/TextRasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Log.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

using engine::Image;
using engine::TextStyle;

// The bounds of the drawn ink: {left, top, right, bottom}, right and bottom exclusive; all 0 when nothing is drawn.
struct Ink {
    int left = 0, top = 0, right = 0, bottom = 0;
    int pixels = 0;
};

Ink inkOf(const Image& image) {
    // The bounds start inside out, left and top at the far edges and right and bottom at 0, so the
    // first inked pixel sets all four.
    Ink ink{image.width, image.height, 0, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Pixels less than about half opaque do not count, which keeps the faint rims of
            // smoothed glyphs out of the bounds.
            if (image.pixel(x, y)[3] < 128) continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    // Without ink the inside-out starting bounds would escape, so an empty Ink is returned in
    // their place.
    return ink.pixels ? ink : Ink{};
}

TEST(TextRasterizer, LatinChineseAndJapaneseAllDrawWhiteInk) {
    TextStyle style;
    style.size = 32;
    for (const char* text : {"Hollow Pike", "涂色本", "ぬりえ", "中文 and English"}) {
        Image image = engine::rasterizeText(text, style);
        ASSERT_GT(image.width, 0) << text;
        Ink ink = inkOf(image);
        EXPECT_GT(ink.pixels, 40) << text;
        // Left and top may come from different pixels, so this corner of the bounds can itself be
        // transparent. Its colour channels must be 255 all the same, whatever its alpha.
        const uint8_t* p = image.pixel(ink.left, ink.top);
        EXPECT_EQ(p[0], 255);
        EXPECT_EQ(p[1], 255);
        EXPECT_EQ(p[2], 255);
        int width, height;
        // Measuring must agree exactly with drawing, or a caller that reserves room by measureText
        // would get an image of another size.
        engine::measureText(text, style, width, height);
        EXPECT_EQ(width, image.width);
        EXPECT_EQ(height, image.height);
    }
    EXPECT_EQ(engine::rasterizeText("", style).width, 0);
}

TEST(TextRasterizer, WrapsAtSpacesBetweenCjkAndInsideOverlongWords) {
    TextStyle style;
    style.size = 24;
    // The unit for the heights below. They must be exact multiples of it, so a line's height may
    // not depend on which characters stand in it.
    const int oneLine = engine::rasterizeText("Hg", style).height;
    ASSERT_GT(oneLine, 0);
    // The wider half of the text. A wrap of exactly this width still holds either half, giving two
    // lines, so the limit is inclusive; one unit less no longer holds the wider half and a third
    // line appears.
    const int halves =
        std::max(engine::rasterizeText("one two", style).width, engine::rasterizeText("three four", style).width);
    struct Case {
        const char* text;
        int wrap;
        int lines;
    };
    // With characters 24 wide, a wrap of 96 holds four, so ten characters fall into 4 + 4 + 2,
    // three lines. A wrap of 72 holds three: 一二三 | っ四五 would be two lines, but as っ may not open
    // one, the text becomes 一二 | 三っ四 | 五. A wrap of 0 sets no limit, yet newlines still break, and
    // the empty line in "a\n\nb" keeps its height.
    const Case cases[] = {
        {"one two three four", 0, 1},
        {"one two three four", halves, 2},
        {"one two three four", halves - 1, 3},
        {"一二三四五六七八九十", 24 * 4, 3},  // no spaces: breaks between the characters
        {"一二三っ四五", 24 * 3, 3},          // a small kana never starts a line: it takes the kanji before along
        {"Supercalifragilistic", 60, 0},      // 0: more than one line, cut inside the word
        {"first\nsecond", 0, 2},
        {"a\n\nb", 0, 3},
    };
    for (const auto& c : cases) {
        style.wrapWidth = c.wrap;
        Image image = engine::rasterizeText(c.text, style);
        if (c.lines > 0) {
            EXPECT_EQ(image.height, oneLine * c.lines) << c.text;
        } else {
            EXPECT_GT(image.height, oneLine) << c.text;
        }
        // This holds for the overlong word as well: it has to be cut to fit, not left sticking
        // out.
        if (c.wrap > 0) {
            EXPECT_LE(image.width, c.wrap) << c.text;
        }
    }
}

TEST(TextRasterizer, AlignsInsideAFixedBox) {
    TextStyle style;
    style.size = 24;
    // With a box set, the image takes the size of the box rather than of the text, and alignment
    // decides where in it the ink falls.
    style.boxWidth = 300;
    style.boxHeight = 120;
    struct Case {
        engine::TextAlign align;
        engine::TextVAlign vertical;
    };
    std::vector<Ink> inks;
    for (auto c : {Case{engine::TextAlign::Left, engine::TextVAlign::Top},
                   Case{engine::TextAlign::Center, engine::TextVAlign::Center},
                   Case{engine::TextAlign::Right, engine::TextVAlign::Bottom}}) {
        style.align = c.align;
        style.verticalAlign = c.vertical;
        Image image = engine::rasterizeText("Go", style);
        ASSERT_EQ(image.width, 300);
        ASSERT_EQ(image.height, 120);
        inks.push_back(inkOf(image));
    }
    // The tolerances allow for the space a font leaves around its glyphs. They are wider
    // vertically, because "Go" does not fill the whole height of its line.
    EXPECT_LT(inks[0].left, 5);
    EXPECT_LT(inks[0].top, 20);
    EXPECT_NEAR((inks[1].left + inks[1].right) / 2.0, 150, 6);
    EXPECT_NEAR((inks[1].top + inks[1].bottom) / 2.0, 60, 12);
    EXPECT_GT(inks[2].right, 300 - 5);
    EXPECT_GT(inks[2].bottom, 120 - 20);
}

TEST(TextRasterizer, FontsFallBackAndOnlyMissingOrDamagedFilesAreCountedOnce) {
    support::TempDir dir;
    engine::Files::instance().setSearchPaths({dir.path().string() + "/"});
    // This file is found but cannot be read as a font, which must count just like an absent one.
    std::ofstream(dir.file("damaged.ttf")) << "not a font at all";
    // A family name is the system's to match, so it is never a missing file, even one this machine lacks.
    const struct {
        const char* font;
        int counted;
    } cases[] = {{"fonts/absent.ttf", 1}, {"damaged.ttf", 1}, {"Arial", 0}, {"No Such Family", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        TextStyle style;
        style.font = c.font;
        const int before = engine::missingAssetCount();
        // Drawing twice shows that a failed lookup is counted the first time only. Ink in both
        // rounds shows that a substitute font stood in.
        for (int i = 0; i < 2; ++i) EXPECT_GT(inkOf(engine::rasterizeText("涂色 ok", style)).pixels, 20);
        EXPECT_EQ(engine::missingAssetCount(), before + c.counted);
    }
}

// A font is looked up again along search paths set anew: one missing before may be found there, and drawn with.
TEST(TextRasterizer, AFontMissingFromOneSearchPathIsFoundOnTheNext) {
    support::TempDir before, after;
    std::filesystem::create_directories(after.path() / "fonts");
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                               after.path() / "fonts" / "own.ttf");
    TextStyle style;
    style.font = "fonts/own.ttf";
    // The first directory is left empty, so this lookup has to fail before the paths change;
    // otherwise there would be no remembered failure to overcome.
    engine::Files::instance().setSearchPaths({before.path().string() + "/"});
    const int missing = engine::missingAssetCount();
    const Image standIn = engine::rasterizeText("ok", style);
    EXPECT_EQ(engine::missingAssetCount(), missing + 1);
    engine::Files::instance().setSearchPaths({after.path().string() + "/"});
    const Image own = engine::rasterizeText("ok", style);
    EXPECT_EQ(engine::missingAssetCount(), missing + 1) << "found, so not missing again";
    EXPECT_NE(own.rgba, standIn.rgba) << "drawn with the font found";
}

TEST(TextRasterizer, AFamilyMayAskForAStyle) {
    TextStyle regular;
    regular.font = "Noto Sans CJK SC";
    regular.size = 40;
    TextStyle bold = regular;
    bold.font = "Noto Sans CJK SC:style=Bold";
    // The bold face lays more ink on the same words, Chinese and Latin alike.
    const int plain = inkOf(engine::rasterizeText("涂色 Rename", regular)).pixels;
    // Bold must exceed regular by more than a fifth: 1000 regular pixels would call for over 1200.
    // A style that was ignored would give equal counts and fail.
    EXPECT_GT(inkOf(engine::rasterizeText("涂色 Rename", bold)).pixels, plain * 6 / 5);
}

}  // namespace
