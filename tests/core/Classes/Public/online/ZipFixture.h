#pragma once

#include <string>
#include <utility>
#include <vector>

namespace support {

/// Builds a small zip archive in memory, entries stored without compression, so that a test can name every byte of
/// what it unpacks (hostile names included).
std::string storedZip(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace support
