/*
 * Runs the DD scene through wins, losses, shares, missing levels and the back key, and compares
 * the nodes on screen with the round that drives them. The open() helper stores the set and level
 * and then starts a scene, after which tests replay recorded taps or tap by themselves and let
 * frames pass before checking. The set in play and the share flag are globals, so they are written
 * before the step that reads them. Some tests also enter the FF scene, where the chooser and the
 * bar must behave alike.
 */
#include "dd/CDDScene.h"

#include <gtest/gtest.h>

#include "../ShooterSceneFixture.h"
#include "dd/CDDLayer.h"
#include "dd/DDShapes.h"
#include "ff/CFFLayer.h"
#include "ff/CFFScene.h"
#include "rewards/ShareRewards.h"
#include "shared/COverLayer2.h"
#include "shared/CSelectMsgLayer.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterNames.h"

namespace {

class DDScene : public shootertest::ShooterScene {
protected:
    // Each set keeps its own current level, so the set number decides which of the three is
    // written. All of it must be stored before the scene is created, or the layer would start on
    // whatever level was there before.
    CDDScene* open(int set, int level) {
        g_iDDPlayMode = set;
        cfg().SetMode(2);
        if (set == 0) cfg().SetCurHurdleDD(level);
        if (set == 1) cfg().SetCurHurdleDD1(level);
        if (set == 2) cfg().SetCurHurdleDD2(level);
        return start(CDDScene::create());
    }

    /// Taps every few frames until the level is lost.
    static void loseLevel(CDDLayer* layer) {
        for (int i = 0; i < 6000 && !layer->round()->failed(); ++i) {
            // Tapping whenever the round is ready fires each volley as early as possible, which
            // leaves the needles little time to turn away and so brings on a collision.
            if (layer->round()->ready()) tap();
            frame();
        }
        // A failed ASSERT in a helper returns from the helper only; the calling test runs on.
        ASSERT_TRUE(layer->round()->failed());
    }
};

TEST_F(DDScene, KeptTapsWinLevelsOfEverySetAndTheResultDialogPlaysTheNext) {
    struct Case {
        int set;
        const char* taps;
        int level;
    };
    // Levels rise within each set because progress carries over between cases, and the finish
    // counts checked after the loop follow the last level passed in each set.
    for (const Case& c : {Case{0, "ddHurdle", 1}, Case{0, "ddHurdle", 33}, Case{1, "dd1Hurdle", 2},
                          Case{1, "dd1Hurdle", 45}, Case{2, "dd2Hurdle", 3}, Case{2, "dd2Hurdle", 58}}) {
        CDDScene* scene = open(c.set, c.level);
        CDDLayer* layer = scene->layer();
        ASSERT_NE(layer->round(), nullptr) << c.taps << " " << c.level;
        ASSERT_TRUE(replay(layer, keptTaps(c.taps).at(c.level))) << c.taps << " " << c.level;
        frames(300);
        auto* dialog = scene->getChildByName<COverLayer2>(g_pOverLayerName);
        ASSERT_NE(dialog, nullptr) << c.taps << " " << c.level;
        // The next level is already stored when the dialog opens; item 2 then only has to bring
        // the layer to it, for example from 33 to 34.
        EXPECT_EQ(CDDLayer::GetHurdleIdBy(c.set), c.level + 1);
        dialog->HandleItem(2);
        frame();
        EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
        EXPECT_EQ(layer->level(), c.level + 1);
        EXPECT_FALSE(layer->round()->won());
    }
    EXPECT_EQ(cfg().GetDDFinishCount(), 33);
    EXPECT_EQ(cfg().GetDD1FinishCount(), 45);
    EXPECT_EQ(cfg().GetDD2FinishCount(), 58);
    // The daily count adds one for each win, whatever its level: six cases give 6, while the
    // finish counts above read 33, 45 and 58.
    EXPECT_EQ(Alive_DayFinish(), 6);
}

TEST_F(DDScene, TheLastLevelOfASetStartsItAgainWithoutAPass) {
    const int last = CDDHurdle1::GetInstance()->count();
    CDDScene* scene = open(1, last);
    ASSERT_TRUE(replay(scene->layer(), keptTaps("dd1Hurdle").at(last)));
    frames(300);
    EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
    EXPECT_EQ(cfg().GetCurHurdleDD1(), 1);
    EXPECT_EQ(cfg().GetDD1HurdlePass(2, last), 0);
}

TEST_F(DDScene, ALostLevelStaysStoppedUnderTheGuideAndRevivesFromTheDialog) {
    CDDScene* scene = open(0, 20);
    CDDLayer* layer = scene->layer();
    loseLevel(layer);
    // Read while the level is lost, so a higher count after the revive shows that the round is
    // moving again.
    const int steps = layer->stepsPlayed();
    expectLostLevelWaitsForTheVideo(scene, layer);
    frames(10);
    EXPECT_GT(layer->stepsPlayed(), steps);
    EXPECT_EQ(layer->level(), 20);
}

TEST_F(DDScene, TheSceneShowsTheRoundsNeedlesAndOnlyThreeFrontBallsOfAQueue) {
    CDDScene* scene = open(2, 40);
    CDDLayer* layer = scene->layer();
    const DDRound& round = *layer->round();
    for (int c = 0; c < round.circleCount(); ++c) {
        int needles = 0;
        int shown = 0;
        size_t waiting = 0;
        for (engine::Node* child : layer->circle(c)->getChildren()) {
            // Needles and balls are children of the same circle node, so they are told apart by
            // name. Balls further back in a queue may exist but be hidden, hence the visibility
            // test.
            if (child->getName() == "BallNeedle") ++needles;
            if (child->getName() == "BallWithNo" && child->isVisible()) ++shown;
        }
        int expected = 0;
        for (int side = 0; side < 4; ++side) {
            waiting += round.queue(c, side).size();
            // The limit of three holds for each side by itself: queues of 5 and 2 balls show 3 + 2
            // = 5. The type is spelled out because the literal 3 is an int and size() is not.
            expected += static_cast<int>(std::min<size_t>(3, round.queue(c, side).size()));
        }
        EXPECT_EQ(needles, static_cast<int>(round.needles(c).size()));
        EXPECT_EQ(shown, expected);
        // Without a waiting ball the comparison above could pass as 0 against 0.
        EXPECT_GT(waiting, 0u);
    }
}

TEST_F(DDScene, AShareOnTheLastLevelChangesNoProgressAndReplaysIt) {
    const int last = CDDHurdle::GetInstance()->count();
    open(0, last - 1);
    g_stShareData = 1;
    frame();
    EXPECT_EQ(cfg().GetCurHurdleDD(), last);
    EXPECT_EQ(cfg().GetDDHurdlePass(2, last - 1), 1);
    // The level is now the last one, so this second share has nowhere to advance: the flag must
    // still be cleared, but no pass recorded.
    g_stShareData = 1;
    frame();
    EXPECT_EQ(g_stShareData, 0);
    EXPECT_EQ(cfg().GetCurHurdleDD(), last);
    EXPECT_EQ(cfg().GetDDHurdlePass(2, last), 0);
}

TEST_F(DDScene, TurningACircleTurnsItsNeedlesWithinOneTurn) {
    struct Case {
        float angle, delta, expected;
    };
    // The delta is subtracted and the result brought into one turn: 10 - 30 = -20 gives 340, 350 +
    // 20 = 370 gives 10, and 90 + 1000 = 1090 gives 10 after three whole turns are taken off.
    for (const Case& c : {Case{10, 30, 340}, Case{350, -20, 10}, Case{90, -1000, 10}}) {
        CDDCircle* circle = CDDCircle::create(95, 150);
        auto* needle = CDDBallNeedle::create(20, 220, c.angle, 3, -1, 0);
        // The needle must hang on the circle before the turn, since the circle passes the turn on
        // to its children.
        circle->addChild(needle, -1);
        circle->ChangeDDRotationDelta(c.delta);
        EXPECT_NEAR(needle->Angle(), c.expected, 1e-3) << c.angle << " " << c.delta;
        const engine::Vec2 tip = needle->CalcPoint();
        EXPECT_NEAR(needle->getChildByName("DDBall")->getPosition().x, tip.x, 1e-3);
        EXPECT_NEAR(needle->getChildByName("DDBall")->getPosition().y, tip.y, 1e-3);
        EXPECT_GE(needle->GetColour(), 0);
        EXPECT_LE(needle->GetColour(), 6);
        // A DD needle keeps its ball's number for the rewind but shows only the ball.
        EXPECT_EQ(needle->GetNumber(), 3);
        EXPECT_EQ(needle->getChildrenCount(), 1u);
    }
}

TEST_F(DDScene, TheChooserOpensTheDDSetsAndFF) {
    struct Case {
        int tag, mode, set;
    };
    // A set of -1 marks the case that leads to FF, where there is no DD set to compare.
    for (const Case& c : {Case{3, 2, 0}, Case{4, 2, 1}, Case{5, 2, 2}, Case{2, 3, -1}}) {
        // A blank scene replaces the one opened by the previous case, which could otherwise
        // satisfy the type check below.
        director().runWithScene(engine::Scene::create());
        frame();
        CSelectMsgLayer* chooser = CSelectMsgLayer::create();
        director().getRunningScene()->addChild(chooser, 1);
        chooser->touchItemBtn(c.tag);
        frames(2);
        EXPECT_EQ(cfg().GetMode(), c.mode) << c.tag;
        if (c.set >= 0) {
            EXPECT_EQ(g_iDDPlayMode, c.set);
            EXPECT_NE(dynamic_cast<CDDScene*>(director().getRunningScene()), nullptr) << c.tag;
        } else {
            EXPECT_NE(dynamic_cast<CFFScene*>(director().getRunningScene()), nullptr);
        }
    }
}

TEST_F(DDScene, AMissingLevelStartsNothingInEitherGameAndTheBarStillWorks) {
    // The sound switch, fourth on the bar.
    const engine::Vec2 sound{720 / 2.0f - 277 + 111 * 3, 1280 - 95 + 35};
    CDDScene* dd = open(1, 9999);
    EXPECT_EQ(dd->layer()->round(), nullptr);
    tap();
    frames(200);
    // The fourth button has index 3: x = 360 - 277 + 333 = 416, y = 1220.
    tap(sound);
    frame();
    EXPECT_EQ(cfg().GetSound(), 1);
    EXPECT_EQ(cfg().GetCurHurdleDD1(), 9999);

    cfg().SetMode(3);
    // The guide is marked as seen so that it does not open over the bar.
    cfg().SetGuideFF(1);
    cfg().SetCurHurdleFF(9999);
    CFFScene* ff = CFFScene::create();
    director().replaceScene(ff);
    frames(3);
    EXPECT_EQ(ff->layer()->round(), nullptr);
    tap();
    frames(200);
    tap(sound);
    frame();
    // The sound setting is shared by both games: the tap in DD made it 1, so this one turns it
    // back to 0.
    EXPECT_EQ(cfg().GetSound(), 0);
    EXPECT_EQ(cfg().GetCurHurdleFF(), 9999);
    EXPECT_EQ(Alive_DayFinish(), 0);
}

TEST_F(DDScene, TheBackKeyClosesThePropTipBeforeLeavingTheGame) {
    CDDScene* scene = open(0, 5);
    CDDLayer* layer = scene->layer();
    tap({720 / 2.0f - 277 + 111 * 4, 1280 - 95 + 35});
    frame();
    ASSERT_NE(scene->getChildByName(g_pAliveTipNameAA), nullptr);
    EXPECT_TRUE(layer->IsPaused());
    // One press may only close the tip and resume the layer; the scene itself has to stay.
    scene->onKeyReleased(6, nullptr);
    frame();
    EXPECT_EQ(scene->getChildByName(g_pAliveTipNameAA), nullptr);
    EXPECT_FALSE(layer->IsPaused());
    EXPECT_EQ(director().getRunningScene(), scene);
}

}  // namespace
