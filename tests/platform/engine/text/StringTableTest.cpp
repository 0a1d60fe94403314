/*
 * Checks that XML text becomes a table from element names to strings, and that bad input gives no
 * table at all. load finds its file through the search paths of the shared Files instance, so that
 * test sets them first; parse works on text alone.
 */
#include "text/StringTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/Log.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

TEST(StringTable, KeysAreElementsOfTheRoot) {
    auto table = engine::StringTable::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<texts>
  <Ln_NoGold>金币不足</Ln_NoGold>
  <Ln_Reward>Bonus &amp; more: %d</Ln_Reward>
  <Ln_Reward>a second one is ignored</Ln_Reward>
  <Ln_Split>one<!-- note --> two<![CDATA[ <three>]]></Ln_Split>
  <Ln_Empty/>
</texts>)");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->get("Ln_NoGold"), "金币不足");
    EXPECT_EQ(table->get("Ln_Reward"), "Bonus & more: %d");
    EXPECT_EQ(table->get("Ln_Split"), "one two <three>");
    // get returns an empty string for an empty and for an absent key alike, so only has can tell
    // them apart.
    EXPECT_TRUE(table->has("Ln_Empty"));
    EXPECT_EQ(table->get("Ln_Empty"), "");
    EXPECT_FALSE(table->has("Ln_Absent"));
    EXPECT_EQ(table->get("Ln_Absent"), "");
}

TEST(StringTable, MissingOrDamagedFilesGiveNothing) {
    support::TempDir dir;
    std::filesystem::create_directories(dir.file("res-blocks/zh"));
    std::ofstream(dir.file("res-blocks/zh/BlocksContent.xml")) << "<texts><Ln_NoGold>金币不足</Ln_NoGold></texts>";
    std::ofstream(dir.file("res-blocks/zh/Broken.xml")) << "<texts><Ln_NoGold>cut";
    auto& files = engine::Files::instance();
    files.setResourceRoot(dir.path().string());
    files.setSearchPaths({"res-blocks/zh"});

    // The counter covers the whole process and may already have been raised, so only the
    // difference is checked.
    const int before = engine::missingAssetCount();
    auto table = engine::StringTable::load("BlocksContent.xml");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->get("Ln_NoGold"), "金币不足");
    EXPECT_FALSE(engine::StringTable::load("Broken.xml"));
    EXPECT_FALSE(engine::StringTable::load("Absent.xml"));
    EXPECT_FALSE(engine::StringTable::parse(""));
    // Three calls fail but the count rises by two, one for each load that gave no table.
    EXPECT_EQ(engine::missingAssetCount(), before + 2);
}

}  // namespace
