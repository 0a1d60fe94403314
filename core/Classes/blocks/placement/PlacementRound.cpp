/*
 * Runs the rules of a game without drawing and reports each change as an event. A drop goes
 * through placing, clearing and scoring, then settle deals new pieces if none is left and checks
 * for a possible move. Deals need setKinds to have been called first. save and restore carry the
 * round to and from its stored record.
 */
#include "placement/PlacementRound.h"

#include <algorithm>
#include <sstream>

#include "shared/RoundHash.h"

namespace {

PlacementEvent event(PlacementEvent::Kind kind) {
    PlacementEvent e;
    e.kind = kind;
    return e;
}

}  // namespace

PlacementRound::PlacementRound(int rows, int cols) : board_(rows, cols) {}

void PlacementRound::setKinds(std::vector<std::pair<int, int>> kinds, Draw draw) {
    kinds_ = std::move(kinds);
    // The total is kept beside the kinds because drawShape takes its range from it and deal
    // refuses to run while it is 0.
    totalWeight_ = 0;
    for (const auto& kind : kinds_) totalWeight_ += kind.second;
    draw_ = std::move(draw);
}

bool PlacementRound::offersEmpty() const {
    // Slots are numbered 1 to 3 and index 0 of the array is unused, hence the start at the second
    // element.
    return std::all_of(offers_.begin() + 1, offers_.end(), [](int id) { return id == 0; });
}

bool PlacementRound::offerFits(int slot) const {
    return offer(slot) != 0 && board_.fitsAnywhere(PlacementPiece::ofShape(offer(slot)));
}

// Also false when all slots are empty, which is why settle deals before it asks.
bool PlacementRound::anyFits() const {
    for (int k = 1; k <= kSlots; ++k) {
        if (offerFits(k)) return true;
    }
    return false;
}

// Events come in a fixed order: Placed, Cleared, Scored, then those of settle. Cleared is reported
// even when no line was full, with empty lists. A refused drop leaves the round untouched.
std::vector<PlacementEvent> PlacementRound::drop(int slot, ShapeCell origin) {
    std::vector<PlacementEvent> out;
    if (offer(slot) == 0) return out;
    const PlacementPiece piece = PlacementPiece::ofShape(offer(slot));
    if (!board_.fits(piece, origin)) return out;
    board_.place(piece, origin);
    PlacementEvent placed = event(PlacementEvent::Kind::Placed);
    placed.slot = slot;
    placed.shape = offer(slot);
    placed.colour = piece.colour;
    for (const ShapeCell& c : piece.cells) placed.cells.push_back({origin.row + c.row, origin.col + c.col});
    out.push_back(std::move(placed));
    out.push_back(clearFull());
    // out.back() is the Cleared event pushed just before, so nothing may be pushed in between. A
    // piece of 4 cells that fills 2 lines scores 4 + 30 = 34.
    out.push_back(addPoints(static_cast<int>(piece.cells.size()) + lineBonus(out.back().lines.count())));
    // The slot is emptied before settle, or the last piece would still count as on offer and no
    // new ones would be dealt.
    offers_[slot] = 0;
    for (PlacementEvent& e : settle()) out.push_back(std::move(e));
    return out;
}

PlacementEvent PlacementRound::clearFull() {
    PlacementEvent cleared = event(PlacementEvent::Kind::Cleared);
    // The lines are noted before the clearing, as they could not be found afterwards.
    cleared.lines = board_.fullLines();
    board_.clear(cleared.lines);
    return cleared;
}

PlacementEvent PlacementRound::addPoints(int points) {
    PlacementEvent e = event(PlacementEvent::Kind::Scored);
    e.points = points;
    e.from = score_;
    e.bestFrom = best_;
    if (points > 0) {
        score_ += points;
        // Only passing the best counts, not equalling it. With score 95 and best 100, 10 points
        // make both 105, with bestFrom 100 and the best flag set. newBest_ then stays set until
        // restore.
        if (score_ > best_) {
            best_ = score_;
            newBest_ = true;
            e.best = true;
        }
    }
    e.total = score_;
    return e;
}

int PlacementRound::drawShape() const {
    std::vector<int> weights;
    for (const auto& kind : kinds_) weights.push_back(kind.second);
    int index = weightedPick(weights, draw_(0, totalWeight_ - 1));
    // A draw that lands on no weight falls back to an even choice among all kinds, so the index
    // below is never -1.
    if (index < 0) index = draw_(0, static_cast<int>(kinds_.size()) - 1);
    return kinds_[static_cast<size_t>(index)].first;
}

std::vector<PlacementEvent> PlacementRound::deal() {
    std::vector<PlacementEvent> out;
    // A positive total also means that kinds_ is not empty, which drawShape relies on.
    if (!offersEmpty() || totalWeight_ <= 0 || !draw_) return out;
    for (int k = 1; k <= kSlots; ++k) {
        // Each slot is drawn on its own, so shapes can repeat, and the board is not consulted: a
        // fresh deal may fit nowhere and settle then reports Stuck at once.
        offers_[k] = drawShape();
        PlacementEvent e = event(PlacementEvent::Kind::Dealt);
        e.slot = k;
        e.shape = offers_[k];
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<PlacementEvent> PlacementRound::settle() {
    std::vector<PlacementEvent> out = deal();
    if (!anyFits()) out.push_back(event(PlacementEvent::Kind::Stuck));
    return out;
}

// Replaces whatever is still on offer, where deal would refuse until all slots are empty.
std::vector<PlacementEvent> PlacementRound::revive(int count) {
    continues_ += count;
    std::vector<PlacementEvent> out;
    for (int k = 1; k <= kSlots; ++k) {
        offers_[k] = 1;
        PlacementEvent e = event(PlacementEvent::Kind::Dealt);
        e.slot = k;
        e.shape = 1;
        out.push_back(std::move(e));
    }
    return out;
}

SAVE_DATA_VALUE PlacementRound::save() const {
    SAVE_DATA_VALUE save;
    save.saved = true;
    save.bestScore = best_;
    save.curScore = score_;
    for (int i = 0; i < board_.rows() * board_.cols() && i < 100; ++i) {
        save.cellColours[i] = static_cast<signed char>(board_.cells()[i]);
    }
    // The record counts its pieces from 0, the round from 1; restore shifts them back.
    for (int k = 1; k <= kSlots; ++k) save.shapeIds[k - 1] = offers_[k];
    return save;
}

void PlacementRound::restore(const SAVE_DATA_VALUE& saved, bool resume) {
    score_ = resume ? saved.curScore : 0;
    best_ = saved.bestScore;
    newBest_ = false;
    over_ = false;
    continues_ = 0;
    // A fresh board of the same size drops all old cells, so nothing of the last game remains when
    // the record is not resumed.
    board_ = PlacementBoard(board_.rows(), board_.cols());
    offers_.fill(0);
    if (!resume) return;
    for (int r = 0; r < board_.rows(); ++r) {
        // Stored colours pass through shownColour first: the guide's board stores 6 and 7, while
        // validate accepts only 0 to 5.
        for (int c = 0; c < board_.cols(); ++c) board_.set(r, c, shownColour(saved.cellColours[r * board_.cols() + c]));
    }
    for (int k = 1; k <= kSlots; ++k) offers_[k] = saved.shapeIds[k - 1];
}

// Returns the first problem found, or an empty string when there is none.
std::string PlacementRound::validate() const {
    for (int i = 0; i < static_cast<int>(board_.cells().size()); ++i) {
        const int colour = board_.cells()[i];
        if (colour < 0 || colour > 5) return "cell " + std::to_string(i) + " holds colour " + std::to_string(colour);
    }
    for (int k = 1; k <= kSlots; ++k) {
        if (offers_[k] < 0 || offers_[k] > kShapeCount) {
            return "slot " + std::to_string(k) + " offers shape " + std::to_string(offers_[k]);
        }
    }
    if (score_ < 0 || best_ < 0) return "a negative score";
    return {};
}

std::string PlacementRound::describe() const {
    std::ostringstream out;
    out << "score " << score_ << " best " << best_ << " continues " << continues_ << " offers " << offers_[1] << ","
        << offers_[2] << "," << offers_[3] << (over_ ? " over" : "") << "\n";
    // Row 0 is the bottom row, so printing from the last row down gives the board as it looks on
    // screen.
    for (int r = board_.rows() - 1; r >= 0; --r) {
        for (int c = 0; c < board_.cols(); ++c) out << board_.at(r, c);
        out << "\n";
    }
    return out.str();
}

// Covers the cells, offers, scores, continues and both flags, but not the kinds or the draw
// source.
uint64_t PlacementRound::hash() const {
    RoundHash h;
    for (int c : board_.cells()) h.mix(c);
    for (int k = 1; k <= kSlots; ++k) h.mix(offers_[k]);
    for (int v : {score_, best_, continues_, static_cast<int>(newBest_), static_cast<int>(over_)}) h.mix(v);
    return h.value();
}
