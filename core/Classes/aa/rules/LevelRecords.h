#pragma once

#include <string>
#include <vector>

// One row of a level table as the games read it, and the items parsed out of its text columns. Every value is kept as
// the table held it; the rule classes check ranges when they build a level.

/// One step of a rotation program: turn by `angle` degrees over `time` seconds, counter-clockwise when `dir` is 0 and
/// clockwise otherwise.
struct MyAction {
    int dir = 0;
    float time = 0;
    float angle = 0;
};

/// A shaded sector of the AA disc: from `start` degrees, clockwise through `sweep` degrees.
struct MyShadow {
    float start = 0;
    float sweep = 0;
};

/// One arc of a BB ring. Arcs are laid one after another clockwise from 3 o'clock; `number` is also the colour index.
struct MyArc {
    int first = 0;  // parsed and used by nothing
    int span = 0;
    int number = 0;
};

/// `a`: the gap between the outer ring and the top ball in steps of 48 points; `b`: the index of the ball speed.
struct MyBallSpeed {
    int a = 0;
    int b = 0;
};

/// `count` DD balls waiting on side `dir` (0 above, 1 below, 2 left, 3 right).
struct DDBallInfo {
    int dir = 0;
    int count = 0;
};

struct MyBBCircle {
    int radius = 0;
};

/// An AA level (both AA sets).
struct HurdleInfo {
    int MyId = 0;
    int unused = 0;
    int ballCount = 0;
    float gap = 0;
    std::string angles;
    std::string program;
    std::string shadows;
    int MyPass = 0;
};

struct BBHurdleInfo {
    int id = 0;
    int unused = 0;
    int radius = 0;
    std::string arcs[3];
    std::string programs[3];
    std::string ballOrder;
    std::string ballSpeed;
};

/// A DD level. Every text column holds one part per circle, the parts separated by ":".
struct DDHurdleInfo {
    int id = 0;
    std::string angles;
    std::string programs;
    std::string unused;
    std::string reverseModes;
    std::string balls;
    std::string pulses;
};

struct FFHurdleInfo {
    int id = 0;
    std::string angles;
    std::string program;
    std::string reverseMode;
    std::string unused;
};
