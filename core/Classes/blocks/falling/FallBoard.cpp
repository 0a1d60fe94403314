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
        block.marked = false;
        _cells[*row][col] = block;
        took[col] = true;
    }
    return took;
}

std::vector<FallMove> FallBoard::settle() {
    std::vector<FallMove> moves;
    for (int col = 0; col < kCols; ++col) {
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

void FallBoard::collect(int row, int col, int colour, std::vector<FallCell>& group,
                        std::array<std::array<bool, kCols>, kRows>& seen) const {
    if (!inside(row, col) || seen[row][col] || !_cells[row][col] || _cells[row][col]->colour != colour) return;
    seen[row][col] = true;
    group.push_back({row, col});
    collect(row, col - 1, colour, group, seen);
    collect(row, col + 1, colour, group, seen);
    collect(row - 1, col, colour, group, seen);
    collect(row + 1, col, colour, group, seen);
}

bool FallBoard::match() {
    bool found = false;
    std::array<std::array<bool, kCols>, kRows> seen{};
    for (int row = kRows - 1; row >= 0; --row) {
        for (int col = kCols - 1; col >= 0; --col) {
            if (!_cells[row][col] || seen[row][col]) continue;
            std::vector<FallCell> group;
            collect(row, col, _cells[row][col]->colour, group, seen);
            if (group.size() < 3) continue;
            const bool anyMarked =
                std::any_of(group.begin(), group.end(), [&](FallCell c) { return _cells[c.row][c.col]->marked; });
            if (anyMarked) continue;
            for (FallCell c : group) _cells[c.row][c.col]->marked = true;
            addScore(static_cast<int>(group.size()));
            found = true;
        }
    }
    // Marked blocks with a property spread their mark; a block reached later in the sweep spreads its own too.
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            const std::optional<FallBlock>& block = _cells[row][col];
            if (!block || !block->marked || block->property == 0) continue;
            auto mark = [&](int r, int c) {
                if (inside(r, c) && _cells[r][c]) _cells[r][c]->marked = true;
            };
            if (block->property == 1) {
                for (int c = 0; c < kCols; ++c) mark(row, c);
            } else if (block->property == 2) {
                for (int r = 0; r < kRows; ++r) mark(r, col);
            } else if (block->property == 3) {
                for (int dr = -1; dr <= 1; ++dr) {
                    for (int dc = -1; dc <= 1; ++dc) mark(row + dr, col + dc);
                }
            }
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

std::optional<FallCell> FallBoard::slumpTarget(int row, int col) const {
    const int left = heightOf(_cells, col - 1);
    const int right = heightOf(_cells, col + 1);
    auto leftTarget = [&]() -> std::optional<FallCell> {
        if (left < row && inside(left, col - 1)) return FallCell{left, col - 1};
        return std::nullopt;
    };
    auto rightTarget = [&]() -> std::optional<FallCell> {
        if (right < row && inside(right, col + 1)) return FallCell{right, col + 1};
        return std::nullopt;
    };
    if (left <= right) {
        if (auto target = leftTarget()) return target;
        return rightTarget();
    }
    if (auto target = rightTarget()) return target;
    return leftTarget();
}

std::vector<FallCell> FallBoard::slumpOnce() {
    for (int row = kRows - 1; row >= 0; --row) {
        for (int col = 0; col < kCols; ++col) {
            if (!_cells[row][col] || !slumpTarget(row, col)) continue;
            std::vector<FallCell> path{{row, col}};
            FallCell at{row, col};
            while (std::optional<FallCell> target = slumpTarget(at.row, at.col)) {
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
        if (!removal && !slumped) return removed;
        removal = false;
        slumped = !slumpOnce().empty();
        settle();
    }
}

int FallBoard::rowCount() const {
    int rows = 0;
    for (const Row& row : _cells) {
        if (std::none_of(row.begin(), row.end(), [](const auto& block) { return block.has_value(); })) break;
        ++rows;
    }
    return rows;
}

void FallBoard::shiftRows(int by) {
    std::array<Row, kRows> moved{};
    for (int row = 0; row < kRows; ++row) {
        const int to = row + by;
        if (to >= 0 && to < kRows) moved[to] = _cells[row];
    }
    _cells = moved;
}

FallBoard::Keep FallBoard::keep() {
    Keep result;
    const int rows = rowCount();
    const int held = hiddenCount();
    if (rows < kKeptRows) {
        const int take = std::min(held, kKeptRows - rows);
        if (take == 0) return result;
        shiftRows(take);
        for (int k = 0; k < take; ++k) _cells[k] = _hidden[held - take + k];
        _hidden.resize(held - take);
        result.shift = take;
        result.broughtUp = take;
    } else if (rows > kKeptRows) {
        const int away = rows - kKeptRows;
        if (held + away > kHiddenRows) {
            result.over = true;
            return result;
        }
        for (int k = 0; k < away; ++k) _hidden.push_back(_cells[k]);
        shiftRows(-away);
        result.shift = -away;
        result.storedAway = away;
    }
    return result;
}

void FallBoard::addScore(int size) {
    _score += groupPoints(size);
}

int FallBoard::groupPoints(int size) {
    if (size < 3) return 0;
    return size == 3 ? 15 : 5 * size + 5;
}

int FallBoard::removalGain(int removed) {
    return groupPoints(removed);
}

int FallBoard::levelFor(int rowsDealt) {
    return std::min(rowsDealt / kLevelRows + 1, kTopLevel);
}
