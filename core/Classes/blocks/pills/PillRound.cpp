/*
 * Runs a pill game as a small state machine that `frame` drives. While a pill is in play, held
 * controls and the drop timer move it; `land` puts it on the board and queues `Lines`. From there
 * `runStep` goes from `Lines` to `Fell` and back until `findLines` finds nothing, and `Next` then
 * deals a pill. The board changes ahead of the screen: `findLines` removes cells at once, while
 * `_matched` and `_removal` carry the result to the step that counts it. Without `startLevel` or
 * `resume` no pill is in play, so `frame` has nothing to move.
 */
#include "pills/PillRound.h"

#include <algorithm>
#include <utility>

#include "PubRandom.h"
#include "RulesCheck.h"

namespace {

constexpr const char* kGame = "pills and viruses";

}  // namespace

PillRound::PillRound(ColourPick pick) : _pick(std::move(pick)) {
    // An empty `std::function` throws when called, so a round built without a pick gets one that
    // draws 0, 1 or 2 at random.
    if (!_pick) _pick = [] { return static_cast<int>(PUB_GetRandWithRange(0, 2)); };
}

void PillRound::setScores(int score, int highest) {
    _score = score;
    _highest = highest;
}

PillPiece PillRound::drawPill() {
    // The first colour is drawn in a statement of its own, which fixes the order of the two draws;
    // a fixed sequence of picks then gives the same pills each time.
    const int first = _pick();
    return PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, first, _pick());
}

// Leaves the pills left, the scores, the level and `_next` as they are, so `passLevel` can call it
// between levels without losing them.
void PillRound::clear() {
    _board.clear();
    _current.reset();
    _removal = {};
    ResetArrAction();
}

void PillRound::restartGame() {
    clear();
    _stored = 1;
    _score = 0;
    _pills = PillBoard::kStartPills;
    _over = false;
    _paused = false;
}

void PillRound::startLevel(int stored, bool paused) {
    // Past the last level play goes on from the first.
    _stored = PillBoard::playableLevel(stored);
    // The board has to be empty before the viruses are put on it, and both pills are drawn after
    // that.
    clear();
    _board.CreateVirusByCount(_stored, PillBoard::CalcVirusCountByHurdle(_stored));
    _current = drawPill();
    _next = drawPill();
    _paused = paused;
    _over = false;
    _dropTimer = 0;
    rulecheck::afterMove(kGame, *this);
}

void PillRound::resume(const PillBoard::PillGameArch& saved, int stored) {
    _pills = saved.pillsLeft;
    _stored = stored;
    clear();
    _board.restore(saved);
    _current = saved.current;
    _next = saved.next;
    _paused = false;
    _over = false;
    rulecheck::afterMove(kGame, *this);
}

// The level goes up before the reward is looked up: passing level 3 makes `_stored` 4 and adds the
// reward of level 4.
void PillRound::passLevel() {
    ++_stored;
    _pills += PillBoard::CalcRewardByHurdle(_stored);
    clear();
}

PillEvents PillRound::release(Control control) {
    PillEvents events;
    // Without a pill in play the controls do nothing.
    if (_current && !_paused && !_steps.pending()) {
        PillPiece& pill = *_current;
        int shift = 0;
        switch (control) {
            case kRight:
                // A move needs its hold still set, so a release after `cancel` shifts nothing.
                // `Moved` is reported even when the pill stays where it is.
                if (_holds[kRight] > 0 && _board.IsDrugRight(pill)) pill.moveBy(0, 1);
                events.push_back({PillEvent::Kind::Moved, 0, {}});
                break;
            case kLeft:
                if (_holds[kLeft] > 0 && _board.IsDrugLeft(pill)) pill.moveBy(0, -1);
                events.push_back({PillEvent::Kind::Moved, 0, {}});
                break;
            case kRotate:
                // `shift` goes in as 0 and comes back as the columns the pill has to move sideways
                // for the turn; it is applied before `turn`.
                if (_board.IsDrugTrans(pill, shift)) {
                    pill.moveBy(0, shift);
                    pill.turn();
                    events.push_back({PillEvent::Kind::Moved, 0, {}});
                }
                break;
            case kDown:
                break;
        }
    }
    // Runs even when the release did nothing, so a button let go while paused or between two pills
    // is not still held when the next pill comes in.
    cancel();
    rulecheck::afterMove(kGame, *this);
    return events;
}

// Needs a pill in play, which `frame` checks first. With several controls held the highest number
// wins, so down goes before left and left before right; a held rotate does nothing until it is
// released.
void PillRound::HandleLongPush(PillEvents& events) {
    int held = -1;
    for (int k = 0; k < 4; ++k) {
        if (_holds[k] >= 1) held = k;
    }
    if (held < 0) return;
    PillPiece& pill = *_current;
    if (held == kRight || held == kLeft) {
        // A press sets the hold to 1 and each frame adds one, so the ninth frame makes it 10,
        // which is above 9: the pill moves and the count starts again from 1.
        if (++_holds[held] > kRepeatFrames) {
            if (held == kRight && _board.IsDrugRight(pill)) pill.moveBy(0, 1);
            if (held == kLeft && _board.IsDrugLeft(pill)) pill.moveBy(0, -1);
            _holds[held] = 1;
            events.push_back({PillEvent::Kind::Moved, 0, {}});
        }
    } else if (held == kDown) {
        if (_board.IsDrugDown(pill)) {
            pill.moveBy(-1, 0);
            _holds[kDown] = 1;
            events.push_back({PillEvent::Kind::Moved, 0, {}});
        } else {
            // A blocked pill drops the hold, so the next pill does not race down until the button
            // is pressed again. Landing is left to the drop timer in `frame`.
            _holds[kDown] = 0;
        }
    }
}

PillEvents PillRound::frame(float dt, bool cellsStill, bool piecesStill) {
    PillEvents events;
    if (_paused || _over) return events;
    // `Next` takes one off `_pills` as it deals: a count of 1 becomes 0 and the following frame
    // ends the game here, before that pill falls. The test waits for pending steps because a
    // removed virus still gives pills back.
    if (_pills <= 0 && !_steps.pending() && _current) {
        _over = true;
        events.push_back({PillEvent::Kind::UsedUp, 0, {}});
        return events;
    }
    if (_steps.pending()) {
        const Step waiting = _steps.waiting();
        // `Lines` waits for shrinking cells just when lines were found, `Fell` waits for gliding
        // pieces, and `Next` waits for nothing. At most one step runs in a frame.
        const bool ready = waiting == Step::Lines  ? !_matched || cellsStill
                           : waiting == Step::Fell ? piecesStill
                                                   : true;
        const Step step = _steps.take(ready);
        if (step != Step::None) runStep(step, events);
        rulecheck::afterMove(kGame, *this);
        return events;
    }
    if (!_current) return events;
    HandleLongPush(events);
    events.push_back({PillEvent::Kind::Aimed, 0, {}});
    // The timer is compared before `dt` is added. With an interval of 1 and frames of 0.5 it reads
    // 0, 0.5, 1 and 1.5 on four frames, and the fourth drops the pill and sets it back to 0.
    if (_dropTimer > PillBoard::CalcSpeedByHurdle(level())) {
        if (_board.IsDrugDown(*_current)) {
            _current->moveBy(-1, 0);
            events.push_back({PillEvent::Kind::Moved, 0, {}});
        } else {
            land(events);
        }
        _dropTimer = 0;
    } else {
        _dropTimer += dt;
    }
    rulecheck::afterMove(kGame, *this);
    return events;
}

PillEvents PillRound::ArrangeBroad() {
    PillEvents events;
    if (_paused || _over) return events;
    if (!_board.ArrangeBroad(_current ? &*_current : nullptr).empty())
        events.push_back({PillEvent::Kind::CellsFell, 0, {}});
    rulecheck::afterMove(kGame, *this);
    return events;
}

void PillRound::land(PillEvents& events) {
    const PillPiece& pill = *_current;
    // A cell still above the board means the pill never got in: the board is full to the top.
    const bool high = std::any_of(pill.cells.begin(), pill.cells.end(),
                                  [](const auto& c) { return c && c->row >= PillBoard::kRows; });
    if (pill.row >= PillBoard::kRows || high) {
        _over = true;
        events.push_back({PillEvent::Kind::Lost, 0, {}});
        return;
    }
    // `pill` refers into `_current`, so it has to be added before the reset. The event then copies
    // the landed piece before `findLines` can take cells off it.
    const int id = _board.add(pill);
    _current.reset();
    events.push_back({PillEvent::Kind::Landed, id, _board.pieces().at(id)});
    _steps.then(Step::Lines);
    _matched = findLines();
    if (_matched) events.push_back({PillEvent::Kind::Marked, 0, {}});
}

// Takes the marked cells off the board right away; the screen still shows them and learns from
// `_removal` which ones to shrink. The old removal is emptied first, so a search without a match
// leaves none behind.
bool PillRound::findLines() {
    _removal = {};
    if (!_board.markLines()) return false;
    _removal = _board.removeMarked();
    return true;
}

void PillRound::runStep(Step step, PillEvents& events) {
    switch (step) {
        case Step::Lines:
            if (!_matched) {
                _steps.then(Step::Next);
                return;
            }
            // One pill back for every virus.
            _pills += _removal.viruses;
            events.push_back({PillEvent::Kind::Removed, 0, {}});
            if (_removal.points != 0) {
                _score += _removal.points;
                _highest = std::max(_highest, _score);
                events.push_back({PillEvent::Kind::Scored, _removal.points, {}});
            }
            _removal = {};
            // The board lets its pieces fall at once, and `Fell` is queued so that the search for
            // new lines waits until the screen has let them glide down.
            _steps.then(Step::Fell);
            ArrangeBroadBy();
            events.push_back({PillEvent::Kind::Fell, 0, {}});
            return;
        case Step::Fell:
            // Pieces that fell can make new lines, so control goes back to `Lines`: a match is
            // counted there and leads to another fall, no match leads to `Next`.
            _matched = findLines();
            _steps.then(Step::Lines);
            if (_matched) events.push_back({PillEvent::Kind::Marked, 0, {}});
            return;
        case Step::Next:
            _current = _next;
            _current->row = PillBoard::kSpawnRow;
            _next = drawPill();
            --_pills;
            events.push_back({PillEvent::Kind::Dealt, 0, {}});
            if (_board.virusCount() == 0) events.push_back({PillEvent::Kind::Won, 0, {}});
            return;
        case Step::None:
            return;
    }
}

int PillRound::pendingStep() const {
    switch (_steps.waiting()) {
        case Step::Lines:
            return 0;
        case Step::Fell:
            return 1;
        case Step::Next:
            return 2;
        case Step::None:
            break;
    }
    return -1;
}

std::vector<uint8_t> PillRound::record(int flag) const {
    const PillPiece* current = _current && _current->count() > 0 ? &*_current : nullptr;
    return PillBoard::encode(flag, _pills, current, &_next, _board);
}

// Gives the first broken rule as text, or an empty string when the checks hold. Cells of the
// falling pill at or above `kRows` are left out of the overlap test, as they are not on the board
// yet.
std::string PillRound::validate() const {
    if (std::string board = _board.validate(); !board.empty()) return board;
    if (_score < 0 || _highest < 0) return "a score is negative";
    if (_current && _current->count() != 2)
        return "the falling pill has " + std::to_string(_current->count()) + " cells";
    if (_current && _steps.pending()) return "a pill falls while a step of the last one waits";
    if (inPlay() && _next.count() != 2) return "the next pill has " + std::to_string(_next.count()) + " cells";
    if (_current) {
        for (const auto& cell : _current->cells) {
            if (cell && cell->row < PillBoard::kRows && !_board.CheckXY(cell->row, cell->col)) {
                return "the falling pill overlaps the board at " + std::to_string(cell->row) + "," +
                       std::to_string(cell->col);
            }
        }
    }
    return {};
}

std::string PillRound::describe() const {
    std::string out = "level " + std::to_string(_stored) + ", pills " + std::to_string(_pills) + ", score " +
                      std::to_string(_score) + ", best " + std::to_string(_highest) + ", step " +
                      std::to_string(pendingStep()) + (_over ? ", over" : "") + (_paused ? ", paused" : "") + "\n";
    if (_current) {
        out += "falling at " + std::to_string(_current->row) + "," + std::to_string(_current->col) + " turned " +
               std::to_string(_current->orientation) + "\n";
    }
    return out + _board.describe();
}
