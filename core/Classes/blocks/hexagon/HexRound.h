#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hexagon/HexBoard.h"

/// What a move of the hexagon game did, in the order the screen shows it.
struct HexEvent {
    enum class Kind {
        Placed,   // the piece of `slot` took `cells` in `colour`
        Cleared,  // full `lines` were freed; the move that filled them earns `points`
        Scored,   // `points` were added: the score is now `total` and the best `best`
        Dealt,    // a piece of `type` was put in `slot`
        Stuck,    // no piece on offer fits anywhere
    };
    Kind kind = Kind::Placed;
    int slot = -1;
    int type = -1;
    int colour = 0;
    std::vector<HexCell> cells;
    std::vector<HexLine> lines;
    int points = 0;
    int total = 0;
    int best = 0;
};

/// One game of the hexagon game apart from any drawing: the board, the three pieces on offer (slots 0 to 2), the
/// score and the best score, and what is saved. The screen finds the board cells a held piece would take; a drop of
/// them places the piece, frees the full lines, scores, deals three new pieces once all are used and says when
/// nothing fits any more.
class HexRound {
public:
    static constexpr int kSlots = 3;
    /// Gives a random int in [lo, hi].
    using Draw = std::function<int(int, int)>;

    explicit HexRound(Draw draw = {}) : draw_(std::move(draw)) {}
    void setDraw(Draw draw) { draw_ = std::move(draw); }
    /// A random piece type: each family (single, rhombus, bar, pistol, arch) one fifth of the time.
    static int drawType(const Draw& draw);

    const HexBoard& board() const { return board_; }
    /// Puts a colour (0 to free it) in a cell outside of a drop: a prop's added or deleted cell.
    void setCell(HexCell cell, int colour) { board_.set(cell, colour); }
    void clearBoard() { board_ = HexBoard(); }

    /// The type on offer in `slot`, -1 when the slot is empty.
    int offer(int slot) const { return slot >= 0 && slot < kSlots ? offers_[slot] : -1; }
    bool offersEmpty() const;
    bool anyFits() const;

    /// Drops the piece of `slot` on `cells`; nothing (no event) when the slot is empty or the cells are not as many
    /// as the piece has, distinct, on the board and free.
    std::vector<HexEvent> drop(int slot, const std::vector<HexCell>& cells);
    /// Frees the full lines; the points are those of a move of `cells` cells that filled them.
    HexEvent clearLines(int cells);
    HexEvent addScore(int points);
    /// Three new pieces, all of `type`, or drawn when `type` is -1.
    std::vector<HexEvent> deal(int type = -1);

    int score() const { return score_; }
    int best() const { return best_; }
    /// A game with `score`, against a best score read from the store.
    void resetScore(int score, int best);

    /// The game as it stands, to be saved with `flag` (1 for a game that goes on).
    HexData save(int flag) const;
    /// The board and the pieces of a saved game; its score comes with `resetScore`.
    void restore(const HexData& data);

    std::string validate() const;
    std::string describe() const;
    /// A digest of everything the round holds, to pin its behaviour.
    uint64_t hash() const;

private:
    HexBoard board_;
    std::array<int, kSlots> offers_{-1, -1, -1};
    Draw draw_;
    int score_ = 0;
    int best_ = 0;
};
