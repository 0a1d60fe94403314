// The shooters' rounds check what must always hold after every move: a round built from a corrupt level stops at once
// naming its game, and long random play with the checks on stays sound.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "RulesCheck.h"
#include "aa/rules/AARound.h"
#include "aa/rules/BBRound.h"
#include "aa/rules/DDRound.h"
#include "aa/rules/FFRound.h"

namespace {

const std::vector<MyAction> kProgram = {{0, 1.5f, 180}, {1, 0.7f, 90}, {0, 0.4f, 270}};

TEST(RoundChecksDeathTest, ACorruptLevelStopsTheRoundNamingItsGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(rulecheck::enabled());

    AALevel tooManyBalls;
    tooManyBalls.ballCount = AARound::kMaxBalls + 1;
    EXPECT_DEATH(AARound(tooManyBalls, 0), "rules check failed in AA: more queued balls");

    BBLevel noColour;
    noColour.radius = 300;
    noColour.rings[0] = {{0, 90, 9}};
    noColour.order = {1};
    EXPECT_DEATH(BBRound{noColour}, "rules check failed in BB: an arc of no colour");

    // Two ball groups on one side: the second queue takes the place of the first, and balls go missing.
    DDLevel twoGroups;
    twoGroups.circles.push_back({{}, {}, 0, {{1, 3}, {1, 5}}, 0});
    EXPECT_DEATH(DDRound{twoGroups}, "rules check failed in DD: side 1 holds 5 of its 3 balls");

    FFLevel lostNeedle{{45, NAN}, {}, 0};
    EXPECT_DEATH(FFRound{lostNeedle}, "rules check failed in FF: a needle off the circle");
}

// Plays `frames` frames of random taps, reviving a failed round a few times and starting a new one after that, with
// `validate` asked after every frame as well (a round with no revive starts anew at once). Counts the ends it met, so
// that the play is known to reach them.
struct Ends {
    int won = 0;
    int failed = 0;
};

template <class Round, class Make>
Ends playAtRandom(Make make, unsigned seed, int frames, bool (*over)(const Round&), bool (*lost)(const Round&),
                  bool (*aim)(const Round&) = nullptr) {
    std::mt19937 chance(seed);
    Ends ends;
    Round round = make(chance);
    int revives = 0;
    for (int f = 0; f < frames; ++f) {
        if (chance() % 6 == 0 && (!aim || aim(round))) round.tap();
        round.step(kFrameInterval);
        const std::string problem = round.validate();
        EXPECT_EQ(problem, "") << "frame " << f << "\n" << round.describe();
        if (!problem.empty()) return ends;
        if (lost(round)) {
            ++ends.failed;
            if constexpr (requires { round.revive(); }) {
                if (revives++ < 3) {
                    round.revive();
                    continue;
                }
            }
        } else if (!over(round)) {
            continue;
        } else {
            ++ends.won;
        }
        revives = 0;
        round = make(chance);
    }
    return ends;
}

float anyAngle(std::mt19937& chance) {
    return static_cast<float>(chance() % 3600) / 10.0f;
}

TEST(RoundChecks, RandomPlayOfEveryShooterStaysSound) {
    const Ends aa = playAtRandom<AARound>(
        [](std::mt19937& chance) {
            AALevel level;
            level.ballCount = 4 + static_cast<int>(chance() % 12);
            level.gap = 100;
            for (int n = static_cast<int>(chance() % 5); n > 0; --n) level.angles.push_back(anyAngle(chance));
            level.program = kProgram;
            return AARound(level, 0, [&chance] { return static_cast<int>(chance() % 7); });
        },
        1, 40000, [](const AARound& r) { return r.won(); }, [](const AARound& r) { return r.failed(); });

    const Ends bb = playAtRandom<BBRound>(
        [](std::mt19937& chance) {
            BBLevel level;
            level.radius = 300;
            level.speed = {static_cast<int>(1 + chance() % 3), static_cast<int>(chance() % 3)};
            // The outer ring is met first; one or two arcs fill each ring, and the column holds their colours in
            // turn, so that a lucky player wins.
            for (int ring = 2; ring >= 0; --ring) {
                const int arcs = 1 + static_cast<int>(chance() % 2);
                for (int arc = 0; arc < arcs; ++arc) {
                    const int colour = static_cast<int>(chance() % 7);
                    level.rings[ring].push_back({0, 360 / arcs, colour});
                    level.order.push_back(colour);
                }
                level.programs[ring] = kProgram;
            }
            return BBRound(level);
        },
        2, 40000, [](const BBRound& r) { return r.won(); }, [](const BBRound& r) { return r.lost(); });

    const Ends dd = playAtRandom<DDRound>(
        [](std::mt19937& chance) {
            DDLevel level;
            const int circles = 1 + static_cast<int>(chance() % 2);
            for (int c = 0; c < circles; ++c) {
                DDCircleLevel circle;
                for (int n = static_cast<int>(chance() % 3); n > 0; --n) circle.angles.push_back(anyAngle(chance));
                circle.program = kProgram;
                circle.reverseMode = static_cast<int>(chance() % 3);
                circle.pulse = static_cast<int>(chance() % 4);
                for (int side = 0; side < 4; ++side) {
                    if (chance() % 2) circle.balls.push_back({side, 1 + static_cast<int>(chance() % 6)});
                }
                level.circles.push_back(circle);
            }
            return DDRound(level, [&chance] { return static_cast<int>(chance() % 7); });
        },
        3, 40000, [](const DDRound& r) { return r.won(); }, [](const DDRound& r) { return r.failed(); });

    const Ends ff = playAtRandom<FFRound>(
        [](std::mt19937& chance) {
            FFLevel level;
            for (int n = 3 + static_cast<int>(chance() % 6); n > 0; --n) level.angles.push_back(anyAngle(chance));
            level.program = kProgram;
            level.reverseMode = static_cast<int>(chance() % 3);
            return FFRound(level, [&chance] { return static_cast<int>(chance() % 7); });
        },
        4, 40000, [](const FFRound& r) { return r.won(); }, [](const FFRound& r) { return r.failed(); },
        // Mostly when an empty needle is about to pass the column, so that some rounds are won.
        [](const FFRound& r) {
            for (const FFCircleInfo& needle : r.needles()) {
                if (!needle.hasBall && std::fabs(needle.angle - 270) < 6) return true;
            }
            return r.rising();
        });

    for (const auto& [game, ends] : {std::pair{"AA", aa}, {"BB", bb}, {"DD", dd}, {"FF", ff}}) {
        EXPECT_GT(ends.won, 0) << game;
        EXPECT_GT(ends.failed, 0) << game;
    }
}

}  // namespace
