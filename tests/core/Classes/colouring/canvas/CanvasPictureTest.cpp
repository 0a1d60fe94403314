/*
 * Checks how a picture is flood filled, how fills are undone and how the pens' shades are derived.
 * Pictures are built as raw RGB bytes, handed to a CanvasPicture and read back by pixel or as a
 * whole. The reference for filling is walk(), a slow and simple version whose result the real fill
 * must match byte for byte. Two rules run through the tests: dark line pixels are never painted,
 * and a pixel that already has the fill's colour stops the fill.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <utility>

#include "canvas/CanvasPicture.h"
#include "canvas/Palette.h"

namespace {

constexpr int N = CanvasPicture::kSide;
// kBlack counts as line because all its channels are below 44. kBlue has two dark channels, but
// its 254 keeps it fillable.
constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{241, 21, 3}, kBlue{10, 10, 254};

std::vector<uint8_t> filled(Rgb c) {
    std::vector<uint8_t> rgb(size_t(N) * N * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = c.r;
        rgb[i + 1] = c.g;
        rgb[i + 2] = c.b;
    }
    return rgb;
}

void put(std::vector<uint8_t>& rgb, int x, int y, Rgb c) {
    // Pixels are stored row by row with three bytes each, so point (2, 1) starts at byte (N + 2) *
    // 3.
    uint8_t* p = rgb.data() + (size_t(y) * N + x) * 3;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

// The pixel walk that defines which pixels a fill paints: a stack of points, left, right, up, down.
void walk(std::vector<uint8_t>& rgb, int x, int y, Rgb c) {
    auto fillable = [&](int px, int py) {
        const uint8_t* p = rgb.data() + (size_t(py) * N + px) * 3;
        // All three channels must be below 44 for a line: {30, 30, 30} is one, {60, 20, 20} is
        // not.
        bool line = p[0] < 44 && p[1] < 44 && p[2] < 44;
        return !line && !(p[0] == c.r && p[1] == c.g && p[2] == c.b);
    };
    // Without this test a seed on a line would still spread to its fillable neighbours.
    if (!fillable(x, y)) return;
    std::deque<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // A point can be pushed by several neighbours before it is painted, so it is tested again
        // here. Painting makes it unfillable, which ends the walk without a list of visited
        // points.
        if (fillable(px, py)) put(rgb, px, py, c);
        const std::pair<int, int> next[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (auto [nx, ny] : next) {
            if (nx >= 0 && ny >= 0 && nx < N && ny < N && fillable(nx, ny)) stack.push_back({nx, ny});
        }
    }
}

TEST(CanvasFill, PaintsExactlyWhatThePixelWalkPaintsOnRandomMazes) {
    // The fixed seed gives the same mazes on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    const Rgb inks[] = {kBlack, {30, 30, 30}, {200, 200, 200}, kRed, {60, 20, 20}};
    for (int round = 0; round < 12; ++round) {
        std::vector<uint8_t> rgb = filled(kWhite);
        // The density goes from 20 percent in round 0 to 64 percent in round 11.
        int density = 20 + round * 4;  // walls from sparse to nearly closed
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                if (int(random() % 100) < density) put(rgb, x, y, inks[random() % 5]);
            }
        }
        // Even rounds fill with red and odd ones with {60, 20, 20}. Both are also among the inks,
        // so in each round some scattered pixels already have the fill's colour and act as walls.
        Rgb colour = inks[3 + round % 2];
        // The seed may fall on a wall. Then walk() changes nothing, and the picture must stay
        // unchanged too.
        int sx = random() % N, sy = random() % N;
        std::vector<uint8_t> expected = rgb;
        walk(expected, sx, sy, colour);
        CanvasPicture picture(N, N, rgb);
        picture.setPicColor(sx, sy, colour);
        ASSERT_EQ(picture.rgb(), expected) << "round " << round;
    }
}

TEST(CanvasFill, ReachesAllFourEdgesAndKeepsDiagonalRegionsApart) {
    std::vector<uint8_t> rgb = filled(kWhite);
    // A closed square of line whose corner touches another only diagonally.
    for (int i = 100; i <= 200; ++i) {
        put(rgb, i, 100, kBlack);
        put(rgb, i, 200, kBlack);
        put(rgb, 100, i, kBlack);
        put(rgb, 200, i, kBlack);
    }
    CanvasPicture picture(N, N, rgb);
    EXPECT_GT(picture.setPicColor(0, 0, kRed), 0);
    // The points are the four corners and a point on the bottom and right edges, where an error of
    // one in the fill's bounds would show.
    for (auto [x, y] : {std::pair{0, 0}, {719, 0}, {0, 719}, {719, 719}, {360, 719}, {719, 360}}) {
        EXPECT_EQ(picture.pixel(x, y), kRed) << x << "," << y;
    }
    EXPECT_EQ(picture.pixel(150, 150), kWhite);
    EXPECT_EQ(picture.pixel(100, 100), kBlack);
    EXPECT_EQ(picture.setPicColor(100, 100, kBlue), 0) << "a line seed fills nothing";
    EXPECT_EQ(picture.setPicColor(0, 0, kRed), 0) << "a seed that has the colour fills nothing";
}

TEST(CanvasFill, ShadingIsPaintedOverAndABandOfTheColourStopsTheFill) {
    std::vector<uint8_t> rgb = filled(kWhite);
    for (int y = 0; y < N; ++y) put(rgb, 300, y, kRed);             // a wall of the fill's colour
    // One channel at 44 or above is enough for a pixel not to be line, so the fill covers this
    // strip with flat red.
    for (int x = 10; x < 50; ++x) put(rgb, x, 10, {44, 200, 200});  // shading, not line
    CanvasPicture picture(N, N, rgb);
    picture.setPicColor(5, 5, kRed);
    EXPECT_EQ(picture.pixel(20, 10), kRed);
    EXPECT_EQ(picture.pixel(299, 5), kRed);
    EXPECT_EQ(picture.pixel(301, 5), kWhite);
}

TEST(CanvasUndo, RestoresColoursInOrderAndThenDoesNothing) {
    std::vector<uint8_t> rgb = filled(kWhite);
    // The black column splits the sheet, so the left and right halves are filled and undone
    // separately.
    for (int y = 0; y < N; ++y) put(rgb, 360, y, kBlack);
    CanvasPicture picture(N, N, rgb);
    EXPECT_TRUE(picture.tap(10.5f, 10.9f, kRed));
    EXPECT_TRUE(picture.tap(500, 10, kRed));
    EXPECT_TRUE(picture.tap(10, 10, kBlue));
    EXPECT_FALSE(picture.tap(10, 10, kBlue)) << "same colour: no record";
    EXPECT_FALSE(picture.tap(360, 10, kBlue)) << "line: no record";
    EXPECT_FALSE(picture.tap(720, 10, kBlue)) << "outside: no record";
    EXPECT_EQ(picture.undoDepth(), 3u);
    // Records are taken back last first: the left half goes from blue to red, then the right half
    // from red to white, then the left half from red to white.
    EXPECT_TRUE(picture.undo());
    EXPECT_EQ(picture.pixel(10, 10), kRed);
    EXPECT_TRUE(picture.undo());
    EXPECT_EQ(picture.pixel(500, 10), kWhite);
    EXPECT_EQ(picture.pixel(10, 10), kRed);
    EXPECT_TRUE(picture.undo());
    EXPECT_EQ(picture.pixel(10, 10), kWhite);
    EXPECT_FALSE(picture.undo());
}

TEST(CanvasPictureShape, OtherSizesAndLockedPicturesAreShownButNotEdited) {
    CanvasPicture small(10, 10, std::vector<uint8_t>(300, 255));
    EXPECT_FALSE(small.tap(1, 1, kRed));
    EXPECT_EQ(small.setPicColor(1, 1, kRed), 0);
    CanvasPicture locked(N, N, filled(kWhite));
    locked.lock();
    EXPECT_FALSE(locked.tap(1, 1, kRed));
    EXPECT_FALSE(locked.undo());
}

TEST(Palette, ShadesFollowTheStepsOfTheTable) {
    const auto& grid = palette::g_sColor();
    // Shade 7 is the pen's middle colour. Below it red rises by 16 a step, from 107 to 203. Above
    // it the channels rise by 1, 19 and 20 a step, from {241, 21, 3} to {249, 173, 163}.
    const Rgb pen0[16] = {{107, 10, 1},    {123, 11, 1},    {139, 12, 1},    {155, 13, 1},
                          {171, 14, 1},    {187, 15, 1},    {203, 16, 1},    {241, 21, 3},
                          {242, 40, 23},   {243, 59, 43},   {244, 78, 63},   {245, 97, 83},
                          {246, 116, 103}, {247, 135, 123}, {248, 154, 143}, {249, 173, 163}};
    for (int s = 0; s < 16; ++s) EXPECT_EQ(grid[0][s], pen0[s]) << s;
    for (int s = 0; s < 7; ++s) EXPECT_EQ(grid[4][s].r, 7) << "truncation toward zero";
    for (int p = 0; p < 16; ++p) {
        EXPECT_EQ(grid[p][7], palette::s_arrColor[p].middle);
        // No shade may count as line, because a fill made with it could be neither painted over
        // nor undone.
        for (int s = 0; s < 16; ++s) EXPECT_FALSE(CanvasPicture::isLine(grid[p][s])) << p << "/" << s;
    }
}

}  // namespace

#include "canvas/CanvasExtras.h"

namespace {

TEST(CanvasExtras, PaletteTestAndPaintedAreaRepaint) {
    const auto& grid = palette::g_sColor();
    EXPECT_FALSE(checkColor({255, 255, 255}));
    EXPECT_TRUE(checkColor(grid[8][14]));
    EXPECT_FALSE(checkColor(grid[8][15])) << "the last shade is left out";
    EXPECT_FALSE(checkColor(grid[9][3])) << "so are pens from 9 on";
    CanvasPicture picture(N, N, filled(kWhite));
    picture.setPicColor(0, 0, grid[0][7]);
    for (int x = 0; x < N; ++x) picture.setPixel(x, 10, kWhite);  // a white row splits the painted area
    // The repaint starts at the top left and stops at the white row, so it covers rows 0 to 9,
    // which is 10 * N pixels. Row 11 keeps the old colour.
    EXPECT_EQ(undoColor(picture, 0, 0, grid[1][7]), 10 * N);
    EXPECT_EQ(picture.pixel(5, 11), grid[0][7]);
    std::vector<Rgb*> colours;
    // An entry with too few parts is dropped, so the third string becomes colours[1]. The pointers
    // have to be read before FreeJson, which leaves the list empty.
    AnalyseJson({"a:1:2:3", "short:1", "b:250:0:9"}, colours);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(*colours[1], (Rgb{250, 0, 9}));
    FreeJson(colours);
    EXPECT_TRUE(colours.empty());
}

}  // namespace
