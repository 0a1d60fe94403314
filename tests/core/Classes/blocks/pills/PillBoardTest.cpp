/*
 * Checks the rules of the pill game on the board alone, without scene or animation. A piece is
 * moved or turned after the board has allowed it, then added; markLines() marks the runs,
 * removeMarked() takes them out and scores them, and fall() closes the gaps, which may make new
 * runs, so the three are repeated until nothing is marked. Rows count upwards from 0 at the
 * bottom. Saved games go through encode(), decode() and restore(). Tests with random play set a
 * seed first, so that they repeat exactly.
 */
#include "pills/PillBoard.h"

#include <gtest/gtest.h>

#include "PubRandom.h"

namespace {

void virus(PillBoard& board, int row, int col, int colour) {
    board.add(PillPiece::makeVirus(row, col, colour));
}

// A pill lives in a box of two by two cells whose lower left corner is its row and column. Lying,
// it fills the lower two; after one turn it stands in the right column of the box, so the pill
// made at column 3 then stands in column 4.
TEST(PillBoard, AQuarterTurnWalksTheFirstHalfRoundAndFourComeBack) {
    PillPiece pill = PillPiece::pill(5, 3, 0, 1);
    pill.turn();
    EXPECT_EQ(pill.orientation, 1);
    ASSERT_TRUE(pill.cell(0, 1) && pill.cell(1, 1));
    EXPECT_FALSE(pill.cell(0, 0));
    EXPECT_EQ(pill.cell(0, 1)->colour, 0);  // the first half is at the bottom
    EXPECT_EQ(pill.cell(0, 1)->row, 5);
    EXPECT_EQ(pill.cell(0, 1)->col, 4);
    EXPECT_EQ(pill.cell(1, 1)->row, 6);
    EXPECT_EQ(pill.cell(1, 1)->col, 4);
    pill.turn();
    EXPECT_EQ(pill.cell(0, 1)->colour, 0);  // and then on the right
    EXPECT_EQ(pill.cell(0, 0)->colour, 1);
    pill.turn();
    pill.turn();
    EXPECT_EQ(pill.orientation, 0);
    EXPECT_EQ(pill.cell(0, 0)->colour, 0);
    EXPECT_EQ(pill.cell(0, 0)->col, 3);
    EXPECT_EQ(pill.cell(0, 1)->col, 4);
}

// Fixes the level values at chosen points: the interval is 0.42 at level 15 as well as at 19, and
// a level past 19 is played as level 1.
TEST(PillBoard, LevelFormulas) {
    struct Case {
        int level;
        int viruses;
        float interval;
    };
    for (Case c : {Case{1, 3, 0.65f}, Case{2, 5, 0.6f}, Case{3, 10, 0.6f}, Case{7, 33, 0.5f}, Case{15, 110, 0.42f},
                   Case{19, 162, 0.42f}}) {
        EXPECT_EQ(PillBoard::CalcVirusCountByHurdle(c.level), c.viruses) << c.level;
        EXPECT_FLOAT_EQ(PillBoard::CalcSpeedByHurdle(c.level), c.interval) << c.level;
    }
    EXPECT_EQ(PillBoard::CalcRewardByHurdle(2), 11);
    EXPECT_EQ(PillBoard::playableLevel(20), 1);
    EXPECT_EQ(PillBoard::playableLevel(19), 19);
}

TEST(PillBoard, VirusesFillTheLevelsRowsWithoutRuns) {
    PUB_SeedRand(3);
    for (int level : {1, 15, 19}) {
        PillBoard board;
        board.CreateVirusByCount(level, PillBoard::CalcVirusCountByHurdle(level));
        EXPECT_EQ(board.virusCount(), PillBoard::CalcVirusCountByHurdle(level));
        for (const auto& [id, piece] : board.pieces()) {
            // The highest row allowed grows with the level up to a limit: level 1 may use rows 0
            // to 4, while levels 15 and 19 would reach 18 and 22 and are held at 17.
            EXPECT_LE(piece.row, std::min(level + 3, 17));
        }
        // No run of four may exist at the start, or viruses would vanish before the first pill has
        // landed.
        EXPECT_FALSE(board.markLines());
    }
}

// Row 0 and column 3 form two lines that share the pill's right half. That makes 4 + 4 - 1 = 7
// cells, counted once each: five viruses at 30 points and two pill halves at 10, so 170. The three
// equal viruses in row 5 are one short of a line and stay.
TEST(PillBoard, LinesOfFourGoOnceAndScoreByKind) {
    PillBoard board;
    virus(board, 0, 0, 2);
    virus(board, 0, 1, 2);
    board.add(PillPiece::pill(0, 2, 2, 2));
    virus(board, 1, 3, 2);
    virus(board, 2, 3, 2);
    virus(board, 3, 3, 2);  // column 3 runs up from the pill's right half, which is in both lines
    virus(board, 5, 5, 1);
    virus(board, 5, 6, 1);
    virus(board, 5, 7, 1);
    ASSERT_TRUE(board.markLines());
    PillBoard::Removal removal = board.removeMarked();
    EXPECT_EQ(removal.cells.size(), 7u);
    EXPECT_EQ(removal.viruses, 5);
    EXPECT_EQ(removal.points, 5 * 30 + 2 * 10);
    EXPECT_EQ(board.virusCount(), 3);
    EXPECT_TRUE(board.occupied(5, 5));
}

TEST(PillBoard, AHalfLeftAloneBecomesSingleAndFallsAlone) {
    PillBoard board;
    virus(board, 0, 0, 0);
    virus(board, 0, 1, 1);
    virus(board, 1, 0, 0);
    virus(board, 2, 0, 0);
    board.add(PillPiece::pill(3, 0, 0, 1));  // its left half completes column 0
    ASSERT_TRUE(board.markLines());
    PillBoard::Removal removal = board.removeMarked();
    EXPECT_EQ(removal.points, 3 * 30 + 10);
    EXPECT_EQ(removal.viruses, 3);
    const PillCell* half = board.cellAt(3, 1);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->part, 0);
    EXPECT_EQ(half->colour, 1);
    // The half drops from row 3 to row 1, onto the virus in row 0 of its column, and is the one
    // piece that moves.
    EXPECT_EQ(board.fall().size(), 1u);
    EXPECT_TRUE(board.cellAt(1, 1));
    EXPECT_FALSE(board.cellAt(3, 1));
}

// ArrangeBroad() lets single cells drop and leaves whole pills hanging, while fall() drops both.
// The single at (6, 2) comes to rest on the virus in row 1, the one at (9, 2) on top of that, and
// the one at (8, 4) on the hanging pill in row 5.
TEST(PillBoard, TheOtherGravityDropsLoneCellsOnlyAndEnds) {
    // Builds a pill without its right half. The part is set to 0 as well, because that is what
    // marks a cell as having no partner.
    auto single = [](int row, int col, int colour) {
        PillPiece piece = PillPiece::pill(row, col, colour, colour);
        piece.cells[1].reset();
        piece.cell(0, 0)->part = 0;
        return piece;
    };
    PillBoard board;
    virus(board, 1, 2, 0);
    const int low = board.add(single(6, 2, 1));
    const int high = board.add(single(9, 2, 2));
    const int whole = board.add(PillPiece::pill(5, 4, 0, 1));  // hangs over an empty row 0 to 4
    const int onWhole = board.add(single(8, 4, 2));
    const int floor = board.add(single(0, 7, 1));
    const int byFalling = board.add(single(4, 9, 0));
    // The falling pill covers columns 8 and 9 in row 2 without being on the board. Passed along,
    // it stops the single in column 9 at row 3.
    const PillPiece falling = PillPiece::pill(2, 8, 1, 2);

    // The list follows the rows the cells started from: 4, 6, 8 and 9. A lower cell has to move
    // first, so that the one above it finds its final place at once.
    EXPECT_EQ(board.ArrangeBroad(&falling), (std::vector<int>{byFalling, low, onWhole, high})) << "the lowest first";
    struct Where {
        int id, row, col;
    };
    for (Where w : {Where{low, 2, 2}, Where{high, 3, 2}, Where{whole, 5, 4}, Where{onWhole, 6, 4}, Where{floor, 0, 7},
                    Where{byFalling, 3, 9}}) {
        SCOPED_TRACE(w.id);
        EXPECT_EQ(board.pieces().at(w.id).row, w.row);
        const PillCell* cell = board.cellAt(w.row, w.col);
        ASSERT_TRUE(cell);
        EXPECT_EQ(board.pieces().at(w.id).cell(0, 0)->row, w.row);
    }
    EXPECT_FALSE(board.cellAt(6, 2));
    EXPECT_FALSE(board.cellAt(9, 2));
    EXPECT_EQ(board.validate(), "");
    EXPECT_TRUE(board.ArrangeBroad(&falling).empty()) << "nothing is left hanging";
    EXPECT_EQ(board.fall(), (std::vector<int>{whole, onWhole, byFalling}))
        << "the play gravity drops the whole pill, and knows no falling pill";
}

TEST(PillBoard, MoveAndTurnTests) {
    PillBoard board;
    virus(board, 0, 4, 0);
    PillPiece pill = PillPiece::pill(1, 4, 1, 2);
    EXPECT_FALSE(board.IsDrugDown(pill));
    // ForeShow() gives the row in which the pill would land: 1 on top of the virus, and 0 after
    // the step to the right has cleared it.
    EXPECT_EQ(board.ForeShow(pill), 1);
    pill.moveBy(0, 1);
    EXPECT_TRUE(board.IsDrugDown(pill));
    EXPECT_EQ(board.ForeShow(pill), 0);

    // A standing pill in the first column turns only after moving right.
    PillPiece standing = PillPiece::pill(6, 0, 0, 1);
    standing.turn();
    // After the turn the pill stands in column 1 with its box at column 0. One step to the left
    // puts it in column 0 and its box at column -1, a valid place for a standing pill.
    standing.moveBy(0, -1);
    int shift = -1;
    EXPECT_TRUE(board.IsDrugTrans(standing, shift));
    // Lying down in that box would need column -1, so the board reports a shift of 1, which the
    // caller has to apply along with the turn.
    EXPECT_EQ(shift, 1);
    // The lying pill would only need row 6, but the turn takes the whole box of two by two, and
    // its upper right cell is now taken.
    virus(board, 7, 1, 1);
    EXPECT_FALSE(board.IsDrugTrans(standing, shift));
    EXPECT_FALSE(board.IsDrugLeft(standing));

    PillPiece spawn = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol, 0, 0);
    // In the spawn row a turn is refused even on an empty board, though the pill may move down.
    EXPECT_FALSE(board.IsDrugTrans(spawn, shift));
    EXPECT_TRUE(board.IsDrugDown(spawn));
}

// Writes a game with a pill at column -1 and reads it back, then changes single fields of the
// record. Each change gives a state that play cannot reach, and decode() must return nothing for
// it.
TEST(PillBoard, SavedGamesRoundTripAndImpossibleOnesAreRefused) {
    PillBoard board;
    virus(board, 0, 0, 2);
    PillPiece landed = PillPiece::pill(0, 1, 1, 0);
    landed.turn();
    board.add(landed);
    PillPiece current = PillPiece::pill(20, 4, 0, 1);
    current.turn();
    current.moveBy(0, -5);  // standing at column -1: its cells are in column 0
    PillPiece next = PillPiece::pill(20, 4, 2, 2);
    std::vector<uint8_t> bytes = PillBoard::encode(1, 17, &current, &next, board);
    ASSERT_EQ(bytes.size(), PillBoard::kSaveBytes);

    std::optional<PillBoard::PillGameArch> saved = PillBoard::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->flag, 1);
    EXPECT_EQ(saved->pillsLeft, 17);
    EXPECT_EQ(saved->current.col, -1);
    EXPECT_EQ(saved->current.cell(1, 1)->row, 21);
    EXPECT_EQ(saved->next.cell(0, 0)->colour, 2);
    PillBoard restored;
    restored.restore(*saved);
    EXPECT_EQ(restored.virusCount(), 1);
    EXPECT_EQ(restored.cellAt(0, 2)->colour, 1);
    EXPECT_EQ(restored.cellAt(1, 2)->colour, 0);

    // Sets 4-byte fields, lowest byte first, in a fresh copy of the record, so that one broken
    // field does not carry over into the next check.
    auto poke = [&](std::initializer_list<std::pair<size_t, int>> fields) {
        std::vector<uint8_t> broken = bytes;
        for (auto [offset, value] : fields) {
            for (int k = 0; k < 4; ++k) broken[offset + k] = static_cast<uint8_t>(value >> (8 * k));
        }
        return PillBoard::decode(broken.data(), broken.size());
    };
    constexpr size_t kPills = 8;
    // The pills take 200 slots of 148 bytes after the two leading fields, so the viruses start at
    // 8 + 29600 = 29608. The first slot is the current pill and the second the next one.
    constexpr size_t kViruses = 8 + 200 * 148;
    EXPECT_FALSE(poke({{kPills + 148 + 12, 0}})) << "no next pill";
    EXPECT_FALSE(poke({{kPills + 20 + 20, 3}})) << "no such colour";
    EXPECT_FALSE(poke({{kPills + 8, 4}})) << "no such orientation";
    // The column is stored for the virus and again for its cell. Both are moved to 2 here, so that
    // the record agrees with itself and only the overlap with the landed pill is left to refuse
    // it.
    EXPECT_FALSE(poke({{kViruses + 4, 2}, {kViruses + 32, 2}})) << "a virus under a landed pill";
    EXPECT_FALSE(poke({{kViruses + 32, 3}})) << "a virus cell away from its virus";
    EXPECT_FALSE(poke({{4, -1}})) << "negative pills";
    EXPECT_FALSE(PillBoard::decode(bytes.data(), bytes.size() - 1));
}

// Plays 30 random games of up to 200 pills on levels 1 to 12 and checks after each pill that
// pieces and grid still agree.
TEST(PillBoard, LongRandomGamesKeepTheBoardSound) {
    PUB_SeedRand(5);
    for (int game = 0; game < 30; ++game) {
        PillBoard board;
        board.CreateVirusByCount(1 + game % 12, PillBoard::CalcVirusCountByHurdle(1 + game % 12));
        for (int pillNo = 0; pillNo < 200; ++pillNo) {
            PillPiece pill = PillPiece::pill(PillBoard::kSpawnRow, PillBoard::kSpawnCol,
                                             static_cast<int>(PUB_GetRandWithRange(0, 2)),
                                             static_cast<int>(PUB_GetRandWithRange(0, 2)));
            // A pill that cannot leave the spawn row means the board is full up to the top, and
            // this game ends.
            if (!board.IsDrugDown(pill)) break;
            for (int step = 0; step < 100; ++step) {
                int shift = 0;
                switch (PUB_GetRandWithRange(0, 3)) {
                    case 0:
                        if (board.IsDrugLeft(pill)) pill.moveBy(0, -1);
                        break;
                    case 1:
                        if (board.IsDrugRight(pill)) pill.moveBy(0, 1);
                        break;
                    case 2:
                        if (board.IsDrugTrans(pill, shift)) {
                            // The shift belongs to the turn and is applied with it; a turn at the
                            // wall without it would put a half outside the board.
                            pill.moveBy(0, shift);
                            pill.turn();
                        }
                        break;
                    default:
                        break;
                }
                if (!board.IsDrugDown(pill)) break;
                pill.moveBy(-1, 0);
            }
            while (board.IsDrugDown(pill)) pill.moveBy(-1, 0);
            bool high = false;
            // A cell at or above kRows has no place in the grid, so such a pill ends the game and
            // is not added.
            for (const auto& c : pill.cells) high = high || (c && c->row >= PillBoard::kRows);
            if (high) break;
            board.add(pill);
            while (board.markLines()) {
                board.removeMarked();
                // Falling may complete new runs, so marking is tried again after it. When the loop
                // ends, nothing may hang and nothing may be marked.
                board.fall();
            }
            ASSERT_TRUE(board.fall().empty());
            ASSERT_FALSE(board.markLines());
            int cells = 0;
            for (const auto& [id, piece] : board.pieces()) {
                // A piece that lost its last cell to a line has to be gone from the list as well.
                ASSERT_GT(piece.count(), 0);
                for (const auto& c : piece.cells) {
                    if (!c) continue;
                    ++cells;
                    ASSERT_GE(c->row, 0);
                    ASSERT_LT(c->row, PillBoard::kRows);
                    ASSERT_GE(c->col, 0);
                    ASSERT_LT(c->col, PillBoard::kCols);
                    ASSERT_EQ(board.cellAt(c->row, c->col)->colour, c->colour);
                }
            }
            int occupied = 0;
            for (int r = 0; r < PillBoard::kRows; ++r) {
                for (int c = 0; c < PillBoard::kCols; ++c) occupied += board.occupied(r, c);
            }
            // Equal totals mean that no two pieces claim the same cell and that the grid keeps
            // none whose piece is gone.
            ASSERT_EQ(cells, occupied);
            // A board without a current and a next pill can be encoded too, and the record keeps
            // its fixed size.
            std::vector<uint8_t> bytes = PillBoard::encode(1, 5, nullptr, nullptr, board);
            ASSERT_EQ(bytes.size(), PillBoard::kSaveBytes);
        }
    }
}

}  // namespace
