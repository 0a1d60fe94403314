/*
 * Turns the core's tagged log calls into lines of the engine's log. logPrint formats its arguments
 * and hands the text to logWrite, which puts the priority letter and tag in front and passes the
 * line on at the matching engine level.
 */
#include "AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/Log.h"

namespace android {
namespace {

char letter(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose:
            return 'V';
        case LogPriority::Debug:
            return 'D';
        case LogPriority::Info:
            return 'I';
        case LogPriority::Warn:
            return 'W';
        case LogPriority::Error:
            return 'E';
        case LogPriority::Fatal:
            return 'F';
    }
    return '?';
}

// Six priorities fold into four levels: Verbose joins Debug and Fatal joins Error, so only the
// letter in the line still tells them apart.
engine::LogLevel level(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose:
        case LogPriority::Debug:
            return engine::LogLevel::Debug;
        case LogPriority::Info:
            return engine::LogLevel::Info;
        case LogPriority::Warn:
            return engine::LogLevel::Warning;
        case LogPriority::Error:
        case LogPriority::Fatal:
            return engine::LogLevel::Error;
    }
    return engine::LogLevel::Info;
}

}  // namespace

int logWrite(LogPriority priority, const char* tag, const char* text) {
    std::string line = std::string(1, letter(priority)) + "/" + (tag ? tag : "") + ": " + (text ? text : "");
    // The core ends many lines with a newline of its own; the log adds one.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    engine::logLine(level(priority), line);
    // Counts the newline too: "W/net: lost" has 11 characters and gives 12.
    return static_cast<int>(line.size() + 1);
}

int logPrint(LogPriority priority, const char* tag, const char* format, ...) {
    char text[4096];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 4095 characters and a terminator.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return logWrite(priority, tag, text);
}

}  // namespace android
