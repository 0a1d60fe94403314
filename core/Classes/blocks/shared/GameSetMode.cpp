/*
 * Holds the preset records of the block games, the writable record of the game being played, and
 * the star game's record and colours. Most presets come from keyed, which fills in a common set of
 * save keys, and withRanges then replaces the dealt shapes where a game has more than one. The two
 * stacking presets are written out in full because their keys differ.
 */
#include "shared/GameSetMode.h"

#include <initializer_list>
#include <utility>

namespace {

// One pair per id of the inclusive ranges, all of the same weight.
constexpr GameSetMode withRanges(GameSetMode mode, int weight, std::initializer_list<std::pair<int, int>> ranges) {
    // Runs on across the ranges, so pairs are packed from slot 0 without gaps. {1, 12} and {29,
    // 35} fill slots 0 to 11 and 12 to 18, 19 pairs in all. Slots after the last keep what `mode`
    // brought, and the ranges together must not exceed kShapePairCount.
    int next = 0;
    for (auto [first, last] : ranges) {
        for (int id = first; id <= last; ++id) mode.shapePairs[next++] = {id, weight};
    }
    return mode;
}

// The one pair {1, 10} deals shape 1 alone; the other 44 slots are zero and thus unused. Modes
// built here share the save keys, so what sets them apart is the names, gameType, rankKey and
// sortIndex.
constexpr GameSetMode keyed(int sortIndex, const char* zh, const char* en, int cols, int rows, int gameType,
                            const char* rankKey) {
    return GameSetMode{sortIndex,
                       zh,
                       en,
                       cols,
                       rows,
                       gameType,
                       {{1, 10}},
                       rankKey,
                       "st_bestScore",
                       "st_currentScore",
                       "stf_bSave",
                       "stf_arrays",
                       "stf_shapeId",
                       "stf_isGuide"};
}

}  // namespace

// The first range starts at slot 0 and so overwrites the single pair from keyed. With 19 pairs of
// weight 10, each shape has a weight of 10 in 190.
const GameSetMode GAME_SET_MODE_FREE =
    withRanges(keyed(2, "岚汀方块", "Velmo Box", 10, 10, 3, "paihangbangfree"), 10, {{1, 12}, {29, 35}});
const GameSetMode GAME_SET_MODE_HEX = keyed(5, "六边形消除", "Hex", 10, 10, 6, "paihangbanghex");
const GameSetMode GAME_SET_MODE_CLEAN = keyed(2, "消除方块", "Dizov Evo", 10, 10, 4, "paihangbangclean");
const GameSetMode GAME_SET_MODE_COLOR = keyed(3, "坠落方块", "Color Box", 10, 10, 5, "paihangbangcolor");
const GameSetMode GAME_SET_MODE_PILL = keyed(6, "药丸消除", "Pill", 10, 10, 7, "paihangbangpill");
// Deals shapes 10 to 28, 19 pairs of equal weight. The sth_ keys keep its best score, board,
// shapes and guide flag apart from those of GAME_SET_MODE_STACK.
const GameSetMode GAME_SET_MODE_STACK_HARD = withRanges(GameSetMode{1,
                                                                    "堆叠方块升级版",
                                                                    "Stack",
                                                                    10,
                                                                    20,
                                                                    2,
                                                                    {},
                                                                    "paihangbangstackhard",
                                                                    "sth_bestScore",
                                                                    "st_currentScore",
                                                                    "sth_bSave",
                                                                    "sth_arrays",
                                                                    "sth_shapeId",
                                                                    "sth_isGuide"},
                                                        10, {{10, 28}});
// The weights add up to 6 * 20 + 12 = 132, so shape 11 comes 12 times in 132, or once in 11, and
// each other shape 20 times in 132.
GameSetMode GAME_SET_MODE_STACK = {0,
                                   "堆叠方块",
                                   "Stack",
                                   10,
                                   20,
                                   1,
                                   {{10, 20}, {11, 12}, {13, 20}, {15, 20}, {18, 20}, {22, 20}, {27, 20}},
                                   "paihangbangstack",
                                   "st_bestScore",
                                   "st_currentScore",
                                   "st_bSave",
                                   "st_arrays",
                                   "st_shapeId",
                                   "st_isGuide"};

// A full copy, so overwriting it later leaves the preset itself unchanged.
GameSetMode CurGameSet = GAME_SET_MODE_FREE;

// The strings must stand in the order of StandardKey, since standardKey uses the enum value as the
// index: kStarBestScore is 2 and finds "starBestScore". They are the stored names themselves, so a
// changed spelling would no longer find values saved under the old one.
const StandardModeSet GAME_SET_MODE_STANDARD = {
    1, "standard", 0, "标准模式", "standard mode", 0, 5, {"loadOldSave",       "SaveBestLevel",
                                                          "starBestScore",     "SaveLevel",
                                                          "SaveLevelScore",    "SaveScore",
                                                          "SaveScorePre",      "SaveHP",
                                                          "SaveHPPre",         "SaveReadCount",
                                                          "SaveReadCostGlod",  "SaveProgressTime",
                                                          "SaveProgressFiles", "SavePosition",
                                                          "SavePositionPre",   "BuyItemMagicColor",
                                                          "BuyItemLucky",      "BuyItemRefresh",
                                                          "BuyItemUndo",       "BuyItemBreak",
                                                          "BuyItemRetry",      "BuyItemMagicColorLevel",
                                                          "BuyItemLuckyLevel", "BuyItemRefreshLevel",
                                                          "BuyItemUndoLevel",  "BuyItemBreakLevel",
                                                          "BuyItemRetryLevel"}};

// Valid indexes are 0 to 4, as many as the colourCount of 5 in the star game's record.
const BlockColour BLOCK_COLORS[5] = {{0, 185, 255}, {50, 190, 40}, {175, 35, 255}, {190, 20, 20}, {240, 220, 0}};
