#include "UserHelper.h"

#include <gtest/gtest.h>

#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class UserHelperTest : public ::testing::Test {
protected:
    void SetUp() override { store().open(dir.file("settings.json")); }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
    support::TempDir dir;
};

TEST_F(UserHelperTest, SpendsNeverGoBelowZero) {
    UserHelper* coins = UserHelper::getInstance();
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->changeUserGold(0));
    EXPECT_FALSE(store().has("User_Gold"));
    coins->setTotalUserGold(100);
    EXPECT_FALSE(coins->changeUserGold(-101));
    EXPECT_EQ(coins->getTotalUserGold(), 100);
    EXPECT_TRUE(coins->changeUserGold(-100));
    EXPECT_EQ(store().getInt("User_Gold"), 0);
    EXPECT_TRUE(coins->changeUserGold(25));
    EXPECT_EQ(coins->getTotalUserGold(), 25);
}

// The player data store derives from the base; the host's callbacks reach the plain singleton.
class DerivedStore : public UserHelper {};

TEST_F(UserHelperTest, TheSingletonIsAPlainBaseObject) {
    UserHelper* first = UserHelper::getInstance();
    EXPECT_EQ(UserHelper::getInstance(), first);
    DerivedStore derived;
    EXPECT_NE(static_cast<UserHelper*>(&derived), first);
    EXPECT_EQ(typeid(*first), typeid(UserHelper));
    EXPECT_EQ(UserHelper::getInstance(), first);
}

}  // namespace
