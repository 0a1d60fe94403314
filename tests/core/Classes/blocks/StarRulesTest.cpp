/*
 * Checks the numbers and files behind the star game: level targets, bonuses, ad levels, lucky
 * percentages, the reversible scramble of an int, and the saving of records and boards. The plain
 * rules are called directly, many of them with values at the edges of their ranges. The file tests
 * work in a temporary folder of their own, where written, blocked, damaged and missing records are
 * told apart by the return value and by what is left in the caller's data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "CFileRD.h"
#include "shared/GameSetMode.h"
#include "star/GameRecord.h"
#include "star/PlayScene.h"
#include "star/StarHelpers.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

TEST(StarRules, LevelTargetsAreCumulativeRunsOfGrowingSteps) {
    const int expected[] = {1000, 2500, 4000, 6000, 8000, 10500, 13000, 15500, 18500, 21500};
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(getLevelScore(level), expected[level - 1]) << level;
    EXPECT_EQ(getLevelScore(70), 335500);
    EXPECT_EQ(getLevelScore(0), 2500);
    // 6000 is the target of level 4, so 5995 still counts as level 3, and a score below the first
    // target is level 1.
    EXPECT_EQ(getLevelId(6000), 4);
    EXPECT_EQ(getLevelId(5995), 3);
    EXPECT_EQ(getLevelId(995), 1);
    // For 6001 and for 335505, which is above the target of level 70, a range is checked and not
    // one exact level.
    for (int score : {6001, 335505}) {
        const int level = getLevelId(score);
        EXPECT_TRUE(level >= 71 && level <= 100) << score;
    }
}

TEST(StarRules, LevelEndBonusSweepAndAds) {
    EXPECT_EQ(leftoverBonus(0), 1000);
    EXPECT_EQ(leftoverBonus(9), 100);
    EXPECT_EQ(leftoverBonus(10), 0);
    EXPECT_FLOAT_EQ(sweepDelay(9, 0), 1.1f);
    EXPECT_FLOAT_EQ(sweepDelay(0, 9), 2.9f);
    for (int level : {5, 8, 11, 14}) EXPECT_TRUE(interstitialAt(level)) << level;
    for (int level : {1, 4, 6, 7, 9, 10}) EXPECT_FALSE(interstitialAt(level)) << level;
    // One gold for each full thousand: the rest is dropped, so 2999 gives 2.
    EXPECT_EQ(calRewardGold(2999), 2);
    EXPECT_EQ(calRewardGold(999), 0);
    const std::pair<int, int> lucky[] = {{-1, 39}, {0, 39}, {1, 30}, {2, 34}, {3, 37}, {4, 39}, {5, 40}, {20, 55}};
    for (const auto& [n, percent] : lucky) EXPECT_EQ(PlayScene::calLuckyRadio(n), percent) << n;
}

TEST(StarRules, ScrambleIsReversibleAndHidesTheValue) {
    for (int v : {0, 5, 1234, -1, INT_MAX, INT_MIN}) {
        int x = v;
        encrytion(x);
        if (v != 0) {
            EXPECT_NE(x, v);
        }
        decryption(x);
        EXPECT_EQ(x, v);
    }
}

class StarFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
    }
    support::TempDir dir;
};

TEST_F(StarFiles, RecordsWriteTheirCountsAndListNewestFirst) {
    _save_data_ data;
    data.score = 1234;
    data.readCount = 2;
    data.level = 3;
    data.itemUses[5] = 1;
    data.timeText = "2016/5/1 9:5";
    {
        GameRecord first("standard_1.data", kProgressStarLevel);
        EXPECT_EQ(first.writeRecord(data, false), 1);
        GameRecord second("standard_2.data", kProgressStarLevel);
        EXPECT_EQ(second.writeRecord(data, false), 1);
        GameRecord other("other.data", kProgressNone);
        EXPECT_EQ(other.writeRecord(data, false), 0);
        // A writable folder that cannot be made, under a plain file: the write fails and the list does not name it.
        { std::ofstream(dir.file("plain")) << "x"; }
        engine::Files::instance().setWritableFolder(dir.file("plain") + "/records/");
        GameRecord blocked("standard_3.data", kProgressStarLevel);
        EXPECT_EQ(blocked.writeRecord(data, false), 0);
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    }
    EXPECT_EQ(engine::KeyValueStore::instance().getString("SaveProgressFiles"), "standard_2.data||standard_1.data");
    _save_data_ back;
    GameRecord reader("standard_1.data", kProgressStarLevel);
    ASSERT_EQ(reader.readRecord(back), 1);
    // Written with 2, the count comes back as 3, and a cost of 36 comes with it although the test
    // sets none.
    EXPECT_EQ(back.readCount, 3);
    EXPECT_EQ(back.readCostGold, 36);
    EXPECT_EQ(back.level, 3);
    EXPECT_EQ(back.itemUses[5], 1);
    EXPECT_EQ(back.timeText, "2016/5/1 9:5");
}

TEST_F(StarFiles, DamagedRecordsReadAsDefaults) {
    // A payload that is not a complete JSON object gives -1 and defaults. In the last case the
    // object can be parsed but its level is text, so the read succeeds and the level falls back to
    // 1.
    struct Case {
        const char* payload;
        int result;
        int level;
    } cases[] = {{"[]", -1, 1}, {"{", -1, 1}, {R"({"SaveLevel":"7","SaveScore":40})", 1, 1}};
    for (const Case& c : cases) {
        {
            CFileRD file("bad.data");
            ASSERT_TRUE(file.Write(c.payload, static_cast<int>(std::string(c.payload).size()), false));
        }
        _save_data_ data;
        // Starts at 9 so that a level left alone would show.
        data.level = 9;
        GameRecord record("bad.data", kProgressStarLevel);
        EXPECT_EQ(record.readRecord(data), c.result) << c.payload;
        EXPECT_EQ(data.level, c.level) << c.payload;
        if (c.result == -1) {
            EXPECT_EQ(data.timeText, "2000-01-01 00:00");
        }
    }
    _save_data_ untouched;
    untouched.level = 9;
    GameRecord missing("missing.data", kProgressStarLevel);
    // A missing file gives 0, unlike a damaged one, and leaves the caller's data as it was.
    EXPECT_EQ(missing.readRecord(untouched), 0);
    EXPECT_EQ(untouched.level, 9);
}

TEST(StarSave, KeepsItsMembersAndRefusesDamagedBoards) {
    StarSave save;
    std::string board;
    for (int i = 0; i < 100; ++i) board += i ? ",-1" : "3";
    save.position = board;
    save.positionPre = "";
    save.score = 45;
    save.scorePre = 20;
    const std::string text = encodeStarSave(save);
    // rfind with position 0 can match nowhere but at the start, so this fixes the order of the
    // first members.
    EXPECT_EQ(text.rfind(R"({"SavePositionPre":"","SavePosition":")", 0), 0u);
    StarSave back;
    ASSERT_TRUE(decodeStarSave(text, back));
    EXPECT_EQ(back.position, board);
    EXPECT_EQ(back.score, 45);
    EXPECT_EQ(back.scorePre, 20);

    std::string five = board;
    five[0] = '5';
    for (const std::string& position : {five, std::string("1,2,3")}) {
        save.position = position;
        EXPECT_FALSE(decodeStarSave(encodeStarSave(save), back));
        // back held 45 from the good text, so a refused one must clear it.
        EXPECT_EQ(back.score, 0);
        EXPECT_TRUE(back.position.empty());
    }
    EXPECT_FALSE(decodeStarSave("not json", back));
}

}  // namespace
