/*
 * Plays the rules of a star game without drawing: a move runs through the phases Removing, Falling
 * and Closing and ends in Ready or Stuck. A group is found first and then released for removal;
 * after that, repeated calls of step with the elapsed time carry the move on and return events for
 * the caller to show. Changes to single cells also adjust the colour counts, which validate
 * compares with the board. The scores are stored encoded and are read and written through their
 * accessors. Two board texts with their scores allow one step back.
 */
#include "star/StarRound.h"

#include <sstream>

#include "shared/RoundHash.h"
#include "star/StarHelpers.h"

namespace {

StarEvent event(StarEvent::Kind kind) {
    StarEvent e;
    e.kind = kind;
    return e;
}

}  // namespace

StarRound::StarRound(int cols, int rows) : board_(cols, rows) {
    // Zero goes through the setters too, because the fields hold encoded values and the getters
    // decode whatever they find.
    setTotal(0);
    setTarget(0);
    setBest(0);
}

void StarRound::setStar(StarCell cell, int colour) {
    // The old colour has to be counted off before the cell is overwritten.
    updateStarCount(board_.at(cell), -1);
    board_.set(cell, colour);
    updateStarCount(colour, 1);
}

void StarRound::clearBoard() {
    board_.clear();
    counts_.fill(0);
}

void StarRound::updateStarCount(int colour, int delta) {
    // Values outside the colour range are ignored, so callers can pass a cell's content unchecked.
    if (colour >= 0 && colour < StarBoard::kColours) counts_[colour] += delta;
}

int StarRound::findGroup(StarCell cell) {
    // During a move the stored group is still being worked through by index, so it must not be
    // replaced; the caller gets 0.
    if (phase_ != Phase::Ready) return 0;
    group_ = board_.group(cell);
    return static_cast<int>(group_.size());
}

// Only starts the removal; the stars go in step. It needs a group of at least two from findGroup
// and returns false without one, or while a move is running.
bool StarRound::removeGroup() {
    if (phase_ != Phase::Ready || group_.size() < 2) return false;
    phase_ = Phase::Removing;
    next_ = 0;
    clock_ = 0;
    fresh_ = false;
    return true;
}

// Returns the group's size even when it is 1 and nothing is removed.
int StarRound::tap(StarCell cell) {
    const int n = findGroup(cell);
    removeGroup();
    return n;
}

// Takes a single star at once, whatever its neighbours, and leaves the fall and the closing to
// step. An empty cell or a running move gives no events. Only a broken star costs hp.
std::vector<StarEvent> StarRound::breakStar(StarCell cell, bool broken) {
    std::vector<StarEvent> out;
    if (phase_ != Phase::Ready || board_.at(cell) == StarBoard::kEmpty) return out;
    group_.clear();
    removeAt(cell, kBreakPoints, out);
    if (broken) --hp_;
    phase_ = Phase::Falling;
    clock_ = 0;
    fresh_ = false;
    return out;
}

StarEvent StarRound::fall() {
    StarEvent e = event(StarEvent::Kind::Fell);
    e.shifts = board_.fall();
    return e;
}

StarEvent StarRound::closeColumns() {
    StarEvent e = event(StarEvent::Kind::Closed);
    e.shifts = board_.closeColumns();
    return e;
}

// Reports the target once: the flag stays set until something clears it, as undo does when the
// total drops below the target again.
bool StarRound::checkPassLevel() {
    if (!targetRule_ || targetReached_ || total() < target()) return false;
    targetReached_ = true;
    return true;
}

void StarRound::newGame(int hp, int total) {
    setTotal(total);
    // Both remembered scores start at the new total, so none from an earlier game is left for an
    // undo.
    scoreBefore_ = scoreAtText_ = total;
    resetHp(hp);
}

void StarRound::removeAt(StarCell cell, int points, std::vector<StarEvent>& out) {
    StarEvent e;
    e.kind = StarEvent::Kind::Removed;
    e.cell = cell;
    // Read before takeStar empties the cell.
    e.colour = board_.at(cell);
    e.points = points;
    takeStar(cell);
    e.best = addTotal(points);
    out.push_back(std::move(e));
}

std::vector<StarEvent> StarRound::step(float dt) {
    std::vector<StarEvent> out;
    if (phase_ == Phase::Ready || phase_ == Phase::Stuck) return out;
    // After a change of phase within step, the next call is passed over and its time is not
    // counted, so the new phase's delay starts one call later.
    if (fresh_) {
        fresh_ = false;
        return out;
    }
    clock_ += dt;
    if (phase_ == Phase::Removing) {
        // Star k is due at k * kRemoveGap, so the first goes at once. A long frame catches up:
        // with the clock at 2.5 gaps, stars 0, 1 and 2 leave in one call, each with the points for
        // its place in the group.
        while (next_ < group_.size() && clock_ >= static_cast<float>(next_) * kRemoveGap) {
            const int k = static_cast<int>(next_++);
            removeAt(group_[k], StarBoard::starPoints(k), out);
        }
        if (next_ == group_.size()) {
            group_.clear();
            phase_ = Phase::Falling;
            clock_ = 0;
            fresh_ = true;
        }
    } else if (phase_ == Phase::Falling && clock_ >= kFallDelay) {
        out.push_back(fall());
        phase_ = Phase::Closing;
        clock_ = 0;
        fresh_ = true;
    } else if (phase_ == Phase::Closing && clock_ >= kCloseDelay) {
        out.push_back(closeColumns());
        // Follows in the same call, so the caller gets Closed first and then the outcome of the
        // move.
        for (StarEvent& s : settle()) out.push_back(std::move(s));
    }
    return out;
}

// Ends a move: TargetReached if it is due, then exactly one of Ready and Stuck, in that order, so
// a reached target is known before the level can end.
std::vector<StarEvent> StarRound::settle() {
    std::vector<StarEvent> out;
    if (checkPassLevel()) out.push_back(event(StarEvent::Kind::TargetReached));
    if (board_.hasMove()) {
        phase_ = Phase::Ready;
        out.push_back(event(StarEvent::Kind::Ready));
    } else {
        phase_ = Phase::Stuck;
        out.push_back(event(StarEvent::Kind::Stuck));
        out.back().left = board_.count();
    }
    return out;
}

// Breaks off a move where it stands. Stars already taken stay gone, and the rest neither fall nor
// close up here.
void StarRound::stop() {
    phase_ = Phase::Ready;
    group_.clear();
    next_ = 0;
    clock_ = 0;
    fresh_ = false;
}

int StarRound::total() const {
    int v = totalScore;
    // Decodes a local copy in place; the stored field stays encoded.
    decryption(v);
    return v;
}

int StarRound::target() const {
    int v = targetScore;
    decryption(v);
    return v;
}

int StarRound::best() const {
    int v = bestScore;
    decryption(v);
    // A best score that is not a multiple of 5 reads as 0: 1235 stands, 1237 does not. Points
    // should therefore come in multiples of 5.
    return v % 5 == 0 ? v : 0;
}

void StarRound::setTotal(int value) {
    encrytion(value);
    totalScore = value;
}

void StarRound::setTarget(int value) {
    encrytion(value);
    targetScore = value;
}

void StarRound::setBest(int value) {
    encrytion(value);
    bestScore = value;
}

bool StarRound::addTotal(int points) {
    const int now = total() + points;
    setTotal(now);
    // Equalling the best is not a new best.
    if (now <= best()) return false;
    setBest(now);
    return true;
}

void StarRound::recordBoard(bool forget) {
    if (forget) {
        forgetTexts();
        return;
    }
    // The two texts are the board now and the board before its last change, each with its own total, so that an
    // undo returns to a board with the score it had then.
    const std::string now = board_.text();
    if (now != boardText_) {
        // The first text recorded has no predecessor, so there is nothing yet to go back to.
        if (!boardText_.empty()) {
            prevBoardText_ = boardText_;
            scoreBefore_ = scoreAtText_;
            hpBefore_ = hpAtText_;
        }
        boardText_ = now;
    }
    // Also runs when the board has not changed.
    markTextScore();
}

// Brings back texts and figures only; the board's cells are not filled from the text here.
void StarRound::restore(const std::string& text, const std::string& prevText, int total, int scoreBefore, int hp,
                        int hpBefore) {
    boardText_ = text;
    prevBoardText_ = prevText;
    setTotal(total);
    scoreBefore_ = scoreBefore;
    hp_ = hp;
    hpBefore_ = hpBefore;
}

// Returns the text from which the caller has to rebuild the board, or an empty string when no undo
// is possible. Total and hp go back with it.
std::string StarRound::undo() {
    if (!canUndo()) return {};
    std::string back = prevBoardText_;
    boardText_ = back;
    setTotal(scoreBefore_);
    scoreAtText_ = scoreBefore_;
    hp_ = hpAtText_ = hpBefore_;
    // If the move taken back was the one that reached the target, the target can be reached and
    // reported again.
    if (targetReached_ && total() < target()) targetReached_ = false;
    return back;
}

// An empty board earns 1000, 3 stars left earn 700, and 10 or more earn nothing.
int leftoverBonus(int left) {
    return left < 10 ? (10 - left) * 100 : 0;
}

int StarRound::endLevel(bool& best) {
    // Depends on the stars still on the board, so it has to run before the board is cleared.
    const int bonus = leftoverBonus(board_.count());
    best = addTotal(bonus);
    return bonus;
}

// Returns the first broken rule as text, or an empty string.
std::string StarRound::validate() const {
    for (int i = 0; i < board_.size(); ++i) {
        const int colour = board_.cells()[i];
        if (colour != StarBoard::kEmpty && (colour < 0 || colour >= StarBoard::kColours)) {
            return "cell " + std::to_string(i) + " holds colour " + std::to_string(colour);
        }
    }
    for (int colour = 0; colour < StarBoard::kColours; ++colour) {
        if (counts_[colour] != board_.countOf(colour)) {
            return "colour " + std::to_string(colour) + " counted " + std::to_string(counts_[colour]) +
                   ", on the board " + std::to_string(board_.countOf(colour));
        }
    }
    // Stars rest on the bottom or on another star, and empty columns stand only on the right: outside a move the
    // board has always settled.
    if (phase_ == Phase::Ready || phase_ == Phase::Stuck) {
        bool emptyColumn = false;
        for (int col = 0; col < board_.cols(); ++col) {
            // Starts at row 1, since a star in row 0 rests on the bottom.
            for (int row = 1; row < board_.rows(); ++row) {
                if (board_.at(col, row) != StarBoard::kEmpty && board_.at(col, row - 1) == StarBoard::kEmpty) {
                    return "a star floats at column " + std::to_string(col) + " row " + std::to_string(row);
                }
            }
            const bool empty = board_.at(col, 0) == StarBoard::kEmpty;
            if (!empty && emptyColumn) return "column " + std::to_string(col) + " stands right of an empty column";
            emptyColumn = emptyColumn || empty;
        }
        if (phase_ == Phase::Stuck && board_.hasMove()) return "stuck with a move on the board";
    }
    if (phase_ == Phase::Removing) {
        // Stars before next_ have already been taken; those from next_ on must still be there.
        for (size_t k = next_; k < group_.size(); ++k) {
            if (board_.at(group_[k]) == StarBoard::kEmpty) return "a star of the group is already gone";
        }
    }
    return {};
}

std::string StarRound::describe() const {
    std::ostringstream out;
    out << "phase " << static_cast<int>(phase_) << " total " << total() << " target " << target() << " best " << best()
        << " hp " << hp_ << (targetReached_ ? " reached" : "") << "\n";
    // Row 0 is the bottom, so the rows are written from the top down.
    for (int row = board_.rows() - 1; row >= 0; --row) {
        for (int col = 0; col < board_.cols(); ++col) {
            const int c = board_.at(col, row);
            out << (c == StarBoard::kEmpty ? '.' : static_cast<char>('0' + c));
        }
        out << "\n";
    }
    return out.str();
}

// Covers the board, decoded scores, hp and undo data, but not the phase, clock or group. The bar
// between the texts keeps a shifted boundary from giving the same sequence.
uint64_t StarRound::hash() const {
    RoundHash h;
    for (int c : board_.cells()) h.mix(c);
    for (int v : {total(), target(), best(), hp_, scoreBefore_, hpBefore_, static_cast<int>(targetReached_)}) h.mix(v);
    for (char c : boardText_ + "|" + prevBoardText_) h.mix(c);
    return h.value();
}
