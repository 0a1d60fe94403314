#pragma once

// The phone's log, as the core writes to it: a priority, a tag and a line. On the desktop it joins the engine's log.
namespace android {

enum class LogPriority { Verbose = 2, Debug, Info, Warn, Error, Fatal };

int logWrite(LogPriority priority, const char* tag, const char* text);
int logPrint(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace android
