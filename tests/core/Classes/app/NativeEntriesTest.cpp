/*
 * Calls the JNI entry points as the Android host does, from a second thread, and checks that their
 * work waits for the engine thread. The test's own thread plays the engine: fromHostThread()
 * returns once the call has ended, and drainEngineThread() then runs what it queued. Checks before
 * and after the drain tell the two steps apart.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

#include "BaseScene.h"
#include "UserHelper.h"
#include "base/EngineThread.h"
#include "scene/Director.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

extern "C" {
// Declared by hand with C linkage; the names must match the exported symbols exactly, or the test
// does not link.
jboolean Java_com_tovalin_game_UserGameHelper_nativeChangeUserGold(JNIEnv*, jclass, jint);
jint Java_com_tovalin_game_UserGameHelper_nativeGetTotalUserGold(JNIEnv*, jclass);
void Java_com_tovalin_game_UserGameHelper_nativeBackKeyBoard(JNIEnv*, jclass);
void Java_com_tovalin_game_UserGameHelper_nativeAfterShareApp(JNIEnv*, jclass, jint);
}

namespace {

// Notes which key arrived, whether it came without a listener event, and on which thread.
class KeyScene : public CBaseScene {
public:
    void onKeyReleased(int key, engine::KeyListener* event) override {
        keys.push_back(key);
        fromHost = event == nullptr;
        onEngineThread = engine::isEngineThread();
    }
    std::vector<int> keys;
    bool fromHost = false;
    bool onEngineThread = false;
};

class HostCallbacks : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        // Makes the calling thread the engine thread, so the check in KeyScene holds only for work
        // that the drain runs here.
        engine::markEngineThread();
    }
    // The host calls from a thread of its own.
    template <class Call>
    static void fromHostThread(Call call) {
        std::thread host(call);
        // Joining first lets the call capture locals by reference and makes its result readable
        // afterwards.
        host.join();
    }
    support::TempDir dir;
};

TEST_F(HostCallbacks, CoinChangesWaitForTheEngineThread) {
    engine::KeyValueStore::instance().setInt("User_Gold", 30);
    // Starts as true, so the false below must come from the call.
    jboolean accepted = JNI_TRUE;
    fromHostThread(
        [&] { accepted = Java_com_tovalin_game_UserGameHelper_nativeChangeUserGold(nullptr, nullptr, -50); });
    // 30 - 50 would go below zero and is refused at once, before any drain. The 20 that follows is
    // queued: the total stays 30 until the drain and is then 50.
    EXPECT_EQ(accepted, JNI_FALSE);
    fromHostThread([] { Java_com_tovalin_game_UserGameHelper_nativeChangeUserGold(nullptr, nullptr, 20); });
    EXPECT_EQ(Java_com_tovalin_game_UserGameHelper_nativeGetTotalUserGold(nullptr, nullptr), 30);
    engine::drainEngineThread();
    EXPECT_EQ(Java_com_tovalin_game_UserGameHelper_nativeGetTotalUserGold(nullptr, nullptr), 50);
}

TEST_F(HostCallbacks, TheBackKeyReachesTheRunningSceneOnTheEngineThread) {
    auto* scene = engine::make<KeyScene>();
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().frame(0, false);
    fromHostThread([] { Java_com_tovalin_game_UserGameHelper_nativeBackKeyBoard(nullptr, nullptr); });
    EXPECT_TRUE(scene->keys.empty());
    engine::drainEngineThread();
    ASSERT_EQ(scene->keys.size(), 1u);
    EXPECT_EQ(scene->keys[0], 6);
    EXPECT_TRUE(scene->fromHost);
    EXPECT_TRUE(scene->onEngineThread);
    engine::Director::instance().reset();
}

TEST_F(HostCallbacks, AShareResultBeforeAnyShareDoesNothing) {
    fromHostThread([] { Java_com_tovalin_game_UserGameHelper_nativeAfterShareApp(nullptr, nullptr, 22); });
    engine::drainEngineThread();
    // No value to compare: running the queued work to its end is the check.
    SUCCEED();
}

}  // namespace
