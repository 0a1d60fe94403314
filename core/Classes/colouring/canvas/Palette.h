#pragma once

#include <array>
#include <cstdint>

/// One colour of a picture: red, green, blue bytes.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The canvas's 16 pens of 16 shades, grown from three anchor colours per pen.
namespace palette {

constexpr int kPens = 16;
constexpr int kShades = 16;
/// The middle colour sits at this shade; a pen button shows the one after it.
constexpr int kMiddleShade = 7;
constexpr int kButtonShade = 8;

/// Dark, middle and light anchors of one pen.
struct Anchors {
    Rgb dark, middle, light;
};

extern const std::array<Anchors, kPens> s_arrColor;

using ShadeGrid = std::array<std::array<Rgb, kShades>, kPens>;

/// Seven equal steps from dark short of middle, middle itself, then eight steps towards light. Each step is an
/// eighth of the difference truncated toward zero, so no shade leaves the byte range.
ShadeGrid InitColor(const std::array<Anchors, kPens>& anchors = s_arrColor);

/// The grid built from the table at start-up.
const ShadeGrid& g_sColor();

}  // namespace palette
