/*
 * Checks the picture file helpers in a temporary folder that serves as the writable folder and,
 * through its res subfolder, as the resource root. State records go through a write, an encoding
 * and a read, and the path helpers are checked by creating one file after another. The file store,
 * the settings and the global record list are shared by the whole process, so the set-up renews
 * them for each test.
 */
#include <gtest/gtest.h>

#include "pictures/PictureFiles.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class PictureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::Files::instance().setResourceRoot(dir.path().string() + "/res");
        engine::Files::makeFolders(dir.path().string() + "/res/picture");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        g_vctVuskPicAttachInfo.clear();
    }
    // The path helpers look only for the file's existence, so a token content will do.
    void touch(const std::string& path) { ASSERT_TRUE(engine::Files::replaceFile(path, "x")); }
    support::TempDir dir;
};

TEST_F(PictureFilesTest, StateRecordsKeepWholeRecordsAndTheFirstOfDuplicates) {
    // The third record repeats id 5 and type 1 with other values. WritePicAttach drops it from the
    // caller's own vector, which is why the size falls to 2.
    std::vector<_vusk_pic_attach> records = {{5, 1, 0, 1, 0, 0, 0}, {7, 1, 2, 0, 0, 1, 0}, {5, 1, 9, 9, 9, 9, 9}};
    ASSERT_TRUE(WritePicAttach(records));
    ASSERT_EQ(records.size(), 2u);
    auto bytes = EncodePicAttach(records);
    // Seven fields of four bytes make 28 bytes a record, and two records make 56.
    ASSERT_EQ(bytes.size(), 56u);
    bytes.insert(bytes.end(), {1, 0, 0, 0});
    auto decoded = DecodePicAttach(bytes.data(), bytes.size());
    ASSERT_EQ(decoded.size(), 2u) << "60 bytes are two records";
    EXPECT_EQ(decoded[1].id, 7);
    EXPECT_EQ(decoded[1].price, 2);
    std::vector<_vusk_pic_attach> read;
    ReadPicAttach(read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].isNew, 1);
    EXPECT_EQ(read[1].touched, 1);
}

TEST_F(PictureFilesTest, ShowPathPrefersTheWorkInProgress) {
    EXPECT_EQ(GetShowPicPath(2, 3), "");
    touch(dir.path().string() + "/res/picture/2_3_0.png");
    EXPECT_EQ(GetShowPicPath(2, 3), "picture/2_3_0.png");
    touch(GetPaintedPicPath(2, 3));
    EXPECT_EQ(GetShowPicPath(2, 3), GetPaintedPicPath(2, 3));
    // Even with this further file present, the lock variant still answers with the painted
    // picture.
    touch(GetWritablePicPath(2, 3, 11));
    EXPECT_EQ(GetShowPicPathForLock(2, 3), GetPaintedPicPath(2, 3));
}

TEST_F(PictureFilesTest, ListsSkipTheFirstElementAndShortRows) {
    std::vector<_vusk_pic_info*> list;
    // The head is skipped as the first element and [1, 2] for having two numbers where four are
    // needed, which leaves 39 and 12.
    EXPECT_EQ(ParseVuskCateJson(R"(["head", [39, 4, 0, 0], [1, 2], [12, 1, 3, 1]])", list), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 39);
    EXPECT_EQ(list[1]->price, 3);
    EXPECT_EQ(list[1]->remote, 1);
    // An empty array is a valid list and gives 1; an object, broken text or a missing file gives
    // 0. None of them disturbs the two entries already held.
    EXPECT_EQ(ParseVuskCateJson("[]", list), 1);
    EXPECT_EQ(ParseVuskCateJson("{}", list), 0);
    EXPECT_EQ(ParseVuskCateJson("[", list), 0);
    EXPECT_EQ(LoadVuskCateJson("choose/none.json", list), 0);
    EXPECT_EQ(list.size(), 2u);
    FreeVuskCateJson(list);
}

TEST_F(PictureFilesTest, RemovingAPackagedPictureTwiceLeavesOneHiddenRecord) {
    touch(GetPaintedPicPath(1, 4));
    _vusk_pic_info info{4, 1, 0, 0};
    RemovePicBy(info);
    // The second removal has to find the record left by the first, or the size would be 2.
    RemovePicBy(info);
    ASSERT_EQ(g_vctVuskPicAttachInfo.size(), 1u);
    EXPECT_EQ(g_vctVuskPicAttachInfo[0].removed, 1);
    EXPECT_FALSE(engine::Files::isFile(GetPaintedPicPath(1, 4)));
}

TEST_F(PictureFilesTest, NamesDatesAndFlag) {
    EXPECT_EQ(GetMyworkTag(4, 39, 2), "mywork_4_39_2.png");
    EXPECT_EQ(GetRemoteLitPicPath(1, 2), dir.path().string() + "/1_2_9.png");
    std::tm day{};
    // std::tm counts years from 1900 and months from 0, so 116 and 2 mean March 2016. Noon keeps
    // an hour's daylight-saving shift from changing the date.
    day.tm_year = 116;
    day.tm_mon = 2;
    day.tm_mday = 7;
    day.tm_hour = 12;
    EXPECT_EQ(GetCurTmString(std::mktime(&day)), "2016.3.7");
    EXPECT_EQ(VuskGetFlag(), 2);
    engine::KeyValueStore::instance().setInt("choose_item_type", 140);
    EXPECT_EQ(VuskGetFlag(), 1);
    int type = 0, id = 0;
    EXPECT_TRUE(SplitNameBy("4_39", type, id));
    EXPECT_EQ(id, 39);
    EXPECT_FALSE(SplitNameBy("4", type, id));
}

}  // namespace
