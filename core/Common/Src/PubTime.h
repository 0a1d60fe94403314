#pragma once

#include <ctime>
#include <string>
#include <sys/time.h>

// Wall time, the tick count and differences. All read the engine's one clock, so that tests and the driver can move them.

/// Whole seconds since the epoch.
time_t PUB_GetCurrentTime();
void PUB_GetCurrentTime2(timeval* out);
/// Seconds x 1000 + milliseconds, in 32 bits (wraps).
int PUB_GetCurrentTimeMS();
/// Monotonic milliseconds in 32 bits, never 0. Subtract in unsigned arithmetic: it wraps every 49.7 days.
int PUB_GetTickCount();

/// Local time through the standard formatter.
std::string PUB_TmToStr(time_t time, const char* format);
/// Reads year, month, day, hour, minute, second with `format` as local time; 0 unless all six were read.
time_t PUB_StrToTm(const char* text, const char* format);
/// last - start in whole SECONDS (the name notwithstanding).
int PUB_TimeIntervalMs(time_t start, time_t last);
/// Calendar days between the local dates of the two times; negative when `later` is earlier.
int PUB_TimeIntervalDay(long earlier, long later);
/// Milliseconds from a to b.
int PUB_TimeIntervalMs2(const timeval* a, const timeval* b);
/// Difference of the two times' day numbers (seconds / 86400).
int PUB_TimeIntervalDay2(const timeval* a, const timeval* b);
