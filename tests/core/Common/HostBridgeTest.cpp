/*
 * Runs the C++ facade against a real Java VM and checks what the host recorded or answered. A
 * facade call crosses JNI into the host's classes, and takeCalls hands back the recorded calls as
 * JSON text for the tests to search. The other tests look at the helper below the facade: class
 * loader changes, absent methods, pending exceptions and the attachment of native threads. Setup
 * gives the helper the VM first and the class loader second, before a test makes its first call.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "BaseHelper.h"
#include "BaseHelperAndroid.h"
#include "CKruJniHelper.h"
#include "HostJvm.h"
#include "HostSettings.h"
#include "PubTime.h"
#include "jni/Jni.h"
#include "online/WorkerThread.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

namespace common = tovalin::common;

// The core's side of the host: the facade calling the host's real classes in a checked VM.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings file must be written and closed before HostJvm is built, because its path
        // goes in as a start argument. Its three values are the ones the first test reads back.
        std::string config = dir.file("run.conf");
        FILE* file = std::fopen(config.c_str(), "w");
        std::fputs("host.channel = google\nhost.version_type = NO_SHAREURL\nhost.param.interadtimes = 3\n", file);
        std::fclose(file);
        jvm = std::make_unique<support::HostJvm>(
            std::vector<std::string>{"--data", dir.path().string(), "--config", config});
        ASSERT_NE(jvm->env(), nullptr);
        CKruJniHelper::setJavaVM(engine::Jni::javaVM());
        ASSERT_EQ(CKruJniHelper::setClassLoaderFrom(jvm->context()), 1);
        // The store's file lies in this test's own directory, so the play count starts from
        // nothing and can be compared with an exact number.
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        // Throws away the calls recorded during setup, so a test's first takeCalls holds only its
        // own.
        jvm->takeCalls();
    }

    // Members are destroyed in reverse order, so the directory declared first outlives the host
    // that keeps its data there.
    support::TempDir dir;
    std::unique_ptr<support::HostJvm> jvm;
};

TEST_F(HostBridgeTest, FacadeCallsReachTheHostWithTheirArguments) {
    // The two onEvent overloads can be told apart in the record by quoting: "3" stays a text,
    // while 5 arrives as a bare number.
    common::onEvent("level", "3");
    common::onEvent("coins", 5);
    common::onEventDuration("play", "free", 1200L);
    common::onBuyItem("hammer", 2, 1.5);
    common::openUrl("https://example.org/a");
    std::string calls = jvm->takeCalls();
    EXPECT_NE(calls.find(R"({"method":"onEvent","args":["level","3"]})"), std::string::npos) << calls;
    EXPECT_NE(calls.find(R"({"method":"onEvent","args":["coins",5]})"), std::string::npos) << calls;
    EXPECT_NE(calls.find(R"({"method":"onEventDuration","args":["play","free",1200]})"), std::string::npos) << calls;
    EXPECT_NE(calls.find(R"("gotoUrl","args":["https://example.org/a"])"), std::string::npos) << calls;
    EXPECT_EQ(common::getAppVerType(), "NO_SHAREURL");
    EXPECT_STREQ(common::getAppChannel(), "google");
    // A parameter is looked up under host.param plus its name, so interadtimes finds the 3 of the
    // settings file. A name without a setting gives null, not an empty text, and callers must
    // check for it.
    EXPECT_STREQ(common::getOnlineConfigParams("interadtimes"), "3");
    EXPECT_EQ(common::getOnlineConfigParams("absent"), nullptr);
    EXPECT_TRUE(common::isWifiNetwork());
}

TEST_F(HostBridgeTest, ReturnedTextsAreKeptOncePerValue) {
    const char* first = common::getAppChannel();
    const char* second = common::getAppChannel();
    // Both sides are char pointers, so this compares addresses: equal texts must share one buffer.
    EXPECT_EQ(first, second);
}

TEST_F(HostBridgeTest, BadUtf8AndNullTextsGoThroughWithoutPendingExceptions) {
    // \xC3 opens a two-byte sequence that \x28 doesn't continue, and \xFF occurs nowhere in UTF-8.
    // The null stands in for a text argument. JNI's own string functions require well-formed
    // input, so such bytes can't be passed on as they are.
    common::onEvent("\xC3\x28 broken \xFF", nullptr);
    common::showToast("\xE4\xB8");
    EXPECT_FALSE(jvm->env()->ExceptionCheck());
    std::string calls = jvm->takeCalls();
    // Only the start of the argument and the readable word are looked for, which leaves open what
    // takes the place of the broken bytes.
    EXPECT_NE(calls.find(R"("onEvent","args":[")"), std::string::npos) << calls;
    EXPECT_NE(calls.find(R"(broken)"), std::string::npos) << calls;
}

// The host hands a new context while a worker finds host classes: the worker meets either loader, never one let go.
TEST_F(HostBridgeTest, ANewClassLoaderIsSetWhileAWorkerFindsClasses) {
    std::atomic<bool> done{false};
    std::atomic<int> found{0};
    std::atomic<int> missed{0};
    std::thread worker([&] {
        while (!done) {
            KruJniMethodInfo_ info;
            if (CKruJniHelper::getStaticMethodInfo(info, "com/tovalin/common/BaseActivityHelper", "onEvent",
                                                   "(Ljava/lang/String;)V")) {
                // A native thread that stays in a loop never returns to Java, where local
                // references would be released, so each one is deleted here before they pile up.
                info.env->DeleteLocalRef(info.classID);
                ++found;
            } else {
                ++missed;
            }
        }
    });
    // The loader is replaced 200 times while the worker looks up. The wait that follows lets a
    // worker that started late reach 20 finds, and ends at once on a miss.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(CKruJniHelper::setClassLoaderFrom(jvm->context()), 1);
    while (found < 20 && missed == 0) std::this_thread::yield();
    done = true;
    worker.join();
    EXPECT_EQ(missed, 0);
    EXPECT_GE(found, 20);
}

TEST_F(HostBridgeTest, MissingMethodsAreNeverFatal) {
    // A class path that the host does not have stands for a host without the method.
    EXPECT_FALSE(common::android::callVoid("com/tovalin/common/Absent", "nothing"));
    // Here the class exists and only the method is absent, so the lookup fails one step later than
    // in the call before.
    EXPECT_FALSE(common::android::callBool("com/tovalin/common/BaseActivityHelper", "absentFlag", false));
    // A failed JNI lookup raises a Java error. If it stayed pending, the next ordinary JNI call on
    // this thread would be illegal.
    EXPECT_FALSE(jvm->env()->ExceptionCheck());
}

TEST_F(HostBridgeTest, StartCountsPlaysAndKeepsTheFirstTime) {
    auto& store = engine::KeyValueStore::instance();
    ASSERT_EQ(common::initApp(), 1);
    time_t first = common::getFirstStartGameTime();
    EXPECT_GT(first, 0);
    EXPECT_TRUE(common::isFirstStartGame());
    // Expected with the google channel from the settings file.
    EXPECT_TRUE(g_IsGoogleApp);
    common::initApp();
    common::initApp();
    // One start above and two more make 3, while the first start time stays as the first call
    // stored it.
    EXPECT_EQ(store.getInt("user_playTimes"), 3);
    EXPECT_EQ(common::getFirstStartGameTime(), first);
    auto paths = engine::Files::instance().searchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "PublicRes/pub/"), paths.end());
    // The start set off the rating-policy lookup; it is stopped as the application's end stops it.
    ns_common::stopOnlineWorkers();
}

// The VM's live threads, as Java counts them.
int javaThreads(JNIEnv* env) {
    jclass thread = env->FindClass("java/lang/Thread");
    // activeCount covers the calling thread's group and its subgroups, so two counts compare only
    // when both callers belong to the same group.
    jint count = env->CallStaticIntMethod(thread, env->GetStaticMethodID(thread, "activeCount", "()I"));
    env->DeleteLocalRef(thread);
    return count;
}

TEST_F(HostBridgeTest, WorkerThreadsAreAttachedOnceAndDetachedAtTheirEnd) {
    int before = javaThreads(jvm->env());
    int during = 0;
    std::thread worker([&] {
        // A std::thread is unknown to the VM until it is attached, which getEnv does on first use.
        // The second call must find that attachment and return the same pointer.
        JNIEnv* env = CKruJniHelper::getEnv();
        ASSERT_NE(env, nullptr);
        EXPECT_EQ(CKruJniHelper::getEnv(), env);
        during = javaThreads(env);
        KruJniMethodInfo_ info;
        EXPECT_TRUE(CKruJniHelper::getStaticMethodInfo(info, "com/tovalin/common/UserApp", "getAppVerType",
                                                       "()Ljava/lang/String;"));
        env->DeleteLocalRef(info.classID);
        EXPECT_FALSE(CKruJniHelper::getStaticMethodInfo(info, "com/tovalin/common/UserApp", "absent", "()V"));
        EXPECT_FALSE(env->ExceptionCheck());
    });
    worker.join();
    EXPECT_EQ(during, before + 1);
    // With the worker joined, the count is back where it was, so the thread was detached as it
    // ended and not left behind as a live Java thread.
    EXPECT_EQ(javaThreads(jvm->env()), before);
}

}  // namespace
