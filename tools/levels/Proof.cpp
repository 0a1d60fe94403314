/*
 * Decides whether a level row can be won by a person, by turning it into a round of its game and
 * running the solver on it. ProveLevel picks the record, level maker and round for the game, and
 * prove puts them through the same series of checks. AA rows are proved once for each starting
 * step clock, the others once.
 */
#include "Proof.h"

#include <cmath>

#include "aa/rules/LevelTable.h"

namespace levels {

std::optional<Game> GameNamed(std::string_view name) {
    if (name == "aa") return Game::AA;
    if (name == "bb") return Game::BB;
    if (name == "dd") return Game::DD;
    if (name == "ff") return Game::FF;
    return std::nullopt;
}

size_t ColumnCount(Game game) {
    switch (game) {
        case Game::AA:
            return kLevelColumns<HurdleInfo>;
        case Game::BB:
            return kLevelColumns<BBHurdleInfo>;
        case Game::DD:
            return kLevelColumns<DDHurdleInfo>;
        case Game::FF:
            return kLevelColumns<FFHurdleInfo>;
    }
    return 0;
}

std::vector<float> StepClockStarts(const std::vector<MyAction>& program) {
    std::vector<float> starts{0};
    if (program.empty()) return starts;
    // Each frame the clock may still run in the first step gives another start; past its end they are all alike.
    int frames = static_cast<int>(std::ceil(program[0].time / kFrameInterval)) + 1;
    for (int k = 0; k <= frames; ++k) starts.push_back((static_cast<float>(k) + 0.5f) * kFrameInterval);
    return starts;
}

namespace {

template <typename Round>
Proof prove(const Round& round, bool forgiving, const SolveOptions& options) {
    Proof proof;
    // The checks below share this solver: solve records the tap windows that forgivesWindows then
    // reads, so their order matters.
    Solver<Round> solver(options);
    auto taps = solver.solve(round);
    if (!taps) {
        proof.why = "no solution";
        return proof;
    }
    if (!Replay(round, *taps)) {
        proof.why = "the solution does not replay";
        return proof;
    }
    if (!solver.forgivesWindows(round, *taps)) {
        proof.why = "a tap at the edge of its window leaves it unwinnable";
        return proof;
    }
    // 360 frames are three seconds of waiting for each ball.
    if (forgiving && !solver.forgiving(round, 360)) {
        proof.why = "a tap can lose it";
        return proof;
    }
    proof.won = true;
    // Taps are handed over only after the last check, so a failed proof carries a reason and no
    // taps.
    proof.taps = std::move(*taps);
    return proof;
}

// The games whose levels start the same way every time.
template <typename Record, typename Round, typename Make>
Proof proveRecord(const std::vector<std::string>& row, bool forgiving, const SolveOptions& options, Make make) {
    Record record;
    ReadLevelRow(row, record);
    auto level = make(record);
    if (!level) return {false, "a value is out of range", {}};
    return prove(Round(*level), forgiving, options);
}

}  // namespace

Proof ProveLevel(Game game, const std::vector<std::string>& row, bool forgiving, const SolveOptions& options) {
    // Comes before the row is read into a record; extra columns are let through.
    if (row.size() < ColumnCount(game)) return {false, "too few columns", {}};
    switch (game) {
        case Game::AA: {
            HurdleInfo record;
            ReadLevelRow(row, record);
            auto level = MakeAALevel(record);
            if (!level) return {false, "a value is out of range", {}};
            Proof first;
            for (float clock : StepClockStarts(level->program)) {
                Proof proof = prove(AARound(*level, clock), forgiving, options);
                // One losing clock fails the whole level, and the clock is added to the reason.
                if (!proof.won) {
                    proof.why += " with the step clock at " + std::to_string(clock);
                    return proof;
                }
                // Comparing exactly works because the first start is a literal 0 and the others
                // are at least half a frame.
                if (clock == 0) first = std::move(proof);
            }
            return first;
        }
        case Game::BB:
            return proveRecord<BBHurdleInfo, BBRound>(row, forgiving, options, MakeBBLevel);
        case Game::DD:
            return proveRecord<DDHurdleInfo, DDRound>(row, forgiving, options, MakeDDLevel);
        case Game::FF:
            return proveRecord<FFHurdleInfo, FFRound>(row, forgiving, options, MakeFFLevel);
    }
    return {};
}

}  // namespace levels
