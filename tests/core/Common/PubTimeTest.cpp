/*
 * Checks the time, random, thread and lock helpers. Calendar tests fix the zone to UTC, and clock
 * tests move the engine's clock instead of waiting. The random, thread and lock tests start real
 * threads, and the timed wait is measured in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "CPUB_Lock.h"
#include "PubRandom.h"
#include "PubThread.h"
#include "PubTime.h"
#include "base/Clock.h"

namespace {

// tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. timegm reads the
// fields as UTC whatever the local zone is.
time_t utc(int year, int month, int day, int hour = 12) {
    tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    return timegm(&fields);
}

class PubTime : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        // The C library takes over a changed TZ only when it is told to read it again.
        tzset();
    }
};

TEST_F(PubTime, DayIntervalIsExactOverAnyGap) {
    // Dates are counted, not spans of 24 hours: 23:00 to midnight is one day, while 0:00 to 23:00
    // of the same date is none. A later date put first gives a negative count.
    struct Case {
        time_t earlier, later;
        int days;
    } cases[] = {
        {utc(2023, 12, 31, 23), utc(2024, 1, 1, 0), 1},
        {utc(2024, 3, 5, 0), utc(2024, 3, 5, 23), 0},
        {utc(2020, 2, 28), utc(2024, 2, 28), 1461},  // three common years and a leap year
        {utc(2024, 1, 2), utc(2024, 1, 1), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(PUB_TimeIntervalDay(c.earlier, c.later), c.days) << c.earlier;
}

TEST_F(PubTime, StoredTimesReadBackOnlyWhenWhole) {
    // 8:00 plus 9 minutes and 10 seconds, so every field has a different value and a swap would
    // show.
    time_t stamp = utc(2025, 6, 7, 8) + 9 * 60 + 10;
    std::string text = PUB_TmToStr(stamp, "%Y-%m-%d %H:%M:%S");
    EXPECT_EQ(text, "2025-06-07 08:09:10");
    // Writing takes a strftime pattern, reading a scanf pattern. Unless all six numbers are found
    // the result is 0, as the next two lines show.
    EXPECT_EQ(PUB_StrToTm(text.c_str(), "%d-%d-%d %d:%d:%d"), stamp);
    EXPECT_EQ(PUB_StrToTm("2025-06-07", "%d-%d-%d %d:%d:%d"), 0);
    EXPECT_EQ(PUB_StrToTm("REWARD", "%d-%d-%d %d:%d:%d"), 0);
    EXPECT_EQ(PUB_TimeIntervalMs(100, 460), 360);
}

TEST_F(PubTime, WallAndTickFollowTheEngineClock) {
    time_t before = PUB_GetCurrentTime();
    engine::Clock::moveWallClock(86400);
    // Real time may also pass between the two readings, so a day is the least difference.
    EXPECT_GE(PUB_GetCurrentTime() - before, 86400);
    // From here the tick count moves by advance: 2.5 seconds must add 2500 ms, give or take one
    // for rounding.
    engine::Clock::setDriven(true);
    unsigned tick = static_cast<unsigned>(PUB_GetTickCount());
    EXPECT_NE(tick, 0u);
    engine::Clock::advance(2.5);
    EXPECT_NEAR(static_cast<unsigned>(PUB_GetTickCount()) - tick, 2500u, 1u);
}

TEST(PubRandom, RangesIncludeBothEndsFromAnyThread) {
    PUB_SeedRand(99);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(PUB_GetRandWithRange(3, 3), 3u);
    std::set<unsigned long> seen;
    std::vector<std::thread> threads;
    std::mutex lock;
    // Four threads make 8000 draws from 100 values, so missing even one of them is practically
    // impossible.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                unsigned long value = PUB_GetRandWithRange(0, 99);
                // Taken after the draw, the lock guards only the set and leaves the generator to
                // be called by several threads at once.
                std::lock_guard hold(lock);
                seen.insert(value);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(*seen.rbegin(), 99u);
    float f = PUB_GetRandWithRangeFloat(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LT(f, 2.0f);
}

TEST(PubRandom, FloatRangesNeverReachTheirUpperEnd) {
    // As a float, 0x7FFFFFFF rounds up to 2^31, so plain scaling would turn it into exactly 200
    // for the range 100 to 200. The upper end has to be kept out after rounding.
    struct Case {
        uint32_t draw;
        float a, b;
    } cases[] = {
        {0, 100, 200}, {0x7FFFFFFF, 100, 200}, {0x7FFFFFC0, 0, 720}, {0x7FFFFFFF, 1, 2}, {0x40000000, -1, 1},
    };
    for (const auto& c : cases) {
        float value = tovalin::sdk::drawInRange(c.draw, c.a, c.b);
        EXPECT_GE(value, c.a) << c.draw << " " << c.b;
        EXPECT_LT(value, c.b) << c.draw << " " << c.b;
    }
    EXPECT_EQ(tovalin::sdk::drawInRange(0x7FFFFFFF, 3, 3), 3.0f);
    // 0x40000000 is half of 2^31 and lands in the middle of the range. The line above has a range
    // of no width, which gives its single value.
    EXPECT_FLOAT_EQ(tovalin::sdk::drawInRange(0x40000000, -1, 1), 0.0f);
}

TEST(PubRandom, ASeedFixesTheSequence) {
    PUB_SeedRand(5);
    int first = PUB_Rand();
    PUB_SeedRand(5);
    EXPECT_EQ(PUB_Rand(), first);
}

TEST(PubThread, ThreadsStopOnTheirFlagAndDelayedCallsRun) {
    // Static, because a lambda that is passed as a plain function pointer can't capture. Creating
    // the thread sets it to true.
    static bool running;
    long handle = PUB_CreateThread(
        [](void*) -> void* {
            while (__atomic_load_n(&running, __ATOMIC_ACQUIRE)) PUB_Sleep(1);
            return nullptr;
        },
        nullptr, &running);
    ASSERT_NE(handle, 0);
    EXPECT_TRUE(running);
    // Stopping clears the flag, which ends the loop, and sets the handle to 0. A second stop with
    // that 0 still succeeds.
    EXPECT_EQ(PUB_ExitThread(&handle, &running), 0);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(PUB_ExitThread(&handle, &running), 0);

    std::atomic<bool> ran{false};
    EXPECT_NE(PUB_CreateThreadExFun0([&] { ran = true; }, 10), 0);
    // Waits up to about a second for the delayed call, but leaves as soon as it has run.
    for (int i = 0; i < 500 && !ran; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(ran);
    EXPECT_EQ(PUB_CreateThreadExFun0({}, 0), 0);
}

TEST(PubLock, RecursiveAndTimedWait) {
    CPUB_Lock lock;
    lock.Lock();
    lock.Lock();
    // The owner may take the lock again, so three holds are open here and three releases follow.
    EXPECT_EQ(lock.TryLock(), 0);
    lock.UnLock();
    lock.UnLock();
    lock.UnLock();
    timespec deadline{};
    lock.Lock();
    auto start = std::chrono::steady_clock::now();
    // The lock must be held on entry. Nobody signals, so the wait runs its full 150 ms and reports
    // the timeout.
    EXPECT_EQ(lock.CondTimedWait(150, &deadline), ETIMEDOUT);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(140));
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    // Nanoseconds must stay below one second: 150 ms added at 900 ms has to carry over into the
    // seconds.
    EXPECT_LT(deadline.tv_nsec, 1000000000);
    // After the timeout this thread owns the lock again, so another thread can't get it.
    std::thread other([&] { EXPECT_EQ(lock.TryLock(), -1); });
    other.join();
    lock.UnLock();
}

}  // namespace
