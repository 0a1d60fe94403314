/*
 * Keeps a board of optional blocks, a store of rows beneath it and the score, and applies the
 * rules to them. The steps depend on their order: attach lands a row, settle closes gaps, match
 * sets marks and adds score, and removeMarked empties the marked cells, leaving gaps until settle
 * runs again. After a removal slumpOnce moves one overhanging block a call, and KeepMatrix trades
 * whole rows with the store. The caller can take these steps singly, or let resolve run all but
 * the landing and the store trade to the end.
 */
#include "falling/FallBoard.h"

#include <algorithm>

void FallBoard::clear() {
    for (Row& row : _cells) row.fill(std::nullopt);
    _hidden.clear();
    _score = 0;
}

void FallBoard::turnLeft(std::array<FallBlock, kCols>& group) {
    std::rotate(group.begin(), group.begin() + 1, group.end());
}

void FallBoard::turnRight(std::array<FallBlock, kCols>& group) {
    // Reverse iterators run the rotation of turnLeft the other way: 0 1 2 3 4 5 becomes 5 0 1 2 3
    // 4, where turnLeft gives 1 2 3 4 5 0.
    std::rotate(group.rbegin(), group.rbegin() + 1, group.rend());
}

std::optional<int> FallBoard::landingRow(int col) const {
    for (int row = 0; row < kRows; ++row) {
        if (!_cells[row][col]) return row;
    }
    return std::nullopt;
}

std::array<bool, FallBoard::kCols> FallBoard::attach(const std::array<FallBlock, kCols>& group) {
    std::array<bool, kCols> took{};
    for (int col = 0; col < kCols; ++col) {
        std::optional<int> row = landingRow(col);
        if (!row) continue;
        FallBlock block = group[col];
        // A mark means due for removal, so a block has to land without one or the next
        // removeMarked would take it.
        block.marked = false;
        _cells[*row][col] = block;
        took[col] = true;
    }
    return took;
}

std::vector<FallMove> FallBoard::settle() {
    std::vector<FallMove> moves;
    if (!CheckMatrix()) return moves;
    for (int col = 0; col < kCols; ++col) {
        // The next row to fill; it never passes row, so a move writes only to an empty cell. With
        // blocks at rows 0, 2 and 5 the moves are 2 to 1 and 5 to 2.
        int free = 0;
        for (int row = 0; row < kRows; ++row) {
            if (!_cells[row][col]) continue;
            if (row != free) {
                _cells[free][col] = _cells[row][col];
                _cells[row][col].reset();
                moves.push_back({{row, col}, {free, col}});
            }
            ++free;
        }
    }
    return moves;
}

void FallBoard::Recursion(int row, int col, int colour, std::vector<FallCell>& group,
                          std::array<std::array<bool, kCols>, kRows>& seen) const {
    // The bounds test must come first, since the later tests index the arrays. The seen test ends
    // the recursion, as two neighbours of one colour would otherwise call each other forever.
    if (!CheckXY(row, col) || seen[row][col] || !_cells[row][col] || _cells[row][col]->colour != colour) return;
    seen[row][col] = true;
    group.push_back({row, col});
    Recursion(row, col - 1, colour, group, seen);
    Recursion(row, col + 1, colour, group, seen);
    Recursion(row - 1, col, colour, group, seen);
    Recursion(row + 1, col, colour, group, seen);
}

bool FallBoard::CheckMatrix() const {
    for (const Row& row : _cells) {
        for (const std::optional<FallBlock>& block : row) {
            if (block && (block->colour < 0 || block->colour > 5 || block->property < 0 || block->property > 3)) {
                return false;
            }
        }
    }
    return true;
}

void FallBoard::Destroy(const std::vector<FallCell>& group) {
    for (FallCell c : group) _cells[c.row][c.col]->marked = true;
}

void FallBoard::AddDestroyXY(int row, int col) {
    if (CheckXY(row, col) && _cells[row][col]) _cells[row][col]->marked = true;
}

void FallBoard::AddDestroyRow(int row) {
    for (int c = 0; c < kCols; ++c) AddDestroyXY(row, c);
}

void FallBoard::AddDestroyCol(int col) {
    for (int r = 0; r < kRows; ++r) AddDestroyXY(r, col);
}

void FallBoard::AddDestroy33(int row, int col) {
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) AddDestroyXY(row + dr, col + dc);
    }
}

bool FallBoard::match() {
    if (!CheckMatrix()) return false;
    bool found = false;
    // Shared by the whole scan, so each group is gathered once, from whichever of its cells is
    // reached first.
    std::array<std::array<bool, kCols>, kRows> seen{};
    for (int row = kRows - 1; row >= 0; --row) {
        for (int col = kCols - 1; col >= 0; --col) {
            if (!_cells[row][col] || seen[row][col]) continue;
            std::vector<FallCell> group;
            Recursion(row, col, _cells[row][col]->colour, group, seen);
            if (group.size() < 3) continue;
            const bool anyMarked =
                std::any_of(group.begin(), group.end(), [&](FallCell c) { return _cells[c.row][c.col]->marked; });
            // A group holding a mark from an earlier call is neither scored again nor reported as
            // found.
            if (anyMarked) continue;
            Destroy(group);
            AddScore(static_cast<int>(group.size()));
            found = true;
        }
    }
    // Marked blocks with a property spread their mark; a block reached later in the sweep spreads its own too.
    for (int row = 0; row < kRows; ++row) {
        // This sweep runs even when no group was found, so marks left from before spread too.
        // Blocks it marks add nothing to the score.
        for (int col = 0; col < kCols; ++col) {
            const std::optional<FallBlock>& block = _cells[row][col];
            if (!block || !block->marked) continue;
            if (block->property == 1) AddDestroyRow(row);
            if (block->property == 2) AddDestroyCol(col);
            if (block->property == 3) AddDestroy33(row, col);
        }
    }
    return found;
}

int FallBoard::removeMarked() {
    int removed = 0;
    for (Row& row : _cells) {
        for (std::optional<FallBlock>& block : row) {
            if (block && block->marked) {
                block.reset();
                ++removed;
            }
        }
    }
    return removed;
}

namespace {
// One above the highest block of the column, 0 when it is empty or lies off the board.
int heightOf(const std::array<FallBoard::Row, FallBoard::kRows>& cells, int col) {
    if (col < 0 || col >= FallBoard::kCols) return 0;
    for (int row = FallBoard::kRows - 1; row >= 0; --row) {
        if (cells[row][col]) return row + 1;
    }
    return 0;
}
}  // namespace

std::optional<FallCell> FallBoard::IsTinkerUpXY(int row, int col) const {
    const int left = heightOf(_cells, col - 1);
    const int right = heightOf(_cells, col + 1);
    auto leftTarget = [&]() -> std::optional<FallCell> {
        // The neighbour must end below the block's own row: a block at row 3 slides onto a column
        // of height 2, landing at row 2, but not onto one of height 3.
        if (left < row && CheckXY(left, col - 1)) return FallCell{left, col - 1};
        return std::nullopt;
    };
    auto rightTarget = [&]() -> std::optional<FallCell> {
        if (right < row && CheckXY(right, col + 1)) return FallCell{right, col + 1};
        return std::nullopt;
    };
    if (left <= right) {
        if (auto target = leftTarget()) return target;
        // Needed for column 0, where the missing left column reads as height 0 and wins the
        // comparison but fails CheckXY.
        return rightTarget();
    }
    if (auto target = rightTarget()) return target;
    return leftTarget();
}

std::vector<FallCell> FallBoard::slumpOnce() {
    for (int row = kRows - 1; row >= 0; --row) {
        for (int col = 0; col < kCols; ++col) {
            // Scanning from the top finds the uppermost block of its column, because any block
            // above it would hang over the same neighbour and be met first. Taking it therefore
            // opens no gap, and as each hop lands on a lower row, the loop below ends.
            if (!_cells[row][col] || !IsTinkerUpXY(row, col)) continue;
            std::vector<FallCell> path{{row, col}};
            FallCell at{row, col};
            while (std::optional<FallCell> target = IsTinkerUpXY(at.row, at.col)) {
                _cells[target->row][target->col] = _cells[at.row][at.col];
                _cells[at.row][at.col].reset();
                at = *target;
                path.push_back(at);
            }
            return path;
        }
    }
    return {};
}

int FallBoard::resolve() {
    int removed = 0;
    bool removal = false;
    bool slumped = false;
    settle();
    for (;;) {
        const bool found = match();
        const int gone = removeMarked();
        removed += gone;
        if (found) {
            removal = true;
            settle();
            continue;
        }
        // The board is at rest only when a match finds nothing after neither a removal nor a
        // slide. A first match that finds nothing returns here at once, so slides happen only
        // after a removal.
        if (!removal && !slumped) return removed;
        removal = false;
        slumped = !slumpOnce().empty();
        settle();
    }
}

int FallBoard::CalcMatrixRowCount() const {
    int rows = 0;
    for (const Row& row : _cells) {
        if (std::none_of(row.begin(), row.end(), [](const auto& block) { return block.has_value(); })) break;
        ++rows;
    }
    return rows;
}

void FallBoard::MoveUpMatrix(int rows) {
    // From the top down, so each row is read before it is overwritten. The lowest rows are left
    // empty for CopyFromHideMatrix to fill, which is why MakeUp shifts first.
    for (int row = kRows - 1; row >= 0; --row) {
        _cells[row] = row - rows >= 0 ? _cells[row - rows] : Row{};
    }
}

void FallBoard::MoveDownMatrix(int rows) {
    for (int row = 0; row < kRows; ++row) {
        _cells[row] = row + rows < kRows ? _cells[row + rows] : Row{};
    }
}

void FallBoard::CopyFromHideMatrix(int count) {
    const int held = hiddenCount();
    // The store's last row lies nearest the board. With 4 rows held and 2 wanted, store row 2
    // becomes board row 0 and store row 3 becomes board row 1.
    for (int k = 0; k < count; ++k) _cells[k] = _hidden[held - count + k];
    _hidden.resize(held - count);
}

void FallBoard::CopyToHideMatrix(int count) {
    for (int k = 0; k < count; ++k) _hidden.push_back(_cells[k]);
}

FallBoard::Keep FallBoard::MakeUp() {
    Keep result;
    const int take = std::min(hiddenCount(), kKeptRows - CalcMatrixRowCount());
    if (take <= 0) return result;
    MoveUpMatrix(take);
    CopyFromHideMatrix(take);
    result.shift = take;
    result.broughtUp = take;
    return result;
}

FallBoard::Keep FallBoard::GoDown() {
    Keep result;
    const int away = CalcMatrixRowCount() - kKeptRows;
    // Tested before any row moves, so a lost game leaves board and store as they were. With 10
    // rows stored and 7 standing, away is 2, and 12 exceeds 11.
    if (hiddenCount() + away > kHiddenRows) {
        result.over = true;
        return result;
    }
    // The copy must come before the shift, which overwrites the lowest rows.
    CopyToHideMatrix(away);
    MoveDownMatrix(away);
    result.shift = -away;
    result.storedAway = away;
    return result;
}

FallBoard::Keep FallBoard::KeepMatrix() {
    if (!CheckMatrix()) return {};
    const int rows = CalcMatrixRowCount();
    if (rows < kKeptRows) return MakeUp();
    if (rows > kKeptRows) return GoDown();
    return {};
}

void FallBoard::AddScore(int size) {
    _score += groupPoints(size);
}

int FallBoard::groupPoints(int size) {
    if (size < 3) return 0;
    return size == 3 ? 15 : 5 * size + 5;
}

int FallBoard::removalGain(int removed) {
    return groupPoints(removed);
}

int FallBoard::CalcLevel(int rowsDealt) {
    // Counts 0 to 15 give level 1, 16 starts level 2, and from 80 on the level stays at 6.
    return std::min(rowsDealt / sc_level + 1, kTopLevel);
}

std::string FallBoard::validate() const {
    if (!CheckMatrix()) return "a block has a colour or a property out of range";
    if (hiddenCount() > kHiddenRows) return "the store holds " + std::to_string(hiddenCount()) + " rows";
    for (const Row& row : _hidden) {
        for (const std::optional<FallBlock>& block : row) {
            if (block && (block->colour < 0 || block->colour > 5)) return "a stored block has a colour out of range";
        }
    }
    // Three blocks give 15, four 25, five 30: each gain is a multiple of 5, and so is their sum.
    if (_score < 0 || _score % 5 != 0) return "the score " + std::to_string(_score) + " is no sum of gains";
    return {};
}

std::string FallBoard::describe() const {
    std::string out;
    for (int row = kRows - 1; row >= 0; --row) {
        for (const std::optional<FallBlock>& block : _cells[row]) {
            out += block ? static_cast<char>('0' + block->colour) : '.';
            if (block && block->marked) out += '*';
        }
        out += '\n';
    }
    out += "store " + std::to_string(hiddenCount()) + " rows, score " + std::to_string(_score) + "\n";
    return out;
}
