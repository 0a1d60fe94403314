#pragma once

#include <string>

// Play-time and usage analytics. Engine thread.

void Stat_GameStartTimes(const char* name);
void Stat_GameOverTimes(const char* name);
void Stat_GameItemUseTimes(const char* name);
void Stat_GameCustom(const char* id, const char* value);
/// Starts a play-time measurement; measurements nest, and the first start is the one timed.
void Stat_GameStartTime();
/// Ends one; the last end reports "playtime" with `name` and the milliseconds since the first start.
void Stat_GameStopTime(const char* name);
void Stat_resetAll();
void Stat_CostGoldPerByDay(int cost, int total);
void Stat_GetGoldNumByDay(int count);
bool Stat_ByDay();

namespace ns_common {

/// The spending bucket of a share of `cost` in `total`: "0", "1-10" ... "91-100" or "100+".
std::string spendingBucket(int cost, int total);
/// The earning bucket of a difference: "0-59", "60-119", ...; empty for a negative difference.
std::string earningBucket(int difference);

}  // namespace ns_common
