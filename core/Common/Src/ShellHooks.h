#pragma once

#include <string>

// What the SDK asks of the application shell. The shell defines these; the SDK carries weak stand-ins that answer
// as a shell with no downloaded configuration would, so that the SDK also runs alone.

/// The host's share mode; 1 routes shares through the host's own share screen with a delayed reward.
int PUB_UseShareMode();
/// Share text and link number `index` of the downloaded share configuration; empty when none.
std::string PUB_KruShareContent(int index);
std::string PUB_KruShareUrl(int index);
/// Hands a text to the host's own share screen.
void PUB_KruShareApp(const char* text);
/// Starts the one-shot rating-policy lookup.
void KRU_SynReputationOnlineConfig();
/// The current rating policy; 2 means that a rating earns the reward.
int KRU_GetReputationConfig();
/// The game-side switch that shows more apps.
bool PUB_IsShowMoreApp();
