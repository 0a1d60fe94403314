#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "falling/FallBoard.h"
#include "shared/BestScore.h"
#include "shared/TurnSteps.h"

/// What a call into the round did, for the screen to show: one animation each.
struct FallEvent {
    enum class Kind {
        /// The waiting row turned: its blocks show new colours at the top row.
        Turned,
        /// Blocks of the waiting row went down: `cells` where each now stands.
        Lowered,
        /// The row landed: `cells` the cells that took one of its blocks; a full column kept its block in the row.
        Dropped,
        /// Gravity closed gaps: `moves`.
        Moved,
        /// `cells` are marked for removal.
        Marked,
        /// A group scored `value` points.
        Scored,
        /// The marked `cells` went; `value` the gain shown for three or more, else 0.
        Removed,
        /// A removal is over and what stood above it comes down: the clearing sound.
        Cleared,
        /// One block slid over lower neighbours: `cells` the cells it passed, starting where it was.
        Slid,
        /// `value` rows came up from the store into the board's bottom rows.
        BroughtUp,
        /// The board's bottom `value` rows went into the store.
        StoredAway,
        /// The turn is over and its score is shown; `value` the stored rows the warning line marks, -1 with the board
        /// empty.
        TurnEnded,
        /// The next row waits at the top.
        Dealt,
        /// The level rose to `value`.
        Levelled,
        /// The stack grew while the store was full: the game is over.
        Lost,
    };
    explicit FallEvent(Kind what, int count = 0, std::vector<FallCell> where = {}, std::vector<FallMove> how = {})
        : kind(what), value(count), cells(std::move(where)), moves(std::move(how)) {}
    Kind kind;
    int value = 0;
    std::vector<FallCell> cells;
    std::vector<FallMove> moves;
};
using FallEvents = std::vector<FallEvent>;

/// One game of falling colour blocks: the waiting row, the board, the turn after a drop, the score, the level and the
/// best score. The screen passes in the player's presses and releases and calls `frame` once a frame with whether its
/// blocks still move; it shows the events that come back and keeps nothing of its own about the game.
///
/// After a drop a turn runs one step a frame, each once the screen has shown the one before: gravity, matching,
/// removal, and after a removal the slides, each followed by gravity and matching, until nothing is found and nothing
/// slides. Then the stack is kept at five rows, the score shown and the next row dealt.
class FallRound {
public:
    enum Control { kTurnLeft, kTurnRight, kDrop };
    using Group = std::array<FallBlock, FallBoard::kCols>;
    /// Gives a colour 0 to 5 for each block of a new row.
    using ColourPick = std::function<int()>;
    /// The row waiting at the top stands on this row.
    static constexpr int kGroupRow = FallBoard::kRows - 1;
    /// A held turn button turns the row again after this many frames.
    static constexpr int kRepeatFrames = 9;

    explicit FallRound(int best = 0, ColourPick pick = {});

    /// The first game of a screen: both rows drawn, and one row counted as dealt.
    void start();
    /// A game afresh: the board and the score emptied, both rows drawn, two rows counted as dealt.
    FallEvents newGame();

    void press(Control control);
    /// The end of a touch on a button: a turn, or a drop when no step of a turn is left and the row can go down. Every
    /// release clears all held buttons.
    FallEvents release(Control control);
    void cancel() { _holdLeft = _holdRight = _holdDrop = 0; }
    /// One pass of the drop without landing: the row goes down a row where it can.
    FallEvents lower();
    /// One frame: a held turn button repeats, then the next step of the turn runs when the screen is ready for it.
    /// `boardStill` says that no block of the board moves; `storeStill` that none of the store's does either.
    FallEvents frame(bool boardStill, bool storeStill);
    /// While paused, or over, neither buttons nor frames do anything.
    void setPaused(bool paused) { _paused = paused; }

    // Controls for trying the rules out by hand; no screen offers them. Each does nothing while paused or over.
    /// New colours for the waiting row, back at the top, counted as a row dealt.
    FallEvents ResetColorGroup();
    /// Lands the waiting row where it stands, each block on the lowest free cell of its column, and starts the turn
    /// as a drop does; nothing while a step of a turn is left.
    FallEvents Attach();
    /// At once: gravity, then matching and removal, again while a group is found. No block slides.
    FallEvents Mark();
    /// At once: gravity, one slide, then matching and removal, again while a block slides or a group is found.
    FallEvents Mark2();

    /// A step of the turn is still to run: the row cannot be dropped.
    bool busy() const { return _steps.pending(); }
    bool paused() const { return _paused; }
    bool over() const { return _over; }
    int score() const { return _board.score(); }
    int best() const { return _best.value(); }
    int level() const { return FallBoard::CalcLevel(_rowsDealt); }
    int rowsDealt() const { return _rowsDealt; }
    /// The row the waiting row would next be lowered from; 12 when it is fresh.
    int rowCounter() const { return _rowCounter; }
    const FallBoard& board() const { return _board; }
    const Group& group() const { return _current; }
    /// The row each block of the waiting row stands on.
    int groupRow(int col) const { return _groupRows[col]; }

    /// Empty while the round holds, else what broke; checked after every move.
    std::string validate() const;
    std::string describe() const;

private:
    enum class Step { None, Match, Remove, Slump, Refill };

    void ResetColorGroup(Group& group);
    void drop(FallEvents& events);
    void Attach(FallEvents& events);
    /// Gravity as one step: the blocks that moved.
    void settle(FallEvents& events);
    /// Marks and scores every group; true when one was found.
    bool match(FallEvents& events);
    /// One block slides as far as it goes; true when one did.
    bool slide(FallEvents& events);
    /// Gravity, a slide when `slides`, then matching and removal, again while any of them acts.
    FallEvents resolveAtOnce(bool slides);
    /// The turn goes on from a board the controls above changed, so that it ends as every turn does.
    void resumeTurn(bool changed);
    /// Lowers each block of the waiting row to row `counter` - 1 where that cell is free; answers how many columns
    /// were blocked.
    int MoveDown(int counter, std::vector<FallCell>* lowered);
    void arrange(FallEvents& events);
    void runStep(Step step, FallEvents& events);
    /// Takes the marked blocks away; answers how many went.
    int DestroyMatrixByFlag(FallEvents& events);
    bool TinkerUpMatrix(FallEvents& events);
    void endTurn(FallEvents& events);
    void placeGroup();
    void SetNextColorGroupToCur() {
        _current = _next;
        placeGroup();
    }
    bool TraversalMatrix() { return _board.match(); }
    void turn(bool left, FallEvents& events);

    ColourPick _pick;
    FallBoard _board;
    BestScore _best;
    Group _current{};
    Group _next{};
    std::array<int, FallBoard::kCols> _groupRows{};
    TurnSteps<Step> _steps;
    int _rowCounter = FallBoard::kRows;
    int _rowsDealt = 1;
    int _holdLeft = 0;
    int _holdRight = 0;
    int _holdDrop = 0;
    bool _paused = false;
    bool _over = false;
    bool _found = false;
    bool _removal = false;
    bool _slumped = false;
};
