/*
 * Checks the block games' saved settings, item counts, prices and texts. The settings cases give
 * the singletons a fresh writable folder, change values through the setters and read the file back
 * with payload() to see what was written. The text cases load the language tables through the init
 * functions, which set the global text pointers, and then check the strings and the number put
 * into them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ByteReader.h"
#include "CFileRD.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksText.h"
#include "shared/PropConfig.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

// The config objects outlive a case, but they read again when the writable folder changes, so a
// new folder for each case brings back the defaults.
class BlockSettings : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
    }
    // Gives the file's content as 32-bit integers, or an empty list if it cannot be read. One to
    // three bytes left at the end are dropped.
    std::vector<int> payload(const char* name) {
        CFileRD file(name);
        void* buffer = nullptr;
        int n = 0;
        std::vector<int> ints;
        if (file.Read(&buffer, &n)) {
            tovalin::sdk::ByteReader reader(buffer, size_t(n));
            while (reader.remaining() >= 4) ints.push_back(reader.i32());
        }
        // The integers are copied out by now; the buffer is released even when Read failed after
        // setting it.
        if (buffer) CFileRD::ReleaseBuff(static_cast<char*>(buffer));
        return ints;
    }
    support::TempDir dir;
};

TEST_F(BlockSettings, AFirstStartHasTheDefaultsAndWritesNothingUnchanged) {
    BlocksConfig& config = BlocksConfig::instance();
    EXPECT_EQ(config.getSoundState(), 1);
    EXPECT_EQ(config.getPlayMode(), 2);
    EXPECT_EQ(config.getForecast(), 1);
    EXPECT_EQ(config.getBestScore(), 0);
    // Sound is already 1, so nothing changes and no file appears.
    config.setSoundState(1);
    EXPECT_TRUE(payload("BlocksConfig.dat").empty());
    config.setSoundState(0);
    // The block holds play mode, sound, forecast and best score, in that order.
    EXPECT_EQ(payload("BlocksConfig.dat"), (std::vector<int>{2, 0, 1, 0}));
}

TEST_F(BlockSettings, ABlockOfAnotherLengthIsIgnoredWhole) {
    // Three integers, 1, 0 and 0, where the block has four. Taken in part they would give play
    // mode 1 and sound 0, but both stay at their defaults of 2 and 1. The length is passed because
    // the data contains zero bytes.
    CFileRD("BlocksConfig.dat").Write("\x01\0\0\0\x00\0\0\0\x00\0\0\0", 12, false);
    EXPECT_EQ(BlocksConfig::instance().getPlayMode(), 2);
    EXPECT_EQ(BlocksConfig::instance().getSoundState(), 1);
}

TEST_F(BlockSettings, AnotherWritableFolderIsReadAfreshAndTheFirstKeepsItsBlock) {
    BlocksConfig::instance().setSoundState(0);
    PropConfig::instance().setAddCell(3);
    support::TempDir other;
    engine::Files::instance().setWritableFolder(other.path().string() + "/");
    EXPECT_EQ(BlocksConfig::instance().getSoundState(), 1);
    EXPECT_EQ(PropConfig::instance().getAddCell(), 0);
    BlocksConfig::instance().setBestScore(9);
    // Sound is 1 here although the first folder has 0, so no value was carried over into the new
    // folder's block.
    EXPECT_EQ(payload("BlocksConfig.dat"), (std::vector<int>{2, 1, 1, 9}));

    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    // Back in the first folder its own values return, and the best score of 9 stays behind in the
    // other.
    EXPECT_EQ(BlocksConfig::instance().getSoundState(), 0);
    EXPECT_EQ(BlocksConfig::instance().getBestScore(), 0);
    EXPECT_EQ(PropConfig::instance().getAddCell(), 3);
}

TEST_F(BlockSettings, PropCountsRewriteTheWholeBlock) {
    PropConfig::instance().setDelCell(1);
    PropConfig::instance().setAddCell(2);
    const std::vector<int> ints = payload("PropConfig.dat");
    // All 16 integers are written even if one count changes. The add count comes first and the
    // delete count second, whichever was set first.
    ASSERT_EQ(ints.size(), 16u);
    EXPECT_EQ(ints[0], 2);
    EXPECT_EQ(ints[1], 1);
}

TEST_F(BlockSettings, ItemTapsAddUp) {
    updateUseGameItemCount(1);
    updateUseGameItemCount(1);
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("BuyItemCount"), 2);
}

TEST(BlocksText, ItemPricesDoubleOrStep) {
    struct Case {
        const GAME_ITEM& item;
        int uses, price;
    };
    // The magic colour item doubles with each use: 20 at none, and 20 * 2 * 2 * 2 = 160 after
    // three.
    const Case cases[] = {{GAME_ITEM_MAGICCOLOR, 0, 20}, {GAME_ITEM_MAGICCOLOR, 3, 160}, {GAME_ITEM_LUCKY, 2, 200},
                          {GAME_ITEM_REFRESH, 2, 60},    {GAME_ITEM_BREAK, 2, 30},       {GAME_ITEM_UNDO, 5, 10},
                          {GAME_ITEM_RETRY, 4, 100}};
    for (const Case& c : cases) EXPECT_EQ(GetItemPrice(c.item, c.uses), c.price) << c.item.key << " " << c.uses;
    // 2 against a limit of 3 passes; 3 against 3 does not.
    EXPECT_TRUE(CheckGameItemUse(GAME_ITEM_LUCKY, 2, 3));
    EXPECT_FALSE(CheckGameItemUse(GAME_ITEM_RETRY, 3, 3));
}

TEST(BlocksText, WithoutATableEveryTextIsEmptyNotNull) {
    initBlocksDict();
    initGameItemLangDict();
    // The list copies the pointers, so it must be built after the init calls have set them.
    for (const char* text : std::initializer_list<const char*>{
             Ln_NoDestroy, Ln_NoGold, Ln_EmptyNewName, Ln_PopALiveInfo, GAME_ITEM_LUCKY.name, GAME_ITEM_DELCELL.memo}) {
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, "");
    }
}

// Every language's table gives the texts that screens show, the two that no table used to hold among them, and each
// text used as a format takes the one number its caller passes.
TEST(BlocksText, EachPackagedLanguageHasTheShownTexts) {
    for (const char* language : {"en", "zh", "ja"}) {
        auto& files = engine::Files::instance();
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({std::string("res-blocks/") + language});
        initBlocksDict();
        initGameItemLangDict();
        // Built anew for each language, since the init calls above change what the names point to.
        for (const char* text : {Ln_EmptyNewName, Ln_WriteRecordFild, Ln_NoGold, Ln_Loading, Ln_MaxNewName,
                                 Ln_BeyondTimes, Ln_RefreshBlockName, Ln_AddBlockInfo, Ln_DeleteBlockName}) {
            EXPECT_STRNE(text, "") << language;
        }
        for (const char* format : {Ln_ItemPrice, Ln_PopALiveInfo}) {
            const std::string filled = formatWithNumber(format, 100);
            EXPECT_NE(filled.find("100"), std::string::npos) << language << " " << format;
            // A percent sign left over would mean a second placeholder or a stray one in the
            // translated text.
            EXPECT_EQ(filled.find('%'), std::string::npos) << language << " " << format;
        }
    }
}

TEST(BlocksText, ATranslatedFormatTakesOnlyTheOneNumber) {
    EXPECT_EQ(formatWithNumber("Price: %d coins", 100), "Price: 100 coins");
    // The first %d takes the 5 and %% becomes a single sign; later placeholders stay as plain
    // text. With printf they would read arguments that were never passed, and %n would write
    // through one.
    EXPECT_EQ(formatWithNumber("%d%% off %d %s %n", 5), "5% off %d %s %n");
    // A missing format gives an empty string.
    EXPECT_EQ(formatWithNumber(nullptr, 5), "");
}

}  // namespace
