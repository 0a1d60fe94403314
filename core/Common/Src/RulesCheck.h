#pragma once

#include <string>

// Checks of what must always hold in a board or a round of a game.
//
// Every rules class offers `std::string validate() const`, empty when the state is sound and otherwise naming what
// broke, and `std::string describe() const`, its state in a few lines. `afterMove` runs the check after a move when
// checks are on: always in the sanitize build, and wherever tests or random play switch them on. A failed check
// prints the game, the fault and the state to standard error and stops the process, so that a broken board is caught
// at the move that broke it rather than frames later.
namespace rulecheck {

bool enabled();
void setEnabled(bool on);

[[noreturn]] void fail(const char* game, const std::string& problem, const std::string& state);

template <class Rules>
void afterMove(const char* game, const Rules& rules) {
    if (!enabled()) return;
    if (std::string problem = rules.validate(); !problem.empty()) fail(game, problem, rules.describe());
}

// A layer's own check of its sprites against its rules, once a frame: `problem` is empty when they agree.
inline void sprites(const char* game, const std::string& problem, const std::string& state) {
    if (!problem.empty()) fail(game, "sprites disagree with the board: " + problem, state);
}

}  // namespace rulecheck
