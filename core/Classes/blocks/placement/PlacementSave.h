#pragma once

#include <array>
#include <string>

struct GameSetMode;

/// The placement game's state as saved in "data.json".
struct SAVE_DATA_VALUE {
    bool saved = false;
    int curScore = 0;
    int bestScore = 0;
    /// Board colours, entry row x 10 + column, row 0 at the bottom.
    std::array<signed char, 100> cellColours{};
    /// The shape offered in slots 1 to 3, 0 for an empty slot.
    std::array<int, 3> shapeIds{};

    /// The guide's prepared board with shapes 2, 10 and 4 on offer.
    static SAVE_DATA_VALUE guideStart();
};

/// One compact JSON object whose member names come from the mode.
std::string encodePlacementSave(const SAVE_DATA_VALUE& save, const GameSetMode& mode);

/// The record in `text`. Unreadable text gives a record that is not saved, with best score 0. A record whose board
/// holds a negative colour, whose slots name a shape outside the table, or whose members have the wrong type is not
/// resumed either; its best score is kept when that member is a number.
SAVE_DATA_VALUE decodePlacementSave(const std::string& text, const GameSetMode& mode);

/// A stored colour above 5 shows as (colour mod 5) + 1.
constexpr int shownColour(int stored) {
    return stored > 5 ? stored % 5 + 1 : stored;
}
