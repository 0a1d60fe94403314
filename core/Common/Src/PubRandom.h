#pragma once

#include <cstdint>

// One generator of 31-bit draws, seeded once from the wall clock; safe from any thread. Tests fix it with
// `PUB_SeedRand`.

int PUB_Rand();
/// a + draw mod (b - a + 1), both ends included; the whole 32-bit range when b - a + 1 wraps to 0.
unsigned long PUB_GetRandWithRange(unsigned long a, unsigned long b);
/// From a up to (not including) b.
float PUB_GetRandWithRangeFloat(float a, float b);
/// Fixes the sequence (the driver's --seed and tests).
void PUB_SeedRand(unsigned long seed);

namespace tovalin::sdk {
/// Where a 31-bit draw lands in [a, b): float rounding of the top draws would otherwise give b itself.
float drawInRange(uint32_t draw, float a, float b);
}  // namespace tovalin::sdk
