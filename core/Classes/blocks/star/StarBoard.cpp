/*
 * Keeps the star board as one flat list of colour indices and works on it without drawing
 * anything. The group of a tap is found by spreading through neighbours. Once its cells are
 * emptied, fall has to run before closeColumns, because closeColumns and firstEmptyColumn judge a
 * column by its bottom cell alone. Both settling steps change the board in place and report their
 * shifts, so a caller can replay the movement. By contrast, reform and lucky only return colour
 * changes, which the caller must apply.
 */
#include "star/StarBoard.h"

#include <algorithm>
#include <charconv>

StarBoard::StarBoard(int cols, int rows) : _cols(cols), _rows(rows), _cells(static_cast<size_t>(cols * rows), kEmpty) {}

void StarBoard::clear() {
    std::fill(_cells.begin(), _cells.end(), kEmpty);
}

int StarBoard::count() const {
    return static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [](int c) { return c != kEmpty; }));
}

int StarBoard::countOf(int colour) const {
    return static_cast<int>(std::count(_cells.begin(), _cells.end(), colour));
}

std::vector<StarCell> StarBoard::neighbours(StarCell c) const {
    std::vector<StarCell> out;
    const int colour = at(c);
    // Without this, empty cells would match each other and count as neighbours.
    if (colour == kEmpty) return out;
    const StarCell around[] = {{c.col, c.row + 1}, {c.col, c.row - 1}, {c.col - 1, c.row}, {c.col + 1, c.row}};
    for (StarCell n : around) {
        if (inside(n.col, n.row) && at(n) == colour) out.push_back(n);
    }
    return out;
}

std::vector<StarCell> StarBoard::group(StarCell start) const {
    std::vector<StarCell> found;
    if (at(start) == kEmpty) return found;
    std::vector<bool> seen(_cells.size(), false);
    found.push_back(start);
    seen[index(start.col, start.row)] = true;
    // The list is both result and queue: the loop goes on while new cells are appended behind
    // next. Marking a cell when it is added keeps it from entering twice when several stars of the
    // group touch it.
    for (size_t next = 0; next < found.size(); ++next) {
        for (StarCell n : neighbours(found[next])) {
            if (seen[index(n.col, n.row)]) continue;
            seen[index(n.col, n.row)] = true;
            found.push_back(n);
        }
    }
    return found;
}

bool StarBoard::hasMove() const {
    for (int i = 0; i < size(); ++i) {
        if (_cells[i] != kEmpty && !neighbours(cellOf(i)).empty()) return true;
    }
    return false;
}

std::vector<StarShift> StarBoard::fall() {
    std::vector<StarShift> shifts;
    for (int col = 0; col < _cols; ++col) {
        for (int row = 0; row < _rows; ++row) {
            if (at(col, row) != kEmpty) continue;
            int above = row + 1;
            while (above < _rows && at(col, above) == kEmpty) ++above;
            // With no star above, the rest of the column is empty. From the bottom, 2, -1, -1, 3
            // becomes 2, 3, -1, -1 with one shift, from row 3 to row 1.
            if (above >= _rows) break;
            set(col, row, at(col, above));
            set(col, above, kEmpty);
            shifts.push_back({{col, above}, {col, row}});
        }
    }
    return shifts;
}

int StarBoard::firstEmptyColumn(int from) const {
    // The last column is left out because nothing stands to its right that could move in.
    for (int col = std::max(from, 0); col < _cols - 1; ++col) {
        if (at(col, 0) == kEmpty) return col;
    }
    return -1;
}

std::vector<StarShift> StarBoard::closeColumns() {
    std::vector<StarShift> shifts;
    const int first = firstEmptyColumn(0);
    if (first < 0) return shifts;
    int gap = 1;
    // The gap never shrinks, as each empty column passed widens it for the columns after it. With
    // columns A, empty, empty, B, C, first is 1 and gap becomes 2, so B moves to 1 and C to 2.
    for (int dest = first; dest < _cols; ++dest) {
        while (dest + gap < _cols && at(dest + gap, 0) == kEmpty) ++gap;
        if (dest + gap >= _cols) break;
        const int source = dest + gap;
        for (int row = 0; row < _rows; ++row) {
            const int colour = at(source, row);
            set(dest, row, colour);
            set(source, row, kEmpty);
            if (colour != kEmpty) shifts.push_back({{source, row}, {dest, row}});
        }
    }
    return shifts;
}

std::string StarBoard::text() const {
    std::string out;
    out.reserve(_cells.size() * 3);
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(_cells[i]);
    }
    return out;
}

StarBoard::Parse StarBoard::parse(const std::string& text, int colours) {
    clear();
    if (text.empty()) return Parse::Empty;
    std::vector<int> read;
    read.reserve(_cells.size());
    size_t start = 0;
    // The <= lets the empty piece after a final comma count as an element, so "1,2," has three.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        int value = kEmpty;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        const auto [ptr, error] = std::from_chars(first, last, value);
        // An unreadable element is an empty cell, as it always was; only a colour that does not exist is damage.
        if (error != std::errc() || ptr != last || value < 0) value = kEmpty;
        if (value >= colours) return Parse::Damaged;
        read.push_back(value);
        start = end + 1;
    }
    if (read.size() != _cells.size()) return Parse::Damaged;
    _cells = std::move(read);
    return Parse::Ok;
}

int StarBoard::mostCommonColour(int colours) const {
    int best = -1;
    int bestCount = 0;
    for (int c = 0; c < colours; ++c) {
        const int n = countOf(c);
        // A colour without stars cannot beat a count of 0, which is why an empty board gives -1.
        if (n > bestCount) {
            best = c;
            bestCount = n;
        }
    }
    return best;
}

std::vector<std::pair<int, int>> StarBoard::reform(const Draw& draw, int colours) const {
    std::vector<std::pair<int, int>> changes;
    int fallback = -1;
    for (int c = colours - 1; c >= 0; --c) {
        if (countOf(c) >= 2) {
            fallback = c;
            break;
        }
    }
    if (fallback < 0) return changes;
    std::vector<int> where;
    std::vector<int> colour;
    for (int i = 0; i < size(); ++i) {
        if (_cells[i] == kEmpty) continue;
        where.push_back(i);
        colour.push_back(_cells[i]);
    }
    const int n = static_cast<int>(where.size());
    int target = fallback;
    // Should all 20 tries miss, target is still the fallback, a colour known to have two stars.
    for (int tries = 0; tries < 20; ++tries) {
        const int r = draw(0, colours - 1);
        if (countOf(r) >= 2) {
            target = r;
            break;
        }
    }
    for (int i = 0; i <= n - 2; ++i) {
        int j = i;
        // The first two places take stars of the target colour, and as it has at least two, both
        // searches succeed. On a settled board these two touch: one above the other in the first
        // column, or side by side at the bottom when that column holds a single star.
        if (i <= 1) {
            while (j < n && colour[j] != target) ++j;
            if (j >= n) j = i;
        } else if (i <= n - 3) {
            j = draw(i + 1, n - 1);
        } else {
            j = n - 1;
        }
        if (j != i) std::swap(colour[i], colour[j]);
    }
    for (int k = 0; k < n; ++k) {
        if (colour[k] != _cells[where[k]]) changes.emplace_back(where[k], colour[k]);
    }
    return changes;
}

std::vector<std::pair<int, int>> StarBoard::lucky(const Draw& draw, int colours) const {
    std::vector<std::pair<int, int>> changes;
    const int target = mostCommonColour(colours);
    if (target < 0) return changes;
    std::vector<int> others;
    for (int i = 0; i < size(); ++i) {
        // Stars that already have the target colour are left out, so each returned change alters a
        // cell.
        if (_cells[i] != kEmpty && _cells[i] != target) others.push_back(i);
    }
    // Drawn without putting back, so a board nearly all of one colour ends the draw instead of searching on.
    for (int k = 0; k < 5 && !others.empty(); ++k) {
        const int pick = draw(0, static_cast<int>(others.size()) - 1);
        changes.emplace_back(others[pick], target);
        others.erase(others.begin() + pick);
    }
    return changes;
}
