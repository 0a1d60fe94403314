/*
 * Checks that shape ids turn into the right cells, extents and rotation families, and that a game
 * mode deals its weighted list of shapes. The shapes from initShape and ShapeFromat are released
 * by the caller, through Owned or in a loop. ShapeFromat depends on the global CurGameSet, so a
 * mode is chosen by assigning that before the call.
 */
#include <gtest/gtest.h>

#include "shared/GameSetMode.h"
#include "shared/Shapes.h"

namespace {

// Gives back one reference when it goes out of scope. Used as a temporary, it lasts until the end
// of the full expression, so the shape's fields can still be compared; a null shape is skipped.
struct Owned {
    explicit Owned(Shapes* s) : shape(s) {}
    ~Owned() {
        if (shape) shape->release();
    }
    Shapes* shape;
};

TEST(Shapes, CellsAndExtentComeFromTheTableText) {
    struct Case {
        int id;
        std::vector<engine::Vec2> cells;
        int maxRow, maxCol;
    };
    const Case cases[] = {
        {1, {{0, 0}}, 0, 0},
        {19, {{0, 2}, {1, 0}, {1, 1}, {1, 2}}, 1, 2},
        {35, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, 2, 2},
    };
    for (const Case& c : cases) {
        Owned s(Shapes::initShape(c.id));
        ASSERT_NE(s.shape, nullptr);
        EXPECT_EQ(s.shape->cells, c.cells) << c.id;
        EXPECT_EQ(s.shape->maxRow, c.maxRow) << c.id;
        EXPECT_EQ(s.shape->maxCol, c.maxCol) << c.id;
    }
    EXPECT_EQ(Shapes::initShape(0), nullptr);
    EXPECT_EQ(Shapes::initShape(46), nullptr);
}

TEST(Shapes, RotationsWalkTheFamilyAndWrap) {
    // 20 wraps round to 17 and 30 to 29, while 10 is its own successor.
    const std::pair<int, int> next[] = {{20, 17}, {17, 18}, {10, 10}, {30, 29}};
    for (auto [id, expected] : next) EXPECT_EQ(Owned(Shapes::initShape(id)).shape->getNextShapeId(), expected) << id;
    EXPECT_EQ(Owned(Shapes::initShape(29)).shape->familyIds, (std::vector<int>{29, 30}));
    EXPECT_EQ(Owned(Shapes::initShape(1)).shape->familyIds, (std::vector<int>{1}));
}

TEST(Shapes, TheModeDealsItsWeightedPairs) {
    int total = 0;
    std::list<Shapes*> free = ShapeFromat(total);
    EXPECT_EQ(free.size(), 19u);
    EXPECT_EQ(total, 190);
    EXPECT_EQ(free.front()->id, 1);
    EXPECT_EQ(free.back()->id, 35);
    for (Shapes* s : free) s->release();

    CurGameSet = GAME_SET_MODE_HEX;
    // total goes in as 190 and comes out as 10, so it is set afresh and not added to.
    std::list<Shapes*> hex = ShapeFromat(total);
    ASSERT_EQ(hex.size(), 1u);
    EXPECT_EQ(total, 10);
    EXPECT_EQ(hex.front()->cells.size(), 1u);
    for (Shapes* s : hex) s->release();
}

TEST(GameSetMode, TheCurrentModeStartsAsTheFreePreset) {
    EXPECT_EQ(CurGameSet.gameType, 3);
    EXPECT_EQ(CurGameSet.cols * CurGameSet.rows, 100);
    EXPECT_STREQ(CurGameSet.guideKey, "stf_isGuide");
    EXPECT_EQ(GAME_SET_MODE_STACK.shapePairs[1].weight, 12);
    EXPECT_EQ(GAME_SET_MODE_STACK_HARD.shapePairs[18].shapeId, 28);
    EXPECT_STREQ(GAME_SET_MODE_STANDARD.keys[kBuyItemRetryLevel], "BuyItemRetryLevel");
}

}  // namespace
