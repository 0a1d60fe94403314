/*
 * Draws sets of game levels from a seed and keeps those that a prover can win without long waits.
 * DesignSet walks the levels in order; drawLevel picks the generator by file name, the generator
 * turns the level number into a row of text columns, and ProveLevel judges that row. A row that
 * fails is drawn again, with its difficulty eased after the first tries. One random generator runs
 * through the whole set, so adding, removing or reordering a draw changes every drawn level after
 * it.
 */
#include "Designer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace levels {

// The file names are also the keys that drawLevel compares; renaming a set here without changing
// it there sends the set to the `ff` generator.
const std::vector<LevelSet>& LevelSets() {
    static const std::vector<LevelSet> sets = {
        {"Hurdle.db", Game::AA, 120},   {"Hurdle2.db", Game::AA, 60},   {"ddHurdle.db", Game::DD, 60},
        {"dd1Hurdle.db", Game::DD, 60}, {"dd2Hurdle.db", Game::DD, 60}, {"ffHurdle.db", Game::FF, 60},
        {"bbHurdle.db", Game::BB, 60},
    };
    return sets;
}

// Returns a pointer into the static list, valid for the life of the program, or null for an
// unknown name.
const LevelSet* LevelSetNamed(std::string_view file) {
    for (const LevelSet& set : LevelSets()) {
        if (set.file == file) return &set;
    }
    return nullptr;
}

namespace {

using Rng = std::mt19937;

// Frames a player may wait, on average, for each chance to tap.
constexpr int kMaxWait = 120 * 5 / 2;

// Writes at most two decimals and drops trailing zeros: 1.50 becomes 1.5, 100.00 becomes 100. The
// decimal point stops the trimming, so the zeros of 100 itself survive. A tiny negative such as
// -0.001 comes out as 0.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

double uniform(Rng& rng, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
}
// Both ends are included. A `high` below `low` is raised to `low`, since the distribution requires
// an ordered range.
int between(Rng& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, std::max(low, high))(rng);
}

// A value that climbs from `from` to `to` over levels first..last of a stage and stays there after it.
double ramp(int level, int first, int last, double from, double to) {
    // For example, ramp(7, 2, 12, 2, 8) is 2 + 6 * 5 / 10 = 5. Ramps that start from 0 add nothing
    // up to their first level, which is why the generators can sum several. The two early returns
    // also keep the division away from zero.
    if (level <= first) return from;
    if (level >= last) return to;
    return from + (to - from) * (level - first) / double(last - first);
}

// One move of a program: `angle` is the whole turn in degrees made over `time` seconds, not a
// speed, and an angle of 0 is a pause.
struct Step {
    int dir;
    double time;
    double angle;
};

// Every step ends in a semicolon, the last one too: {1, 0.05, 0.5} gives "1,0.05,0.5;". No steps
// give an empty text.
std::string program(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& s : steps) {
        text += std::to_string(s.dir) + "," + number(s.time) + "," + number(s.angle) + ";";
    }
    return text;
}

// Angles at least `apart` degrees from each other and, when `clear` is positive, from the entry point at 270.
std::vector<double> spread(Rng& rng, int count, double apart, double clear = 0) {
    // Draws whole degrees and rejects those too close to the ones kept. It gives up after 5000
    // draws, so a crowded request can return fewer angles than `count`.
    std::vector<double> angles;
    for (int tries = 0; static_cast<int>(angles.size()) < count && tries < 5000; ++tries) {
        double a = std::round(uniform(rng, 0, 360));
        auto away = [&](double b, double gap) {
            // The shorter way round the circle: for 350 and 10, 340 + 540 is 880, which leaves
            // 160, and 160 - 180 is 20 degrees. Adding 540 keeps the fmod argument positive.
            double d = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
            return d >= gap;
        };
        if (clear > 0 && !away(270, clear)) continue;
        if (std::all_of(angles.begin(), angles.end(), [&](double b) { return away(b, apart); })) angles.push_back(a);
    }
    std::sort(angles.begin(), angles.end());
    return angles;
}

// Semicolons stand between the angles only, with none at the end, unlike program().
std::string angleList(const std::vector<double>& angles) {
    std::string text;
    for (size_t i = 0; i < angles.size(); ++i) text += (i ? ";" : "") + number(angles[i]);
    return text;
}

// A program turning at `speed` degrees a second: steady, reversing, or changing pace.
std::vector<Step> motion(Rng& rng, double speed, bool reversing, bool changing, bool pausing) {
    std::vector<Step> steps;
    int dir = between(rng, 0, 1);
    // A steady motion needs one step; the others need at least two to show a change.
    int count = reversing || changing || pausing ? between(rng, 2, 4) : 1;
    for (int i = 0; i < count; ++i) {
        // Drawn even when the step turns out to be a pause; moving it below the branch would shift
        // the random sequence.
        double time = uniform(rng, 0.8, 2.2);
        double pace = changing ? uniform(rng, 0.5, 1.5) : 1.0;
        // Pauses fall on the odd steps, so a program starts with movement. The `continue` skips
        // the reversal, so a pause does not use up a change of direction.
        if (pausing && i % 2 == 1) {
            steps.push_back({dir, uniform(rng, 0.3, 0.8), 0});
            continue;
        }
        steps.push_back({dir, time, speed * pace * time});
        if (reversing) dir = 1 - dir;
    }
    return steps;
}

// AA programs start with a short nudge, so that whatever the step clock holds from the level before changes the start
// by a few frames only.
std::vector<Step> withNudge(std::vector<Step> steps) {
    steps.insert(steps.begin(), {1, 0.05, 0.5});
    return steps;
}

// Shaded sectors anywhere on the disc, `low` to `high` degrees wide (each next one up to 20 wider), eased by `e`.
std::string shadows(Rng& rng, int count, double low, double high, double e) {
    // Sectors are not kept apart and may overlap. With a `high` of 70 the second may be up to 90
    // wide before easing; a width of 60 at `e` 0.4 becomes 24.
    std::string text;
    for (int s = 0; s < count; ++s) {
        double start = std::round(uniform(rng, 0, 360));
        text += number(start) + "," + number(std::round(uniform(rng, low, high + 20 * s) * e)) + ";";
    }
    return text;
}

// Difficulty is eased by `ease` (0 none, 1 a lot) when a drawn level did not come out.
struct Draw {
    // Passed by value, but `rng` is a reference, so every copy advances the same generator.
    int level;
    double ease;
    Rng& rng;
};

// The cells follow the order of columnsOf(Game::AA). Level 1 is fixed and takes nothing from the
// generator.
std::vector<std::string> aaFirst(Draw d) {
    int i = d.level;
    // Turns ease into a factor from 1 down to 0.4, which scales the parts of the difficulty that
    // may give way.
    double e = 1 - 0.6 * d.ease;
    if (i == 1) {
        return {"1", "0", "1", "150", "90;30;150", program(withNudge({{1, 1.5, 20}, {0, 1.5, 20}})), "", "0"};
    }
    // Only the second climb is eased: level 120 asks for 8 + 12 = 20 balls at full difficulty and
    // round(8 + 4.8) = 13 at full ease, plus the random one.
    int balls = static_cast<int>(std::round(ramp(i, 2, 12, 2, 8) + ramp(i, 13, 120, 0, 12) * e)) + between(d.rng, 0, 1);
    int needles = i < 13 ? 0 : static_cast<int>(std::round(ramp(i, 13, 25, 1, 5) + ramp(i, 71, 120, 0, 5) * e));
    double speed = ramp(i, 2, 25, 60, 90) + ramp(i, 26, 40, 0, 60) * e + ramp(i, 71, 120, 0, 40) * e;
    // Levels 41 to 70 all reverse; from 71 on two in three do.
    bool reversing = i >= 41 && (i < 71 || between(d.rng, 0, 2) > 0);
    bool changing = i >= 71;
    std::string shadowText = shadows(d.rng, i < 56 ? 0 : i < 91 ? 1 : between(d.rng, 1, 3), 30, 70, e);
    int gap = between(d.rng, 130, 200);
    return {std::to_string(i),
            "0",
            std::to_string(balls),
            std::to_string(gap),
            angleList(spread(d.rng, needles, 14, 40)),
            program(withNudge(motion(d.rng, speed, reversing, changing, false))),
            shadowText,
            "0"};
}

std::vector<std::string> aaSecond(Draw d) {
    int i = d.level;
    double e = 1 - 0.6 * d.ease;
    if (i == 1) {
        return {"1", "0", "1", "150", "0;60;120;180", program(withNudge({{1, 2, 0}})), "", "0"};
    }
    // A crowded disc that stops and goes: few balls among many needles, shadows early.
    int balls = static_cast<int>(std::round(ramp(i, 2, 60, 2, 11) * e)) + 1;
    int needles = static_cast<int>(std::round(ramp(i, 2, 40, 4, 9) + ramp(i, 41, 60, 0, 3) * e));
    // The whole speed is eased here, not just the later climbs: level 40 turns at 130 degrees a
    // second, or 52 at full ease.
    double speed = ramp(i, 2, 40, 80, 130) * e + ramp(i, 41, 60, 0, 40) * e;
    bool reversing = i >= 26;
    std::string shadowText = shadows(d.rng, i < 11 ? 0 : i < 30 ? 1 : 2, 90, 150, e);
    int gap = between(d.rng, 130, 170);
    return {std::to_string(i),
            "0",
            std::to_string(balls),
            std::to_string(gap),
            angleList(spread(d.rng, needles, 20, 30)),
            program(withNudge(motion(d.rng, speed, reversing, false, true))),
            shadowText,
            "0"};
}

// Cells 3 to 5 hold the arcs of rings 0 to 2 and cells 6 to 8 their programs; a ring the level
// does not use leaves both empty. Cell 9 is the order of the balls' colours.
std::vector<std::string> bb(Draw d) {
    int i = d.level;
    double e = 1 - 0.6 * d.ease;
    std::vector<std::string> row(11);
    row[0] = std::to_string(i);
    row[1] = "0";
    row[2] = "300";
    if (i == 1) {
        // One whole ring of one colour: the ball finds its arc whenever it flies.
        row[5] = "0,360,2";
        row[9] = "2";
        row[10] = "1,1";
        return row;
    }
    int rings = i < 17 ? 1 : i < 37 ? 2 : 3;
    double speed = ramp(i, 2, 16, 40, 90) * e + ramp(i, 37, 60, 0, 40) * e;
    bool reversing = i >= 27;
    std::vector<int> order;
    for (int r = 0; r < rings; ++r) {
        // Rings are filled from 2 downwards, so a level with one ring uses ring 2, like the fixed
        // first level.
        int ring = 2 - r;
        // The cast cuts the fraction off, so the upper limit is 3 arcs at first, 4 from level 31
        // and 5 only at level 60.
        int arcs = between(d.rng, 2, 2 + static_cast<int>(ramp(i, 2, 60, 1, 3)));
        bool gaps = ring != 0 && r + 1 < rings;  // an outer ring leaves room for the balls of the rings inside it
        double total = gaps ? uniform(d.rng, 220, 300) : 360;
        std::string text;
        int colour = between(d.rng, 0, 6);
        std::vector<int> colours;
        int used = 0;
        for (int a = 0; a < arcs; ++a) {
            // The last arc takes what rounding left: a total of 250.7 in three arcs gives 83, 83
            // and 84.
            int span = a + 1 == arcs ? static_cast<int>(total) - used : static_cast<int>(total / arcs);
            // A step of 1 to 6 modulo 7 can't return to the same colour, so arcs drawn one after
            // the other differ.
            colour = (colour + between(d.rng, 1, 6)) % 7;
            colours.push_back(colour);
            text += "0," + std::to_string(span) + "," + std::to_string(colour) + ";";
            used += span;
        }
        row[3 + ring] = text;
        // One ball for each arc, shuffled within its ring only: the balls of ring 2 all come
        // before those of ring 1.
        std::shuffle(colours.begin(), colours.end(), d.rng);
        order.insert(order.end(), colours.begin(), colours.end());
        double ringSpeed = speed * uniform(d.rng, 0.7, 1.3);
        row[6 + ring] = program(motion(d.rng, ringSpeed, reversing, i >= 47, false));
    }
    std::string orderText;
    for (size_t k = 0; k < order.size(); ++k) orderText += (k ? "," : "") + std::to_string(order[k]);
    row[9] = orderText;
    int b = i < 9 ? 1 : i < 47 ? between(d.rng, 1, 2) : between(d.rng, 0, 3);
    row[10] = "1," + std::to_string(b);
    return row;
}

// DD columns per circle; joins the parts of each column with ":".
struct DDCircleDraw {
    std::vector<double> angles;
    std::vector<Step> steps;
    int reverse = 0;
    // Pairs of a side and the number of balls waiting there.
    std::vector<std::pair<int, int>> balls;
    int pulse = 0;
};

// An empty part keeps its separator, so the parts still line up with their circles: angles {10,
// 90} and {} give "10;90:".
std::vector<std::string> ddRow(int id, const std::vector<DDCircleDraw>& circles) {
    std::vector<std::string> row{std::to_string(id), "", "", "", "", "", ""};
    for (size_t c = 0; c < circles.size(); ++c) {
        std::string sep = c ? ":" : "";
        const DDCircleDraw& circle = circles[c];
        row[1] += sep + angleList(circle.angles);
        row[2] += sep + program(circle.steps);
        row[3] += sep + "0";
        row[4] += sep + std::to_string(circle.reverse);
        std::string balls;
        for (auto [side, count] : circle.balls) balls += std::to_string(side) + "," + std::to_string(count) + ";";
        row[5] += sep + balls;
        row[6] += sep + std::to_string(circle.pulse);
    }
    return row;
}

std::vector<std::pair<int, int>> sides(Rng& rng, int count, int balls) {
    // There are four sides to deal from, so `count` must not exceed 4. Shuffling keeps the chosen
    // sides distinct, and each gets at least one ball.
    std::vector<int> all{0, 1, 2, 3};
    std::shuffle(all.begin(), all.end(), rng);
    std::vector<std::pair<int, int>> groups;
    // The first side carries the full count, the others one fewer now and then.
    for (int s = 0; s < count; ++s) groups.push_back({all[s], std::max(1, balls + (s ? between(rng, -1, 0) : 0))});
    return groups;
}

std::vector<std::string> ddOne(Draw d) {
    int i = d.level;
    double e = 1 - 0.6 * d.ease;
    if (i == 1) return ddRow(1, {{{}, {}, 0, {{0, 1}, {1, 1}}, 0}});
    DDCircleDraw c;
    int sideCount = i < 11 ? 1 : i < 21 ? 2 : i < 31 ? 3 : 4;
    int balls = static_cast<int>(std::round(ramp(i, 2, 10, 2, 5) * e + ramp(i, 41, 60, 0, 2) * e));
    // With several sides the count is per side and starts lower: level 10 has 5 balls on one side,
    // level 11 has 3 for each of two, less the odd one that sides() takes off.
    if (sideCount > 1) balls = static_cast<int>(std::round(ramp(i, 11, 40, 2, 4) * e)) + 1;
    c.balls = sides(d.rng, sideCount, balls);
    c.angles = spread(d.rng, i < 11 ? 0 : static_cast<int>(ramp(i, 11, 60, 1, 4)), 25);
    double speed = ramp(i, 2, 40, 70, 130) * e + ramp(i, 41, 60, 0, 30) * e;
    c.steps = motion(d.rng, speed, i >= 51, i >= 51, false);
    c.reverse = i >= 41 ? 1 : 0;
    return ddRow(i, {c});
}

std::vector<std::string> ddTwo(Draw d) {
    int i = d.level;
    double e = 1 - 0.6 * d.ease;
    // Circle 0 is the lower one; its queue below and the upper circle's queue above keep clear of each other.
    if (i == 1) return ddRow(1, {{{}, {}, 0, {{1, 1}}, 0}, {{}, {}, 0, {{0, 1}}, 0}});
    std::vector<DDCircleDraw> circles(2);
    int sideCount = i < 16 ? 1 : i < 46 ? 2 : 3;
    int dir = between(d.rng, 0, 1);
    for (int k = 0; k < 2; ++k) {
        DDCircleDraw& c = circles[k];
        int balls = static_cast<int>(std::round(ramp(i, 2, 15, 2, 4) * e));
        c.balls = sides(d.rng, sideCount, std::max(1, balls));
        c.angles = spread(d.rng, i < 16 ? 0 : static_cast<int>(ramp(i, 16, 60, 1, 3)), 40);
        double speed = (ramp(i, 2, 45, 120, 170) + ramp(i, 46, 60, 0, 30)) * e;
        c.steps = motion(d.rng, speed, i >= 46, false, false);
        // The two circles turn opposite ways.
        for (Step& s : c.steps) s.dir = k == 0 ? dir : 1 - dir;
        // From level 31 only the upper circle has this set; from level 40 both do.
        c.reverse = i >= 31 && (k == 1 || i >= 40) ? 2 : 0;
    }
    return ddRow(i, circles);
}

std::vector<std::string> ddPulse(Draw d) {
    int i = d.level;
    double e = 1 - 0.6 * d.ease;
    if (i == 1) return ddRow(1, {{{0, 180}, {}, 0, {{0, 1}, {1, 1}}, 1}});
    DDCircleDraw c;
    c.pulse = i < 16 ? 1 : i < 31 ? 2 : 3;
    // The wider gap of 80 still leaves room for the three angles asked for at level 60; the cast
    // keeps it at two before that.
    c.angles = spread(d.rng, static_cast<int>(ramp(i, 2, 60, 2, 3)), c.pulse == 1 ? 30.0 : 80.0);
    int sideCount = i < 46 ? between(d.rng, 1, 2) : between(d.rng, 2, 3);
    int balls = static_cast<int>(std::round(ramp(i, 2, 45, 2, 4) * e));
    c.balls = sides(d.rng, sideCount, std::max(1, balls));
    double speed = ramp(i, 2, 60, 70, 120) * e;
    c.steps = motion(d.rng, speed, false, i >= 46, false);
    c.reverse = i >= 46 ? 2 : 0;
    return ddRow(i, {c});
}

std::vector<std::string> ff(Draw d) {
    int i = d.level;
    double e = 1 - 0.6 * d.ease;
    // A needle swaying a few degrees about the bottom: every ball meets it.
    if (i == 1) return {"1", "273", program({{1, 0.6, 6}, {0, 0.6, 6}}), "0", ""};
    // The first climb is not eased, so there are at least two needles and the division by
    // `needles` below is never by zero.
    int needles = static_cast<int>(std::round(ramp(i, 2, 40, 2, 7) + ramp(i, 41, 60, 0, 3) * e));
    double speed = ramp(i, 2, 30, 40, 90) * e + ramp(i, 41, 60, 0, 30) * e;
    // Pauses belong to levels 21 to 30 only; reversing takes over from 31 and changes of pace join
    // at 46.
    std::vector<Step> steps = motion(d.rng, speed, i >= 31, i >= 46, i >= 21 && i < 31);
    int reverse = i < 36 ? 0 : i < 46 ? 1 : between(d.rng, 1, 2);
    // The gap is 60 percent of an even spacing: six needles stand at least 0.6 * 60 = 36 degrees
    // apart.
    return {std::to_string(i), angleList(spread(d.rng, needles, 360.0 / needles * 0.6)), program(steps),
            std::to_string(reverse), ""};
}

// Chosen by file, not by game, because sets of the same game have difficulty curves of their own.
std::vector<std::string> drawLevel(const LevelSet& set, Draw d) {
    if (set.file == "Hurdle.db") return aaFirst(d);
    if (set.file == "Hurdle2.db") return aaSecond(d);
    if (set.file == "bbHurdle.db") return bb(d);
    if (set.file == "ddHurdle.db") return ddOne(d);
    if (set.file == "dd1Hurdle.db") return ddTwo(d);
    if (set.file == "dd2Hurdle.db") return ddPulse(d);
    return ff(d);
}

// Names and order must match the cells that the game's generators write, as rows carry values
// without names.
std::vector<std::string> columnsOf(Game game) {
    switch (game) {
        case Game::AA:
            return {"MyId", "MyKind", "MyBalls", "MyGap", "MyAngles", "MyActions", "MyShadows", "MyPass"};
        case Game::BB:
            return {"MyId",       "MyKind",     "MyRadius",   "MyArcs0", "MyArcs1", "MyArcs2",
                    "MyActions0", "MyActions1", "MyActions2", "MyBalls", "MySpeed"};
        case Game::DD:
            return {"MyId", "MyAngles", "MyActions", "MyKind", "MyReverse", "MyBalls", "MyPulse"};
        case Game::FF:
            return {"MyId", "MyAngles", "MyActions", "MyReverse", "MyKind"};
    }
    return {};
}

}  // namespace

// Returns the full set or nothing: one level that fails all its attempts abandons the file and
// fills `error`, which is otherwise left alone.
std::optional<LevelFile> DesignSet(const LevelSet& set, unsigned seed, std::string& error) {
    LevelFile file;
    file.columns = columnsOf(set.game);
    Rng rng(seed);
    for (int level = 1; level <= set.levels; ++level) {
        bool done = false;
        std::string why;
        for (int attempt = 0; attempt < 50 && !done; ++attempt) {
            // A level is drawn at full difficulty a few times before it is eased.
            double ease = std::min(1.0, std::max(0, attempt - 10) / 20.0);
            // Attempts 0 to 10 have ease 0, attempt 20 has 0.5, and from attempt 30 on it stays at
            // 1.
            std::vector<std::string> row = drawLevel(set, {level, ease, rng});
            // The proof runs on the finished texts, so it judges the rounded values that are
            // stored, not the numbers they were drawn from.
            Proof proof = ProveLevel(set.game, row, level == 1);
            why = proof.why;
            // A level that makes the player wait long for each chance is dull, however winnable.
            if (proof.won && !proof.taps.empty() &&
                proof.taps.back() > kMaxWait * static_cast<int>(proof.taps.size() + 1)) {
                // The limit is 300 frames for each tap plus one more share: with two taps the last
                // may come at frame 900 at the latest.
                proof.won = false;
                why = "the player waits too long";
            }
            if (proof.won) {
                file.rows.push_back(std::move(row));
                done = true;
            }
        }
        if (!done) {
            // Gives the reason of the last attempt only; earlier ones may have failed for others.
            error = std::string(set.file) + ": level " + std::to_string(level) + " did not come out: " + why;
            return std::nullopt;
        }
    }
    return file;
}

}  // namespace levels
