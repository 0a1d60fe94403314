/*
 * Every random function here draws from one generator, created on first use, so all callers share
 * a single sequence and each draw moves it on for the others.
 */
#include "PubRandom.h"

#include <cmath>

#include "RandomSource.h"

namespace {

tovalin::sdk::RandomSource& generator() {
    static tovalin::sdk::RandomSource source;
    return source;
}

}  // namespace

int PUB_Rand() {
    return static_cast<int>(generator().draw());
}

unsigned long PUB_GetRandWithRange(unsigned long a, unsigned long b) {
    uint32_t span = static_cast<uint32_t>(b - a + 1);
    uint32_t draw = generator().draw();
    // With a = 5 and b = 9 the span is 5, so a draw of 12 gives 5 + 12 % 5 = 7.
    return static_cast<uint32_t>(a + (span == 0 ? draw : draw % span));
}

float tovalin::sdk::drawInRange(uint32_t draw, float a, float b) {
    float value = a + static_cast<float>(draw * (1.0 / 2147483648.0) * (b - a));
    // Games index with the result, so the upper end stays out.
    if (b > a && value >= b) value = std::nextafter(b, a);
    return value;
}

float PUB_GetRandWithRangeFloat(float a, float b) {
    return tovalin::sdk::drawInRange(generator().draw(), a, b);
}

void PUB_SeedRand(unsigned long seed) {
    generator().seed(seed);
    // Covers generators that have not drawn yet; one already seeded keeps its own sequence.
    tovalin::sdk::RandomSource::seedAll(seed);
}
