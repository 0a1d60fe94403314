#include "storage/ZipArchive.h"

#include <zip.h>

#include "base/Log.h"
#include "storage/Files.h"

namespace engine {

struct ZipArchive::Handle {
    std::vector<uint8_t> bytes;  // an archive in memory reads from these for as long as it is open
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive) zip_discard(archive);
    }
};

namespace {

std::unique_ptr<ZipArchive> nothing(const char* why) {
    ENGINE_WARN("not a usable zip archive: %s", why);
    return nullptr;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::fromMemory(std::vector<uint8_t> bytes, Limits limits) {
    auto handle = std::make_unique<Handle>();
    handle->bytes = std::move(bytes);
    if (handle->bytes.empty()) return nothing("no data");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nothing("no data");
    }
    handle->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!handle->archive) {
        zip_source_free(source);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return nothing(why.c_str());
    }
    zip_error_fini(&error);

    std::unique_ptr<ZipArchive> zip(new ZipArchive);
    zip->_limits = limits;
    zip->_handle = std::move(handle);
    zip_int64_t count = zip_get_num_entries(zip->_handle->archive, 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) return nothing("too many entries");
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t info;
        if (zip_stat_index(zip->_handle->archive, static_cast<zip_uint64_t>(i), 0, &info) != 0 || !info.name) {
            return nothing("a damaged entry");
        }
        Entry entry;
        entry.name = info.name;
        entry.size = (info.valid & ZIP_STAT_SIZE) ? info.size : 0;
        entry.folder = !entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\');
        zip->_entries.push_back(std::move(entry));
    }
    return zip;
}

std::unique_ptr<ZipArchive> ZipArchive::fromFile(const std::string& path, Limits limits) {
    auto bytes = Files::instance().read(path);
    if (!bytes) return nothing("cannot read the file");
    return fromMemory(std::move(*bytes), limits);
}

ZipArchive::~ZipArchive() = default;

std::optional<std::vector<uint8_t>> ZipArchive::read(size_t index) const {
    if (index >= _entries.size()) return std::nullopt;
    const Entry& entry = _entries[index];
    if (entry.size > _limits.maxEntryBytes) {
        ENGINE_WARN("zip entry %s is larger than allowed", entry.name.c_str());
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(_handle->archive, index, 0);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(entry.size));
    zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
    // One byte more than the directory promised means the directory lied.
    uint8_t extra;
    bool ok = got == static_cast<zip_int64_t>(bytes.size()) && zip_fread(file, &extra, 1) == 0;
    zip_fclose(file);
    if (!ok) {
        ENGINE_WARN("zip entry %s is damaged", entry.name.c_str());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> ZipArchive::read(const std::string& name) const {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].name == name) return read(i);
    }
    return std::nullopt;
}

std::string ZipArchive::pathInside(const std::string& folder, const std::string& name) {
    if (folder.empty() || name.empty() || name[0] == '/' || name[0] == '\\') return {};
    std::string relative;
    size_t start = 0;
    while (start < name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part == "..") return {};
        if (part.find(':') != std::string::npos && relative.empty()) return {};  // "C:" and the like
        if (!part.empty() && part != ".") {
            if (!relative.empty()) relative += '/';
            relative += part;
        }
        start = end + 1;
    }
    if (relative.empty()) return {};
    std::string base = folder.back() == '/' ? folder : folder + "/";
    return base + relative;
}

bool ZipArchive::extractTo(const std::string& folder) const {
    if (!Files::makeFolders(folder)) {
        ENGINE_ERROR("cannot make %s", folder.c_str());
        return false;
    }
    uint64_t total = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        std::string target = pathInside(folder, entry.name);
        if (target.empty()) {
            ENGINE_WARN("skipped zip entry %s, which lies outside its folder", entry.name.c_str());
            continue;
        }
        if (entry.folder) {
            if (!Files::makeFolders(target)) return false;
            continue;
        }
        total += entry.size;
        if (total > _limits.maxTotalBytes) {
            ENGINE_WARN("zip archive unpacks to more than allowed");
            return false;
        }
        auto bytes = read(i);
        if (!bytes) return false;
        auto slash = target.rfind('/');
        if (!Files::makeFolders(target.substr(0, slash))) return false;
        if (!Files::replaceFile(target, bytes->data(), bytes->size())) return false;
    }
    return true;
}

}  // namespace engine
