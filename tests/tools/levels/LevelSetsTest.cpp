/*
 * Takes each level set's database and taps file from the build folder, turns the records into
 * levels and replays the taps on them. The switch on the set's game picks the record type, the
 * maker and the round to play, and checkSet runs the same steps for whichever it is given.
 */
#include <gtest/gtest.h>

#include "Designer.h"
#include "LevelFile.h"
#include "aa/rules/LevelTable.h"

using namespace levels;

namespace {

template <typename Record, typename Make, typename Play>
void checkSet(const LevelSet& set, Make make, Play play) {
    std::string base = std::string(PIKE_BUILD_DIR) + "/";
    auto records = ReadLevelTable<Record>(base + "res/" + std::string(set.file));
    ASSERT_TRUE(records) << set.file;
    // The table may hold more rows than the set counts as levels, and the loop below plays those
    // too.
    EXPECT_GE(records->size(), static_cast<size_t>(set.levels)) << set.file;
    // Drops the three characters of the extension: Hurdle.db gives Hurdle, so its taps are read
    // from levels/Hurdle.taps.
    std::string stem(set.file.substr(0, set.file.size() - 3));
    LevelTaps taps = ReadTapsFile(base + "levels/" + stem + ".taps");
    ASSERT_EQ(taps.size(), records->size()) << set.file;
    for (const Record& record : *records) {
        auto level = make(record);
        // A failed ASSERT leaves only checkSet, so the caller's loop still goes on to the next
        // set.
        ASSERT_TRUE(level) << set.file << " " << LevelId(record);
        EXPECT_TRUE(play(*level, taps[LevelId(record)])) << set.file << " level " << LevelId(record);
    }
}

}  // namespace

// The shipped databases read back through the games' own reader, and their kept taps win every level.
TEST(LevelSets, EveryShippedLevelIsWonByItsKeptTaps) {
    ASSERT_EQ(LevelSets().size(), 7u);
    for (const LevelSet& set : LevelSets()) {
        switch (set.game) {
            case Game::AA:
                checkSet<HurdleInfo>(set, MakeAALevel, [](const AALevel& l, const std::vector<int>& t) {
                    // The 0 starts the round from a fresh step clock.
                    return Replay(AARound(l, 0), t);
                });
                break;
            case Game::BB:
                checkSet<BBHurdleInfo>(set, MakeBBLevel, [](const BBLevel& l, const std::vector<int>& t) {
                    return Replay(BBRound(l), t);
                });
                break;
            case Game::DD:
                checkSet<DDHurdleInfo>(set, MakeDDLevel, [](const DDLevel& l, const std::vector<int>& t) {
                    return Replay(DDRound(l), t);
                });
                break;
            case Game::FF:
                checkSet<FFHurdleInfo>(set, MakeFFLevel, [](const FFLevel& l, const std::vector<int>& t) {
                    return Replay(FFRound(l), t);
                });
                break;
        }
    }
    EXPECT_EQ(LevelSetNamed("Hurdle.db")->levels, 120);
}
