/*
 * Loads the block games' words into global strings and works out item prices, use limits and use
 * counts. The item records hold pointers to those strings and not copies, so the item texts and
 * the records are renewed together in initGameItemLangDict. Prices and limits depend on a use
 * count that the caller passes in; the stored total is separate from it.
 */
#include "shared/BlocksText.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "BaseHelper.h"
#include "glue/PubGlue.h"
#include "promotion/PageTexts.h"
#include "storage/KeyValueStore.h"
#include "text/StringTable.h"

namespace {

// The shared start value of every text. It is compared by address, so an empty text loaded from
// the table still has its own buffer.
char kEmpty[] = "";

// Texts are loaded again at each start of the app: the copy of the last load gives way to the new one.
void setText(char*& slot, const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    // kEmpty is a static array and must not reach delete[]; any other value came from the new[]
    // above.
    if (slot != kEmpty) delete[] slot;
    slot = copy;
}

std::optional<engine::StringTable> loadTable() {
    return engine::StringTable::load("BlocksContent.xml");
}

constexpr const char* kItemTapKey = "BuyItemCount";

}  // namespace

// Starting at kEmpty makes each text readable before the first load.
#define DEFINE_BLOCK_TEXT(name) char* name = kEmpty;
BLOCK_TEXTS(DEFINE_BLOCK_TEXT)
ITEM_TEXTS(DEFINE_BLOCK_TEXT)
char* Ln_RetryOnlyOnce = kEmpty;
#undef DEFINE_BLOCK_TEXT

GAME_ITEM GAME_ITEM_MAGICCOLOR = {"magiccolor", kEmpty, kEmpty, kEmpty, 20, -2, "item_ico_magic.png"};
GAME_ITEM GAME_ITEM_LUCKY = {"lucky", kEmpty, kEmpty, kEmpty, 50, -2, "item_ico_lucky.png"};
GAME_ITEM GAME_ITEM_REFRESH = {"refresh", kEmpty, kEmpty, kEmpty, 20, 20, "item_ico_refresh.png"};
GAME_ITEM GAME_ITEM_UNDO = {"undo", kEmpty, kEmpty, kEmpty, 10, 0, "item_ico_undo.png"};
GAME_ITEM GAME_ITEM_BREAK = {"dart", kEmpty, kEmpty, kEmpty, 10, 10, "item_ico_break.png"};
GAME_ITEM GAME_ITEM_RETRY = {"retry", kEmpty, kEmpty, kEmpty, 100, 0, ""};
GAME_ITEM GAME_ITEM_REFREBLOCK = {"refreshBlock", kEmpty, kEmpty, kEmpty, 100, -2, ""};
GAME_ITEM GAME_ITEM_ADDBCELL = {"addBlock", kEmpty, kEmpty, kEmpty, 100, 0, ""};
GAME_ITEM GAME_ITEM_DELCELL = {"delBlock", kEmpty, kEmpty, kEmpty, 100, 0, ""};

const char* blocksWordFont() {
    return ns_common::pageFont();
}

// Without a table every text is empty, also after a table of another language was read.
void initBlocksDict() {
    const engine::StringTable table = loadTable().value_or(engine::StringTable{});
// The global's own name is the table key, so renaming a global also changes the entry it reads.
#define LOAD_BLOCK_TEXT(name) setText(name, table.get(#name));
    BLOCK_TEXTS(LOAD_BLOCK_TEXT)
#undef LOAD_BLOCK_TEXT
}

void initGameItemLangDict() {
    {
        const engine::StringTable table = loadTable().value_or(engine::StringTable{});
#define LOAD_ITEM_TEXT(name) setText(name, table.get(#name));
        ITEM_TEXTS(LOAD_ITEM_TEXT)
#undef LOAD_ITEM_TEXT
    }
    struct Words {
        GAME_ITEM& item;
        const char* name;
        const char* info;
    };
    // Must be built after the texts are loaded: setText frees the old buffers, and pointers taken
    // earlier would dangle.
    const Words words[] = {
        {GAME_ITEM_MAGICCOLOR, Ln_MagicClolrName, Ln_MagicClolrInfo},
        {GAME_ITEM_LUCKY, Ln_LuckyName, Ln_LuckyInfo},
        {GAME_ITEM_REFRESH, Ln_ResetName, Ln_ResetInfo},
        {GAME_ITEM_UNDO, Ln_UndoName, Ln_UndoInfo},
        {GAME_ITEM_BREAK, Ln_HammerName, Ln_HammerInfo},
        {GAME_ITEM_RETRY, Ln_RetryName, Ln_RetryInfo},
        {GAME_ITEM_REFREBLOCK, Ln_RefreshBlockName, Ln_RefreshBlockInfo},
        {GAME_ITEM_ADDBCELL, Ln_AddBlockName, Ln_AddBlockInfo},
        {GAME_ITEM_DELCELL, Ln_DeleteBlockName, Ln_DeleteBlockInfo},
    };
    for (const Words& w : words) {
        w.item.name = w.name;
        w.item.info = w.info;
        w.item.memo = Ln_GameItemMemo;
    }
}

// With base 20 and three earlier uses, a step of -2 gives 20 x 8 = 160 and a step of 20 gives 20 +
// 60 = 80. A step of 0 keeps the base price.
int GetItemPrice(const GAME_ITEM& item, int uses) {
    if (item.priceStep == -2) return static_cast<int>(item.basePrice * std::pow(2.0, uses));
    return item.basePrice + uses * item.priceStep;
}

// Only checks and counts nothing: with limit 3, uses 2 passes and uses 3 is refused.
bool CheckGameItemUse(const GAME_ITEM& item, int uses, int limit) {
    if (uses < limit) return true;
    if (std::strcmp(item.key, GAME_ITEM_RETRY.key) != 0) tovalin::common::showToast(Ln_BeyondTimes);
    return false;
}

int getUseGameItemCount() {
    return engine::KeyValueStore::instance().getInt(kItemTapKey, 0);
}

// Adds to the stored total, which counts as 0 while nothing is stored.
void updateUseGameItemCount(int n) {
    engine::KeyValueStore::instance().setInt(kItemTapKey, getUseGameItemCount() + n);
}

// A null format gives an empty string. "%%" shrinks to one '%', so "%d%% of %d" with 7 becomes "7%
// of %d".
std::string formatWithNumber(const char* format, int value) {
    std::string out;
    bool used = false;
    for (const char* p = format ? format : ""; *p; ++p) {
        // Looking one character ahead stays inside the text, since a '%' at the end is followed by
        // the terminator.
        if (!used && p[0] == '%' && p[1] == 'd') {
            out += std::to_string(value);
            used = true;
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
