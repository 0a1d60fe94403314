#pragma once

#include <cstdint>
#include <optional>

#include "pills/PillBoard.h"

// A seeded pill game played the same way on the round alone and on the screen: while a pill falls and pills are left,
// each frame one random touch on a control or none; a level passed goes on to the next, a game lost starts again.
namespace seededpill {

constexpr unsigned long kSeed = 4242;
constexpr int kFrames = 20000;
/// The hash of the states at each game's end and at the end of the run, as the rules gave it before the turn left
/// the screen for the round.
constexpr uint64_t kHash = 14000276847078380739ull;

inline void mixPiece(uint64_t& h, const PillPiece& piece) {
    auto mix = [&](int v) { h = (h ^ static_cast<uint64_t>(v + 7)) * 1099511628211ull; };
    mix(piece.virus);
    mix(piece.row);
    mix(piece.col);
    mix(piece.orientation);
    for (const auto& cell : piece.cells) {
        mix(cell ? cell->kind * 100 + cell->colour * 10 + cell->part : -1);
        if (cell) mix(cell->row * 100 + cell->col);
    }
}

inline uint64_t hash(const PillBoard& board, const std::optional<PillPiece>& current, int pills, int score) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](int v) { h = (h ^ static_cast<uint64_t>(v + 7)) * 1099511628211ull; };
    for (const auto& [id, piece] : board.pieces()) {
        mix(id);
        mixPiece(h, piece);
    }
    mix(current.has_value());
    if (current) mixPiece(h, *current);
    mix(pills);
    mix(score);
    return h;
}

inline uint64_t fold(uint64_t run, uint64_t state) {
    return run * 31 + state;
}

}  // namespace seededpill
