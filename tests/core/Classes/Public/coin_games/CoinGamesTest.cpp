/*
 * Plays the two coin games through the chooser scene, with the director's frames advanced by hand.
 * The plays recorded for the day decide whether a play is free, priced or refused, so tests write
 * that count and the player's coins before opening a game. A play is counted and its price taken
 * at the start, and its win is paid when the dial or reels come to rest. Draws come from a seeded
 * source, yet the tests read the drawn result from the game and compute the expected balance from
 * it.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "core/Classes/StoreFixture.h"

#include "RandomSource.h"
#include "base/Clock.h"
#include "coin_games/CChooseGift.h"
#include "coin_games/CCoinGiftDBManager.h"
#include "coin_games/CCoinShowResult.h"
#include "coin_games/CLuckyDial.h"
#include "coin_games/CTigerMachine.h"
#include "player/MyUserHelper.h"
#include "scene/Director.h"

using namespace ns_common;

namespace {

class CoinGames : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // A fixed seed makes the draws the same from run to run, which matters where a test
        // branches on how much was won.
        tovalin::sdk::RandomSource::seedAll(7);
        auto& director = engine::Director::instance();
        scene = CNewChooseScene::create();
        director.runWithScene(scene);
        director.frame(0, false);
    }
    void TearDown() override { engine::Director::instance().reset(); }

    static CCoinGiftDBManager& db() { return *CCoinGiftDBManager::getInstance(); }
    static MyUserHelper& player() { return *MyUserHelper::getInstance(); }
    static void setCoins(int coins) { player().setTotalUserGold(coins); }
    // At the default step 60 frames are one second of game time: frames(30) is half a second,
    // frames(2000) about 33 seconds.
    static void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine::Director::instance().frame(dt, false);
    }
    // The chooser is found by its type and the opened game by its node name, so `name` has to
    // match what the game calls itself. The result can be null, which callers assert where they
    // rely on the game being there.
    template <class Game>
    Game* open(int item, const char* name) {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* chooser = dynamic_cast<CChooseGift*>(child)) chooser->HandleItem(item);
        }
        frames(30);  // the first info update's 0.2 s wait
        return scene->getChildByName<Game>(name);
    }
    CCoinShowResult* result() { return scene->getChildByName<CCoinShowResult>("CCoinShowResult"); }

    CNewChooseScene* scene = nullptr;
};

TEST_F(CoinGames, DayCountsAreKeptPerGameAndDay) {
    EXPECT_EQ(db().readTodayPlays("luckydial"), 0);  // no file: the failed read makes the table
    db().writeTodayPlays("luckydial", 4);
    db().writeTodayPlays("tigermachine", 2);
    EXPECT_EQ(db().readTodayPlays("luckydial"), 4);
    EXPECT_EQ(db().readTodayPlays("tigermachine"), 2);
    // A day is 86400 seconds, so the stored day no longer matches today's and the count reads as
    // 0, with nothing having reset it.
    engine::Clock::moveWallClock(86400);
    EXPECT_EQ(db().readTodayPlays("luckydial"), 0);
    db().writeTodayPlays("luckydial", 1);
    // Cells come back as one flat list. Three cells mean one row: writing the new day's count
    // replaced yesterday's row of 4 instead of adding a second.
    std::list<std::string> cells;
    ASSERT_EQ(db().getDataFromDB(&cells, "select * from coingift where cointype = ?", {"luckydial"}), 0);
    EXPECT_EQ(cells, (std::list<std::string>{"luckydial", CCoinGiftDBManager::today(), "1"}));
    // The clock is shared by the whole process, so the shift is taken back for the tests that
    // follow.
    engine::Clock::moveWallClock(-86400);
}

TEST_F(CoinGames, ValuesAreBoundAndNullCellsReadEmpty) {
    // Called for its side effect: the read makes the table that the insert needs.
    db().readTodayPlays("luckydial");
    // Pasted into the statement, this text would close the insert and drop the table. Bound as a
    // value, it comes back character for character.
    EXPECT_EQ(db().execute("insert into coingift values(?, NULL, ?)", {"x'); drop table coingift; --", "3"}), 0);
    std::list<std::string> cells;
    ASSERT_EQ(db().getDataFromDB(&cells, "select * from coingift"), 0);
    // The NULL cell is kept as an empty string, so a row still yields three cells and later ones
    // do not shift.
    EXPECT_EQ(cells, (std::list<std::string>{"x'); drop table coingift; --", "", "3"}));
    // The two calls report differently: this one returns 1 here, where execute() returns 0 for
    // success.
    EXPECT_EQ(db().setDatatoDB("delete from coingift"), 1);
    EXPECT_EQ(db().execute(nullptr), -1);
    EXPECT_NE(db().execute("select * from nowhere"), 0);
}

TEST_F(CoinGames, DialFreePlaysThenPaidPlaysUpToTheDailyLimit) {
    struct Case {
        int recorded, coins;
        bool accepted;
        int cost;
    };
    // Up to three plays a day are free, later ones cost 9, and the tenth is the last. With 2
    // recorded the third is free even without coins; with 3 recorded, 9 coins just suffice and 8
    // are refused; with 10 recorded, 100 coins do not help.
    for (Case c : {Case{2, 0, true, 0}, Case{3, 0, false, 0}, Case{3, 9, true, 9}, Case{3, 8, false, 0},
                   Case{9, 100, true, 9}, Case{10, 100, false, 0}}) {
        SCOPED_TRACE(c.recorded);
        db().writeTodayPlays("luckydial", c.recorded);
        setCoins(c.coins);
        auto* dial = open<CLuckyDial>(CChooseGift::kDial, "CLuckyDial");
        ASSERT_NE(dial, nullptr);
        dial->pushCallback(nullptr);
        EXPECT_EQ(dial->isSpinning(), c.accepted);
        // Checked before a frame has run: the play is recorded when it is accepted, not when the
        // dial stops.
        EXPECT_EQ(db().readTodayPlays("luckydial"), c.accepted ? c.recorded + 1 : c.recorded);
        if (c.accepted) {
            EXPECT_EQ(dial->getCoinCount(), c.coins - c.cost);
            // The cell is drawn at the start, so it can be read now and compared with where the
            // dial comes to rest.
            int target = dial->target();
            frames(2000);
            EXPECT_FALSE(dial->isSpinning());
            EXPECT_EQ(dial->current(), target);
            EXPECT_EQ(player().getTotalUserGold(), c.coins - c.cost + CLuckyDial::cellValue(target));
            ASSERT_NE(result(), nullptr);
            EXPECT_EQ(result()->shownAmount(), std::to_string(CLuckyDial::cellValue(target)));
            scene->onKeyReleased(6, nullptr);  // the result layer first
            EXPECT_EQ(result(), nullptr);
        }
        scene->onKeyReleased(6, nullptr);  // then the game
        EXPECT_EQ(scene->getChildByName("CLuckyDial"), nullptr);
        frames(1);
    }
    // Games open as layers in the chooser's scene, so six rounds of opening and closing leave the
    // scene stack at one.
    EXPECT_EQ(engine::Director::instance().sceneStackSize(), 1u);
}

TEST_F(CoinGames, AnEarlyStopLandsOnTheDrawnCellAndCoinsArrivingMeanwhileStay) {
    db().writeTodayPlays("luckydial", 5);
    setCoins(20);
    auto* dial = open<CLuckyDial>(CChooseGift::kDial, "CLuckyDial");
    dial->pushCallback(nullptr);
    frames(5);
    player().changeUserGold(100);  // the host grants coins mid-spin
    int target = dial->target();
    dial->onTouchBegan();
    EXPECT_FALSE(dial->isSpinning());
    EXPECT_EQ(dial->current(), target);
    // 20 coins less the price of 9, plus the 100 granted, make 111 before the win. A dial that
    // wrote back the balance it had at the start would lose the 100.
    EXPECT_EQ(player().getTotalUserGold(), 120 - 9 + CLuckyDial::cellValue(target));
    dial->onTouchBegan();  // a second touch pays nothing more
    frames(60);
    EXPECT_EQ(player().getTotalUserGold(), 120 - 9 + CLuckyDial::cellValue(target));
}

TEST_F(CoinGames, MachineFirstPlayFreeThenPricedAndItsWinPaidOnce) {
    setCoins(10);
    auto* machine = open<CTigerMachine>(CChooseGift::kMachine, "CTigerMachine");
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->getPlays(), 1);
    // The reels already turn before a play is bought; pressing Start is what makes them come to a
    // stop.
    EXPECT_TRUE(machine->isIdleSpinning());
    machine->pushCallback(machine->getChildByTag(CTigerMachine::kMenu)->getChildByTag(CTigerMachine::kStart));
    EXPECT_TRUE(machine->isStopping());
    EXPECT_EQ(db().readTodayPlays("tigermachine"), 1);
    frames(400);
    int win = 0;
    // Each reel pays for its own kind, so the win is a plain sum and needs no matching reels.
    for (int kind : machine->results()) win += CTigerMachine::kindValue(kind);
    EXPECT_EQ(player().getTotalUserGold(), 10 + win);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->shownAmount(), std::to_string(win));

    // The next play costs 27 and is refused with fewer.
    bool enough = 10 + win >= 27;
    int before = player().getTotalUserGold();
    scene->onKeyReleased(6, nullptr);  // the back key closes the won-coins layer as its button does
    EXPECT_EQ(result(), nullptr);
    frames(30);
    // The reels turn again only if the next play can be paid: a first win of 17 makes 27 coins and
    // is enough, 16 makes 26 and is not.
    ASSERT_EQ(machine->isIdleSpinning(), enough);
    if (!enough) return;
    machine->pushCallback(nullptr);
    frames(10);
    machine->onTouchBegan();  // an early stop pays the drawn reels, once
    win = 0;
    for (int kind : machine->results()) win += CTigerMachine::kindValue(kind);
    EXPECT_EQ(player().getTotalUserGold(), before - 27 + win);
    // Long enough for the reels to have stopped by themselves, so a second payment at that point
    // would show in the balance.
    frames(400);
    EXPECT_EQ(player().getTotalUserGold(), before - 27 + win);
}

TEST_F(CoinGames, MachineRefusesTheEleventhPlay) {
    db().writeTodayPlays("tigermachine", 10);
    // Far more than the price of 27, so a refusal can only come from the ten plays already
    // recorded.
    setCoins(500);
    auto* machine = open<CTigerMachine>(CChooseGift::kMachine, "CTigerMachine");
    EXPECT_FALSE(machine->isIdleSpinning());
    EXPECT_EQ(machine->infoState(), 4);
    machine->pushCallback(nullptr);
    EXPECT_FALSE(machine->isStopping());
    EXPECT_EQ(player().getTotalUserGold(), 500);
}

}  // namespace
