#pragma once

#include <cstdint>

#include "stacking/StackBoard.h"

// A seeded stacking game played the same way on the round alone and on the screen: each frame one random touch on a
// control (a press, a release, a finger sliding off) or none; a game lost starts again.
namespace seededstack {

constexpr unsigned long kSeed = 1357;
constexpr int kFrames = 30000;
/// The hash of the states at each game's end and at the end of the run, as the rules gave it before the turn left
/// the screen for the round.
constexpr uint64_t kHash = 13786904241937978947ull;

inline uint64_t hash(const StackBoard& board) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](int v) { h = (h ^ static_cast<uint64_t>(v + 7)) * 1099511628211ull; };
    for (int row = 0; row < StackBoard::kRows; ++row) {
        for (int col = 0; col < StackBoard::kCols; ++col) mix(board.at(col, row));
    }
    for (int8_t cell : board.piece().grid) mix(cell);
    for (int8_t cell : board.next().grid) mix(cell);
    for (int v : {board.col(), board.row(), board.state(), board.level(), board.score(), board.clearedRows()}) mix(v);
    return h;
}

inline uint64_t fold(uint64_t run, uint64_t state) {
    return run * 31 + state;
}

/// The touch of a frame from a draw: a press, a release or a slide off one of the four controls, or none (-1).
struct Touch {
    int tag = -1;
    int type = 0;
};
inline Touch touchFor(int draw) {
    const int roll = draw % 16;
    if (roll < 4) return {roll, 0};
    if (roll < 8) return {roll - 4, 2};
    if (roll == 8) return {draw / 16 % 4, 1};
    return {};
}

}  // namespace seededstack
