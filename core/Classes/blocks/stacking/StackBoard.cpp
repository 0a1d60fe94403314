/*
 * Keeps the rules of the falling pieces: the settled cells, the falling piece, the next one, score
 * and level. tick drives it once a frame: it repeats a held sideways move, lowers the piece and,
 * at a landing, settles it, clears rows and brings in the next piece. A cell is 0 when empty and a
 * colour code otherwise, and rows count from the bottom. A piece's at takes row then column, while
 * the board's at takes column then row. encode and decode turn a game into a record and back.
 */
#include "stacking/StackBoard.h"

#include <algorithm>

#include "ByteReader.h"
#include "PubRandom.h"
#include "shared/GameSetMode.h"
#include "shared/ShapeTable.h"

bool StackPiece::empty() const {
    return std::all_of(grid.begin(), grid.end(), [](int8_t cell) { return cell == 0; });
}

// Counts from column 0 and row 0, not from the first filled cell: cells in columns 1 and 2 alone
// give a width of 3. Shapes should therefore sit against the lower-left corner.
void StackPiece::measure() {
    width = 0;
    height = 0;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (at(row, col) == 0) continue;
            width = std::max(width, col + 1);
            height = std::max(height, row + 1);
        }
    }
}

StackPiece StackPiece::fromShape(int shapeId) {
    StackPiece piece;
    if (shapeId < 1 || shapeId > kShapeCount) return piece;
    const ShapeRow& shape = Myshape[shapeId - 1];
    for (const ShapeCell& cell : parseShapeCells(shape.cells)) {
        if (cell.row < 0 || cell.row > 3 || cell.col < 0 || cell.col > 3) continue;
        piece.grid[cell.row * 4 + cell.col] = static_cast<int8_t>(shape.colour);
    }
    piece.measure();
    return piece;
}

bool StackBoard::collides(const StackPiece& piece, int col, int row) const {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (piece.at(i, j) == 0) continue;
            const int r = row + i;
            const int c = col + j;
            // Cells above the top count as free because a new piece enters with its upper rows off
            // the board. Cells past the right edge do too, so moveRight and rotate check that edge
            // themselves.
            if (r >= kRows || c >= kCols) continue;
            if (r < 0 || c < 0) return true;
            if (at(c, r) != 0) return true;
        }
    }
    return false;
}

int StackBoard::totalWeight(const GameSetMode& mode) {
    int total = 0;
    for (const ShapePair& pair : mode.shapePairs) {
        if (pair.shapeId < 1) break;
        total += pair.weight;
    }
    return total;
}

// Walks the running sum of the weights: with weights 3 and 5, r from 0 to 2 picks the first shape
// and 3 to 7 the second. The list ends at the same id below 1 as in totalWeight, so an r below
// that total finds its shape in the loop.
int StackBoard::shapeFor(const GameSetMode& mode, long r) {
    long sum = 0;
    for (const ShapePair& pair : mode.shapePairs) {
        if (pair.shapeId < 1) break;
        sum += pair.weight;
        if (sum > r) return pair.shapeId;
    }
    return mode.shapePairs[0].shapeId;
}

void StackBoard::newGame() {
    _cells.fill(0);
    _piece = {};
    _next = {};
    _col = 0;
    _row = 0;
    _cleared = 0;
    _score = 0;
    _frames = 0;
    // Set before setGameLevel, which can shorten the repeat delay but not lengthen it.
    _repeatDelay = 8;
    _held = 6;
    setGameLevel(1);
}

bool StackBoard::makeNext(const GameSetMode& mode) {
    if (!_next.empty()) return false;
    const int total = totalWeight(mode);
    if (total <= 0) return false;
    // The process's seeded generator stands in for lrand48, so that a fixed seed replays the same pieces.
    _next = StackPiece::fromShape(shapeFor(mode, PUB_Rand() % total));
    return true;
}

bool StackBoard::startNext() {
    if (_state == Falling || _next.empty()) return false;
    _piece = _next;
    _next = {};
    // Centres the piece: a width of 4 starts at column 3, widths of 3 and 2 at column 4. It enters
    // at the top row, with its lowest row alone on the board.
    _col = kCols / 2 - _piece.width / 2;
    _row = kRows - 1;
    _state = Falling;
    return true;
}

bool StackBoard::moveLeft(int n) {
    if (_state != Falling || _col - n < 0 || collides(_piece, _col - n, _row)) return false;
    _col -= n;
    return true;
}

bool StackBoard::moveRight(int n) {
    if (_state != Falling || _col + n + _piece.width > kCols || collides(_piece, _col + n, _row)) return false;
    _col += n;
    return true;
}

// A clockwise quarter turn about an unchanged bottom row: the cell at row j, column w - 1 - i goes
// to row i, column j. In a piece 3 wide the lower-left cell moves to row 2, column 0.
bool StackBoard::rotate() {
    if (_state != Falling) return false;
    const int w = _piece.width;
    const int h = _piece.height;
    StackPiece turned;
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) turned.grid[i * 4 + j] = _piece.at(j, w - 1 - i);
    }
    turned.width = h;
    turned.height = w;
    // Keeps the middle of the piece in place: a bar 4 wide at column 3 stands up at column 5 and
    // lies down again at 3. Walls push it inwards: an upright bar at column 9 would lie at 7 and
    // is moved to 6.
    int col = _col + w / 2 - h / 2;
    col = std::max(col, 0);
    if (col + h > kCols) col = kCols - h;
    if (collides(turned, col, _row)) return false;
    _piece = turned;
    _col = col;
    return true;
}

// Does not test the way down, so the caller must know that the place is free, as tick does.
// Returns the number of shakes: outside a fast drop 0, on the floor 1, else one for each cell
// resting on a settled one.
int StackBoard::moveDown(int n) {
    if (_state != Falling) return 0;
    _row -= n;
    if (!fastDropping()) return 0;
    if (_row == 0) return 1;
    return restingCells();
}

int StackBoard::restingCells() const {
    int resting = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (_piece.at(i, j) == 0) continue;
            const int below = _row + i - 1;
            const int c = _col + j;
            if (below >= 0 && below < kRows && c >= 0 && c < kCols && at(c, below) != 0) ++resting;
        }
    }
    return resting;
}

void StackBoard::settle() {
    if (_state != Falling) return;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const int8_t code = _piece.at(i, j);
            const int r = _row + i;
            const int c = _col + j;
            if (code != 0 && r >= 0 && r < kRows && c >= 0 && c < kCols) set(c, r, code);
        }
    }
    _piece = {};
    _col = 0;
    _row = 0;
    _state = Settled;
}

StackBoard::Clear StackBoard::popRowAddPoint(int from, int to) {
    Clear result;
    int r = std::max(from, 0);
    while (r <= to && r < kRows) {
        bool full = true;
        for (int c = 0; c < kCols && full; ++c) full = at(c, r) != 0;
        if (!full) {
            ++r;
            continue;
        }
        result.rows.push_back(r);
        // The rows above move down by one. r stays, because the row that dropped into its place
        // may be full too: full rows 3 and 4 are both reported as 3.
        std::copy(_cells.begin() + (r + 1) * kCols, _cells.end(), _cells.begin() + r * kCols);
        std::fill(_cells.end() - kCols, _cells.end(), 0);
        --to;
    }
    const int n = static_cast<int>(result.rows.size());
    result.to = to;
    _cleared += n;
    // The level follows from the total of cleared rows: 45 rows give 45 / 20 + 1 = 3.
    setGameLevel(_cleared / 20 + 1);
    result.gain = pointsFor(n);
    _score += result.gain;
    return result;
}

int StackBoard::landingRow() const {
    int row = _row;
    while (row > 0 && !collides(_piece, _col, row - 1)) --row;
    return row;
}

StackBoard::Tick StackBoard::tick(const GameSetMode& mode) {
    Tick result;
    ++_frames;
    if (_held == 1 || _held == 2) {
        if (++_repeat > _repeatDelay) {
            if (_held == 1) {
                result.repeatedRight = moveRight(1);
            } else {
                result.repeatedLeft = moveLeft(1);
            }
            // With a delay of 8 the count goes back to 6, so after the first wait the move repeats
            // every third frame.
            _repeat = _repeatDelay - 2;
        }
    }
    if (_frames < period()) return result;
    // With a period of 10, counts of 10 to 14 start again from 0. A higher count, possible when
    // the period has just become shorter, runs on, and the piece then falls a row a frame while
    // the count stays that high.
    if (_frames <= period() + 4) _frames = 0;
    if (_state != Falling) return result;
    // from and to are worked out before the call, because settle empties _piece. startNext must
    // come before makeNext, which does nothing while a next piece is waiting.
    auto land = [&](int from, int to) {
        settle();
        result.landed = true;
        result.clear = popRowAddPoint(from, to);
        startNext();
        makeNext(mode);
        _frames = 0;
    };
    if (_row == 0) {
        land(0, _piece.height);
    } else if (collides(_piece, _col, _row - 1)) {
        // A piece of height 2 stopped at row 17 settles; at row 18 it reaches the top row and the
        // game is over. Landings thus leave the top row free for the piece that startNext puts
        // there.
        if (_row + _piece.height < kRows) {
            land(_row, _row + _piece.height);
        } else {
            _state = Over;
            _frames = 0;
            result.over = true;
        }
    } else {
        result.shakes = moveDown(1);
        result.moved = true;
    }
    return result;
}

void StackBoard::setGameLevel(int level) {
    _level = std::clamp(level, 1, kTopLevel);
    _repeatDelay = std::min(_repeatDelay, period() / 2);
}

// The order of the fields must match decode. With 200 cells the record has 200 + 8 + 32 + 12 = 252
// bytes.
std::vector<uint8_t> StackBoard::encode() const {
    tovalin::sdk::ByteWriter writer;
    writer.bytes(_cells.data(), _cells.size());
    writer.i32(_col);
    writer.i32(_row);
    writer.bytes(_piece.grid.data(), 16);
    writer.bytes(_next.grid.data(), 16);
    writer.i32(_cleared);
    writer.i32(_score);
    writer.i32(_level);
    return writer.data();
}

namespace {
// Saved codes above 5 were colours of older pieces: they fold into 1 to 5. Negative codes are not play's.
bool foldCodes(int8_t* cells, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        if (cells[k] < 0) return false;
        // 6 becomes 2, 9 becomes 5 and 10 becomes 1.
        if (cells[k] > 5) cells[k] = static_cast<int8_t>(cells[k] % 5 + 1);
    }
    return true;
}
}  // namespace

bool StackBoard::decode(const void* bytes, size_t size) {
    if (size != kSaveBytes) return false;
    tovalin::sdk::ByteReader reader(bytes, size);
    // Read into a second board that replaces this one at the very end, so a refused record leaves
    // the current game unchanged.
    StackBoard loaded;
    const uint8_t* board = reader.bytes(loaded._cells.size());
    if (!board) return false;
    std::copy(board, board + loaded._cells.size(), reinterpret_cast<uint8_t*>(loaded._cells.data()));
    loaded._col = reader.i32();
    loaded._row = reader.i32();
    const uint8_t* piece = reader.bytes(16);
    const uint8_t* next = reader.bytes(16);
    loaded._cleared = reader.i32();
    loaded._score = reader.i32();
    const int level = reader.i32();
    if (!reader.ok() || !piece || !next) return false;
    std::copy(piece, piece + 16, reinterpret_cast<uint8_t*>(loaded._piece.grid.data()));
    std::copy(next, next + 16, reinterpret_cast<uint8_t*>(loaded._next.grid.data()));
    if (!foldCodes(loaded._cells.data(), loaded._cells.size()) || !foldCodes(loaded._piece.grid.data(), 16) ||
        !foldCodes(loaded._next.grid.data(), 16)) {
        return false;
    }
    // The record holds no sizes, and the column check below needs the width.
    loaded._piece.measure();
    loaded._next.measure();
    if (loaded._piece.empty() || loaded._next.empty()) return false;
    if (loaded._col < 0 || loaded._col + loaded._piece.width > kCols || loaded._row < 0 || loaded._row >= kRows) {
        return false;
    }
    if (loaded.collides(loaded._piece, loaded._col, loaded._row)) return false;
    if (loaded._cleared < 0 || loaded._score < 0 || level < 1 || level > kTopLevel) return false;
    for (int r = 0; r < kRows; ++r) {
        // A full row would have been cleared.
        bool full = true;
        for (int c = 0; c < kCols && full; ++c) full = loaded.at(c, r) != 0;
        if (full) return false;
    }
    loaded._repeatDelay = 8;
    loaded.setGameLevel(level);
    loaded._state = Paused;
    *this = loaded;
    return true;
}

std::string StackBoard::validate() const {
    for (int8_t cell : _cells) {
        if (cell < 0) return "a settled cell is negative";
    }
    if (_state != NotStarted && _state != Falling && _state != Settled && _state != Paused && _state != Over) {
        return "the state " + std::to_string(_state) + " is none that play knows";
    }
    if (_level < 1 || _level > kTopLevel) return "the level " + std::to_string(_level) + " is out of range";
    if (_score < 0) return "the score is negative";
    if (_cleared < 0) return "the cleared rows are negative";
    if (_state == Falling && !_piece.empty() && collides(_piece, _col, _row)) {
        return "the falling piece stands in settled cells at " + std::to_string(_col) + "," + std::to_string(_row);
    }
    return {};
}

std::string StackBoard::describe() const {
    std::string out;
    for (int row = kRows - 1; row >= 0; --row) {
        for (int col = 0; col < kCols; ++col)
            out += at(col, row) == 0 ? '.' : static_cast<char>('a' + at(col, row) % 26);
        out += '\n';
    }
    return out + "piece at " + std::to_string(_col) + "," + std::to_string(_row) + ", state " + std::to_string(_state) +
           ", level " + std::to_string(_level) + ", score " + std::to_string(_score) + ", rows " +
           std::to_string(_cleared) + "\n";
}
