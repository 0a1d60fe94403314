// Level packs: a zip from the download server, read and unpacked into the writable folder.
#include <cstdint>
#include <vector>

#include "FuzzFiles.h"
#include "online/UnZip.h"
#include "storage/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ZipLimits limits;
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 4 << 20;
    if (auto archive = engine::ZipArchive::fromMemory(std::vector<uint8_t>(data, data + size), limits)) {
        for (size_t i = 0; i < archive->entries().size() && i < 16; ++i) archive->read(i);
    }
    ns_common::UnZipFromMemBuf(reinterpret_cast<const char*>(data), static_cast<int>(size), fuzz::folder() + "pack");
    return 0;
}
