/*
 * Plays whole rounds and checks them through the events, scores and offers they give back. A round
 * is given weighted shape kinds and a draw function, deals three pieces into slots 1 to 3, and
 * takes drops by slot and origin. An accepted drop reports placed, cleared and scored in that
 * order, then a new deal if the hand is used up, and stuck if nothing fits. Scripted draws make
 * single moves predictable, while a seeded generator drives a long run whose final hash is pinned.
 */
#include <gtest/gtest.h>

#include <random>

#include "RulesCheck.h"
#include "placement/PlacementRound.h"

namespace {

using Kind = PlacementEvent::Kind;

std::string kinds(const std::vector<PlacementEvent>& events) {
    std::string out;
    // The kind's number is the index into the letters, so they must stay in the order of the enum,
    // and a new kind needs a letter here.
    for (const PlacementEvent& e : events) out += "PCSDX"[static_cast<int>(e.kind)];
    return out;
}

// Shape 1 is the single cell, 2 the bar of two across, 29 the bar of five across.
PlacementRound roundWith(std::vector<int> draws) {
    PlacementRound round;
    // The draw function is copied into the round, so the queue is held by a shared pointer: the
    // copies then use up one and the same list.
    auto queue = std::make_shared<std::vector<int>>(std::move(draws));
    // Weight 1 each, so that a draw r picks the r-th kind.
    std::vector<std::pair<int, int>> table;
    for (int id = 1; id <= kShapeCount; ++id) table.emplace_back(id, 1);
    // Draw r gives shape r + 1, as ids start at 1: 28 is the bar of five. When the script runs
    // out, the lowest number of the asked range is returned, so later deals stay predictable.
    round.setKinds(table, [queue](int lo, int) {
        if (queue->empty()) return lo;
        const int r = queue->front();
        queue->erase(queue->begin());
        return r;
    });
    return round;
}

TEST(PlacementRound, DropsAgainstTheirEventsAndScores) {
    struct Case {
        const char* name;
        int filledRow;  // row 0 filled but for columns 0 and 1, or -1 for an empty board
        int slot;
        ShapeCell origin;
        const char* events;  // P placed, C cleared, S scored, D dealt, X stuck
        int lines;
        int score;
    };
    const Case cases[] = {
        {"single cell, nothing full", -1, 1, {3, 3}, "PCS", 0, 1},
        {"two cells finish a row", 0, 2, {0, 0}, "PCS", 1, 2 + 10},
        {"off the board", -1, 1, {10, 0}, "", 0, 0},
        {"on a filled cell", 0, 1, {0, 5}, "", 0, 0},
        {"empty slot", -1, 3, {0, 0}, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementRound round = roundWith({0, 1});
        if (c.filledRow >= 0) {
            for (int col = 2; col < 10; ++col) round.setCell(c.filledRow, col, 3);
        }
        ASSERT_EQ(kinds(round.deal()), "DDD");
        ASSERT_EQ(round.offer(1), 1);
        ASSERT_EQ(round.offer(2), 2);
        // The other two slots are still full, so this drop brings no new deal and slot 3 stays
        // empty.
        if (c.slot == 3) round.drop(3, {5, 5});  // empties slot 3 first
        // Taken after the drop that empties slot 3, so its points do not count in the case.
        const int before = round.score();
        const std::vector<PlacementEvent> events = round.drop(c.slot, c.origin);
        rulecheck::afterMove("placement", round);
        // A refused drop gives no events at all. An accepted one reports a clearing even when no
        // line is full, which keeps the score event at index 2.
        EXPECT_EQ(kinds(events), c.events);
        EXPECT_EQ(round.score() - before, c.score);
        if (!events.empty()) {
            EXPECT_EQ(events[1].lines.count(), c.lines);
            EXPECT_EQ(events[2].from, before);
            EXPECT_EQ(events[2].total, round.score());
            EXPECT_EQ(round.offer(c.slot), 0);
        }
    }
}

TEST(PlacementRound, ACrossingCountsForBothLinesAndTheLastPieceBringsThreeMore) {
    // The first three draws deal single cells, the next three deal bars of two.
    PlacementRound round = roundWith({0, 0, 0, 1, 1, 1});
    // Row 4 and column 4 full but for their crossing.
    for (int k = 0; k < 10; ++k) {
        if (k == 4) continue;
        round.setCell(4, k, 2);
        round.setCell(k, 4, 2);
    }
    round.deal();
    // Neither corner touches row 4 or column 4, so these two drops score a point each and leave
    // slot 1 as the last piece.
    round.drop(2, {0, 0});
    round.drop(3, {9, 9});
    const std::vector<PlacementEvent> events = round.drop(1, {4, 4});
    ASSERT_EQ(kinds(events), "PCSDDD");
    EXPECT_EQ(events[1].lines.rows, std::vector<int>{4});
    EXPECT_EQ(events[1].lines.cols, std::vector<int>{4});
    // One cell plus 30 for two lines, 31 points. The crossing cell is paid once as a cell.
    EXPECT_EQ(events[2].points, 1 + lineBonus(2));
    EXPECT_TRUE(events[2].best);
    EXPECT_EQ(round.board().at(4, 0), 0);
    // The lines were filled with colour 2, so the 4 comes from the dropped piece.
    EXPECT_EQ(round.board().at(0, 0), 4) << "the first cell stays";
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(round.offer(k), 2);
}

TEST(PlacementRound, ABoardWhereNothingFitsIsStuckAndAContinueOffersSingleCells) {
    PlacementRound round = roundWith({28, 28, 28});  // three bars of five across
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            // On a chequered board no two free cells touch. Leaving (9, 9) open joins it to (9, 8)
            // and (8, 9), but the longest free run across is still two cells, too short for the
            // bar of five.
            if ((r + c) % 2 == 0 && !(r == 9 && c == 9)) round.setCell(r, c, 1);
        }
    }
    EXPECT_EQ(kinds(round.settle()), "DDDX");
    EXPECT_FALSE(round.anyFits());
    EXPECT_EQ(kinds(round.revive(1)), "DDD");
    EXPECT_EQ(round.continues(), 1);
    EXPECT_TRUE(round.anyFits());
    // A prop's cell that fills nothing clears nothing.
    round.setCell(9, 9, 4);
    EXPECT_EQ(round.clearFull().lines.count(), 0);
    // Row 0 is now full, while the columns keep their free cells from the chequered pattern.
    for (int c = 0; c < 10; ++c) round.setCell(0, c, 4);
    EXPECT_EQ(round.clearFull().lines.rows, std::vector<int>{0});
    // The total is exactly 10, so neither the continue nor clearFull added points: whoever clears
    // this way must add the bonus separately.
    const int total = round.addPoints(lineBonus(1)).total;
    EXPECT_EQ(total, 10);
    EXPECT_EQ(round.score(), 10);
    rulecheck::afterMove("placement", round);
}

TEST(PlacementRound, TheSaveKeepsBoardScoreAndPiecesAndANewGameOnlyTheBest) {
    PlacementRound round = roundWith({4, 5, 6});
    round.deal();
    // Leaves slot 1 empty, so the save also has to carry a 0 among the pieces.
    round.drop(1, {2, 2});
    const SAVE_DATA_VALUE save = round.save();
    PlacementRound resumed;
    // This round has no kinds set: resuming takes the pieces from the save and needs no draw.
    resumed.restore(save, true);
    EXPECT_EQ(resumed.board().cells(), round.board().cells());
    EXPECT_EQ(resumed.score(), round.score());
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(resumed.offer(k), round.offer(k));
    PlacementRound fresh;
    fresh.restore(save, false);
    EXPECT_EQ(fresh.score(), 0);
    EXPECT_EQ(fresh.best(), round.best());
    EXPECT_TRUE(fresh.board().empty());
    EXPECT_TRUE(fresh.offersEmpty());
}

// Plays `moves` drops at random fitting places; a stuck board takes a continue while it may, else a new game.
PlacementRound seededGame(unsigned seed, int moves) {
    auto rng = std::make_shared<std::mt19937>(seed);
    PlacementRound round;
    std::vector<std::pair<int, int>> table;
    for (int id = 1; id <= kShapeCount; ++id) table.emplace_back(id, id % 7 + 1);
    // The remainder is taken by hand because the standard fixes the numbers of mt19937 but not
    // those of its distributions; the pinned hash would otherwise depend on the library. Both ends
    // of the range are included.
    round.setKinds(table, [rng](int lo, int hi) { return lo + static_cast<int>((*rng)() % (hi - lo + 1)); });
    round.settle();
    for (int move = 0; move < moves; ++move) {
        // Places are listed by slot, row and column, and the same generator deals and chooses.
        // Changing this order or adding a draw changes the whole game and its hash.
        std::vector<std::pair<int, ShapeCell>> places;
        for (int k = 1; k <= 3; ++k) {
            if (round.offer(k) == 0) continue;
            const PlacementPiece piece = PlacementPiece::ofShape(round.offer(k));
            for (int r = 0; r < 10; ++r) {
                for (int c = 0; c < 10; ++c) {
                    if (round.board().fits(piece, {r, c})) places.push_back({k, {r, c}});
                }
            }
        }
        // A stuck board was dealt with after the previous move, so some place must be left. The
        // break keeps the remainder below from dividing by zero.
        EXPECT_FALSE(places.empty());
        if (places.empty()) break;
        const auto& [slot, origin] = places[(*rng)() % places.size()];
        const std::vector<PlacementEvent> events = round.drop(slot, origin);
        rulecheck::afterMove("placement", round);
        if (events.back().kind == Kind::Stuck) {
            if (round.continues() < 3) {
                round.revive(1);
            } else {
                // Restoring with false keeps the best score but leaves the offers empty, so settle
                // has to deal before the next move.
                round.restore(round.save(), false);
                round.settle();
            }
        }
    }
    return round;
}

TEST(PlacementRound, ASeededRunOfThreeThousandDropsStaysSoundAndGivesTheSameRound) {
    const PlacementRound round = seededGame(424242, 3000);
    EXPECT_EQ(round.hash(), seededGame(424242, 3000).hash());
    // The comparison above shows that a run repeats; this one ties it to a known result, so a
    // change in rules, shapes or draw order shows up here.
    EXPECT_EQ(round.hash(), 0x5951a85730c9daceULL) << std::hex << round.hash();
}

TEST(PlacementRoundDeathTest, ACorruptedBoardIsCaught) {
    PlacementRound colour;
    // setCell accepts the colour as it is; the check after the move is what stops on it.
    colour.setCell(3, 3, 9);
    EXPECT_DEATH(rulecheck::afterMove("placement", colour), "holds colour 9");
    SAVE_DATA_VALUE save;
    save.saved = true;
    save.shapeIds = {99, 0, 0};
    PlacementRound offer;
    // The save goes straight into the round without being decoded from text, where an id beyond
    // the table is refused.
    offer.restore(save, true);
    EXPECT_DEATH(rulecheck::afterMove("placement", offer), "slot 1 offers shape 99");
}

}  // namespace
