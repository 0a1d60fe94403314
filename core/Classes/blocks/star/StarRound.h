#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "star/StarBoard.h"

/// The leftover bonus for the stars a level ends with: 100 for each star fewer than 10.
int leftoverBonus(int left);

/// What a move of the star game did, in the order the screen shows it.
struct StarEvent {
    enum class Kind {
        Removed,        // one star of the group left its cell and scored `points`
        Fell,           // the stars above the gaps dropped (`shifts`)
        Closed,         // empty columns closed to the left (`shifts`)
        TargetReached,  // the total reached the level's target for the first time in the level
        Ready,          // the board has a move: the next tap is taken
        Stuck,          // no two same-coloured stars touch: the level ends with `left` stars
    };
    Kind kind = Kind::Ready;
    StarCell cell{};
    int colour = StarBoard::kEmpty;
    int points = 0;
    /// The total passed the best score with this removal.
    bool best = false;
    std::vector<StarShift> shifts;
    int left = 0;
};

/// One game of the star game apart from any drawing: the board, the running total, the level's target and the best
/// score (kept scrambled in memory), the hp counter, the two board texts that a saved game and an undo go back to,
/// and the timeline of a move. A tap takes a group; `step` then removes its stars one by one, lets the rest fall,
/// closes empty columns and tests for a move, returning each of those as events. Times are in seconds.
class StarRound {
public:
    /// A group's stars leave this far apart; the fall waits this long after the last, the closing after the fall.
    static constexpr float kRemoveGap = 0.1f;
    static constexpr float kFallDelay = 0.2f;
    static constexpr float kCloseDelay = 0.08f;
    /// A star taken by the hammer scores this.
    static constexpr int kBreakPoints = 10;

    explicit StarRound(int cols = 10, int rows = 10);

    const StarBoard& board() const { return board_; }
    /// Puts a star of `colour` (or kEmpty) in a cell, outside of any move: a new board, an item's recolouring.
    void setStar(StarCell cell, int colour);
    void clearBoard();
    /// Empties a cell at once, as a level's sweep does; no points.
    void takeStar(StarCell cell) { setStar(cell, StarBoard::kEmpty); }
    /// The stars of each colour on the board, kept as stars come and go.
    int starCount(int colour) const { return colour >= 0 && colour < StarBoard::kColours ? counts_[colour] : 0; }
    void updateStarCount(int colour, int delta);

    /// Whether the level is played by its target (the standard rule); otherwise no target is looked at.
    void setTargetRule(bool on) { targetRule_ = on; }

    // The turn.
    /// Whether a tap is taken now: no move is under way and the board was not found stuck.
    bool ready() const { return phase_ == Phase::Ready; }
    /// The group of the star at `cell`, breadth first from it, as the last tap found it.
    const std::vector<StarCell>& group() const { return group_; }
    /// Finds the group of the star at `cell` and returns its size; 0 while a move is under way or on an empty cell.
    int findGroup(StarCell cell);
    /// Starts the move that takes the group found, which `step` plays; false for a group of fewer than two.
    bool removeGroup();
    /// Both: the tap of a player.
    int tap(StarCell cell);
    /// Takes the star at `cell` alone for kBreakPoints at once, then lets the board settle as after a move. A broken
    /// star costs one hp. Nothing (no event) for an empty cell or while a move is under way.
    std::vector<StarEvent> breakStar(StarCell cell, bool broken = false);
    /// The stages of a move, which `step` runs in turn.
    StarEvent fall();
    StarEvent closeColumns();
    /// Marks the target reached when the total first reaches it; true then.
    bool checkPassLevel();
    /// `dt` seconds of the move under way; returns what happened in them.
    std::vector<StarEvent> step(float dt);
    /// The end of a move, also after an item changed the board: the target test, then the move test.
    std::vector<StarEvent> settle();
    /// Leaves the move, whatever stage it is at, and takes taps again.
    void stop();

    // Scores.
    int total() const;
    int target() const;
    /// The best total ever: only a multiple of 5 is a score the game gives, anything else reads as 0.
    int best() const;
    void setTotal(int value);
    void setTarget(int value);
    void setBest(int value);
    /// Adds to the total; true when the total passed the best score, which then follows it.
    bool addTotal(int points);
    bool targetReached() const { return targetReached_; }
    void setTargetReached(bool reached) { targetReached_ = reached; }
    int hp() const { return hp_; }
    /// Sets hp here and in what both board texts carry: a new game or a loaded record.
    void resetHp(int hp) { hp_ = hpBefore_ = hpAtText_ = hp; }
    /// A new game, or one that a record brings back: `total` and `hp`, for the board and both texts.
    void newGame(int hp, int total = 0);

    // What is saved.
    const std::string& boardText() const { return boardText_; }
    const std::string& prevBoardText() const { return prevBoardText_; }
    int scoreBeforeMove() const { return scoreBefore_; }
    int hpBeforeMove() const { return hpBefore_; }
    /// Takes the board as it stands: when it changed, the text held so far becomes the one before it, with the total
    /// and hp that went with it. `forget` empties both texts, as a level that is settling or over does.
    void recordBoard(bool forget);
    /// The state of a saved game: the two texts, the total and hp with those from before the last move.
    void restore(const std::string& text, const std::string& prevText, int total, int scoreBefore, int hp,
                 int hpBefore);
    /// Forgets both texts, as a new level does.
    void forgetTexts() { boardText_.clear(), prevBoardText_.clear(); }
    /// The total and hp now are those of the board text (a continued game, after its board is laid).
    void markTextScore() { scoreAtText_ = total(), hpAtText_ = hp_; }
    /// Whether an undo has a board to go back to.
    bool canUndo() const { return !prevBoardText_.empty() && prevBoardText_ != boardText_; }
    /// Goes back to the board before the last move with its total and hp; both texts then hold it, so a second undo
    /// waits for a new move. The target counts as reached again only when the total still reaches it. Returns the
    /// board text to lay, empty when there is nothing to undo.
    std::string undo();

    /// The leftover bonus for the stars the level ends with, added to the total; `best` says whether it passed it.
    int endLevel(bool& best);

    std::string validate() const;
    std::string describe() const;
    /// A digest of everything the round holds, to pin its behaviour.
    uint64_t hash() const;

private:
    enum class Phase { Ready, Removing, Falling, Closing, Stuck };
    void removeAt(StarCell cell, int points, std::vector<StarEvent>& out);

    StarBoard board_;
    std::array<int, StarBoard::kColours> counts_{};
    Phase phase_ = Phase::Ready;
    bool targetRule_ = true;
    std::vector<StarCell> group_;
    // The move under way: stars of `group_` from `next_` on are still to go; `clock_` runs from the phase's start.
    size_t next_ = 0;
    float clock_ = 0;
    // A stage started by an event waits for the next step before its clock runs, as the screen's actions do.
    bool fresh_ = false;

    // Scrambled in memory: read through total(), target() and best().
    int totalScore = 0;
    int targetScore = 0;
    int bestScore = 0;
    bool targetReached_ = false;
    int hp_ = 0;
    std::string boardText_;
    std::string prevBoardText_;
    // The total and hp that belong to each of the two board texts.
    int scoreAtText_ = 0;
    int scoreBefore_ = 0;
    int hpAtText_ = 0;
    int hpBefore_ = 0;
};
