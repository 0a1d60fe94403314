#pragma once

#include <cstddef>
#include <string>

namespace ns_common {

/// The most a level pack may unpack to.
constexpr size_t kMaxUnpackedBytes = 64u << 20;

/// Unpacks a zip held in memory into `folder`. 1 when every entry was written; 0 for no data, an empty folder, a
/// damaged zip, an entry that would land outside the folder, a pack larger than `kMaxUnpackedBytes` unpacked, or an
/// entry that could not be written (entries already written stay).
int UnZipFromMemBuf(const char* data, int length, std::string folder);
int UnZipFromFile(std::string zipPath, std::string folder);

/// True for a relative name whose parts are plain names, whichever slash separates them.
bool isSafeEntryName(const std::string& name);
/// True for a single plain file or folder name.
bool isPlainName(const std::string& name);

}  // namespace ns_common
