#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/PictureFiles.h"

// A downloaded list may carry any number: one beyond an int drops its row, a fraction is cut.
TEST(PictureListNumbers, ARowWithANumberBeyondAnIntIsLeftOut) {
    std::vector<_vusk_pic_info*> list;
    ASSERT_EQ(ParseVuskCateJson(R"([["id","type","price","remote"],[39,4,0,0],[10,1,7e86,0],[11,1,-3e9,0],)"
                                R"([12,2.9,10.5,1]])",
                                list),
              1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 39);
    EXPECT_EQ(list[1]->id, 12);
    EXPECT_EQ(list[1]->type, 2);
    EXPECT_EQ(list[1]->price, 10);
    FreeVuskCateJson(list);
}
