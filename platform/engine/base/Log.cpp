#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex missingLock;
std::set<std::string>& missing() {
    static auto* paths = new std::set<std::string>;
    return *paths;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void log(LogLevel level, const char* file, int line, const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (level == LogLevel::Error) {
        const char* base = strrchr(file, '/');
        fprintf(stderr, "[%s] %s:%d: %s\n", levelName(level), base ? base + 1 : file, line, text);
    } else {
        fprintf(stderr, "[%s] %s\n", levelName(level), text);
    }
}

void noteMissingAsset(const std::string& path) {
    {
        std::lock_guard lock(missingLock);
        if (!missing().insert(path).second) return;
    }
    fprintf(stderr, "[error] missing asset: %s\n", path.c_str());
}

int missingAssetCount() {
    std::lock_guard lock(missingLock);
    return static_cast<int>(missing().size());
}

}  // namespace engine
