/*
 * Runs a round on top of FallBoard: the waiting row and the one after it, the held buttons, the
 * best score and the steps that follow a drop. Calls that act answer events in the order things
 * happened, and the board has already changed when they return. A drop lands the row and queues a
 * step; from then on frame runs at most one step a call, and only when told that the drawn blocks
 * are still. Matching, removing and sliding repeat until endTurn evens out the stack and deals the
 * next row.
 */
#include "falling/FallRound.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "PubRandom.h"
#include "RulesCheck.h"

namespace {

constexpr const char* kGame = "falling colour blocks";

}  // namespace

FallRound::FallRound(int best, ColourPick pick) : _pick(std::move(pick)), _best(best) {
    // A caller's own pick decides each colour dealt and must answer 0 to 5, or CheckMatrix fails
    // and the board's steps do nothing.
    if (!_pick) _pick = [] { return static_cast<int>(PUB_GetRandWithRange(0, 5)); };
    placeGroup();
}

void FallRound::ResetColorGroup(Group& group) {
    // Blocks in play are plain: a row is drawn by colour alone.
    for (FallBlock& block : group) block = FallBlock{_pick(), 0, false};
    // Each deal counts, whichever row it fills, and sends the counter back to 12, one above the
    // top board row.
    _rowCounter = FallBoard::kRows;
    ++_rowsDealt;
}

void FallRound::placeGroup() {
    _groupRows.fill(kGroupRow);
}

void FallRound::start() {
    _board.clear();
    ResetColorGroup(_next);
    ResetColorGroup(_current);
    _rowsDealt = 1;
    _rowCounter = FallBoard::kRows;
    _paused = false;
    cancel();
    placeGroup();
    rulecheck::afterMove(kGame, *this);
}

FallEvents FallRound::newGame() {
    _board.clear();
    // Zeroed before the two deals below, so a new game begins with a count of 2.
    _rowsDealt = 0;
    _steps.clear();
    _found = true;
    _removal = _slumped = false;
    _paused = false;
    _over = false;
    ResetColorGroup(_next);
    ResetColorGroup(_current);
    placeGroup();
    cancel();
    rulecheck::afterMove(kGame, *this);
    return {FallEvent(FallEvent::Kind::Dealt)};
}

void FallRound::press(Control control) {
    // A press only starts a hold at 1; the turn or drop comes with release, or with frame when a
    // turn is held long enough.
    if (control == kTurnLeft) _holdLeft = 1;
    if (control == kTurnRight) _holdRight = 1;
    if (control == kDrop) _holdDrop = 1;
}

void FallRound::turn(bool left, FallEvents& events) {
    if (left) {
        FallBoard::turnLeft(_current);
    } else {
        FallBoard::turnRight(_current);
    }
    placeGroup();
    events.emplace_back(FallEvent::Kind::Turned);
}

FallEvents FallRound::release(Control control) {
    FallEvents events;
    if (!_paused && !_over) {
        // A turn may come while steps are waiting, since it touches only the waiting row. A drop
        // may not, as it would change the board in the middle of a turn.
        if (control == kTurnLeft && _holdLeft > 0) {
            turn(true, events);
        } else if (control == kTurnRight && _holdRight > 0) {
            turn(false, events);
        } else if (control == kDrop && _holdDrop > 0 && !busy() && _rowCounter >= 0) {
            drop(events);
        }
    }
    cancel();
    rulecheck::afterMove(kGame, *this);
    return events;
}

int FallRound::MoveDown(int counter, std::vector<FallCell>* lowered) {
    // At counter 0 there is no row below, and the answer is 0 blocked columns, so a caller's loop
    // needs its own stop at 0.
    if (counter - 1 < 0) return 0;
    int blocked = 0;
    for (int col = 0; col < FallBoard::kCols; ++col) {
        // The bound is tested before the board is indexed. A blocked column keeps its row while
        // the others go on down, so each block stops at its own column's height.
        if (counter - 1 >= FallBoard::kRows || _board.at(counter - 1, col)) {
            ++blocked;
            continue;
        }
        _groupRows[col] = counter - 1;
        if (lowered) lowered->push_back({counter - 1, col});
    }
    return blocked;
}

FallEvents FallRound::lower() {
    FallEvents events;
    FallEvent moved{FallEvent::Kind::Lowered};
    if (MoveDown(_rowCounter, &moved.cells) < FallBoard::kCols) _rowCounter = std::max(_rowCounter - 1, 0);
    if (!moved.cells.empty()) events.push_back(std::move(moved));
    rulecheck::afterMove(kGame, *this);
    return events;
}

void FallRound::drop(FallEvents& events) {
    // The loop ends with all six columns blocked or the counter at 0. Over columns all 3 high,
    // counter 4 puts the blocks at row 3, then counter 3 finds row 2 taken everywhere and stops.
    int counter = _rowCounter;
    while (MoveDown(counter, nullptr) < FallBoard::kCols && counter > 0) counter = std::max(counter - 1, 0);
    _rowCounter = counter;
    Attach(events);
}

void FallRound::Attach(FallEvents& events) {
    FallEvent landed{FallEvent::Kind::Dropped};
    // The landing cells are read before attach fills them, since landingRow would then give the
    // cell above. A full column has no cell in the event.
    for (int col = 0; col < FallBoard::kCols; ++col) {
        if (std::optional<int> row = _board.landingRow(col)) landed.cells.push_back({*row, col});
    }
    _board.attach(_current);
    events.push_back(std::move(landed));
    _removal = false;
    arrange(events);
}

void FallRound::arrange(FallEvents& events) {
    _steps.then(Step::Match);
    settle(events);
}

void FallRound::settle(FallEvents& events) {
    std::vector<FallMove> moves = _board.settle();
    if (!moves.empty()) events.push_back(FallEvent(FallEvent::Kind::Moved, 0, {}, std::move(moves)));
}

bool FallRound::match(FallEvents& events) {
    // The gain is taken as a difference, so groups marked together make one event: two groups of
    // three give 30.
    const int before = _board.score();
    const bool found = TraversalMatrix();
    FallEvent marked{FallEvent::Kind::Marked};
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            if (_board.at(row, col) && _board.at(row, col)->marked) marked.cells.push_back({row, col});
        }
    }
    if (!marked.cells.empty()) events.push_back(std::move(marked));
    if (_board.score() > before) events.emplace_back(FallEvent::Kind::Scored, _board.score() - before);
    return found;
}

FallEvents FallRound::ResetColorGroup() {
    FallEvents events;
    if (_paused || _over) return events;
    ResetColorGroup(_current);
    placeGroup();
    events.emplace_back(FallEvent::Kind::Dealt);
    rulecheck::afterMove(kGame, *this);
    return events;
}

FallEvents FallRound::Attach() {
    FallEvents events;
    if (_paused || _over || busy()) return events;
    Attach(events);
    rulecheck::afterMove(kGame, *this);
    return events;
}

FallEvents FallRound::Mark() {
    return resolveAtOnce(false);
}

FallEvents FallRound::Mark2() {
    return resolveAtOnce(true);
}

FallEvents FallRound::resolveAtOnce(bool slides) {
    FallEvents events;
    if (_paused || _over) return events;
    bool acted = false;
    bool again = true;
    // Every pass lowers a block or takes blocks away, so the passes come to an end. Blocks a turn had already marked
    // go too, and what stood on them comes down.
    while (again) {
        settle(events);
        const bool slid = slides && slide(events);
        const bool found = match(events);
        again = DestroyMatrixByFlag(events) > 0 || slid || found;
        acted = acted || again;
    }
    resumeTurn(acted);
    rulecheck::afterMove(kGame, *this);
    return events;
}

void FallRound::resumeTurn(bool changed) {
    // When nothing changed, the flags and any waiting step stay as they are, and a turn in
    // progress goes on undisturbed.
    if (!changed) return;
    // What is left of the turn: the slides a removal calls for, then keeping five rows and the next row.
    _found = false;
    // The board has no group left by now, so after the next match the Remove step takes its
    // removal branch, tries a slide and works on towards endTurn.
    _removal = true;
    _slumped = false;
    _steps.then(Step::Match);
}

FallEvents FallRound::frame(bool boardStill, bool storeStill) {
    FallEvents events;
    if (_paused || _over) return events;
    if (_holdDrop == 0) {
        int* held = _holdRight > 0 ? &_holdRight : _holdLeft > 0 ? &_holdLeft : nullptr;
        // The hold starts at 1, turns the row when it passes kRepeatFrames and starts at 1 again,
        // which gives one turn every kRepeatFrames frames.
        if (held && ++*held > kRepeatFrames) {
            *held = 1;
            turn(held == &_holdLeft, events);
        }
    }
    // Refill does no work in runStep; it only holds the round until the store's blocks are still
    // as well.
    const bool ready = boardStill && (_steps.waiting() != Step::Refill || storeStill);
    const Step step = _steps.take(ready);
    if (step != Step::None) runStep(step, events);
    rulecheck::afterMove(kGame, *this);
    return events;
}

void FallRound::runStep(Step step, FallEvents& events) {
    switch (step) {
        case Step::Match:
            _steps.then(Step::Remove);
            _found = match(events);
            break;
        case Step::Remove:
            DestroyMatrixByFlag(events);
            // A drop that clears one group, with no slide after it, runs Match, Remove, Match,
            // Remove, Slump, Match, Remove, and the last one ends the turn. A drop adds one block
            // to each column with room, so it is a removal that calls for slides.
            if (_found) {
                _removal = true;
                arrange(events);
                events.emplace_back(FallEvent::Kind::Cleared);
            } else if (_removal) {
                _removal = false;
                _slumped = TinkerUpMatrix(events);
            } else if (_slumped) {
                // Matching runs between slides, so a group joined by one slide is cleared before
                // the next block moves.
                _slumped = TinkerUpMatrix(events);
            } else {
                endTurn(events);
            }
            break;
        case Step::Slump:
            arrange(events);
            break;
        case Step::Refill:
        case Step::None:
            break;
    }
}

int FallRound::DestroyMatrixByFlag(FallEvents& events) {
    FallEvent removed{FallEvent::Kind::Removed};
    for (int row = 0; row < FallBoard::kRows; ++row) {
        for (int col = 0; col < FallBoard::kCols; ++col) {
            // The cells are gathered first, as removeMarked leaves no mark to find them by.
            if (_board.at(row, col) && _board.at(row, col)->marked) removed.cells.push_back({row, col});
        }
    }
    const int gone = _board.removeMarked();
    removed.value = gone >= 3 ? FallBoard::removalGain(gone) : 0;
    if (!removed.cells.empty()) events.push_back(std::move(removed));
    return gone;
}

bool FallRound::TinkerUpMatrix(FallEvents& events) {
    // Queued even when no block slides, so the board is settled and matched once more before the
    // turn can end.
    _steps.then(Step::Slump);
    return slide(events);
}

bool FallRound::slide(FallEvents& events) {
    std::vector<FallCell> path = _board.slumpOnce();
    if (path.size() < 2) return false;
    events.emplace_back(FallEvent::Kind::Slid, 0, std::move(path));
    return true;
}

void FallRound::endTurn(FallEvents& events) {
    const FallBoard::Keep keep = _board.KeepMatrix();
    if (keep.over) {
        _over = true;
        events.emplace_back(FallEvent::Kind::Lost);
    } else if (keep.broughtUp > 0) {
        events.emplace_back(FallEvent::Kind::BroughtUp, keep.broughtUp);
        _steps.then(Step::Refill);
    } else if (keep.storedAway > 0) {
        events.emplace_back(FallEvent::Kind::StoredAway, keep.storedAway);
    }
    // Shown even when the store was full: the turn that ended the game may have raised the best score.
    _best.offer(_board.score());
    // The value is the store's row count after the trade with the board, or -1 when the board
    // stands empty.
    events.emplace_back(FallEvent::Kind::TurnEnded, _board.CalcMatrixRowCount() == 0 ? -1 : _board.hiddenCount());
    if (_over) return;
    // Read before the deal, which raises the count of rows dealt. A lost round has already
    // returned and deals no row.
    const int was = level();
    SetNextColorGroupToCur();
    // The next row has to become the current one first, as this deal overwrites it.
    ResetColorGroup(_next);
    events.emplace_back(FallEvent::Kind::Dealt);
    if (level() > was) events.emplace_back(FallEvent::Kind::Levelled, level());
}

std::string FallRound::validate() const {
    if (std::string board = _board.validate(); !board.empty()) return board;
    for (const FallBlock& block : _current) {
        if (block.colour < 0 || block.colour > 5 || block.property != 0)
            return "the waiting row holds a block not in play";
    }
    if (_rowCounter < 0 || _rowCounter > FallBoard::kRows) return "the row counter is " + std::to_string(_rowCounter);
    if (_rowsDealt < 0) return "rows dealt is negative";
    if (_best.value() < 0) return "the best score is negative";
    if (_over && busy()) return "a step waits after the game ended";
    if (_holdLeft > kRepeatFrames + 1 || _holdRight > kRepeatFrames + 1) return "a held button runs past its repeat";
    // In the middle of a turn gaps and overhangs are normal, so the stack checks below apply only
    // between turns.
    if (busy() || _over) return {};
    // Between turns the stack stands gap-free and within five rows, and no column stands two above a neighbour.
    if (_board.CalcMatrixRowCount() > FallBoard::kKeptRows) return "more than five rows stand between turns";
    int last = -1;
    for (int col = 0; col < FallBoard::kCols; ++col) {
        int height = 0;
        while (height < FallBoard::kRows && _board.at(height, col)) ++height;
        for (int row = height; row < FallBoard::kRows; ++row) {
            if (_board.at(row, col)) return "column " + std::to_string(col) + " has a gap between turns";
        }
        // Neighbouring heights 3 and 4 pass, 3 and 5 do not. For column 0 last is still -1, so it
        // is compared with nothing.
        if (last >= 0 && std::abs(height - last) > 1)
            return "column " + std::to_string(col) + " hangs over a neighbour";
        last = height;
    }
    return {};
}

std::string FallRound::describe() const {
    // Indexed by the value of Step, so the names must keep that enum's order.
    static const char* kSteps[] = {"none", "match", "remove", "slump", "refill"};
    std::string out = "score " + std::to_string(score()) + ", best " + std::to_string(best()) + ", rows dealt " +
                      std::to_string(_rowsDealt) + ", row counter " + std::to_string(_rowCounter) + ", next step " +
                      kSteps[static_cast<int>(_steps.waiting())] + (_over ? ", over" : "") +
                      (_paused ? ", paused" : "") + "\nrow ";
    for (const FallBlock& block : _current) out += static_cast<char>('0' + block.colour);
    out += "\n";
    return out + _board.describe();
}
