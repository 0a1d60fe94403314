/*
 * Writes level sources and databases into a temporary folder and checks what comes back: a faulty
 * source must be refused with a message that describes the fault, and rows written to a database
 * must read back unchanged through ReadLevelTable.
 */
#include "LevelFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "aa/rules/LevelTable.h"
#include "support/TempDir.h"

using namespace levels;

TEST(LevelFile, SourcesNameTheLineOfAFault) {
    support::TempDir dir;
    std::string path = dir.file("ff.levels");
    std::ofstream(path) << "# comment\nMyId\tMyAngles\tMyActions\tMyReverse\tMyKind\n1\t0\t\t0\t\n\n2\t90\t0\n";
    std::string error;
    EXPECT_FALSE(ReadLevelFile(path, error));
    EXPECT_NE(error.find("ff.levels:5: 3 values for 5 columns"), std::string::npos) << error;

    std::ofstream(path) << "MyId\tbad name\n";
    EXPECT_FALSE(ReadLevelFile(path, error));
    EXPECT_NE(error.find("not a plain name"), std::string::npos) << error;
}

TEST(LevelFile, ValuesReachTheDatabaseAsData) {
    support::TempDir dir;
    LevelFile file;
    file.columns = {"MyId", "MyAngles", "MyActions", "MyReverse", "MyKind"};
    // The quote and the bracket would end the statement early if values were pasted into SQL text.
    file.rows = {{"1", "0;90", "1,2,90;", "1", "x'); drop table MyHurdle; --"}, {"2", "45", "", "0", "\"quoted\""}};
    std::string db = dir.file("ffHurdle.db");
    std::string error;
    ASSERT_TRUE(WriteLevelDatabase(db, file, error)) << error;
    auto records = ReadLevelTable<FFHurdleInfo>(db);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].unused, "x'); drop table MyHurdle; --");
    EXPECT_EQ((*records)[1].unused, "\"quoted\"");
    EXPECT_EQ((*records)[1].id, 2);

    // A second build replaces the table whole.
    file.rows.pop_back();
    ASSERT_TRUE(WriteLevelDatabase(db, file, error)) << error;
    EXPECT_EQ(ReadLevelTable<FFHurdleInfo>(db)->size(), 1u);
    // No .new file may stay beside the database after a build that succeeds.
    EXPECT_FALSE(std::ifstream(db + ".new").good());
}
