/*
 * Keeps settings as text in one map behind a lock and hands out copies. The frame key is parsed
 * afresh on each call, so a changed setting applies from the next one.
 */
#include "SdkSettings.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace tovalin::sdk {
namespace {

// Any fixed word will do as long as the servers share it; deployments set their own.
constexpr uint32_t kDefaultFrameKey = 0x5A3C96E1;

std::mutex& settingsLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, std::string>& values() {
    // Never deleted, so destructors of other statics can still read it.
    static auto* map = new std::map<std::string, std::string>;
    return *map;
}

}  // namespace

std::string setting(const std::string& key) {
    std::lock_guard lock(settingsLock());
    auto found = values().find(key);
    return found == values().end() ? std::string() : found->second;
}

void setSetting(const std::string& key, const std::string& value) {
    std::lock_guard lock(settingsLock());
    values()[key] = value;
}

void clearSettings() {
    std::lock_guard lock(settingsLock());
    values().clear();
}

uint32_t frameKey() {
    std::string text = setting("frame_key");
    if (text.empty()) return kDefaultFrameKey;
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str(), &end, 16);
    // The whole text must be hexadecimal: "0x1F" and "1F" both give 31, while "1Fz" falls back to
    // the default.
    if (end == text.c_str() || *end != '\0' || value > 0xFFFFFFFFul) return kDefaultFrameKey;
    return static_cast<uint32_t>(value);
}

}  // namespace tovalin::sdk
