#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stacking/StackBoard.h"

struct GameSetMode;

/// What a call into the round did, for the screen to show: one animation each.
struct StackEvent {
    enum class Kind {
        /// A control was pressed: its click.
        Pressed,
        /// The falling piece or the board changed: draw them again.
        Moved,
        /// A fast drop brought the piece down onto something: the board shakes once.
        Shook,
        /// Full rows went after a landing: `rows` where each stood, `gain` the points, `from` the row the piece fell
        /// from and `to` the last row tested, for placing the gain.
        Cleared,
        /// The best score rose to the score.
        BestRaised,
        /// A new next piece was made, or a piece landed: the game in play is to be saved.
        Saved,
        /// A piece could not come down into the board: the game is over.
        Lost,
    };
    Kind kind;
    StackBoard::Clear clear{};
    int from = 0;
};
using StackEvents = std::vector<StackEvent>;

/// One stacking game: the board and its falling piece, the best score and whether this game set it. The screen passes
/// in the touches on the controls and calls `frame` once a frame; it shows the events that come back.
class StackRound {
public:
    enum Control { kRotate = 0, kRight = 1, kLeft = 2, kDrop = 3 };
    enum Touch { kBegan = 0, kMoved = 1, kEnded = 2, kCanceled = 3 };

    StackRound(const GameSetMode& mode, int best);

    /// A game afresh: the first piece falls and the next waits.
    StackEvents newGame();
    /// A saved game, paused; false, changing nothing, for a record play cannot have left.
    bool reload(const std::vector<uint8_t>& bytes);
    /// A touch on a control: a press moves, turns or drops the piece and holds a move; a finger sliding off or
    /// lifted lets the hold go.
    StackEvents touch(Control control, Touch type, bool inside);
    /// One frame: a held move repeats and, at the level's pace, the piece comes down or lands.
    StackEvents frame();
    /// Pauses a falling piece; false when none falls.
    bool pause();
    void resume() { _board.setState(StackBoard::Falling); }
    /// The game in play as a saved record, or nothing when no piece falls.
    std::optional<std::vector<uint8_t>> record() const;
    /// The game's end: the best score rises to a higher score.
    StackEvents over();

    /// The board's own moves, one at a time, as the screen's named operations make them.
    bool moveLeft(int n) { return _board.moveLeft(n); }
    bool moveRight(int n) { return _board.moveRight(n); }
    bool rotate() { return _board.rotate(); }
    /// Lowers the piece; answers the shakes of a fast drop.
    int moveDown(int n) { return _board.moveDown(n); }
    /// A new next piece when there is none; true when one was made.
    bool makeNext() { return _board.makeNext(*_mode); }
    bool startNext() { return _board.startNext(); }
    void settle() { _board.settle(); }
    void setLevel(int level) { _board.setGameLevel(level); }

    const StackBoard& board() const { return _board; }
    int best() const { return _best; }
    /// This game raised the best score by clearing rows.
    bool newRecord() const { return _newRecord; }
    /// The coins the score pays at the end of the game.
    int coins() const { return _board.score() / 100; }

    std::string validate() const;
    std::string describe() const;

private:
    bool raiseBest();

    const GameSetMode* _mode;
    StackBoard _board;
    int _best;
    bool _newRecord = false;
};
