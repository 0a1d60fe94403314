/*
 * Runs one game as state plus lists of events that tell the screen what changed. drop is the main
 * path: it places the piece, then goes through clearLines, addScore and, once the offers are used
 * up, deal. save packs the board, offers and score into a HexData, while restore brings back only
 * the board and offers.
 */
#include "hexagon/HexRound.h"

#include <algorithm>
#include <sstream>

#include "shared/RoundHash.h"

namespace {

HexEvent event(HexEvent::Kind kind) {
    HexEvent e;
    e.kind = kind;
    return e;
}

}  // namespace

// Uses the same bands as hexTypeFor but draws inside the family directly, with no second draw for
// the single piece. A piece therefore takes one or two numbers from the source.
int HexRound::drawType(const Draw& draw) {
    switch (draw(0, 99) / 20) {
        case 0:
            return 0;
        case 1:
            return draw(1, 3);
        case 2:
            return draw(4, 6);
        case 3:
            return draw(7, 18);
        default:
            return draw(19, 24);
    }
}

bool HexRound::offersEmpty() const {
    return std::all_of(offers_.begin(), offers_.end(), [](int type) { return type == -1; });
}

bool HexRound::anyFits() const {
    return std::any_of(offers_.begin(), offers_.end(),
                       [this](int type) { return type != -1 && board_.fitsAnywhere(type); });
}

// The checks all run before the first change, so a refused drop leaves the round as it was.
std::vector<HexEvent> HexRound::drop(int slot, const std::vector<HexCell>& cells) {
    std::vector<HexEvent> out;
    const int type = offer(slot);
    if (type == -1 || cells.size() != hexPieceType(type).shape.size()) return out;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!board_.inside(cells[i]) || board_.at(cells[i]) != 0) return out;
        // Looks for the cell among those before it; the test for a free cell can't catch a
        // duplicate, as no colour is written yet.
        if (std::find(cells.begin(), cells.begin() + static_cast<long>(i), cells[i]) !=
            cells.begin() + static_cast<long>(i)) {
            return out;
        }
    }
    HexEvent placed = event(HexEvent::Kind::Placed);
    placed.slot = slot;
    placed.type = type;
    placed.colour = hexPieceType(type).colour;
    placed.cells = cells;
    for (const HexCell& c : cells) board_.set(c, placed.colour);
    out.push_back(std::move(placed));
    out.push_back(clearLines(static_cast<int>(cells.size())));
    // The Cleared event has to be the last in the list here, as its points feed the score.
    out.push_back(addScore(out.back().points));
    offers_[slot] = -1;
    if (offersEmpty()) {
        for (HexEvent& e : deal()) out.push_back(std::move(e));
    }
    // Tested last, once lines are freed, the used slot is emptied and new pieces are dealt, since
    // each of these can change the answer.
    if (!anyFits()) out.push_back(event(HexEvent::Kind::Stuck));
    return out;
}

// Lines are found and scored before they are freed. With no full line the event still comes back,
// worth `cells` points.
HexEvent HexRound::clearLines(int cells) {
    HexEvent e = event(HexEvent::Kind::Cleared);
    e.lines = board_.fullLines();
    e.points = HexBoard::movePoints(cells, e.lines);
    board_.clear(e.lines);
    return e;
}

HexEvent HexRound::addScore(int points) {
    HexEvent e = event(HexEvent::Kind::Scored);
    score_ += points;
    best_ = std::max(best_, score_);
    e.points = points;
    e.total = score_;
    e.best = best_;
    return e;
}

// Overwrites the slots whether used or not. Drawing needs draw_ to be set, as calling an empty
// std::function throws; a fixed type never calls it.
std::vector<HexEvent> HexRound::deal(int type) {
    std::vector<HexEvent> out;
    for (int slot = 0; slot < kSlots; ++slot) {
        offers_[slot] = type >= 0 ? type : drawType(draw_);
        HexEvent e = event(HexEvent::Kind::Dealt);
        e.slot = slot;
        e.type = offers_[slot];
        out.push_back(std::move(e));
    }
    return out;
}

void HexRound::resetScore(int score, int best) {
    score_ = score;
    best_ = best;
}

HexData HexRound::save(int flag) const {
    HexData data;
    data.flag = flag;
    data.score = score_;
    size_t i = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Offers are packed to the front with their slot beside them: -1, 5, 12 are saved as (5,
        // 1), (12, 2) and the default (-1, -1).
        if (offers_[slot] != -1) data.offers[i++] = {offers_[slot], slot};
    }
    size_t n = 0;
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            if (board_.at({r, c}) != 0) data.cells[n++] = {r, c, board_.at({r, c})};
        }
    }
    return data;
}

// The board starts fresh because free cells are skipped below. Expects the ranges that decode
// enforces, since set indexes the array unchecked.
void HexRound::restore(const HexData& data) {
    board_ = HexBoard();
    for (const HexData::Placed& cell : data.cells) {
        if (cell.colour != 0) board_.set({cell.row, cell.col}, cell.colour);
    }
    offers_.fill(-1);
    for (const HexData::Offer& o : data.offers) {
        if (o.type != -1 && o.slot >= 0 && o.slot < kSlots) offers_[o.slot] = o.type;
    }
}

std::string HexRound::validate() const {
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) {
            const int colour = board_.at({r, c});
            if (colour < 0 || colour > 7) {
                return "cell " + std::to_string(r) + "," + std::to_string(c) + " holds colour " +
                       std::to_string(colour);
            }
        }
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (offers_[slot] < -1 || offers_[slot] >= kHexTypes) {
            return "slot " + std::to_string(slot) + " offers type " + std::to_string(offers_[slot]);
        }
    }
    if (score_ < 0) return "a score of " + std::to_string(score_);
    return {};
}

std::string HexRound::describe() const {
    std::ostringstream out;
    out << "score " << score_ << " best " << best_ << " offers " << offers_[0] << "," << offers_[1] << "," << offers_[2]
        << "\n";
    for (int r = kHexBoardRows - 1; r >= 0; --r) {
        // A cell prints two characters wide, so one space per missing cell shifts the row by half
        // a cell: row 0 gets 9 - 5 = 4.
        out << std::string(static_cast<size_t>(kHexBoardRows - hexRowLength(r, kHexBoardRows)), ' ');
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) out << board_.at({r, c}) << ' ';
        out << "\n";
    }
    return out.str();
}

uint64_t HexRound::hash() const {
    RoundHash h;
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) h.mix(board_.at({r, c}));
    }
    for (int type : offers_) h.mix(type);
    h.mix(score_);
    h.mix(best_);
    return h.value();
}
