#pragma once

// One generator of 31-bit draws, seeded once from the wall clock; safe from any thread. Tests fix it with
// `PUB_SeedRand`.

int PUB_Rand();
/// a + draw mod (b - a + 1), both ends included; the whole 32-bit range when b - a + 1 wraps to 0.
unsigned long PUB_GetRandWithRange(unsigned long a, unsigned long b);
/// From a up to (not including) b.
float PUB_GetRandWithRangeFloat(float a, float b);
/// Fixes the sequence (the driver's --seed and tests).
void PUB_SeedRand(unsigned long seed);
