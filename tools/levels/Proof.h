#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Solver.h"

namespace levels {

enum class Game { AA, BB, DD, FF };

/// "aa", "bb", "dd" or "ff".
std::optional<Game> GameNamed(std::string_view name);
size_t ColumnCount(Game game);

struct Proof {
    bool won = false;
    std::string why;
    /// Winning taps from a fresh start (for AA, with the step clock at 0).
    std::vector<int> taps;
};

/// Whether a person can win the level of this row, as the game reads it. For AA the level must be won whatever the
/// step clock was left at by the level before; with `forgiving`, no tap at any time may lose it.
Proof ProveLevel(Game game, const std::vector<std::string>& row, bool forgiving, const SolveOptions& options = {});

/// The step clocks that give an AA level different starts: the first step may have any part of its time left.
std::vector<float> StepClockStarts(const std::vector<MyAction>& program);

}  // namespace levels
