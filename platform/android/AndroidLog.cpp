#include "AndroidLog.h"

#include <cstdarg>
#include <cstdio>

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

}  // namespace

int logWrite(LogPriority priority, const char* tag, const char* text) {
    return fprintf(stderr, "%c/%s: %s\n", letter(priority), tag ? tag : "", text ? text : "");
}

int logPrint(LogPriority priority, const char* tag, const char* format, ...) {
    char text[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return logWrite(priority, tag, text);
}

}  // namespace android
