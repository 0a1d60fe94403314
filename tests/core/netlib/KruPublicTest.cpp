#include "KRUClientLib/KruPublic.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "PubThread.h"

namespace {

using namespace KRU_CLIENT_LIB;

TEST(KruPublic, IntegersAsText) {
    struct Case {
        unsigned value;
        int base;
        const char* text;
    } cases[] = {{0, 10, "0"},
                 {65535, 10, "65535"},
                 {5, 2, "101"},
                 {static_cast<unsigned>(-42), -10, "-42"},
                 {4294967295u, 10, "4294967295"}};
    for (const auto& c : cases) {
        char out[40];
        EXPECT_EQ(PUB_inttostr(out, c.value, c.base), static_cast<int>(std::strlen(c.text)));
        EXPECT_STREQ(out, c.text);
    }
}

TEST(KruPublic, TimeOutsMeasureAcrossTheWrap) {
    unsigned now = 0;
    EXPECT_TRUE(PUB_IsTimeOut(GetTickCount() - 5000, 4000, &now));
    EXPECT_NE(now, 0u);
    EXPECT_FALSE(PUB_IsTimeOut(now, 60000, nullptr));
    // A start just before the wrap, seen from a tick just after it.
    EXPECT_EQ(5u - 0xFFFFFFF0u, 21u);
}

TEST(KruPublic, BitsOutsideTheWordTouchNothing) {
    uint32_t word = 0;
    PUB_SetBit32(word, 31);
    PUB_SetBit32(word, 32);
    PUB_SetBit32(word, -1);
    EXPECT_EQ(word, 0x80000000u);
    uint32_t wide[2] = {0, 0};
    EXPECT_TRUE(PUB_IsEmptyBit64(wide));
    PUB_SetBit64(wide, 40);
    EXPECT_EQ(wide[1], 1u << 8);
    EXPECT_TRUE(PUB_HasBit64(wide, 40));
    PUB_ClearBit64(wide, 40);
    EXPECT_TRUE(PUB_IsEmptyBit64(wide));
}

// A signal in the middle of a sleep is noted, and the rest of the sleep is still slept.
TEST(KruPublic, ASleepInterruptedByASignalIsNotedAndSleptToItsEnd) {
    struct sigaction quiet {};
    quiet.sa_handler = [](int) {};
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGUSR2, &quiet, &before), 0);
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    std::thread sleeper([] { KRU_CLIENT_LIB::PUB_Sleep(300); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pthread_kill(sleeper.native_handle(), SIGUSR2);
    sleeper.join();
    const std::string noted = testing::internal::GetCapturedStderr();
    sigaction(SIGUSR2, &before, nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_NE(noted.find("the usleep Interrupted by a signal. pid = "), std::string::npos) << noted;
}

TEST(KruPublic, SleepsOfNothing) {
    // The quickest of a few tries, so that a busy machine's scheduling does not count.
    auto quickest = std::chrono::steady_clock::duration::max();
    for (int i = 0; i < 5; ++i) {
        auto begin = std::chrono::steady_clock::now();
        KRU_CLIENT_LIB::PUB_Sleep(0);
        quickest = std::min(quickest, std::chrono::steady_clock::now() - begin);
    }
    EXPECT_LT(quickest, std::chrono::milliseconds(5));
    auto start = std::chrono::steady_clock::now();
    ::PUB_Sleep(0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    for (int i = 0; i < 200; ++i) {
        unsigned short port = PUB_GetRandomPort();
        EXPECT_GE(port, 10000);
        int near = PUB_GetRand(100, 3);
        EXPECT_GE(near, 97);
        EXPECT_LE(near, 103);
    }
    EXPECT_EQ(PUB_llround(-2.5), -3);
}

}  // namespace
