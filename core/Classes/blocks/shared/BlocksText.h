#pragma once

#include <string>

// The block games' words, from the text table "BlocksContent.xml" of the device language. Each global owns a
// NUL-terminated copy made once at launch; a text the table lacks, or every text when the table cannot be read, is
// empty and never null.

// The layout of these lists does not settle from one run of the formatter to the next.
// clang-format off
#define BLOCK_TEXTS(X)                                                                                                \
    X(Ln_GetScore_Hint)                                                                                               \
    X(Ln_GameOver_Hint)                                                                                               \
    X(Ln_StageStr) X(Ln_BestScoreStr) X(Ln_TargetScoreStr) X(Ln_CurrentScoreStr) X(Ln_ScoreTipStr) X(Ln_SuccessStr)   \
        X(Ln_Surplus) X(Ln_GameOverStr) X(Ln_GameOverStr2) X(Ln_Reward) X(Ln_NoRecord) X(Ln_ItemFree) X(Ln_ItemPrice) \
            X(Ln_RewardGold) X(Ln_NoRewardGold) X(Ln_NoGold) X(Ln_ChangeColor) X(Ln_StartUse) X(Ln_CantUseOnStart)    \
                X(Ln_CantUseRepeat) X(Ln_UseLucky) X(Ln_CantUseLucky) X(Ln_BeyondTimes) X(Ln_NoDestroy)               \
                    X(Ln_MaxNewName) X(Ln_Loading) X(Ln_EmptyNewName) X(Ln_WriteRecordFild)   \
                        X(Ln_RankUnavailable) X(Ln_NoAppsStr)

#define ITEM_TEXTS(X)                                                                                               \
    X(Ln_MagicClolrName)                                                                                            \
    X(Ln_MagicClolrInfo)                                                                                            \
    X(Ln_LuckyName) X(Ln_LuckyInfo) X(Ln_ResetName) X(Ln_ResetInfo) X(Ln_UndoName) X(Ln_UndoInfo) X(Ln_HammerName)  \
        X(Ln_HammerInfo) X(Ln_RetryName) X(Ln_RetryInfo) X(Ln_RefreshBlockName) X(Ln_RefreshBlockInfo)              \
            X(Ln_AddBlockName) X(Ln_AddBlockInfo) X(Ln_HexAddBlockInfo) X(Ln_DeleteBlockName) X(Ln_DeleteBlockInfo) \
                X(Ln_HexDeleteBlockInfo) X(Ln_BlockAliveName) X(Ln_BlockAliveInfo) X(Ln_PopAliveName)               \
                    X(Ln_PopALiveInfo) X(Ln_GameItemMemo)
// clang-format on

#define DECLARE_BLOCK_TEXT(name) extern char* name;
BLOCK_TEXTS(DECLARE_BLOCK_TEXT)
ITEM_TEXTS(DECLARE_BLOCK_TEXT)
/// Shown by no code; kept empty.
extern char* Ln_RetryOnlyOnce;
#undef DECLARE_BLOCK_TEXT

/// One game item: its key word, words, price rule and button picture.
struct GAME_ITEM {
    const char* key;
    const char* name;
    const char* info;
    const char* memo;
    int basePrice;
    /// -2 doubles the price with each use; any other value is added once per use.
    int priceStep;
    const char* icon;
};

extern GAME_ITEM GAME_ITEM_MAGICCOLOR;
extern GAME_ITEM GAME_ITEM_LUCKY;
extern GAME_ITEM GAME_ITEM_REFRESH;
extern GAME_ITEM GAME_ITEM_UNDO;
extern GAME_ITEM GAME_ITEM_BREAK;
extern GAME_ITEM GAME_ITEM_RETRY;
extern GAME_ITEM GAME_ITEM_REFREBLOCK;
extern GAME_ITEM GAME_ITEM_ADDBCELL;
extern GAME_ITEM GAME_ITEM_DELCELL;

/// The face that the block games' pictures draw their words in, for a label that stands among them: the bold face
/// of the shared pages.
const char* blocksWordFont();

void initBlocksDict();
/// Also fills the nine item records.
void initGameItemLangDict();

/// The price in gold of the next use, `uses` being how often the item was used already.
int GetItemPrice(const GAME_ITEM& item, int uses);
/// True when `uses` is below `limit`; otherwise false, with the limit toast for every item but the retry.
bool CheckGameItemUse(const GAME_ITEM& item, int uses, int limit);
int getUseGameItemCount();
void updateUseGameItemCount(int n);

/// A table text used as a format for one integer: its first "%d" takes the value and every other '%' stands as
/// written, so a translated text can never ask for arguments that the caller does not pass.
std::string formatWithNumber(const char* format, int value);
