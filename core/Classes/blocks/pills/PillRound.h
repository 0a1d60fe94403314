#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pills/PillBoard.h"
#include "shared/TurnSteps.h"

/// What a call into the round did, for the screen to show: one animation each.
struct PillEvent {
    enum class Kind {
        /// The falling pill moved or turned.
        Moved,
        /// The falling pill is in play this frame: its shade follows it.
        Aimed,
        /// The pill came to rest on the board as piece `value`, as `piece` shows it (a line it made may already have
        /// taken it off the board).
        Landed,
        /// Lines were found: the round's `removal()` names the cells that go, which shrink away.
        Marked,
        /// The shrunk cells are gone: pieces left empty leave, a pill half left alone is a single.
        Removed,
        /// `value` points were won.
        Scored,
        /// Pills fell after a removal.
        Fell,
        /// Pills left with one cell dropped straight down, by the other gravity.
        CellsFell,
        /// The next pill came in; one fewer is left.
        Dealt,
        /// No virus is left: the level is passed (`passLevel` goes on to the next).
        Won,
        /// A pill landed with a cell above the board: the game is over.
        Lost,
        /// No pill is left: the game is over.
        UsedUp,
    };
    Kind kind;
    int value = 0;
    PillPiece piece{};
};
using PillEvents = std::vector<PillEvent>;

/// One pill game: the level, the viruses and pills on the board, the falling pill and the next, the pills left, the
/// score and its best, and the saved record. The screen passes in the touches on the controls and calls `frame` once
/// a frame with the time gone and whether its cells still shrink or glide; it shows the events that come back.
///
/// A pill falls a row each time its level's interval has gone by; when it cannot, it lands, and the lines it made go,
/// the pills above fall, and the lines they made go in turn, each step waiting for the screen's animation of the one
/// before. Then the next pill comes in.
class PillRound {
public:
    enum Control { kRotate = 0, kRight = 1, kLeft = 2, kDown = 3 };
    /// Gives a colour 0 to 2 for each half of a new pill.
    using ColourPick = std::function<int()>;
    /// A held move button moves the pill again after this many frames.
    static constexpr int kRepeatFrames = 9;

    explicit PillRound(ColourPick pick = {});

    /// The score and its best as stored.
    void setScores(int score, int highest);
    /// The pills left, as a new game or a saved one gives them.
    void setPills(int pills) { _pills = pills; }
    /// The level as stored, before a level starts.
    void setStoredLevel(int stored) { _stored = stored; }
    /// Back to the first level with the pills a game starts with and a score of 0.
    void restartGame();
    /// The board emptied, no pill falling and no step waiting.
    void clear();
    /// A level afresh: its viruses and two pills drawn; `stored` past the last level plays as the first.
    void startLevel(int stored, bool paused);
    /// A saved game as it was left; `stored` the level kept beside it.
    void resume(const PillBoard::PillGameArch& saved, int stored);
    /// After `Won`: the reward for the next level, which is now the stored one.
    void passLevel();

    void press(Control control) { _holds[control] = 1; }
    /// The end of a touch: right or left move the pill a column, rotate turns it; then no control is held.
    PillEvents release(Control control);
    void cancel() { _holds.fill(0); }
    /// One frame of `dt` seconds: a step of the turn when one waits and the screen is ready for it
    /// (`cellsStill`: no removed cell still shrinks; `piecesStill`: no piece glides), else the held controls and
    /// the fall of the pill.
    PillEvents frame(float dt, bool cellsStill, bool piecesStill);
    void setPaused(bool paused) { _paused = paused; }
    /// The other gravity, in place of the one play uses: pills left with one cell drop straight down; nothing
    /// while paused or over.
    PillEvents ArrangeBroad();

    /// The saved record of the game as it stands.
    std::vector<uint8_t> record(int flag) const;

    const PillBoard& board() const { return _board; }
    const std::optional<PillPiece>& current() const { return _current; }
    const PillPiece& next() const { return _next; }
    /// What the last lines found took away, until the screen has removed it.
    const PillBoard::Removal& removal() const { return _removal; }
    int pills() const { return _pills; }
    int score() const { return _score; }
    int highest() const { return _highest; }
    /// The level as stored, and as played.
    int storedLevel() const { return _stored; }
    int level() const { return PillBoard::playableLevel(_stored); }
    bool paused() const { return _paused; }
    bool over() const { return _over; }
    /// A step after a landing waits: 0 look at the lines, 1 after the pieces fell, 2 bring in the next pill; or -1.
    int pendingStep() const;
    /// A level is in play: a pill falls or the board still settles after one landed.
    bool inPlay() const { return _current.has_value() || _steps.pending(); }

    std::string validate() const;
    std::string describe() const;

private:
    enum class Step { None, Lines, Fell, Next };

    PillPiece drawPill();
    void HandleLongPush(PillEvents& events);
    void ArrangeBroadBy() { _board.fall(); }
    void ResetArrAction() { _steps.clear(); }
    void land(PillEvents& events);
    bool findLines();
    void runStep(Step step, PillEvents& events);

    ColourPick _pick;
    PillBoard _board;
    std::optional<PillPiece> _current;
    PillPiece _next;
    PillBoard::Removal _removal;
    TurnSteps<Step> _steps;
    std::array<int, 4> _holds{};
    float _dropTimer = 0;
    int _pills = PillBoard::kStartPills;
    int _score = 0;
    int _highest = 0;
    int _stored = 1;
    bool _matched = false;
    bool _paused = false;
    bool _over = false;
};
