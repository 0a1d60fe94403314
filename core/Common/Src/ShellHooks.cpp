/*
 * Passes each SDK question on to the function pointer in one shared table, and answers with a
 * default where the pointer is null.
 */
#include "ShellHooks.h"

#include "HostSettings.h"

namespace ns_common {

ShellHooks& shellHooks() {
    // Built on the first call, so the shell may fill entries even from static initialisers of
    // other source files, whatever their order.
    static ShellHooks hooks;
    return hooks;
}

namespace shell {

int useShareMode() {
    auto entry = shellHooks().useShareMode;
    // The one default that is not fixed: it comes from the host settings.
    return entry ? entry() : host::HostSettings::instance().shareMode();
}

std::string shareContent(int index) {
    auto entry = shellHooks().shareContent;
    return entry ? entry(index) : std::string();
}

std::string shareUrl(int index) {
    auto entry = shellHooks().shareUrl;
    return entry ? entry(index) : std::string();
}

void shareApp(const char* text) {
    if (auto entry = shellHooks().shareApp) entry(text);
}

void syncReputationConfig() {
    if (auto entry = shellHooks().syncReputationConfig) entry();
}

int reputationConfig() {
    auto entry = shellHooks().reputationConfig;
    return entry ? entry() : 0;
}

bool showMoreApp() {
    auto entry = shellHooks().showMoreApp;
    return entry && entry();
}

}  // namespace shell

}  // namespace ns_common
