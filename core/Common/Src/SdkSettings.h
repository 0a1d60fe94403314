#pragma once

#include <cstdint>
#include <string>

namespace tovalin::sdk {

/// Deployment settings of the SDK: server hosts, URLs and the frame key. Every server is unset (empty) by default,
/// and an unset server is never looked up or contacted. Any thread.
///
/// Keys: "score_server", "app_list_server", "online_param_server", "fallback_server", "dns_resolver",
/// "address_record_url", "frame_key" ("0x..." text).
std::string setting(const std::string& key);
void setSetting(const std::string& key, const std::string& value);
/// Forgets every value set so far.
void clearSettings();

/// The 32-bit word that scrambles every frame to the servers; the setting "frame_key" or the built-in default.
uint32_t frameKey();

}  // namespace tovalin::sdk
