/*
 * Feeds short level strings to the parsers and compares the parsed values, with most cases aimed
 * at missing fields, empty items and stray separators. The parsers differ in how they treat these,
 * so a rule proven for one must not be carried over to another.
 */
#include "aa/rules/LevelText.h"

#include <gtest/gtest.h>

#include <climits>

TEST(LevelText, RotationProgramsEndAtTheFirstEmptyItemAndSkipBadSteps) {
    struct Case {
        const char* text;
        size_t steps;
    };
    const Case cases[] = {
        {"1,2,90;0,1.5,45;", 2},      // a trailing separator is allowed
        {"1,2,90;;0,1,10", 1},        // the first empty item ends the list
        {"1,2;0,1,10", 1},            // an item with too few fields is skipped
        {"1,0,90;1,-1,5;0,1,10", 1},  // so is a step whose time is not above 0
        {"", 0},
    };
    for (const Case& c : cases) {
        std::vector<MyAction> steps;
        // The result is 0 even when steps were dropped, so only the list's size reveals a skipped
        // item.
        EXPECT_EQ(AnalyseAction(c.text, steps), 0);
        EXPECT_EQ(steps.size(), c.steps) << c.text;
    }
    std::vector<MyAction> steps;
    AnalyseAction("1,2,90;0,1.5,45;", steps);
    EXPECT_EQ(steps[1].dir, 0);
    EXPECT_FLOAT_EQ(steps[1].time, 1.5f);
    EXPECT_FLOAT_EQ(steps[1].angle, 45);

    std::vector<MyAction> none;
    BBAnalyseAction("0,0,0", none);
    EXPECT_TRUE(none.empty());
}

TEST(LevelText, ArcsBallsAndSpeeds) {
    std::vector<MyArc> empty, blank, arcs;
    BBAnalyseArc("0,0,0", empty);
    BBAnalyseArc("", blank);
    // The last item, "0,40", has two fields where three are needed, so two arcs remain.
    BBAnalyseArc("0,30,2;0,60,5;0,40", arcs);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(blank.empty());
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].span, 30);
    EXPECT_EQ(arcs[0].number, 2);
    EXPECT_EQ(arcs[1].span, 60);
    EXPECT_EQ(arcs[1].number, 5);

    std::vector<int> order;
    BBAnalyseBallOrder("3,1,2,", order);
    // Here a trailing comma does count: the empty text after it is read as a fourth ball of 0.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 0}));

    std::vector<DDBallInfo> groups;
    // Empty items are passed over rather than ending the list, and "5" is dropped for want of a
    // count.
    AnalyseMyBall(";1,4;;2,3;5", groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].dir, 1);
    EXPECT_EQ(groups[0].count, 4);
    EXPECT_EQ(groups[1].dir, 2);
    EXPECT_EQ(groups[1].count, 3);

    MyBallSpeed speed{7, 7};
    // A failed parse must leave the old 7 in place.
    EXPECT_EQ(BBAnalyseBallSpeed("5", speed), -1);
    EXPECT_EQ(speed.a, 7);
    EXPECT_EQ(BBAnalyseBallSpeed("1,3,9", speed), 0);
    EXPECT_EQ(speed.a, 1);
    EXPECT_EQ(speed.b, 3);

    std::vector<std::string> angles;
    AnalyseDegree("0;;90;", angles);
    EXPECT_EQ(angles, (std::vector<std::string>{"0", "90"}));
}

TEST(LevelText, NumbersFollowTheDecimalPrefixRule) {
    EXPECT_EQ(LevelInt("12abc"), 12);
    EXPECT_EQ(LevelInt(" -3"), -3);
    EXPECT_EQ(LevelInt("x1"), 0);
    EXPECT_EQ(LevelInt("99999999999"), INT_MAX);
    EXPECT_FLOAT_EQ(LevelFloat("2.5s"), 2.5f);
    // The standard C float parsers accept "inf" and "nan"; level numbers must not.
    EXPECT_FLOAT_EQ(LevelFloat("inf"), 0);
    EXPECT_FLOAT_EQ(LevelFloat("nan"), 0);
    EXPECT_EQ(SplitLevelText("", ';').size(), 1u);
}
