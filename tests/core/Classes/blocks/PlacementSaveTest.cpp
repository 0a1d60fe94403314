/*
 * Checks how a saved game turns into JSON text and back, and what survives when that text is
 * damaged. Decoding gives one of two results: a resumable state with board, score and pieces, or
 * an unsaved one that starts from score 0 and keeps the best score if it can be read. Stored
 * colours come back unchanged and are folded into the shown range separately by shownColour.
 */
#include <gtest/gtest.h>

#include "placement/PlacementSave.h"
#include "shared/GameSetMode.h"

namespace {

std::string board(const std::string& first) {
    // The first cell is inserted as raw JSON, so a caller can pass a negative number or a quoted
    // string. With the 99 zeros the board has its full 100 cells.
    std::string cells = first;
    for (int i = 1; i < 100; ++i) cells += ",0";
    return "[" + cells + "]";
}

TEST(PlacementSave, AStateComesBackAsItWasWritten) {
    SAVE_DATA_VALUE save;
    save.saved = true;
    save.curScore = 42;
    save.bestScore = 900;
    // The first and last cells are set, so a shift or a short board would show in the comparison.
    save.cellColours[0] = 3;
    save.cellColours[99] = 5;
    save.shapeIds = {0, 35, 12};
    const std::string text = encodePlacementSave(save, GAME_SET_MODE_FREE);
    // rfind with position 0 can match at the very start alone, which makes this a test of the
    // prefix and of the key order.
    EXPECT_EQ(text.rfind("{\"stf_bSave\":true,\"st_currentScore\":42,\"st_bestScore\":900,\"stf_arrays\":[3,0,", 0),
              0u);
    // The closing brace is part of the search, so the pieces must be the last entry. The 0 of an
    // empty slot is written too.
    EXPECT_NE(text.find("\"stf_shapeId\":[0,35,12]}"), std::string::npos);
    const SAVE_DATA_VALUE back = decodePlacementSave(text, GAME_SET_MODE_FREE);
    EXPECT_TRUE(back.saved);
    EXPECT_EQ(back.curScore, 42);
    EXPECT_EQ(back.bestScore, 900);
    EXPECT_EQ(back.cellColours, save.cellColours);
    EXPECT_EQ(back.shapeIds, save.shapeIds);
}

TEST(PlacementSave, AFinishedGameKeepsOnlyItsBestScore) {
    const SAVE_DATA_VALUE save = decodePlacementSave(
        "{\"stf_bSave\":false,\"st_currentScore\":0,\"st_bestScore\":500,\"stf_arrays\":[],\"stf_shapeId\":[]}",
        GAME_SET_MODE_FREE);
    EXPECT_FALSE(save.saved);
    EXPECT_EQ(save.bestScore, 500);
}

TEST(PlacementSave, ADamagedRecordStartsFreshAndKeepsAReadableBest) {
    struct Case {
        const char* why;
        std::string text;
        int best;
    };
    // The current score of 10 is readable, yet the cases below expect 0: one bad field gives up
    // the whole game, not just that field.
    const std::string tail = ",\"st_currentScore\":10,\"st_bestScore\":700";
    const Case cases[] = {
        {"shape id beyond the table", "{\"stf_bSave\":true" + tail + ",\"stf_shapeId\":[1,46,0]}", 700},
        {"negative shape id", "{\"stf_bSave\":true" + tail + ",\"stf_shapeId\":[-3,1,0]}", 700},
        {"negative cell", "{\"stf_bSave\":true" + tail + ",\"stf_arrays\":" + board("-1") + "}", 700},
        {"cell of text", "{\"stf_bSave\":true" + tail + ",\"stf_arrays\":" + board("\"5\"") + "}", 700},
        {"board not an array", "{\"stf_bSave\":true" + tail + ",\"stf_arrays\":7}", 700},
        {"flag of the wrong type", "{\"stf_bSave\":1" + tail + "}", 700},
        {"score of text", "{\"stf_bSave\":true,\"st_currentScore\":\"10\",\"st_bestScore\":700}", 700},
        {"best of text", "{\"stf_bSave\":true,\"st_bestScore\":\"700\"}", 0},
        {"not JSON", "{\"stf_bSave\":tr", 0},
        {"not an object", "[1,2,3]", 0},
    };
    for (const Case& c : cases) {
        const SAVE_DATA_VALUE save = decodePlacementSave(c.text, GAME_SET_MODE_FREE);
        EXPECT_FALSE(save.saved) << c.why;
        EXPECT_EQ(save.curScore, 0) << c.why;
        EXPECT_EQ(save.bestScore, c.best) << c.why;
    }
}

TEST(PlacementSave, LongArraysAreCutAndHighColoursFoldIntoTheFive) {
    std::string cells = board("7") + "";
    // Inserted just before the closing bracket, which makes 103 cells. The last three are dropped
    // and the record still counts as saved.
    cells.insert(cells.size() - 1, ",4,4,4");
    const SAVE_DATA_VALUE save = decodePlacementSave(
        "{\"stf_bSave\":true,\"stf_arrays\":" + cells + ",\"stf_shapeId\":[2,10,4,9]}", GAME_SET_MODE_FREE);
    EXPECT_TRUE(save.saved);
    EXPECT_EQ(save.cellColours[0], 7);
    // 6 and 7 are shown four lower, as 2 and 3, while 5 is the highest colour shown as it is. The
    // stored 7 is left alone.
    EXPECT_EQ(shownColour(save.cellColours[0]), 3);
    EXPECT_EQ(shownColour(6), 2);
    EXPECT_EQ(shownColour(5), 5);
    // The fourth id is cut off like the surplus cells.
    EXPECT_EQ(save.shapeIds, (std::array<int, 3>{2, 10, 4}));
}

}  // namespace
