#include "ShellHooks.h"

#include "HostSettings.h"

// Stand-ins for a shell that has not defined its own: the host's share mode, no downloaded texts, no rating policy.
__attribute__((weak)) int PUB_UseShareMode() {
    return host::HostSettings::instance().shareMode();
}

__attribute__((weak)) std::string PUB_KruShareContent(int) {
    return {};
}

__attribute__((weak)) std::string PUB_KruShareUrl(int) {
    return {};
}

__attribute__((weak)) void PUB_KruShareApp(const char*) {}

__attribute__((weak)) void KRU_SynReputationOnlineConfig() {}

__attribute__((weak)) int KRU_GetReputationConfig() {
    return 0;
}

__attribute__((weak)) bool PUB_IsShowMoreApp() {
    return false;
}
