/*
 * Checks the player data kept in the key-value store and the share configuration kept in its own
 * file, then URL coding and the analytics buckets. Coins are changed through MyUserHelper and
 * through the base helper, both working on the same "User_Gold" key. One test forks a child
 * process to see whether a configuration handed over just before exit still reaches the disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/Classes/StoreFixture.h"

#include "PubTime.h"
#include "UserHelper.h"
#include "glue/Stat.h"
#include "glue/UrlCoding.h"
#include "player/MyUserHelper.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/OwnProcess.h"
#include "support/TempDir.h"

using ns_common::MyUserHelper;

namespace {

class PlayerData : public shelltest::StoreFixture {
protected:
};

TEST_F(PlayerData, AFirstStartHasTheDefaults) {
    MyUserHelper* player = MyUserHelper::getInstance();
    EXPECT_EQ(player->GetMusicSwitch(), 1);
    EXPECT_EQ(player->GetSoundSwitch(), 1);
    // Allows two seconds because the clock can move on between the first login and this check.
    EXPECT_NEAR(player->GetFirstLoginTime(), PUB_GetCurrentTime(), 2);
    EXPECT_EQ(player->GetLastLoginTime(), player->GetFirstLoginTime());
    EXPECT_EQ(player->getTotalUserGold(), 0);
    player->changeUserGold(300);
    // Starting at -1 shows whether both values are really written, since 0 is an expected result.
    int spent = -1, earned = -1;
    player->getUserCurrentGold(spent, earned);
    EXPECT_EQ(player->getTotalUserGold(), 300);
    EXPECT_EQ(spent, 0);
    EXPECT_EQ(earned, 300);
}

TEST_F(PlayerData, SpendingIsNeverRefused) {
    store().setInt("User_Gold", 40);
    MyUserHelper* player = MyUserHelper::getInstance();
    // Succeeds with only 40 coins there; the total goes to -60 and is not held at 0.
    EXPECT_TRUE(player->changeUserGold(-100));
    int spent = 0, earned = 0;
    player->getUserCurrentGold(spent, earned);
    EXPECT_EQ(player->getTotalUserGold(), -60);
    EXPECT_EQ(store().getInt("User_Gold"), -60);
    EXPECT_EQ(spent, 40 + 100);  // a store without a spent count starts it at the total
}

TEST_F(PlayerData, CoinsTheHostChangesAreKept) {
    MyUserHelper* player = MyUserHelper::getInstance();
    player->changeUserGold(100);
    UserHelper::getInstance()->changeUserGold(50);  // the host's callback works on the base store
    // A total remembered apart from the store would still read 100 here, and the next change would
    // write 80 instead of 130.
    EXPECT_EQ(player->getTotalUserGold(), 150);
    player->changeUserGold(-20);
    EXPECT_EQ(store().getInt("User_Gold"), 130);
}

TEST_F(PlayerData, ScrambledCoinsReadTheSame) {
    MyUserHelper* player = MyUserHelper::getInstance();
    player->changeUserGold(75);
    // Switching this on rewrites the coins already stored, 75 becoming 75 plus the offset. Later
    // changes still count in real coins, so adding 5 reads as 80.
    player->setEncryptUserGold(true);
    EXPECT_EQ(player->getTotalUserGold(), 75);
    EXPECT_EQ(store().getInt("User_Gold"), 75 + MyUserHelper::kCoinOffset);
    player->changeUserGold(5);
    EXPECT_EQ(player->getTotalUserGold(), 80);
}

TEST_F(PlayerData, CountersAndSwitchesPersist) {
    MyUserHelper* player = MyUserHelper::getInstance();
    player->SetUnclaimed(2);
    // Adds to the stored count, 2 + 5, where SetUnclaimed() replaces it.
    player->ChangeUnclaimed(5);
    EXPECT_EQ(player->GetUnclaimed(), 7);
    EXPECT_EQ(store().getInt("TagUnclaimed"), 7);
    player->SetSoundSwitch(0);
    EXPECT_EQ(store().getInt("TagSound", 1), 0);
}

TEST_F(PlayerData, OnlyAJsonObjectReplacesTheShareConfiguration) {
    MyUserHelper* player = MyUserHelper::getInstance();
    // The number under "kru_shareurl2" does not spoil the object: that entry reads as empty and
    // the others are kept.
    std::string good = R"({"kru_sharecontent1":"Hello","kru_shareurl1":"https://a","kru_shareurl2":5})";
    player->setCheckShareConfig(good.c_str(), static_cast<int>(good.size()));
    int day = player->getCheckShareConfigTime();
    EXPECT_GT(day, 0);
    // The first is valid JSON but an array, the second does not parse. Neither may touch the
    // stored texts or the day of the last check.
    for (const std::string& bad : {std::string("[1,2]"), std::string("{broken")}) {
        player->setCheckShareConfig(bad.c_str(), static_cast<int>(bad.size()));
    }
    EXPECT_EQ(player->getShareContent(1), "Hello");
    EXPECT_EQ(player->getShareUrl(1), "https://a");
    EXPECT_EQ(player->getShareUrl(2), "");  // not a string
    EXPECT_EQ(player->getShareUrl(3), "");
    EXPECT_EQ(player->getCheckShareConfigTime(), day);
}

// The store lives for the whole process, and so does its share file; a configuration handed over as the process
// ends still reaches the disk, although the file's writer was waiting out its poll when it came.
TEST_F(PlayerData, AShareConfigurationStoredAsTheProcessEndsIsOnDiskAfterIt) {
    // The child is forked from a process of one case: threads of earlier cases would not survive the fork.
    if (!support::inOwnProcess()) return;
    const std::string path = dir.file("kru-shareconfig.data");
    // Reads the file afresh on each call; a file that does not exist yet reads as empty.
    auto onDisk = [&path] {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // First used after the fork, so that the writer thread starts in the child; fork() copies
        // only the calling thread.
        MyUserHelper* player = MyUserHelper::getInstance();
        const std::string first = R"({"kru_sharecontent1":"first"})";
        player->setCheckShareConfig(first.c_str(), static_cast<int>(first.size()));
        // Once the first is written, the writer waits a whole poll before it looks again.
        for (int i = 0; i < 2000 && onDisk().find("first") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string last = R"({"kru_sharecontent1":"last"})";
        player->setCheckShareConfig(last.c_str(), static_cast<int>(last.size()));
        // std::exit() runs the destructors of static objects, which _exit() would skip, and they
        // are the last chance to write the file. It also keeps the child out of the parent's
        // checks below.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that crashes while shutting down fails here, before the file is looked at.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(onDisk().find(R"("last")"), std::string::npos) << onDisk();
}

TEST(UrlCoding, EncodesAndDecodes) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // The third case is one character of three UTF-8 bytes, each encoded separately with capital
    // hex digits.
    const Case cases[] = {{"a b&c", "a+b%26c"}, {"-._*", "-._*"}, {"\xE7\x94\xBB", "%E7%94%BB"}, {"", ""}};
    for (const Case& c : cases) {
        std::string out = "x";
        encodeUrl(c.plain, out);
        // encodeUrl() appends, so the "x" stays in front; decodeUrl() replaces what was there.
        EXPECT_EQ(out, std::string("x") + c.encoded);
        decodeUrl(c.encoded, out);
        EXPECT_EQ(out, c.plain);
    }
    std::string out;
    // Decoding drops what it cannot use: a bare slash disappears, and so does a percent sign
    // without two digits after it, while the 4 of "%4" is kept.
    decodeUrl("a/b", out);
    EXPECT_EQ(out, "ab");
    decodeUrl("50%", out);
    EXPECT_EQ(out, "50");
    decodeUrl("%4", out);
    EXPECT_EQ(out, "4");
}

TEST(Analytics, SpendingAndEarningBuckets) {
    // Spending is graded as a percentage of the total with the upper bound included: 30 of 100
    // still falls in 21-30, and 31 opens the next bucket.
    EXPECT_EQ(ns_common::spendingBucket(30, 100), "21-30");
    EXPECT_EQ(ns_common::spendingBucket(31, 100), "31-40");
    EXPECT_EQ(ns_common::spendingBucket(1, 100), "1-10");
    // A total of zero has its own answer, as no percentage can be formed from it.
    EXPECT_EQ(ns_common::spendingBucket(30, 0), "0");
    EXPECT_EQ(ns_common::spendingBucket(250, 100), "100+");
    EXPECT_EQ(ns_common::spendingBucket(100, 100), "91-100");
    // Earnings go in steps of 60 with the lower bound included, so 60 opens the second bucket; a
    // negative amount has none.
    EXPECT_EQ(ns_common::earningBucket(0), "0-59");
    EXPECT_EQ(ns_common::earningBucket(60), "60-119");
    EXPECT_EQ(ns_common::earningBucket(-1), "");
}

}  // namespace
