#include "aa/CAAScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../ShooterSceneFixture.h"
#include "aa/CAALayer.h"
#include "input/EventDispatcher.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterShapes.h"
#include "storage/Files.h"

namespace {

class AAScene : public shootertest::ShooterScene {
protected:
    // A share flag that an earlier case left up would be taken by this case's first frame.
    void SetUp() override {
        ShooterScene::SetUp();
        g_stShareData = 0;
    }
    CAAScene* open(int set, int level) {
        g_iPlayMode = set;
        cfg().SetMode(0);
        if (set == 0) {
            cfg().SetCurHurdle(level);
        } else {
            cfg().SetCurHurdle22(level);
        }
        CAAScene* scene = CAAScene::create(0);
        director().runWithScene(scene);
        frame();
        return scene;
    }
};

TEST_F(AAScene, KeptTapsWinLevelsOfBothSetsAndTheResultDialogPlaysTheNext) {
    struct Case {
        int set;
        const char* taps;
        int level;
    };
    for (const Case& c : {Case{0, "Hurdle", 1}, Case{0, "Hurdle", 37}, Case{0, "Hurdle", 118}, Case{1, "Hurdle2", 5},
                          Case{1, "Hurdle2", 50}}) {
        CAAScene* scene = open(c.set, c.level);
        CAALayer* layer = scene->layer();
        ASSERT_NE(layer->round(), nullptr) << c.taps << " " << c.level;
        ASSERT_TRUE(replay(layer, keptTaps(c.taps).at(c.level))) << c.taps << " " << c.level;
        frames(240);
        auto* dialog = scene->getChildByName<COverLayer2>(g_pOverLayerName);
        ASSERT_NE(dialog, nullptr);
        // The dialog's own level label stands just below the game's, which would show through its shade.
        EXPECT_FALSE(layer->LevelLabelShown());
        EXPECT_EQ(layer->GetCurHurdle(), c.level + 1);
        if (c.set == 0) {
            EXPECT_EQ(cfg().GetFinishedCount(), c.level);
        }
        dialog->HandleItem(2);
        frame();
        EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
        EXPECT_EQ(layer->level(), c.level + 1);
        EXPECT_TRUE(layer->LevelLabelShown());
        EXPECT_FALSE(layer->round()->won());
    }
}

TEST_F(AAScene, ALostLevelOffersARevivePaidWithAProp) {
    CAAScene* scene = open(0, 60);
    CAALayer* layer = scene->layer();
    frames(60);
    // Shots one frame after another run into each other.
    for (int i = 0; i < 40 && !layer->round()->failed(); ++i) {
        tap({360, 400});
        frames(8);
    }
    ASSERT_TRUE(layer->round()->failed());
    // The balls below the failed one move up: the next one stands where a shot starts, and no node is left over.
    const float gap = CAAHurdle::GetInstance()->GetHurdleInfoById(60)->gap;
    const std::vector<AABall>& left = layer->round()->queue();
    ASSERT_FALSE(left.empty());
    size_t ballNodes = 0;
    const engine::Node* top = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (!dynamic_cast<CBallWithNumber*>(child)) continue;
        ++ballNodes;
        if (child->getTag() == left.back().number) top = child;
    }
    EXPECT_EQ(ballNodes, left.size());
    ASSERT_NE(top, nullptr);
    EXPECT_FLOAT_EQ(top->getPosition().y, 790 - 320 - std::max(gap, 130.0f));
    frames(240);
    auto* fail = scene->getChildByName<COverLayer2>(g_pOverLayerName);
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(layer->GetCurHurdle(), 60);

    // The failed ball comes back with a revive.
    const size_t queued = layer->round()->queue().size() + 1;
    cfg().SetAllReward(1);
    tap({360, 685});
    frame();
    EXPECT_EQ(cfg().GetAllReward(), 0);
    EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
    EXPECT_FALSE(layer->round()->failed());
    EXPECT_EQ(layer->round()->queue().size(), queued);
    // The needles stand on the shadows, over the disc's own drawing.
    int needles = 0;
    for (engine::Node* child : layer->getChildren()) {
        if (!dynamic_cast<CAACircle*>(child)) continue;
        for (engine::Node* needle : child->getChildren()) {
            if (needle->getName() != "BallNeedle") continue;
            EXPECT_GE(needle->getLocalZOrder(), 0);
            ++needles;
        }
    }
    EXPECT_GT(needles, 0);
}

TEST_F(AAScene, AShareCountsTheLevelAsPassedExceptOnTheLastLevel) {
    CAAScene* scene = open(0, 3);
    g_stShareData = 1;
    frame();
    EXPECT_EQ(g_stShareData, 0);
    EXPECT_EQ(cfg().GetCurHurdle(), 4);
    EXPECT_EQ(cfg().GetFinishedCount(), 3);
    EXPECT_EQ(scene->layer()->level(), 4);

    const int last = CAAHurdle::GetInstance()->count();
    scene = open(0, last);
    g_stShareData = 1;
    frame();
    EXPECT_EQ(g_stShareData, 0);
    EXPECT_EQ(cfg().GetCurHurdle(), last);
    EXPECT_EQ(cfg().GetFinishedCount(), 3);
}

TEST_F(AAScene, AShareAfterAWinBooksNothingTwice) {
    CAAScene* scene = open(0, 5);
    CAALayer* layer = scene->layer();
    ASSERT_TRUE(replay(layer, keptTaps("Hurdle").at(5)));
    // During the star burst the level is not booked yet: the share must not book it, nor start it again.
    g_stShareData = 1;
    frame();
    EXPECT_EQ(g_stShareData, 0);
    EXPECT_TRUE(layer->round()->won());
    frames(240);
    ASSERT_NE(scene->getChildByName(g_pOverLayerName), nullptr);
    EXPECT_EQ(cfg().GetCurHurdle(), 6);
    EXPECT_EQ(cfg().GetFinishedCount(), 5);
    EXPECT_EQ(Alive_DayFinish(), 1);
    // With the success dialog up, a share plays on as its next button would.
    g_stShareData = 1;
    frame();
    EXPECT_EQ(scene->getChildByName(g_pOverLayerName), nullptr);
    EXPECT_EQ(layer->level(), 6);
    EXPECT_EQ(cfg().GetFinishedCount(), 5);
    EXPECT_EQ(Alive_DayFinish(), 1);
}

TEST_F(AAScene, AMissingLevelStartsNothingAndTheBarStillWorks) {
    CAAScene* scene = open(0, 9999);
    EXPECT_EQ(scene->layer()->round(), nullptr);
    tap({360, 400});
    frame();
    // The sound switch, fourth on the bar.
    tap({720 / 2.0f - 277 + 111 * 3, 1280 - 95 + 35});
    frame();
    EXPECT_EQ(cfg().GetSound(), 1);
    // Nor does a share count it as passed, also where the missing id lies below the level count.
    for (int missing : {9999, 0}) {
        SCOPED_TRACE(missing);
        open(0, missing);
        g_stShareData = 1;
        frames(2);
        EXPECT_EQ(g_stShareData, 1);
        EXPECT_EQ(cfg().GetCurHurdle(), missing);
        EXPECT_EQ(cfg().GetFinishedCount(), 0);
        g_stShareData = 0;
    }
}

// A needle sprite that the round does not hold (one left over from an earlier disc) stops the game at the next frame.
using AASceneDeathTest = AAScene;

TEST_F(AASceneDeathTest, ASpriteTheRoundDoesNotHoldIsCaughtWithinAFrame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CAALayer* layer = open(0, 37)->layer();
    frames(60);
    CAACircle* disc = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* circle = dynamic_cast<CAACircle*>(child)) disc = circle;
    }
    ASSERT_NE(disc, nullptr);
    frame();  // sound with the round as it is
    EXPECT_DEATH(
        {
            disc->addChild(CBallNeedle::create(20, 280, 90, 7, 0), 0);
            frame();
        },
        "rules check failed in AA: sprites disagree with the board: the disc shows");
}

}  // namespace
