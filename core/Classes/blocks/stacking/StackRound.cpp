/*
 * Turns touches and frames into calls on the board and answers with a list of events for the
 * screen to play. A game starts with newGame() or reload(); touch() then sets a hold or a fast
 * drop that the board acts on in a later frame(), which reports landings, clears and the loss. The
 * best score is kept here rather than in the board, and rises in frame() after a clear or in
 * over().
 */
#include "stacking/StackRound.h"

#include "RulesCheck.h"

namespace {

constexpr const char* kGame = "stacking blocks";

}  // namespace

// Only the address of `mode` is kept, so the mode must outlive the round.
StackRound::StackRound(const GameSetMode& mode, int best) : _mode(&mode), _best(best) {}

StackEvents StackRound::newGame() {
    StackEvents events;
    _board.newGame();
    // Saved only once a piece falls: before that there is no game in play to save.
    if (_board.makeNext(*_mode) && record()) events.push_back({StackEvent::Kind::Saved});
    // The first piece leaves the next slot here, which lets the second makeNext() make another.
    _board.startNext();
    if (_board.makeNext(*_mode)) events.push_back({StackEvent::Kind::Saved});
    events.push_back({StackEvent::Kind::Moved});
    rulecheck::afterMove(kGame, *this);
    return events;
}

bool StackRound::reload(const std::vector<uint8_t>& bytes) {
    return _board.decode(bytes.data(), bytes.size());
}

StackEvents StackRound::touch(Control control, Touch type, bool inside) {
    StackEvents events;
    bool moved = false;
    switch (type) {
        case kBegan:
            events.push_back({StackEvent::Kind::Pressed});
            if (control == kRotate) moved = _board.rotate();
            if (control == kRight) {
                moved = _board.moveRight(1);
                _board.hold(1);
            }
            if (control == kLeft) {
                moved = _board.moveLeft(1);
                _board.hold(2);
            }
            if (control == kDrop && _board.state() == StackBoard::Falling) _board.fastDrop();
            break;
        case kMoved:
            if (inside) break;
            // Only the button that set the hold drops it here: sliding off left while right is
            // held (code 1) changes nothing.
            if ((control == kRight && _board.held() == 1) || (control == kLeft && _board.held() == 2)) _board.hold(6);
            if (control == kDrop && _board.fastDropping()) _board.endFastDrop();
            break;
        default:
            if (control <= kLeft) _board.hold(6);
            // Ending a fast drop zeroes the gravity counter, so it is done only while one is
            // pending; otherwise lifting the finger would delay an ordinary fall.
            if (control == kDrop && _board.fastDropping()) _board.endFastDrop();
            break;
    }
    if (moved) events.push_back({StackEvent::Kind::Moved});
    rulecheck::afterMove(kGame, *this);
    return events;
}

bool StackRound::raiseBest() {
    // An equal score is no record: with a best of 300, a score of 300 answers false and 320
    // becomes the new best.
    if (_board.score() <= _best) return false;
    _best = _board.score();
    return true;
}

StackEvents StackRound::frame() {
    StackEvents events;
    // Read before tick(), which can land the piece: Cleared must report the row it held when the
    // frame began.
    const int from = _board.row();
    const int state = _board.state();
    const StackBoard::Tick tick = _board.tick(*_mode);
    if (state != StackBoard::Falling && !tick.repeatedLeft && !tick.repeatedRight) return events;
    if (tick.over) {
        events.push_back({StackEvent::Kind::Moved});
        events.push_back({StackEvent::Kind::Lost});
        rulecheck::afterMove(kGame, *this);
        return events;
    }
    if (tick.landed) {
        if (!tick.clear.rows.empty()) {
            if (raiseBest()) {
                _newRecord = true;
                events.push_back({StackEvent::Kind::BestRaised});
            }
            events.push_back({StackEvent::Kind::Cleared, tick.clear, from});
        }
        events.push_back({StackEvent::Kind::Saved});
    }
    // A fast drop shakes the board as the piece comes down to rest: once on the floor, else once a resting cell.
    for (int k = 0; k < tick.shakes; ++k) events.push_back({StackEvent::Kind::Shook});
    if (tick.landed || tick.moved || tick.repeatedLeft || tick.repeatedRight) {
        events.push_back({StackEvent::Kind::Moved});
    }
    rulecheck::afterMove(kGame, *this);
    return events;
}

bool StackRound::pause() {
    // resume() sets Falling without a check, so refusing here lets a caller that resumes only
    // after a true answer never restart a finished game.
    if (_board.state() != StackBoard::Falling) return false;
    _board.setState(StackBoard::Paused);
    return true;
}

std::optional<std::vector<uint8_t>> StackRound::record() const {
    if (_board.state() != StackBoard::Falling && _board.state() != StackBoard::Paused) return std::nullopt;
    return _board.encode();
}

StackEvents StackRound::over() {
    StackEvents events;
    // _newRecord stays as it is, since newRecord() speaks only of a best raised by clearing rows.
    if (raiseBest()) events.push_back({StackEvent::Kind::BestRaised});
    return events;
}

std::string StackRound::validate() const {
    if (std::string board = _board.validate(); !board.empty()) return board;
    if (_best < 0) return "the best score is negative";
    return {};
}

std::string StackRound::describe() const {
    return "best " + std::to_string(_best) + (_newRecord ? ", a new record" : "") + "\n" + _board.describe();
}
