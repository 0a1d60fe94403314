/*
 * Unpacks a zip from memory or from a file into a folder. Both entry points reject empty
 * arguments, open the archive with the same limits and pass it to unpack, which checks the whole
 * entry list before it writes anything.
 */
#include <algorithm>

#include "base/Log.h"
#include "online/UnZip.h"
#include "storage/Files.h"
#include "storage/ZipArchive.h"

namespace ns_common {

namespace {

// Every separator becomes '/', so that a name is judged and placed the same way whichever slash it uses.
std::string normalised(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

int unpack(const engine::ZipArchive* archive, std::string folder) {
    if (!archive) return 0;
    // Both callers have ruled out an empty folder, for which back() would be undefined.
    if (folder.back() != '/') folder += '/';
    uint64_t total = 0;
    // Names and sizes are judged in a pass of their own, so a pack refused here leaves the disk
    // untouched.
    for (const auto& entry : archive->entries()) {
        if (!isSafeEntryName(entry.name)) {
            ENGINE_WARN("pack entry outside its folder: %s", entry.name.c_str());
            return 0;
        }
        total += entry.size;
    }
    // The sum counts, not just each entry: two entries of 40 MiB pass singly but make 80 MiB, over
    // the limit of 64 MiB.
    if (total > kMaxUnpackedBytes) {
        ENGINE_WARN("pack too large: %llu bytes", static_cast<unsigned long long>(total));
        return 0;
    }
    if (!engine::Files::makeFolders(folder)) return 0;
    const auto& entries = archive->entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string path = folder + normalised(entries[i].name);
        if (entries[i].folder) {
            if (!engine::Files::makeFolders(path)) return 0;
            continue;
        }
        auto bytes = archive->read(i);
        if (!bytes) return 0;
        size_t slash = path.rfind('/');
        // A zip need not list its folders: for "a/b/c.png" this makes "a/b/" first.
        if (slash != std::string::npos && !engine::Files::makeFolders(path.substr(0, slash + 1))) return 0;
        if (!engine::Files::replaceFile(path, bytes->data(), bytes->size())) {
            ENGINE_ERROR("cannot write %s", path.c_str());
            return 0;
        }
    }
    return 1;
}

engine::ZipLimits packLimits() {
    engine::ZipLimits limits;
    limits.maxEntryBytes = kMaxUnpackedBytes;
    limits.maxTotalBytes = kMaxUnpackedBytes;
    return limits;
}

}  // namespace

int UnZipFromMemBuf(const char* data, int length, std::string folder) {
    if (!data || length < 1 || folder.empty()) return 0;
    std::vector<uint8_t> bytes(data, data + length);
    return unpack(engine::ZipArchive::fromMemory(std::move(bytes), packLimits()).get(), folder);
}

int UnZipFromFile(std::string zipPath, std::string folder) {
    if (zipPath.empty() || folder.empty()) return 0;
    return unpack(engine::ZipArchive::fromFile(zipPath, packLimits()).get(), folder);
}

}  // namespace ns_common
