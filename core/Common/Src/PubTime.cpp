#include "PubTime.h"

#include <cstdio>

#include <cmath>

#include "base/Clock.h"

namespace {

timeval wallNow() {
    double now = engine::Clock::wallSeconds();
    double whole = std::floor(now);
    timeval out{};
    out.tv_sec = static_cast<time_t>(whole);
    out.tv_usec = static_cast<suseconds_t>((now - whole) * 1e6);
    return out;
}

}  // namespace

time_t PUB_GetCurrentTime() {
    return wallNow().tv_sec;
}

void PUB_GetCurrentTime2(timeval* out) {
    if (out) *out = wallNow();
}

int PUB_GetCurrentTimeMS() {
    timeval now = wallNow();
    return static_cast<int>(static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_usec / 1000));
}

int PUB_GetTickCount() {
    // Game time, so that the driver's steps move reward checks; 0 is kept for "no time stored", and game time
    // that stands still would never leave it, so it reads as 1.
    auto ticks = static_cast<uint32_t>(engine::Clock::tickMillis());
    return static_cast<int>(ticks == 0 ? 1 : ticks);
}

std::string PUB_TmToStr(time_t time, const char* format) {
    tm local{};
    localtime_r(&time, &local);
    char buffer[256] = {};
    std::strftime(buffer, sizeof buffer, format ? format : "", &local);
    return buffer;
}

time_t PUB_StrToTm(const char* text, const char* format) {
    if (!text || !format) return 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A text that is not a stored time reads as "no time", never as a date made of leftovers.
    if (std::sscanf(text, format, &year, &month, &day, &hour, &minute, &second) != 6) return 0;
    time_t now = PUB_GetCurrentTime();
    tm current{};
    localtime_r(&now, &current);
    tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = current.tm_isdst;
    return mktime(&fields);
}

int PUB_TimeIntervalMs(time_t start, time_t last) {
    return static_cast<int>(last - start);
}

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long daysFromCivil(long year, unsigned month, unsigned day) {
    year -= month <= 2;
    long era = (year >= 0 ? year : year - 399) / 400;
    unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

long localDay(time_t time) {
    tm local{};
    localtime_r(&time, &local);
    return daysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

}  // namespace

int PUB_TimeIntervalDay(long earlier, long later) {
    return static_cast<int>(localDay(static_cast<time_t>(later)) - localDay(static_cast<time_t>(earlier)));
}

int PUB_TimeIntervalMs2(const timeval* a, const timeval* b) {
    if (!a || !b) return 0;
    return static_cast<int>((b->tv_sec - a->tv_sec) * 1000 + (b->tv_usec - a->tv_usec) / 1000);
}

int PUB_TimeIntervalDay2(const timeval* a, const timeval* b) {
    if (!a || !b) return 0;
    return static_cast<int>(b->tv_sec / 86400 - a->tv_sec / 86400);
}
