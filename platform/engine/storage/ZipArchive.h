#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a zip archive may make us hold.
struct ZipLimits {
    size_t maxEntries = 10000;
    uint64_t maxEntryBytes = 64ull << 20;
    uint64_t maxTotalBytes = 256ull << 20;  // for `extractTo`
};

/// A zip archive read from memory or from a file, with limits on what it may make us hold. Any thread, one at a time.
class ZipArchive {
public:
    using Limits = ZipLimits;

    struct Entry {
        std::string name;
        uint64_t size = 0;    // uncompressed
        bool folder = false;  // the name ends in '/' or '\'
    };

    /// Nothing when the bytes or the file are no zip archive, or hold more entries than allowed.
    static std::unique_ptr<ZipArchive> fromMemory(std::vector<uint8_t> bytes, Limits limits = Limits());
    static std::unique_ptr<ZipArchive> fromFile(const std::string& path, Limits limits = Limits());
    ~ZipArchive();

    const std::vector<Entry>& entries() const { return _entries; }
    /// The whole of one entry, by its index or its name. Nothing when it is absent, over the limit or damaged.
    std::optional<std::vector<uint8_t>> read(size_t index) const;
    std::optional<std::vector<uint8_t>> read(const std::string& name) const;

    /// Writes every entry below `folder`, in order: folder entries become folders, other entries files, each replaced
    /// whole. An entry whose name is absolute or climbs out with ".." is skipped. False at the first entry that cannot
    /// be read or written, or once the total passes the limit; what was written before stays.
    bool extractTo(const std::string& folder) const;

    /// Where an entry named `name` lands below `folder`; empty when the name would leave it.
    static std::string pathInside(const std::string& folder, const std::string& name);

private:
    ZipArchive() = default;
    struct Handle;
    std::unique_ptr<Handle> _handle;
    std::vector<Entry> _entries;
    Limits _limits;
};

}  // namespace engine
