#pragma once

#include <string>

namespace ns_common {

/// What the SDK asks of the application shell. The shell fills these entries once at load, as the games fill their
/// `GameEntries`, so that an entry of another signature does not build. An entry left empty answers as a shell with no
/// downloaded configuration would, so that the SDK also runs alone.
struct ShellHooks {
    /// The host's share mode; 1 routes shares through the host's own share screen with a delayed reward.
    int (*useShareMode)() = nullptr;
    /// Share text and link number `index` of the downloaded share configuration; empty when none.
    std::string (*shareContent)(int index) = nullptr;
    std::string (*shareUrl)(int index) = nullptr;
    /// Hands a text to the host's own share screen.
    void (*shareApp)(const char* text) = nullptr;
    /// Starts the one-shot rating-policy lookup.
    void (*syncReputationConfig)() = nullptr;
    /// The current rating policy; 2 means that a rating earns the reward.
    int (*reputationConfig)() = nullptr;
    /// The game-side switch that shows more apps.
    bool (*showMoreApp)() = nullptr;
};

ShellHooks& shellHooks();

/// The SDK's side: each calls the shell's entry, or answers for a shell that left it empty (the host's share mode, no
/// downloaded texts, no rating policy, no more apps).
namespace shell {
int useShareMode();
std::string shareContent(int index);
std::string shareUrl(int index);
void shareApp(const char* text);
void syncReputationConfig();
int reputationConfig();
bool showMoreApp();
}  // namespace shell

}  // namespace ns_common
