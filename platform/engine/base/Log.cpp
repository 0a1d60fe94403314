#include "base/Log.h"

#include <sys/time.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <set>

namespace engine {
namespace {

// The lines kept for a log file that has not been opened yet: enough for a whole start. Past that the oldest go.
constexpr size_t kEarlyLines = 500;
// A run that logs in a loop must not fill the disk.
constexpr size_t kFileLimit = 10 * 1024 * 1024;

struct Sink {
    std::mutex lock;
    LogLevel terminal = LogLevel::Debug;
    FILE* file = nullptr;
    size_t fileLimit = kFileLimit;
    size_t fileBytes = 0;
    // Once a file was asked for, lines are no longer kept for it.
    bool fileAsked = false;
    std::deque<std::string> early;
    size_t earlyDropped = 0;
};

// Never destroyed: threads let go at exit may still log while the process ends.
Sink& sink() {
    static auto* s = new Sink;
    return *s;
}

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

// The line as the file keeps it: the local time of day to the millisecond, then the line.
std::string stamped(const std::string& text) {
    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char stamp[32];
    snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", local.tm_hour, local.tm_min, local.tm_sec,
             static_cast<int>(now.tv_usec / 1000));
    return stamp + text + "\n";
}

// Writes one stamped line to the open file, or, when it would pass the limit, says the file is full and closes it.
void writeToFile(Sink& s, const std::string& line) {
    if (s.fileBytes + line.size() > s.fileLimit) {
        const std::string size = s.fileLimit % (1024 * 1024) == 0 ? std::to_string(s.fileLimit / (1024 * 1024)) + " MB"
                                                                  : std::to_string(s.fileLimit) + " bytes";
        const std::string full = "[warning] the log file is full at " + size + ": later lines go only to the terminal";
        fputs(stamped(full).c_str(), s.file);
        fclose(s.file);
        s.file = nullptr;
        if (LogLevel::Warning >= s.terminal) fprintf(stderr, "%s\n", full.c_str());
        return;
    }
    fputs(line.c_str(), s.file);
    s.fileBytes += line.size();
}

}  // namespace

void logLine(LogLevel level, const std::string& text) {
    Sink& s = sink();
    std::lock_guard guard(s.lock);
    if (level >= s.terminal) fprintf(stderr, "%s\n", text.c_str());
    if (s.file) {
        writeToFile(s, stamped(text));
        // Each line reaches the disk's cache at once, so that the file tells the end of a run that crashed.
        if (s.file) fflush(s.file);
    } else if (!s.fileAsked) {
        if (s.early.size() == kEarlyLines) {
            s.early.pop_front();
            ++s.earlyDropped;
        }
        s.early.push_back(stamped(text));
    }
}

void log(LogLevel level, const char* file, int line, const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    char whole[2400];
    if (level == LogLevel::Error) {
        const char* base = strrchr(file, '/');
        snprintf(whole, sizeof whole, "[%s] %s:%d: %s", levelName(level), base ? base + 1 : file, line, text);
    } else {
        snprintf(whole, sizeof whole, "[%s] %s", levelName(level), text);
    }
    logLine(level, whole);
}

void setTerminalLevel(LogLevel level) {
    Sink& s = sink();
    std::lock_guard guard(s.lock);
    s.terminal = level;
}

bool openLogFile(const std::string& path, const std::string& keepAs) {
    if (!keepAs.empty()) std::rename(path.c_str(), keepAs.c_str());
    FILE* file = fopen(path.c_str(), "we");
    const int error = errno;
    Sink& s = sink();
    std::lock_guard guard(s.lock);
    if (s.file) fclose(s.file);
    s.file = file;
    s.fileBytes = 0;
    s.fileAsked = true;
    if (file) {
        if (s.earlyDropped > 0) {
            writeToFile(s, stamped("[warning] " + std::to_string(s.earlyDropped) + " earlier lines were not kept"));
        }
        for (const std::string& line : s.early) {
            if (!s.file) break;
            writeToFile(s, line);
        }
        if (s.file) fflush(s.file);
    }
    s.early.clear();
    s.early.shrink_to_fit();
    s.earlyDropped = 0;
    errno = error;
    return file != nullptr;
}

void setLogFileLimit(size_t bytes) {
    Sink& s = sink();
    std::lock_guard guard(s.lock);
    s.fileLimit = bytes;
}

void resetLog() {
    Sink& s = sink();
    std::lock_guard guard(s.lock);
    if (s.file) fclose(s.file);
    s.file = nullptr;
    s.fileAsked = false;
    s.early.clear();
    s.earlyDropped = 0;
    s.fileBytes = 0;
    s.fileLimit = kFileLimit;
    s.terminal = LogLevel::Debug;
}

void noteMissingAsset(const std::string& path) {
    {
        std::lock_guard lock(missingLock);
        if (!missing().insert(path).second) return;
    }
    logLine(LogLevel::Error, "[error] missing asset: " + path);
}

void forgetMissingAssets() {
    std::lock_guard lock(missingLock);
    missing().clear();
}

int missingAssetCount() {
    std::lock_guard lock(missingLock);
    return static_cast<int>(missing().size());
}

}  // namespace engine
