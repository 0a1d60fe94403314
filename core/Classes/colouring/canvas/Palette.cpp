/*
 * Expands three anchor colours per pen into a full row of shades. InitColor fills the grid by
 * running each colour channel separately through two straight ramps, dark to middle and middle to
 * light, and g_sColor keeps one finished grid for its callers.
 */
#include "canvas/Palette.h"

namespace palette {

const std::array<Anchors, kPens> s_arrColor = {{
    {{107, 10, 1}, {241, 21, 3}, {254, 173, 167}},
    {{69, 35, 1}, {250, 128, 10}, {254, 234, 214}},
    {{94, 37, 6}, {253, 253, 2}, {254, 254, 188}},
    {{35, 83, 6}, {100, 235, 18}, {216, 250, 194}},
    {{7, 35, 131}, {5, 237, 243}, {215, 223, 253}},
    {{10, 10, 54}, {10, 10, 254}, {225, 225, 251}},
    {{66, 1, 66}, {254, 1, 254}, {254, 235, 254}},
    {{149, 149, 149}, {213, 213, 213}, {254, 254, 254}},
    {{72, 8, 31}, {231, 27, 100}, {251, 213, 227}},
    {{66, 22, 22}, {128, 42, 42}, {245, 223, 223}},
    {{57, 50, 9}, {219, 194, 41}, {250, 247, 226}},
    {{28, 52, 30}, {69, 156, 75}, {197, 224, 200}},
    {{24, 68, 75}, {58, 162, 180}, {194, 228, 235}},
    {{15, 15, 55}, {52, 52, 156}, {208, 208, 238}},
    {{61, 17, 79}, {151, 40, 193}, {230, 197, 243}},
    {{38, 47, 48}, {92, 92, 92}, {196, 196, 196}},
}};

namespace {

// The cast drops the fraction towards zero, so falling ramps work too: 134 gives 16, and -14 gives
// -1.
int eighth(int difference) {
    return static_cast<int>(static_cast<float>(difference) * 0.125f);
}

uint8_t channel(const Anchors& a, int shade, uint8_t Rgb::*c) {
    int dark = a.dark.*c, middle = a.middle.*c, light = a.light.*c;
    // Shade 0 is exactly the dark anchor. For the first pen's red, shade 3 is 107 + 3 * 16 = 155.
    if (shade < kMiddleShade) return static_cast<uint8_t>(dark + shade * eighth(middle - dark));
    if (shade == kMiddleShade) return static_cast<uint8_t>(middle);
    return static_cast<uint8_t>(middle + (shade - kMiddleShade) * eighth(light - middle));
}

}  // namespace

ShadeGrid InitColor(const std::array<Anchors, kPens>& anchors) {
    ShadeGrid grid{};
    for (int p = 0; p < kPens; ++p) {
        for (int s = 0; s < kShades; ++s) {
            grid[p][s] = {channel(anchors[p], s, &Rgb::r), channel(anchors[p], s, &Rgb::g),
                          channel(anchors[p], s, &Rgb::b)};
        }
    }
    return grid;
}

const ShadeGrid& g_sColor() {
    // Built on the first call; later calls return a reference to the same grid.
    static const ShadeGrid grid = InitColor();
    return grid;
}

}  // namespace palette
