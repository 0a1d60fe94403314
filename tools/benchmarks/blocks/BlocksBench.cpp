// The block games test every offered piece against the whole board after each move; these are the worst boards.
#include <benchmark/benchmark.h>

#include "hexagon/HexBoard.h"
#include "placement/PlacementBoard.h"

namespace {

// A checkerboard: half the cells free, yet no piece of two or more cells fits, so every origin is tried.
void placementDeadEndSearch(benchmark::State& state) {
    PlacementBoard board;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) board.set(r, c, (r + c) % 2 == 0 ? 2 : 0);
    }
    const PlacementPiece pieces[] = {PlacementPiece::ofShape(35), PlacementPiece::ofShape(29),
                                     PlacementPiece::ofShape(30)};
    for (auto _ : state) {
        for (const PlacementPiece& piece : pieces) benchmark::DoNotOptimize(board.fitsAnywhere(piece));
    }
}
BENCHMARK(placementDeadEndSearch);

// Every other cell taken: no four-cell piece fits anywhere, for all 24 of them.
void hexagonDeadEndSearch(benchmark::State& state) {
    HexBoard board;
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) board.set({r, c}, (r + c) % 2 == 0 ? 1 : 0);
    }
    for (auto _ : state) {
        for (int type = 1; type < kHexTypes; ++type) benchmark::DoNotOptimize(board.fitsAnywhere(type));
    }
}
BENCHMARK(hexagonDeadEndSearch);

void hexagonLineSearch(benchmark::State& state) {
    HexBoard board;
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) board.set({r, c}, 3);
    }
    for (auto _ : state) benchmark::DoNotOptimize(board.fullLines());
}
BENCHMARK(hexagonLineSearch);

}  // namespace
