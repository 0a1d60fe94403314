#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "aa/rules/AARound.h"
#include "aa/rules/BBRound.h"
#include "aa/rules/DDRound.h"
#include "aa/rules/FFRound.h"

// Finds a way through a level on the game's own rules, stepping at the games' 120 frames a second, such that a person
// could play it: every tap lies inside a run of consecutive frames, at least `window` long, in which a tap at any
// frame is taken and does not lose the level; a tap at either end of that run still leaves a level that can be won.
// Taps are frame numbers from the level's start: before the n-th step.

namespace levels {

inline bool Lost(const AARound& round) {
    return round.failed();
}
inline bool Lost(const BBRound& round) {
    return round.lost();
}
inline bool Lost(const DDRound& round) {
    return round.failed();
}
inline bool Lost(const FFRound& round) {
    return round.failed();
}

struct SolveOptions {
    /// 50 ms at 120 frames a second.
    int window = 6;
    /// How long to wait for a window before giving up on the ball, in frames.
    int horizon = 120 * 10;
    /// Frames a shot may take to settle.
    int settle = 120 * 3;
    /// Shots tried in all before the level counts as unsolvable.
    int budget = 40000;
};

/// Plays the taps on a round: whether it ends won.
template <typename Round>
bool Replay(Round round, const std::vector<int>& taps, int tail = 120 * 30) {
    size_t next = 0;
    int last = taps.empty() ? 0 : taps.back();
    for (int frame = 0; frame <= last + tail; ++frame) {
        if (round.won()) return next == taps.size();
        if (Lost(round)) return false;
        if (next < taps.size() && taps[next] == frame) {
            if (!round.tap()) return false;
            ++next;
        }
        round.step(kFrameInterval);
    }
    return round.won();
}

template <typename Round>
class Solver {
public:
    explicit Solver(SolveOptions options = {}) : options_(options) {}

    /// Tap frames that win the level, or nothing.
    std::optional<std::vector<int>> solve(const Round& start) {
        tried_ = 0;
        std::vector<int> taps;
        windows_.clear();
        if (search(start, 0, taps)) return taps;
        return std::nullopt;
    }

    /// For each tap of the last solution, the first and last frame of its window.
    const std::vector<std::pair<int, int>>& windows() const { return windows_; }

    /// Whether a player who taps anywhere in each window, not just where the solution does, can still win: after
    /// the solution's earlier taps, a tap at either end of a window leaves a level that can be solved again.
    bool forgivesWindows(const Round& start, const std::vector<int>& taps) {
        std::vector<std::pair<int, int>> windows = windows_;
        for (size_t i = 0; i < taps.size() && i < windows.size(); ++i) {
            for (int edge : {windows[i].first, windows[i].second}) {
                if (edge == taps[i]) continue;
                Round round = start;
                std::vector<int> prefix(taps.begin(), taps.begin() + static_cast<long>(i));
                prefix.push_back(edge);
                int frame = 0;
                for (size_t next = 0; next < prefix.size(); ++frame) {
                    if (frame == prefix[next]) {
                        if (!round.tap()) return false;
                        ++next;
                    }
                    round.step(kFrameInterval);
                    if (Lost(round)) return false;
                }
                if (!round.won() && !Solver(options_).solve(round)) return false;
            }
        }
        windows_ = std::move(windows);
        return true;
    }

    /// Whether a player cannot lose: for every ball, a tap at any frame within `span` frames of the ball being ready is
    /// taken and safe (following the history of taps made as soon as possible).
    bool forgiving(const Round& start, int span) {
        Round round = start;
        for (int shots = 0; shots < 1000; ++shots) {
            if (!settleUntilReady(round)) return round.won();
            Round probe = round;
            for (int f = 0; f < span; ++f) {
                Round shot = probe;
                if (!shot.tap() || !settle(shot)) return false;
                probe.step(kFrameInterval);
                if (Lost(probe)) return false;
                if (probe.won()) break;
            }
            if (!round.tap() || !settle(round)) return false;
        }
        return false;
    }

private:
    struct Shot {
        Round round;
        int frames;  // steps from the tap to the settled state
    };

    // Steps until the round is ready for a tap; false when it is over first.
    bool settleUntilReady(Round& round) {
        for (int f = 0; f < options_.horizon; ++f) {
            if (Lost(round) || round.won()) return false;
            if (round.ready()) return true;
            round.step(kFrameInterval);
        }
        return false;
    }

    // Steps a round that has just been tapped until the shot is over; the steps taken, or -1 when the level is lost.
    int settleFrames(Round& round) {
        int frames = 1;
        round.step(kFrameInterval);
        while (frames < options_.settle && !round.ready() && !round.won() && !Lost(round)) {
            round.step(kFrameInterval);
            ++frames;
        }
        return Lost(round) ? -1 : frames;
    }
    bool settle(Round& round) { return settleFrames(round) >= 0; }

    bool search(const Round& state, int frame, std::vector<int>& taps) {
        Round wait = state;
        std::vector<Shot> run;  // the settled states after a tap at each frame of the current run of safe frames
        int runStart = 0;
        for (int f = 0; f <= options_.horizon; ++f) {
            if (Lost(wait)) return false;
            if (wait.won()) return true;
            std::optional<Shot> shot;
            if (wait.ready()) {
                if (++tried_ > options_.budget) return false;
                Shot candidate{wait, 0};
                if (candidate.round.tap()) {
                    candidate.frames = settleFrames(candidate.round);
                    if (candidate.frames >= 0) shot = std::move(candidate);
                }
            }
            if (shot) {
                if (run.empty()) runStart = f;
                run.push_back(std::move(*shot));
            }
            bool runEnds = !shot || static_cast<int>(run.size()) >= 3 * options_.window;
            if (runEnds && static_cast<int>(run.size()) >= options_.window) {
                // Tap in the middle of the run, so that the frames on both sides forgive.
                size_t middle = run.size() / 2;
                int tap = frame + runStart + static_cast<int>(middle);
                taps.push_back(tap);
                windows_.push_back({frame + runStart, frame + runStart + static_cast<int>(run.size()) - 1});
                const Shot& chosen = run[middle];
                if (chosen.round.won() || search(chosen.round, tap + chosen.frames, taps)) return true;
                taps.pop_back();
                windows_.pop_back();
                if (tried_ > options_.budget) return false;
            }
            if (runEnds) run.clear();
            wait.step(kFrameInterval);
        }
        return false;
    }

    SolveOptions options_;
    int tried_ = 0;
    std::vector<std::pair<int, int>> windows_;
};

}  // namespace levels
