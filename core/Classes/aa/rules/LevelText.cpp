/*
 * Turns the text columns of a level into numbers and lists of steps, arcs, shadows, angles and
 * ball groups. The list readers rest on `SplitLevelText`, and `LevelInt` and `LevelFloat` give a
 * value for any text, so malformed input ends as zeros or skipped items. Formats with several
 * fields an item share `forEachItem`, which splits at ";" and then at ",".
 */
#include "LevelText.h"

#include <climits>
#include <cmath>
#include <cstdlib>

std::vector<std::string> SplitLevelText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    for (;;) {
        size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(begin));
            return pieces;
        }
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

int LevelInt(std::string_view text) {
    // A string_view need not end in a zero byte, which strtol requires, hence the copy.
    std::string copy(text);
    long value = std::strtol(copy.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float LevelFloat(std::string_view text) {
    std::string copy(text);
    float value = std::strtof(copy.c_str(), nullptr);
    // strtof accepts "inf" and "nan", and "1e99" overflows to infinity; all three become 0 here.
    return std::isfinite(value) ? value : 0.0f;
}

namespace {

// Calls `item` with the fields of each item until the first empty item.
template <typename Item>
void forEachItem(std::string_view text, size_t fields, bool emptyEnds, Item item) {
    // With `emptyEnds` set, "0,2;;1,3" hands on only the first item; without it, both.
    for (const std::string& piece : SplitLevelText(text, ';')) {
        if (piece.empty()) {
            if (emptyEnds) return;
            continue;
        }
        std::vector<std::string> values = SplitLevelText(piece, ',');
        // Extra fields are passed along and ignored by the readers; a short item is skipped
        // without ending the list.
        if (values.size() >= fields) item(values);
    }
}

}  // namespace

int AnalyseDegree(std::string_view text, std::vector<std::string>& angles) {
    for (std::string& piece : SplitLevelText(text, ';')) {
        if (!piece.empty()) angles.push_back(std::move(piece));
    }
    return 0;
}

int AnalyseAction(std::string_view text, std::vector<MyAction>& steps) {
    forEachItem(text, 3, true, [&](const std::vector<std::string>& f) {
        MyAction step{LevelInt(f[0]), LevelFloat(f[1]), LevelFloat(f[2])};
        // `RotationProgram::advance` divides by the time, so a step of 0 seconds must not get in.
        if (step.time > 0) steps.push_back(step);
    });
    return 0;
}

int BBAnalyseAction(std::string_view text, std::vector<MyAction>& steps) {
    if (text.empty() || text == "0,0,0") return 0;
    return AnalyseAction(text, steps);
}

int AnalyseShadow(std::string_view text, std::vector<MyShadow>& shadows) {
    forEachItem(text, 2, true, [&](const std::vector<std::string>& f) {
        shadows.push_back({LevelFloat(f[0]), LevelFloat(f[1])});
    });
    return 0;
}

int BBAnalyseArc(std::string_view text, std::vector<MyArc>& arcs) {
    // Without this test "0,0,0" would add an arc of span 0 instead of leaving the ring empty.
    if (text.empty() || text == "0,0,0") return 0;
    forEachItem(text, 3, true, [&](const std::vector<std::string>& f) {
        arcs.push_back({LevelInt(f[0]), LevelInt(f[1]), LevelInt(f[2])});
    });
    return 0;
}

int BBAnalyseBallOrder(std::string_view text, std::vector<int>& order) {
    // Empty pieces keep their place: "3,,1" gives 3, 0, 1, and an empty text gives a single 0.
    for (const std::string& piece : SplitLevelText(text, ',')) order.push_back(LevelInt(piece));
    return 0;
}

int BBAnalyseBallSpeed(std::string_view text, MyBallSpeed& speed) {
    std::vector<std::string> pieces = SplitLevelText(text, ',');
    if (pieces.size() < 2) return -1;
    speed = {LevelInt(pieces[0]), LevelInt(pieces[1])};
    return 0;
}

int AnalyseMyBall(std::string_view text, std::vector<DDBallInfo>& groups) {
    forEachItem(text, 2, false, [&](const std::vector<std::string>& f) {
        groups.push_back({LevelInt(f[0]), LevelInt(f[1])});
    });
    return 0;
}
