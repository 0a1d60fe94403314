/*
 * Keeps the board in two linked forms: a map from id to piece, whose cells carry their board
 * positions, and a grid whose slots name the piece and cell index standing at each place. A piece
 * on the board changes position only between leave and enter, or the two forms drift apart. The
 * falling pill stays outside both, and the IsDrug tests compare it with the grid until add puts it
 * in. Clearing goes in order: markLines, removeMarked, then fall, which can bring new lines
 * together. encode and decode carry the pieces through a fixed-size record, and the grid is
 * rebuilt from them.
 */
#include "pills/PillBoard.h"

#include <algorithm>
#include <set>

#include "ByteReader.h"
#include "PubRandom.h"
#include "base/Log.h"

int PillPiece::count() const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.has_value(); }));
}

PillPiece PillPiece::pill(int row, int col, int first, int second) {
    PillPiece piece;
    piece.row = row;
    piece.col = col;
    piece.cell(0, 0) = PillCell{1, first, 1, row, col};
    piece.cell(0, 1) = PillCell{1, second, 2, row, col + 1};
    return piece;
}

PillPiece PillPiece::makeVirus(int row, int col, int colour) {
    PillPiece piece;
    piece.virus = true;
    piece.row = row;
    piece.col = col;
    piece.cell(0, 0) = PillCell{0, colour, 0, row, col};
    return piece;
}

// The box stays put and only the halves change places, so the caller applies the shift from
// IsDrugTrans itself. A lying pill at row 5, column 4 has its first half at (5, 4) and its second
// at (5, 5); after one turn the first is at (5, 5) and the second at (6, 5). Each half keeps its
// part number.
void PillPiece::turn() {
    const bool lying = orientation % 2 == 0;
    orientation = (orientation + 1) % 4;
    if (lying) {
        // The right half must go up before the left half takes its place, or it would be
        // overwritten.
        cell(1, 1) = cell(0, 1);
        cell(0, 1) = cell(0, 0);
        cell(0, 0).reset();
    } else {
        cell(0, 0) = cell(1, 1);
        cell(1, 1).reset();
    }
    // The halves still carry the positions from before the turn, so these are worked out again
    // from the box.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (!cell(i, j)) continue;
            cell(i, j)->row = row + i;
            cell(i, j)->col = col + j;
        }
    }
}

void PillPiece::moveBy(int rows, int cols) {
    row += rows;
    col += cols;
    for (auto& c : cells) {
        if (!c) continue;
        c->row += rows;
        c->col += cols;
    }
}

// The pieces of the formula meet in a rising count: level 2 gives 5, level 3 gives 10, level 6
// gives 25, level 7 gives 33 and level 19 gives 162.
int PillBoard::CalcVirusCountByHurdle(int level) {
    if (level <= 2) return 2 * level + 1;
    if (level <= 6) return 5 * (level - 1);
    if (level <= 10) return 8 * level - 23;
    if (level <= 14) return 10 * level - 43;
    return 13 * level - 85;
}

float PillBoard::CalcSpeedByHurdle(int level) {
    return ms_fSpeedLevel[std::clamp(level / 2, 0, 5)];
}

// Places off the grid count as empty, so callers test the floor and the walls themselves.
bool PillBoard::occupied(int row, int col) const {
    return row >= 0 && row < kRows && col >= 0 && col < kCols && _grid[row][col].piece >= 0;
}

// Only the side walls block here; rows above or below the grid do not.
bool PillBoard::blocked(int row, int col) const {
    return col < 0 || col >= kCols || occupied(row, col);
}

// The pointer leads into the piece held in the map, so it is good only until that cell is reset or
// its piece erased.
const PillCell* PillBoard::cellAt(int row, int col) const {
    if (!occupied(row, col)) return nullptr;
    const Slot& slot = _grid[row][col];
    return &*_pieces.at(slot.piece).cells[slot.index];
}

int PillBoard::virusCount() const {
    return static_cast<int>(
        std::count_if(_pieces.begin(), _pieces.end(), [](const auto& entry) { return entry.second.virus; }));
}

// _nextId runs on, so ids from before a clear are not given out again.
void PillBoard::clear() {
    _pieces.clear();
    for (auto& row : _grid) row.fill(Slot{});
}

// Cells above the top row stay in the piece but get no slot, so lines and cellAt do not see them.
void PillBoard::enter(int id) {
    const PillPiece& piece = _pieces.at(id);
    for (int k = 0; k < 4; ++k) {
        const auto& c = piece.cells[k];
        if (c && c->row >= 0 && c->row < kRows && c->col >= 0 && c->col < kCols) _grid[c->row][c->col] = {id, k};
    }
}

// Searches the whole grid by id instead of using the cells' positions, so it finds the slots
// wherever the cells now say they are.
void PillBoard::leave(int id) {
    for (auto& row : _grid) {
        for (Slot& slot : row) {
            if (slot.piece == id) slot = Slot{};
        }
    }
}

// Stores a copy and writes its slots over whatever is there, so the places must be free
// beforehand.
int PillBoard::add(const PillPiece& piece) {
    const int id = _nextId++;
    _pieces[id] = piece;
    enter(id);
    return id;
}

// Starts from every cell, so a run of four is visited four times, once from each of its cells, and
// `visit` must bear repeats. A cell where a run across meets one down is visited for both. The
// kind plays no part: viruses and pill cells of one colour join in the same run.
template <typename Visit>
void PillBoard::forEachRun(Visit visit) {
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            const PillCell* here = cellAt(row, col);
            if (!here) continue;
            // Copied because `visit` may recolour this very cell before the search down the column
            // begins.
            const int colour = here->colour;
            auto same = [&](int r, int c) { return cellAt(r, c) && cellAt(r, c)->colour == colour; };
            int left = col;
            int right = col;
            while (same(row, left - 1)) --left;
            while (same(row, right + 1)) ++right;
            if (right - left + 1 >= 4) {
                std::vector<std::pair<int, int>> run;
                for (int c = left; c <= right; ++c) run.emplace_back(row, c);
                visit(run);
            }
            int low = row;
            int high = row;
            while (same(low - 1, col)) --low;
            while (same(high + 1, col)) ++high;
            if (high - low + 1 >= 4) {
                std::vector<std::pair<int, int>> run;
                for (int r = low; r <= high; ++r) run.emplace_back(r, col);
                visit(run);
            }
        }
    }
}

void PillBoard::CreateVirusByCount(int level, int count) {
    // Level 1 uses rows 0 to 4; from level 14 on the limit is row 17, which leaves the two top
    // rows free.
    const int top = std::clamp(level + 3, 0, 17);
    // Counting the free cells first keeps the random search below from running for ever once the
    // rows are full.
    int room = 0;
    for (int row = 0; row <= top; ++row) {
        for (int col = 0; col < kCols; ++col) room += CheckXY(row, col);
    }
    // Even level 19 fills 162 of the 180 cells its rows have.
    count = std::min(count, room);
    for (int k = 0; k < count; ++k) {
        int row = 0;
        int col = 0;
        do {
            row = static_cast<int>(PUB_GetRandWithRange(0, top));
            col = static_cast<int>(PUB_GetRandWithRange(0, kCols - 1));
        } while (!CheckXY(row, col));
        add(PillPiece::makeVirus(row, col, static_cast<int>(PUB_GetRandWithRange(0, 2))));
    }
    while (IsRight()) ENGINE_LOG("same color exisit!");
}

// True means a run was found, not that the board is in order. The new colours are random and can
// repeat the old one or complete another run, so the caller repeats the pass until it answers
// false.
bool PillBoard::IsRight() {
    bool changed = false;
    forEachRun([&](const std::vector<std::pair<int, int>>& run) {
        for (auto [r, c] : run) {
            const Slot& slot = _grid[r][c];
            _pieces.at(slot.piece).cells[slot.index]->colour = static_cast<int>(PUB_GetRandWithRange(0, 2));
        }
        changed = true;
    });
    return changed;
}

// The pill must not be on the grid when this is asked: a standing pill's upper half would find its
// own lower half beneath it. From the spawn row it looks at row 19, so a filled place there stops
// the pill at once.
bool PillBoard::IsDrugDown(const PillPiece& pill) const {
    if (pill.row < 0) return false;
    for (const auto& c : pill.cells) {
        if (!c) continue;
        if (c->row <= 0) return false;
        if (c->row <= kRows && occupied(c->row - 1, c->col)) return false;
    }
    return true;
}

// Cells above the top row are held back by the wall alone, since occupied answers false up there.
bool PillBoard::IsDrugLeft(const PillPiece& pill) const {
    for (const auto& c : pill.cells) {
        if (!c) continue;
        if (c->col <= 0 || occupied(c->row, c->col - 1)) return false;
    }
    return true;
}

bool PillBoard::IsDrugRight(const PillPiece& pill) const {
    for (const auto& c : pill.cells) {
        if (!c) continue;
        if (c->col >= kCols - 1 || occupied(c->row, c->col + 1)) return false;
    }
    return true;
}

// The whole 2 by 2 box must be free, not only the places the halves will take. A standing pill
// against the left wall has its box at column -1, so the first test fails; if columns 0 and 1 are
// free, it may turn with a shift of 1. No turn is allowed in the spawn row.
bool PillBoard::IsDrugTrans(const PillPiece& pill, int& shift) const {
    shift = 0;
    const int r = pill.row;
    const int c = pill.col;
    auto pairFree = [&](int col, bool twoRows) { return !blocked(r, col) && (!twoRows || !blocked(r + 1, col)); };
    if (r >= kRows) return false;
    // At row 19 the upper half of the box lies above the grid, where there is nothing to test.
    const bool twoRows = r + 1 < kRows;
    if (pairFree(c, twoRows) && pairFree(c + 1, twoRows)) return true;
    if (pairFree(c + 1, twoRows) && pairFree(c + 2, twoRows)) {
        shift = 1;
        return true;
    }
    return false;
}

// Looks down each cell's column from the pill's row and rests the shade on the higher top. With
// the first filled places at row 3 in one column and row 6 in the other, the answer is 7; with
// both columns empty it is 0.
int PillBoard::ForeShow(const PillPiece& pill) const {
    const int from = std::min(pill.row, kRows - 1);
    int highest = -1;
    for (const auto& c : pill.cells) {
        if (!c || c->col < 0 || c->col >= kCols) continue;
        for (int r = from; r >= 0; --r) {
            if (occupied(r, c->col)) {
                highest = std::max(highest, r);
                break;
            }
        }
    }
    return highest + 1;
}

// Only marks, so that a cell shared by two crossing runs still counts for both; removing during
// the search would break the second one.
bool PillBoard::markLines() {
    bool found = false;
    forEachRun([&](const std::vector<std::pair<int, int>>& run) {
        for (auto [r, c] : run) {
            const Slot& slot = _grid[r][c];
            _pieces.at(slot.piece).cells[slot.index]->marked = true;
        }
        found = true;
    });
    return found;
}

// Each marked cell scores once, however many runs it was in: two viruses and two pill halves give
// 30 + 30 + 10 + 10 = 80. Nothing falls here, and the ids in `where` may belong to pieces that are
// now erased.
PillBoard::Removal PillBoard::removeMarked() {
    Removal removal;
    for (auto it = _pieces.begin(); it != _pieces.end();) {
        PillPiece& piece = it->second;
        for (int k = 0; k < 4; ++k) {
            std::optional<PillCell>& c = piece.cells[k];
            if (!c || !c->marked) continue;
            if (c->kind == 0) {
                removal.points += 30;
                ++removal.viruses;
            } else {
                removal.points += 10;
            }
            if (c->row >= 0 && c->row < kRows && c->col >= 0 && c->col < kCols) _grid[c->row][c->col] = Slot{};
            removal.cells.push_back(*c);
            removal.where.emplace_back(it->first, k);
            c.reset();
        }
        const int left = piece.count();
        if (left == 0) {
            it = _pieces.erase(it);
            continue;
        }
        // The kind stays 1 and the cell keeps its index in the box, so a half left at (1, 1) still
        // stands one row above its box's row.
        if (!piece.virus && left == 1) {
            for (auto& c : piece.cells) {
                if (c) c->part = 0;
            }
        }
        ++it;
    }
    return removal;
}

// Starts the search over after each drop, because a piece that moved may have freed one in a
// column already passed. It ends because each new search follows a drop of at least one row. A
// lying pill stays up while either half is held, and viruses never move. The ids come back in
// ascending order, each once.
std::vector<int> PillBoard::fall() {
    std::set<int> moved;
    bool again = true;
    while (again) {
        again = false;
        for (int col = 0; col < kCols && !again; ++col) {
            for (int row = 0; row < kRows && !again; ++row) {
                const PillCell* here = cellAt(row, col);
                if (!here || here->kind == 0) continue;
                const int id = _grid[row][col].piece;
                PillPiece& pill = _pieces.at(id);
                // Its own slots must be empty during the test, or a standing pill would hold
                // itself up; enter puts it back even when it did not move.
                leave(id);
                bool fell = false;
                while (IsDrugDown(pill)) {
                    pill.moveBy(-1, 0);
                    fell = true;
                }
                enter(id);
                if (fell) {
                    moved.insert(id);
                    again = true;
                }
            }
        }
    }
    return {moved.begin(), moved.end()};
}

// Row 0 is skipped since nothing there can drop. After each move the function calls itself to
// search the changed grid from the bottom, and each id goes in front of the later ones, so the
// answer lists them in the order they moved.
std::vector<int> PillBoard::ArrangeBroad(const PillPiece* falling) {
    auto taken = [&](int row, int col) {
        if (occupied(row, col)) return true;
        return falling && std::any_of(falling->cells.begin(), falling->cells.end(),
                                      [&](const auto& c) { return c && c->row == row && c->col == col; });
    };
    for (int row = 1; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            const int id = _grid[row][col].piece;
            if (id < 0) continue;
            PillPiece& piece = _pieces.at(id);
            if (piece.virus || piece.count() != 1) continue;
            int to = row;
            while (to > 0 && !taken(to - 1, col)) --to;
            if (to == row) continue;
            leave(id);
            piece.moveBy(to - row, 0);
            enter(id);
            // The cell that fell lies on something that no longer moves, so each call lowers one more cell for good
            // and the calls end once none is left hanging.
            std::vector<int> moved = ArrangeBroad(falling);
            moved.insert(moved.begin(), id);
            return moved;
        }
    }
    return {};
}

namespace {
// Five header numbers and four cell slots of eight make 37 numbers of 4 bytes, or 148 bytes; a
// virus takes 12 numbers, or 48. With the two leading numbers, 8 + 200 * 148 + 200 * 48 = 39208,
// which is kSaveBytes.
constexpr size_t kPillRecord = 148;
constexpr size_t kVirusRecord = 48;

// The role is 1 for the current pill, 2 for the next and 0 for one on the board. Filled cells are
// packed to the front, each with its box place i, j, and the zeros behind them read as unused
// slots.
void writePill(tovalin::sdk::ByteWriter& writer, const PillPiece& pill, int role) {
    writer.i32(pill.row);
    writer.i32(pill.col);
    writer.i32(pill.orientation);
    writer.i32(1);
    writer.i32(role);
    int slots = 0;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const auto& c = pill.cell(i, j);
            if (!c) continue;
            for (int v : {i, j, 1, c->row, c->col, c->colour, c->kind, c->part}) writer.i32(v);
            ++slots;
        }
    }
    for (int k = slots * 8; k < 32; ++k) writer.i32(0);
}

// The fourth number, 1, marks the record as used; decode also checks that the position given twice
// agrees.
void writeVirus(tovalin::sdk::ByteWriter& writer, const PillPiece& virus) {
    const PillCell& c = *virus.cell(0, 0);
    for (int v : {virus.row, virus.col, 0, 1, 0, 0, 0, c.row, c.col, c.colour, 0, 0}) writer.i32(v);
}
}  // namespace

std::vector<uint8_t> PillBoard::encode(int flag, int pillsLeft, const PillPiece* current, const PillPiece* next,
                                       const PillBoard& board) {
    tovalin::sdk::ByteWriter writer;
    writer.i32(flag);
    writer.i32(pillsLeft);
    int pills = 0;
    auto pill = [&](const PillPiece& piece, int role) {
        if (pills >= kMaxRecords) return;
        writePill(writer, piece, role);
        ++pills;
    };
    // These two go first, so the limit on records cannot push them out.
    if (current) pill(*current, 1);
    if (next) pill(*next, 2);
    for (const auto& [id, piece] : board._pieces) {
        if (!piece.virus) pill(piece, 0);
    }
    for (int k = pills; k < kMaxRecords; ++k) {
        for (size_t b = 0; b < kPillRecord; ++b) writer.u8(0);
    }
    int viruses = 0;
    for (const auto& [id, piece] : board._pieces) {
        if (piece.virus && viruses < kMaxRecords) {
            writeVirus(writer, piece);
            ++viruses;
        }
    }
    for (int k = viruses; k < kMaxRecords; ++k) {
        for (size_t b = 0; b < kVirusRecord; ++b) writer.u8(0);
    }
    return writer.data();
}

std::optional<PillBoard::PillGameArch> PillBoard::decode(const void* bytes, size_t size) {
    if (size != kSaveBytes) return std::nullopt;
    tovalin::sdk::ByteReader reader(bytes, size);
    PillGameArch saved;
    saved.flag = reader.i32();
    saved.pillsLeft = reader.i32();
    if (saved.pillsLeft < 0) return std::nullopt;
    int currents = 0;
    int nexts = 0;
    std::set<std::pair<int, int>> taken;
    // No two pieces may share a place. Rows above the grid are let through unrecorded, as the
    // current pill can still be up there.
    auto claim = [&](int row, int col) {
        if (row >= kRows) return true;
        return taken.insert({row, col}).second;
    };
    for (int k = 0; k < kMaxRecords; ++k) {
        PillPiece pill;
        pill.row = reader.i32();
        pill.col = reader.i32();
        pill.orientation = reader.i32();
        const int used = reader.i32();
        const int role = reader.i32();
        bool badCell = false;
        for (int s = 0; s < 4; ++s) {
            int v[8];
            // All eight numbers are read before the slot is judged, so that a skipped slot leaves
            // the reader at the start of the next.
            for (int& field : v) field = reader.i32();
            if (v[2] != 1) continue;
            const auto [i, j, u, row, col, colour, kind, part] = std::to_array(v);
            (void)u;
            if (i < 0 || i > 1 || j < 0 || j > 1 || pill.cell(i, j) || colour < 0 || colour > 2 || kind < 1 ||
                kind > 2 || part < 0 || part > 2 || row != pill.row + i || col != pill.col + j) {
                // Only noted for now: a bad cell counts against the save only if the record turns
                // out to be in use.
                badCell = true;
                continue;
            }
            pill.cell(i, j) = PillCell{kind, colour, part, row, col};
        }
        if (used != 1) continue;
        // A box may start at -1 although its cells may not: a standing pill at the left wall has
        // box column -1, and a lone upper half that fell to row 0 has box row -1.
        if (badCell || pill.count() == 0 || pill.orientation < 0 || pill.orientation > 3 || pill.row < -1 ||
            pill.row > kSpawnRow || pill.col < -1 || pill.col >= kCols) {
            return std::nullopt;
        }
        for (const auto& c : pill.cells) {
            // A pill standing in the spawn row reaches one row higher, to row 21.
            if (c && (c->row < 0 || c->row > kSpawnRow + 1 || c->col < 0 || c->col >= kCols)) return std::nullopt;
        }
        if (role == 1) {
            if (++currents > 1 || pill.count() != 2) return std::nullopt;
            for (const auto& c : pill.cells) {
                if (c && !claim(c->row, c->col)) return std::nullopt;
            }
            saved.current = pill;
        } else if (role == 2) {
            // The next pill claims no places, since it is not on the board yet.
            if (++nexts > 1 || pill.count() != 2) return std::nullopt;
            saved.next = pill;
        } else if (role == 0) {
            for (const auto& c : pill.cells) {
                if (c && (c->row >= kRows || !claim(c->row, c->col))) return std::nullopt;
            }
            saved.board.push_back(pill);
        } else {
            return std::nullopt;
        }
    }
    for (int k = 0; k < kMaxRecords; ++k) {
        int v[12];
        for (int& field : v) field = reader.i32();
        if (v[3] != 1) continue;
        const int row = v[0];
        const int col = v[1];
        const int colour = v[9];
        if (row < 0 || row >= kRows || col < 0 || col >= kCols || v[7] != row || v[8] != col || colour < 0 ||
            colour > 2 || !claim(row, col)) {
            return std::nullopt;
        }
        saved.board.push_back(PillPiece::makeVirus(row, col, colour));
    }
    if (!reader.ok() || currents != 1 || nexts != 1) return std::nullopt;
    return saved;
}

// Takes only the board pieces; the current and next pills remain for the caller. add gives the
// pieces new ids in the order saved.
bool PillBoard::restore(const PillGameArch& saved) {
    clear();
    for (const PillPiece& piece : saved.board) add(piece);
    return true;
}

// Checks both ways, as each finds what the other misses: the first pass a cell whose slot was
// lost, the second a slot left behind by a cell that moved or went. Cells off the grid have no
// slot and are skipped.
std::string PillBoard::validate() const {
    for (const auto& [id, piece] : _pieces) {
        for (int k = 0; k < 4; ++k) {
            const auto& c = piece.cells[k];
            if (!c) continue;
            if (c->kind < 0 || c->kind > 2 || c->colour < 0 || c->colour > 2 || c->part < 0 || c->part > 2) {
                return "piece " + std::to_string(id) + " has a cell out of range";
            }
            if (c->row < 0 || c->row >= kRows || c->col < 0 || c->col >= kCols) continue;
            const Slot& slot = _grid[c->row][c->col];
            if (slot.piece != id || slot.index != k) {
                return "the place " + std::to_string(c->row) + "," + std::to_string(c->col) + " has lost piece " +
                       std::to_string(id);
            }
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            const Slot& slot = _grid[row][col];
            if (slot.piece < 0) continue;
            auto it = _pieces.find(slot.piece);
            const bool there = it != _pieces.end() && slot.index >= 0 && slot.index < 4 &&
                               it->second.cells[slot.index] && it->second.cells[slot.index]->row == row &&
                               it->second.cells[slot.index]->col == col;
            if (!there) return "the place " + std::to_string(row) + "," + std::to_string(col) + " names no cell there";
        }
    }
    return {};
}

// Each place takes two characters to keep the columns aligned, such as "v2" for a blue virus; the
// virus count follows on the last line.
std::string PillBoard::describe() const {
    std::string out;
    for (int row = kRows - 1; row >= 0; --row) {
        for (int col = 0; col < kCols; ++col) {
            const PillCell* c = cellAt(row, col);
            out += c ? std::string(1, c->kind == 0 ? 'v' : 'p') + static_cast<char>('0' + c->colour) : " .";
        }
        out += '\n';
    }
    return out + std::to_string(virusCount()) + " viruses\n";
}
