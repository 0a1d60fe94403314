#pragma once

// What each block game is: its names, board, score-server id, dealt shapes and the keys of its saved game. The home
// screen copies one preset whole into `CurGameSet` before it makes a game's scene; the games read only that copy.

/// One dealt shape and how often it comes, against the other pairs' weights. Shape id 0 marks an unused pair.
struct ShapePair {
    int shapeId;
    int weight;
};

constexpr int kShapePairCount = 45;

struct GameSetMode {
    int sortIndex;
    const char* nameZh;
    /// The name the play-time event carries.
    const char* nameEn;
    int cols;
    int rows;
    /// The game's id on the score server.
    int gameType;
    ShapePair shapePairs[kShapePairCount];
    const char* rankKey;
    /// Member names in the game's saved-game file.
    const char* bestScoreKey;
    const char* currentScoreKey;
    const char* saveFlagKey;
    const char* boardKey;
    const char* offeredShapesKey;
    /// Key-value store flag: the guide is still to be shown (default true).
    const char* guideKey;
};

extern const GameSetMode GAME_SET_MODE_FREE;
extern const GameSetMode GAME_SET_MODE_HEX;
extern const GameSetMode GAME_SET_MODE_CLEAN;
extern const GameSetMode GAME_SET_MODE_COLOR;
extern const GameSetMode GAME_SET_MODE_PILL;
extern const GameSetMode GAME_SET_MODE_STACK_HARD;
// Kept writable as the stacking game has always held it; nothing changes it.
extern GameSetMode GAME_SET_MODE_STACK;

/// The mode of the game being played. Starts as the free preset, so a game made without the home screen still has a
/// complete record.
extern GameSetMode CurGameSet;

constexpr int kStandardKeyCount = 27;

/// The star game's own record: its rules switch, file names and the keys of its levels, saves and item counters.
struct StandardModeSet {
    int ruleId;
    /// Names the saved-game file ("%s.data") and the saved records ("%s_%ld.data").
    const char* modeName;
    int reserved;
    const char* nameZh;
    const char* nameEn;
    int initialHp;
    int colourCount;
    const char* keys[kStandardKeyCount];
};

/// Positions of the star game's keys in `StandardModeSet::keys`.
enum StandardKey {
    kLoadOldSave,
    kSaveBestLevel,
    kStarBestScore,
    kSaveLevel,
    kSaveLevelScore,
    kSaveScore,
    kSaveScorePre,
    kSaveHP,
    kSaveHPPre,
    kSaveReadCount,
    kSaveReadCostGold,
    kSaveProgressTime,
    kSaveProgressFiles,
    kSavePosition,
    kSavePositionPre,
    kBuyItemMagicColor,
    kBuyItemLucky,
    kBuyItemRefresh,
    kBuyItemUndo,
    kBuyItemBreak,
    kBuyItemRetry,
    kBuyItemMagicColorLevel,
    kBuyItemLuckyLevel,
    kBuyItemRefreshLevel,
    kBuyItemUndoLevel,
    kBuyItemBreakLevel,
    kBuyItemRetryLevel,
};

extern const StandardModeSet GAME_SET_MODE_STANDARD;

/// The store key at `k` of the star game's keys.
inline const char* standardKey(StandardKey k) {
    return GAME_SET_MODE_STANDARD.keys[k];
}

/// The star game's item counters, by item (magic colour, lucky, refresh, undo, break, retry): uses in this game and
/// in this level.
inline constexpr StandardKey kItemGameKeys[6] = {kBuyItemMagicColor, kBuyItemLucky, kBuyItemRefresh,
                                                 kBuyItemUndo,       kBuyItemBreak, kBuyItemRetry};
inline constexpr StandardKey kItemLevelKeys[6] = {kBuyItemMagicColorLevel, kBuyItemLuckyLevel, kBuyItemRefreshLevel,
                                                  kBuyItemUndoLevel,       kBuyItemBreakLevel, kBuyItemRetryLevel};

struct BlockColour {
    unsigned char r, g, b;
};

/// The five block colours that several block games share, by colour index.
extern const BlockColour BLOCK_COLORS[5];
