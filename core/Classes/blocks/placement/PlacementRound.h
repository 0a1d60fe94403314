#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "placement/PlacementBoard.h"
#include "placement/PlacementSave.h"

/// What a turn of the placement game did, in the order the screen shows it.
struct PlacementEvent {
    enum class Kind {
        Placed,   // the piece of `slot` took `cells` in `colour`
        Cleared,  // full `lines` were emptied
        Scored,   // `points` were added: the total went from `from` to `total`, the best from `bestFrom`
        Dealt,    // `shape` was put on offer in `slot`
        Stuck,    // no piece on offer fits anywhere
    };
    Kind kind = Kind::Placed;
    int slot = 0;
    int shape = 0;
    int colour = 0;
    std::vector<ShapeCell> cells;
    FullLines lines;
    int points = 0;
    int from = 0;
    int total = 0;
    int bestFrom = 0;
    /// The total passed the best score, which followed it.
    bool best = false;
};

/// One game of the placement game apart from any drawing: the board, the three pieces on offer, the score and the
/// best score, the continues taken, and what is saved. A drop places a piece, empties the lines it filled, scores,
/// deals three new pieces once all are used and says when nothing fits any more.
class PlacementRound {
public:
    static constexpr int kSlots = 3;
    /// Gives a random int in [lo, hi].
    using Draw = std::function<int(int, int)>;

    explicit PlacementRound(int rows = 10, int cols = 10);

    /// The shapes that deals draw from, each with its weight, and the source of chance.
    void setKinds(std::vector<std::pair<int, int>> kinds, Draw draw);

    const PlacementBoard& board() const { return board_; }
    /// Puts a colour in a cell, outside of a drop: a prop's added or deleted cell.
    void setCell(int row, int col, int colour) { board_.set(row, col, colour); }
    int score() const { return score_; }
    int best() const { return best_; }
    bool newBest() const { return newBest_; }
    int continues() const { return continues_; }
    bool over() const { return over_; }
    void setOver() { over_ = true; }

    /// The shape on offer in `slot` (1 to 3), 0 when the slot is empty.
    int offer(int slot) const { return slot >= 1 && slot <= kSlots ? offers_[slot] : 0; }
    bool offersEmpty() const;
    /// Whether the piece in `slot` fits somewhere.
    bool offerFits(int slot) const;
    /// Whether any piece on offer fits somewhere.
    bool anyFits() const;
    /// Takes the pieces off offer.
    void clearOffers() { offers_.fill(0); }

    /// Drops the piece of `slot` with its origin at `origin`; nothing (no event) when the slot is empty or the piece
    /// does not fit there.
    std::vector<PlacementEvent> drop(int slot, ShapeCell origin);
    /// Deals three pieces when none is left on offer.
    std::vector<PlacementEvent> deal();
    /// After a change: new pieces when none is left, then `Stuck` when none fits.
    std::vector<PlacementEvent> settle();
    /// Empties the full lines.
    PlacementEvent clearFull();
    /// Adds points to the score, and to the best score when the score passes it.
    PlacementEvent addPoints(int points);
    /// A continue that counts `count` towards the limit: three single cells are offered.
    std::vector<PlacementEvent> revive(int count);

    /// The game as it stands, to be saved.
    SAVE_DATA_VALUE save() const;
    /// A new game over a saved record, with no continue taken: its best score always, and its board, score and pieces
    /// when `resume`.
    void restore(const SAVE_DATA_VALUE& saved, bool resume);

    std::string validate() const;
    std::string describe() const;
    /// A digest of everything the round holds, to pin its behaviour.
    uint64_t hash() const;

private:
    int drawShape() const;

    PlacementBoard board_;
    std::array<int, kSlots + 1> offers_{};
    std::vector<std::pair<int, int>> kinds_;
    int totalWeight_ = 0;
    Draw draw_;
    int score_ = 0;
    int best_ = 0;
    bool newBest_ = false;
    int continues_ = 0;
    bool over_ = false;
};
