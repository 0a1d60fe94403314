#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one line: the level, and for errors the source file and line. Any thread.
void log(LogLevel level, const char* file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
/// Writes one finished line as it stands, for the other logs of the process (the core's, the host's). Any thread.
void logLine(LogLevel level, const std::string& text);

/// Lines below `level` go to the log file only; standard error shows the rest. Until set it shows every line.
void setTerminalLevel(LogLevel level);
/// From now on every line also goes to `path`, which is replaced (the file there before is first renamed to `keepAs`,
/// unless that is empty); the lines logged since the start (the last few hundred, after a line that counts any older
/// ones) come first. False, with errno set, when it cannot be made; lines then go on to standard error alone and the
/// ones kept are let go. The file takes up to 10 MB; at that it says it is full and takes no more.
bool openLogFile(const std::string& path, const std::string& keepAs = "");
/// Sets the log file's size limit in bytes. Tests only.
void setLogFileLimit(size_t bytes);
/// Closes the log file and forgets the lines kept for it; standard error shows every line again. Tests only.
void resetLog();

/// A packaged asset that was asked for and not found (or could not be decoded). Logged once a path and counted.
void noteMissingAsset(const std::string& path);
/// How many distinct assets have been missed since start.
int missingAssetCount();
/// Starts the count again, and logs each missing asset once more; for tests.
void forgetMissingAssets();

}  // namespace engine

#define ENGINE_LOG(...) ::engine::log(::engine::LogLevel::Info, __FILE__, __LINE__, __VA_ARGS__)
#define ENGINE_WARN(...) ::engine::log(::engine::LogLevel::Warning, __FILE__, __LINE__, __VA_ARGS__)
#define ENGINE_ERROR(...) ::engine::log(::engine::LogLevel::Error, __FILE__, __LINE__, __VA_ARGS__)
