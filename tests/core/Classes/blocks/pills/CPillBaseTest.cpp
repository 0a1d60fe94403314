/*
 * Checks the containers of the pill game: the board, the two-halved pill and the single-celled
 * virus. Each container maps its own small grid of cells to places in its box and to rows and
 * columns of the board. The tests move, turn, copy or break up a container and then read both sets
 * of coordinates from the cells, as well as the rotation. Cells are followed by pointer, because a
 * turn moves the same two cells to other slots of a two by two box.
 */
#include <gtest/gtest.h>

#include "PubRandom.h"
#include "actions/Actions.h"
#include "pills/CBroadRes.h"
#include "pills/CDrugRes.h"
#include "pills/CPillRes.h"
#include "pills/CVirusRes.h"
#include "scene/Director.h"
#include "storage/Files.h"

namespace {

class PillContainers : public ::testing::Test {
protected:
    // Runs before each test, so all of them start from the same resource paths, design size and
    // random sequence, whatever order they run in.
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        PUB_SeedRand(7);
    }
    void TearDown() override { engine::Director::instance().reset(); }
};

struct Seen {
    float x, y;
    int row, col;
    float rotation;
};

Seen seen(const CPillRes* cell) {
    return {cell->getPosition().x, cell->getPosition().y, cell->row(), cell->col(), cell->getRotation()};
}

void expectSeen(const CPillRes* cell, Seen want, const std::string& what) {
    // A failed ASSERT leaves only this helper. That is enough to avoid reading a null cell, but
    // the calling test carries on.
    ASSERT_NE(cell, nullptr) << what;
    const Seen got = seen(cell);
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.row, want.row) << what;
    EXPECT_EQ(got.col, want.col) << what;
    EXPECT_FLOAT_EQ(got.rotation, want.rotation) << what;
}

TEST_F(PillContainers, CellsStandOnTheirPitchAndTheBoardIsEmptyUntilFilled) {
    CBroadRes* board = CBroadRes::create(0, 0);
    ASSERT_NE(board, nullptr);
    struct Case {
        int i, j;
        float x, y;
    };
    // The pitch is 44 and the first centre lies at 23, so cell (19, 9) is at x = 23 + 9 * 44 = 419
    // and y = 23 + 19 * 44 = 859. The row gives y and the column gives x.
    for (const Case& c : {Case{0, 0, 23, 23}, Case{0, 1, 67, 23}, Case{1, 1, 67, 67}, Case{19, 9, 419, 859}}) {
        const engine::Vec2 at = board->CalcPosBy(c.i, c.j);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.i << "," << c.j;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.i << "," << c.j;
    }
    // This position has no offset of 23: 4 * 44 = 176 and 20 * 44 = 880. It is the corner of a
    // piece's box, not the centre of a cell.
    const engine::Vec2 piece = board->CalcPos2(20, 4);
    EXPECT_FLOAT_EQ(piece.x, 176);
    EXPECT_FLOAT_EQ(piece.y, 880);

    ASSERT_EQ(board->rows(), 20);
    ASSERT_EQ(board->cols(), 10);
    ASSERT_EQ(board->matrix().size(), 20u);
    for (const auto& line : board->matrix()) {
        ASSERT_EQ(line.size(), 10u);
        for (const CPillRes* cell : line) EXPECT_EQ(cell, nullptr);
    }
    // Row 20 is one past the last and column -1 one before the first. Both give null, so callers
    // may probe beyond the edge.
    EXPECT_EQ(board->cellAt(20, 0), nullptr);
    EXPECT_EQ(board->cellAt(0, -1), nullptr);

    // The board points at a virus's cell; the virus stays its owner.
    CVirusRes* virus = CVirusRes::create(3, 2, 1);
    board->addChild(virus);
    CPillRes* cell = virus->cellAt(0, 0);
    board->setCellAt(3, 2, cell);
    EXPECT_EQ(cell->getParent(), virus);
    EXPECT_FALSE(board->IsMatrixRunAction());
    // The action runs on the virus's cell, not on a child of the board. The board still reports
    // it, because the cell stands in its matrix.
    cell->runAction(engine::ScaleTo::create(0.2f, 0));
    EXPECT_TRUE(board->IsMatrixRunAction());
}

TEST_F(PillContainers, APillLiesInTheBottomRowAndMovesWithItsCells) {
    // Row 20 is just above the board's top row, 19, so a new pill starts outside the matrix.
    CDrugRes* pill = CDrugRes::create(20, 4);
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->getName(), "PillDrugName");
    EXPECT_EQ(pill->orientation(), 0);
    EXPECT_EQ(pill->getChildren().size(), 2u);
    CPillRes* left = pill->cellAt(0, 0);
    CPillRes* right = pill->cellAt(0, 1);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(pill->cellAt(1, 0), nullptr);
    EXPECT_EQ(pill->cellAt(1, 1), nullptr);
    EXPECT_EQ(left->kind(), 1);
    EXPECT_EQ(left->part(), 1);
    EXPECT_EQ(right->part(), 2);
    for (const CPillRes* half : {left, right}) {
        EXPECT_GE(half->colour(), 0);
        EXPECT_LE(half->colour(), 2);
    }
    expectSeen(left, {23, 23, 20, 4, 0}, "left");
    expectSeen(right, {67, 23, 20, 5, 0}, "right");

    pill->MoveDown();
    pill->MoveDown();
    pill->MoveLeft();
    pill->Trans(true);
    pill->MoveRight();
    pill->MoveRight();
    // Two steps down take row 20 to 18; one left and two right take column 4 to 5. The turn has
    // put both halves in the right column of the box, so they report column 6, in rows 18 and 19.
    EXPECT_EQ(pill->row(), 18);
    EXPECT_EQ(pill->col(), 5);
    // Only the board cells change: the cells keep their places in the box.
    expectSeen(left, {67, 23, 18, 6, -90}, "left, standing");
    expectSeen(right, {67, 67, 19, 6, -90}, "right, standing");

    pill->SetDrugOpacity(80);
    EXPECT_EQ(left->getOpacity(), 80);
    EXPECT_EQ(right->getOpacity(), 80);
}

TEST_F(PillContainers, EachQuarterTurnTakesTheFirstHalfRoundTheBox) {
    CDrugRes* pill = CDrugRes::create(7, 2);
    CPillRes* first = pill->cellAt(0, 0);
    CPillRes* second = pill->cellAt(0, 1);
    struct Step {
        int orientation;
        Seen first, second;
        int emptyI, emptyJ;
    };
    // First half to the bottom, the right, the top and back; the empty cells of the box stay empty.
    const Step steps[] = {
        {1, {67, 23, 7, 3, -90}, {67, 67, 8, 3, -90}, 0, 0},
        {2, {67, 23, 7, 3, 180}, {23, 23, 7, 2, 180}, 1, 1},
        {3, {67, 67, 8, 3, 90}, {67, 23, 7, 3, 90}, 0, 0},
        {0, {23, 23, 7, 2, 0}, {67, 23, 7, 3, 0}, 1, 1},
    };
    // Each step starts from the layout the last one left, so the order of the table matters. Slot
    // (1, 0) is unused in all four orientations. The child count shows that turning neither adds
    // nor drops a cell.
    for (const Step& step : steps) {
        pill->Trans(true);
        const std::string what = "orientation " + std::to_string(step.orientation);
        EXPECT_EQ(pill->orientation(), step.orientation);
        expectSeen(first, step.first, what + ", first");
        expectSeen(second, step.second, what + ", second");
        EXPECT_EQ(pill->cellAt(step.emptyI, step.emptyJ), nullptr) << what;
        EXPECT_EQ(pill->cellAt(1, 0), nullptr) << what;
        EXPECT_EQ(pill->getChildren().size(), 2u) << what;
    }
}

TEST_F(PillContainers, AHalfLeftAloneKeepsItsPictureTurnedUntilTheLayoutIsWhole) {
    CDrugRes* pill = CDrugRes::create(5, 5);
    pill->Trans(true);
    pill->Trans(true);  // lying, turned over: 180 degrees
    CPillRes* gone = pill->cellAt(0, 0);
    // The slot is cleared before the half is removed, so the pill is not left with a pointer to a
    // cell that may be gone.
    pill->setCellAt(0, 0, nullptr);
    gone->removeFromParent();
    CPillRes* kept = pill->cellAt(0, 1);

    // After two turns the first half is in slot (0, 1), and the slot of the second is now empty.
    // With the layout incomplete, the call changes neither the rotation nor the orientation.
    pill->TransByShape(0);
    EXPECT_FLOAT_EQ(kept->getRotation(), 180);
    EXPECT_EQ(pill->orientation(), 2);

    kept->ModifyToSingleIcon();
    EXPECT_EQ(kept->part(), 0);
    pill->Trans(true);  // the lone half still moves up the right column
    // The lone half follows the path of a first half from orientation 2 to 3, up to slot (1, 1),
    // so its board row becomes 5 + 1 = 6. Its rotation stays at 180 instead of becoming 90.
    EXPECT_EQ(pill->cellAt(1, 1), kept);
    EXPECT_EQ(kept->row(), 6);
    EXPECT_FLOAT_EQ(kept->getRotation(), 180);
}

TEST_F(PillContainers, AClonedPillIsAFreshCopyOfEveryCell) {
    CDrugRes* pill = CDrugRes::create(12, 3);
    // The pill is moved and turned first, so a copy that merely started afresh at the original
    // place and orientation would fail.
    pill->MoveLeft();
    pill->Trans(true);
    CDrugRes* copy = pill->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "PillDrugName");
    EXPECT_EQ(copy->orientation(), 1);
    EXPECT_EQ(copy->row(), 12);
    EXPECT_EQ(copy->col(), 2);
    EXPECT_EQ(copy->getChildren().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const CPillRes* a = pill->cellAt(i, j);
            const CPillRes* b = copy->cellAt(i, j);
            // Empty slots must match as well. The loop then skips them, since there is no cell to
            // compare.
            ASSERT_EQ(a == nullptr, b == nullptr) << i << "," << j;
            if (!a) continue;
            EXPECT_NE(a, b);
            EXPECT_EQ(b->getParent(), copy);
            EXPECT_EQ(b->colour(), a->colour());
            EXPECT_EQ(b->part(), a->part());
            expectSeen(b, seen(a), std::to_string(i) + "," + std::to_string(j));
        }
    }
    // The copy turns on its own.
    copy->Trans(true);
    // The copy is now at orientation 2, while the original keeps orientation 1 and its -90
    // degrees, so the two share no cells or state.
    EXPECT_EQ(pill->orientation(), 1);
    EXPECT_FLOAT_EQ(pill->cellAt(0, 1)->getRotation(), -90);
}

TEST_F(PillContainers, AnEmptyPillFilledWithTurnsEndsInTheLayoutOfItsOrientation) {
    CDrugRes* pill = CDrugRes::create(9, 1, 0);
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(pill->getChildren().empty());
    // The pill was created without cells. Filling it for orientation 3 gives the layout that three
    // quarter turns reach: the first half in slot (1, 1), at row 9 + 1 and column 1 + 1, and the
    // second right below it.
    ASSERT_TRUE(pill->FillMatrixByRand(0, 2, 3));
    EXPECT_EQ(pill->orientation(), 3);
    expectSeen(pill->cellAt(1, 1), {67, 67, 10, 2, 90}, "first half on top");
    EXPECT_EQ(pill->cellAt(1, 1)->colour(), 0);
    expectSeen(pill->cellAt(0, 1), {67, 23, 9, 2, 90}, "second half below");
}

TEST_F(PillContainers, AVirusIsOneCellOfItsColour) {
    CVirusRes* virus = CVirusRes::create(4, 8, 2);
    ASSERT_NE(virus, nullptr);
    EXPECT_EQ(virus->getName(), "PillVirusName");
    EXPECT_EQ(virus->rows(), 1);
    EXPECT_EQ(virus->cols(), 1);
    EXPECT_EQ(virus->getChildren().size(), 1u);
    const CPillRes* cell = virus->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    // Kind 0 sets a virus cell apart from a pill half, which has kind 1. Part 0 is the value a
    // half also takes once it has become single.
    EXPECT_EQ(cell->kind(), 0);
    EXPECT_EQ(cell->colour(), 2);
    EXPECT_EQ(cell->part(), 0);
    expectSeen(cell, {23, 23, 4, 8, 0}, "virus");

    // Without a colour argument the virus picks its own. Twenty tries check that the pick stays
    // within 0 to 2.
    for (int k = 0; k < 20; ++k) {
        const int colour = CVirusRes::create(0, 0)->cellAt(0, 0)->colour();
        EXPECT_TRUE(colour >= 0 && colour <= 2) << colour;
    }
}

}  // namespace
