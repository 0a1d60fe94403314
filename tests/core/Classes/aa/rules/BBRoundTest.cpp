#include "aa/rules/BBRound.h"

#include <gtest/gtest.h>

namespace {

BBLevel level(std::array<std::vector<MyArc>, 3> rings, std::vector<int> order, MyBallSpeed speed = {1, 3}) {
    BBLevel l;
    l.radius = 300;
    l.rings = std::move(rings);
    l.order = std::move(order);
    l.speed = speed;
    return l;
}

BBRound::Event fly(BBRound& round) {
    EXPECT_TRUE(round.tap());
    for (int f = 0; f < 100; ++f) {
        BBRound::Event event = round.step(kFrameInterval);
        if (event != BBRound::Event::None) return event;
    }
    return BBRound::Event::None;
}

}  // namespace

TEST(BBRound, AnArcIsAtTheEntryWheneverItCoversIt) {
    struct Case {
        float start, end, rotation;
        bool at;
    };
    const Case cases[] = {
        {80, 100, 0, true},   {350, 370, 0, false},                       // e = 10
        {89, 90.9f, 0, true},                                             // the end is taken to whole degrees
        {0, 360, 0, true},    {0, 360, 45, true},   {0, 360, 359, true},  // a full ring, at any turn
        {0, 350, 80, true},                                               // wider than 270, wrapping past 3 o'clock
        {0, 300, 100, false}, {0, 330, 100, false},                       // wide, yet open at the bottom
        {100, 180, 0, false}, {0, 90, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRight(c.start, c.end, c.rotation), c.at) << c.start << ".." << c.end << " +" << c.rotation;
    }
}

TEST(BBRound, AMatchingBallClearsAFullRing) {
    BBRound round(level({{{}, {}, {{0, 360, 4}}}}, {4}));
    EXPECT_EQ(fly(round), BBRound::Event::Hit);
    EXPECT_TRUE(round.arcs(2).empty());
    EXPECT_EQ(round.step(kFrameInterval), BBRound::Event::Won);
}

TEST(BBRound, BallsPassGapsToInnerRingsAndLoseOnTheWrongColourOrNothing) {
    // Ring 2 and ring 1 are open at the bottom (their arcs lie above); ring 0 is whole.
    std::array<std::vector<MyArc>, 3> rings{{{{0, 360, 5}}, {{0, 180, 2}}, {{0, 180, 3}}}};
    {
        // Arcs are laid clockwise from 3 o'clock, so the first half-ring covers the bottom: turn it away first.
        BBLevel l = level(rings, {5});
        l.programs[1] = {{1, 0.5, 180}};
        l.programs[2] = {{1, 0.5, 180}};
        BBRound round(l);
        for (int f = 0; f < 60; ++f) round.step(kFrameInterval);
        EXPECT_EQ(fly(round), BBRound::Event::Hit);
        EXPECT_TRUE(round.arcs(0).empty());
    }
    {
        BBRound round(level(rings, {2}));
        EXPECT_EQ(fly(round), BBRound::Event::WrongArc);  // ring 2's arc of colour 3 is at the bottom
        EXPECT_TRUE(round.lost());
        EXPECT_FALSE(round.tap());
    }
    {
        BBRound round(level({{{}, {}, {{0, 180, 3}}}}, {3, 3}));
        EXPECT_EQ(fly(round), BBRound::Event::Hit);
        EXPECT_EQ(fly(round), BBRound::Event::Crossed);  // the ring is empty now
    }
}

TEST(BBRound, ABallRestingInTheOuterBandIsTestedBeforeAnyTap) {
    BBLevel l = level({{{}, {}, {{0, 180, 1}, {0, 180, 6}}}}, {6}, {0, 1});
    BBRound round(l);
    EXPECT_FLOAT_EQ(round.topY(), -300);
    EXPECT_EQ(round.step(kFrameInterval), BBRound::Event::WrongArc);
}

TEST(BBRound, TheSpeedIndexPicksPointsPerFrame) {
    for (int b = 0; b < 4; ++b) {
        BBRound round(level({{{}, {}, {{0, 360, 0}}}}, {0}, {3, b}));
        round.tap();
        float y = round.topY();
        round.step(kFrameInterval);
        EXPECT_FLOAT_EQ(round.topY() - y, BBRound::kSpeeds[b]);
    }
}

TEST(BBRound, LevelsOutOfRangeAreMissing) {
    BBHurdleInfo good;
    good.radius = 300;
    good.arcs[2] = "0,180,1;0,180,6";
    good.ballOrder = "1,6";
    good.ballSpeed = "1,2";
    ASSERT_TRUE(MakeBBLevel(good));
    auto broken = [&](auto change) {
        BBHurdleInfo record = good;
        change(record);
        return !MakeBBLevel(record);
    };
    EXPECT_TRUE(broken([](BBHurdleInfo& r) { r.arcs[2] = "0,180,7"; }));
    EXPECT_TRUE(broken([](BBHurdleInfo& r) { r.ballOrder = "1,-1"; }));
    EXPECT_TRUE(broken([](BBHurdleInfo& r) { r.ballSpeed = "1,4"; }));
    EXPECT_TRUE(broken([](BBHurdleInfo& r) { r.ballSpeed = "2"; }));
    EXPECT_TRUE(broken([](BBHurdleInfo& r) { r.radius = 40; }));
    EXPECT_FALSE(broken([](BBHurdleInfo& r) { r.ballOrder = ""; }));  // no balls: won at once
}
