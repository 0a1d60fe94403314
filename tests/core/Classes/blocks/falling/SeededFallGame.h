#pragma once

#include <array>
#include <cstdint>

#include "falling/FallBoard.h"

// A seeded game of falling colour blocks played the same way on the round alone and on the screen: turns of a random
// count in a random direction, then a drop as soon as the turn before it is over; a lost game starts again.
namespace seededfall {

constexpr unsigned long kSeed = 2024;
constexpr int kMoves = 3000;
/// The hash of the states at each game's end and at the end of the run, as the rules gave it before the turn left
/// the screen for the round.
constexpr uint64_t kHash = 18299840592402238983ull;

inline uint64_t hash(const FallBoard& board, const std::array<FallBlock, FallBoard::kCols>& group, int score,
                     int rowsDealt) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](int v) { h = (h ^ static_cast<uint64_t>(v + 7)) * 1099511628211ull; };
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) mix(board.at(row, col) ? board.at(row, col)->colour : -1);
    }
    mix(board.hiddenCount());
    for (int k = 0; k < board.hiddenCount(); ++k) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            mix(board.hiddenRow(k)[col] ? board.hiddenRow(k)[col]->colour : -1);
        }
    }
    for (const FallBlock& block : group) mix(block.colour);
    mix(score);
    mix(rowsDealt);
    return h;
}

/// Folds one state's hash into the run's.
inline uint64_t fold(uint64_t run, uint64_t state) {
    return run * 31 + state;
}

}  // namespace seededfall
