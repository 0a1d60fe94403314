#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class CFileRD;

/// The bytes of a game's saved record as its file holds them, or nothing when the file cannot be read.
std::optional<std::vector<uint8_t>> readSavedRecord(CFileRD& file);
