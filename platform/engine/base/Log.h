#pragma once

#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one line to standard error: the level, and for errors the source file and line. Any thread.
void log(LogLevel level, const char* file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));

/// A packaged asset that was asked for and not found (or could not be decoded). Logged once a path and counted.
void noteMissingAsset(const std::string& path);
/// How many distinct assets have been missed since start.
int missingAssetCount();

}  // namespace engine

#define ENGINE_LOG(...) ::engine::log(::engine::LogLevel::Info, __FILE__, __LINE__, __VA_ARGS__)
#define ENGINE_WARN(...) ::engine::log(::engine::LogLevel::Warning, __FILE__, __LINE__, __VA_ARGS__)
#define ENGINE_ERROR(...) ::engine::log(::engine::LogLevel::Error, __FILE__, __LINE__, __VA_ARGS__)
