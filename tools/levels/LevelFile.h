#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levels {

/// A level source: the table's column names and its rows, every value as text. On disk: lines of tab-separated
/// values, the first holding the column names; blank lines and lines starting with "#" are skipped.
struct LevelFile {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

/// The file, or nothing with the reason in `error` (file and line).
std::optional<LevelFile> ReadLevelFile(const std::string& path, std::string& error);
bool WriteLevelFile(const std::string& path, const LevelFile& file, const std::string& comment);

/// Writes the table "MyHurdle" into a new database at `path`, replacing any file there only once it is complete.
bool WriteLevelDatabase(const std::string& path, const LevelFile& file, std::string& error);

/// Winning taps by level id: frame numbers from the level's start at 120 frames a second, each tap made before that
/// frame's step. On disk one line a level, the id and then its taps, separated by spaces; "#" starts a comment line.
using LevelTaps = std::map<int, std::vector<int>>;
LevelTaps ReadTapsFile(const std::string& path);
bool WriteTapsFile(const std::string& path, const LevelTaps& taps, const std::string& comment);

}  // namespace levels
