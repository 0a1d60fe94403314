/*
 * Plays whole rounds of the hexagon game without a screen and reads them through the events that a
 * deal or a drop returns. The round takes its random numbers from a function, so a test can script
 * the pieces or feed a seeded generator. Short cases pin events and scores, a save is resumed and
 * compared by hash, and a long seeded run applies the rule checks after every drop. The death
 * tests show that those checks do stop on a broken round.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "RulesCheck.h"
#include "hexagon/HexRound.h"

namespace {

using Kind = HexEvent::Kind;

std::string kinds(const std::vector<HexEvent>& events) {
    // The letters are looked up by enum value, so their order must follow the order of the event
    // kinds.
    std::string out;
    for (const HexEvent& e : events) out += "PCSDX"[static_cast<int>(e.kind)];
    return out;
}

// Draws from a fixed list, then the lowest value.
HexRound::Draw drawsOf(std::vector<int> values) {
    // Shared, so copies of the draw function go on through one list and don't each start again.
    auto queue = std::make_shared<std::vector<int>>(std::move(values));
    return [queue](int lo, int) {
        // With an empty list a deal draws the lowest family, which is the single cell.
        if (queue->empty()) return lo;
        const int v = queue->front();
        queue->erase(queue->begin());
        return v;
    };
}

TEST(HexRound, DrawnTypesComeByFamily) {
    // The first draw picks the family and the second is the type itself: 45 picks a family that
    // holds 6, and 6 is returned as drawn.
    const std::pair<std::vector<int>, int> cases[] = {
        {{0}, 0}, {{19}, 0}, {{20, 2}, 2}, {{45, 6}, 6}, {{60, 7}, 7}, {{79, 18}, 18}, {{80, 24}, 24}, {{99, 19}, 19},
    };
    for (const auto& [draws, type] : cases) EXPECT_EQ(HexRound::drawType(drawsOf(draws)), type) << draws[0];
}

TEST(HexRound, DropsAgainstTheirEventsAndScores) {
    // The bottom row of the board, 5 cells, full but for its first cell.
    struct Case {
        const char* name;
        std::vector<HexCell> cells;
        const char* events;  // P placed, C cleared, S scored, D dealt, X stuck
        int score;
    };
    const Case cases[] = {
        {"a single cell", {{4, 4}}, "PCS", 1},
        {"the row's last cell", {{0, 0}}, "PCS", 1 + 10 + 5},
        {"a filled cell", {{0, 1}}, "", 0},
        {"off the board", {{0, 5}}, "", 0},
        {"two cells for one", {{4, 4}, {4, 5}}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HexRound round(drawsOf({}));  // three single cells
        for (int col = 1; col < 5; ++col) round.setCell({0, col}, 2);
        ASSERT_EQ(kinds(round.deal()), "DDD");
        const std::vector<HexEvent> events = round.drop(1, c.cells);
        rulecheck::afterMove("hexagon", round);
        EXPECT_EQ(kinds(events), c.events);
        EXPECT_EQ(round.score(), c.score);
        // A refused drop returns no events, so there is nothing to index. An accepted one empties
        // its slot, and two offers remain, so no new ones are dealt.
        if (!events.empty()) {
            EXPECT_EQ(round.offer(1), -1);
            EXPECT_EQ(events[2].total, c.score);
        }
    }
}

TEST(HexRound, TheLastPieceBringsThreeMoreAndAFullBoardIsStuck) {
    HexRound round(drawsOf({}));
    round.deal();
    round.drop(0, {{4, 0}});
    round.drop(1, {{4, 1}});
    EXPECT_EQ(kinds(round.drop(2, {{4, 2}})), "PCSDDD");
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(round.offer(slot), 0);
    // Every cell but the middle one filled: only single cells fit, and the last one fills every line.
    HexRound full(drawsOf({}));
    for (int r = 0; r < kHexBoardRows; ++r) {
        for (int c = 0; c < hexRowLength(r, kHexBoardRows); ++c) full.setCell({r, c}, 3);
    }
    full.setCell({4, 4}, 0);
    full.deal(1);  // three rhombi: nothing fits in one free cell
    EXPECT_FALSE(full.anyFits());
    full.deal(0);
    EXPECT_TRUE(full.anyFits());
    const std::vector<HexEvent> events = full.drop(0, {{4, 4}});
    ASSERT_EQ(kinds(events), "PCS");
    // Three lines pass through the middle cell, but every other line was already full, so the drop
    // completes all 27: 1 + 3780 + 243 points.
    EXPECT_EQ(events[1].lines.size(), 27u);
    EXPECT_EQ(events[1].points, 1 + 5 * 27 * 28 + 27 * 9);
    EXPECT_TRUE(full.board().empty());
}

TEST(HexRound, TheSaveKeepsBoardPiecesAndScore) {
    // The draws go in pairs of family and type, which deals types 5, 9 and 20.
    HexRound round(drawsOf({40, 5, 70, 9, 90, 20}));
    round.deal();
    round.drop(0, *round.board().placeAt(round.offer(0), HexCell{4, 4}));
    const HexData data = round.save(1);
    const std::optional<HexData> read = HexData::decode(data.encode().data(), HexData::kBytes);
    ASSERT_TRUE(read);
    HexRound resumed;
    resumed.restore(*read);
    // The score is set in a call of its own after restoring, and the best score is taken from the
    // old round, before the hashes are compared.
    resumed.resetScore(read->score, round.best());
    EXPECT_EQ(resumed.hash(), round.hash());
    EXPECT_EQ(read->offers[0].slot, 1) << "the empty slot is not written";
}

// Plays `moves` drops at random places; a stuck board is given three single cells while it may, else a new game.
HexRound seededGame(unsigned seed, int moves) {
    // One generator serves both the deals and the choice of moves, so an extra or missing draw
    // anywhere changes the rest of the game.
    auto rng = std::make_shared<std::mt19937>(seed);
    // Both ends are included. A standard distribution could give other numbers on another library
    // and so another final hash.
    HexRound round([rng](int lo, int hi) { return lo + static_cast<int>((*rng)() % (hi - lo + 1)); });
    round.deal();
    int continues = 0;
    for (int move = 0; move < moves; ++move) {
        std::vector<std::pair<int, std::vector<HexCell>>> places;
        for (int slot = 0; slot < 3; ++slot) {
            if (round.offer(slot) == -1) continue;
            for (int r = -7; r <= 4; ++r) {
                for (int q = -7; q <= 7; ++q) {
                    if (auto cells = round.board().placeAt(round.offer(slot), q, r)) places.push_back({slot, *cells});
                }
            }
        }
        EXPECT_FALSE(places.empty());
        // The expectation above doesn't stop the run, and without this the next line would take a
        // remainder by zero.
        if (places.empty()) break;
        const auto& [slot, cells] = places[(*rng)() % places.size()];
        const std::vector<HexEvent> events = round.drop(slot, cells);
        rulecheck::afterMove("hexagon", round);
        if (events.back().kind == Kind::Stuck) {
            if (continues < 3) {
                ++continues;
                // Full lines are cleared by each drop, so a free cell is left and three single
                // cells can go on.
                round.deal(0);
            } else {
                continues = 0;
                round.clearBoard();
                round.resetScore(0, round.best());
                round.deal();
            }
        }
    }
    return round;
}

TEST(HexRound, ASeededRunOfThreeThousandDropsStaysSoundAndGivesTheSameRound) {
    const HexRound round = seededGame(777, 3000);
    // Two runs must agree with each other; the fixed value below also notices a change in rules,
    // draw order or hashing, and has to be renewed when such a change is intended.
    EXPECT_EQ(round.hash(), seededGame(777, 3000).hash());
    EXPECT_EQ(round.hash(), 0x46779a0a197deda3ULL) << std::hex << round.hash();
}

TEST(HexRoundDeathTest, ACorruptedRoundIsCaught) {
    HexRound colour;
    colour.setCell({2, 2}, 12);
    EXPECT_DEATH(rulecheck::afterMove("hexagon", colour), "holds colour 12");
    HexData data;
    data.offers[0] = {40, 1};
    HexRound offer;
    // Restoring takes the data as it is; the range check on types sits in decoding, which this
    // bypasses.
    offer.restore(data);
    EXPECT_DEATH(rulecheck::afterMove("hexagon", offer), "slot 1 offers type 40");
}

}  // namespace
