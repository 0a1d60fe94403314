/*
 * Unpacks zip archives held wholly in memory, through libzip calls that are looked up at run time.
 * `fromFile` only reads the bytes and passes them to `fromMemory`, which opens the archive and
 * copies its directory into `_entries`. Later reads go by index through the same open handle, and
 * `extractTo` joins `pathInside` and `read` for each entry. The declared sizes are checked against
 * the limits before anything is unpacked, and compared with the real data after.
 */
#include "storage/ZipArchive.h"

#include <zip.h>

#include "base/Log.h"
#include "base/SharedLibrary.h"
#include "storage/Files.h"

namespace engine {
namespace {

// The zip library, opened when the first archive is read rather than linked in: with the compression and crypto
// libraries that it brings, loading it held up every start for over a millisecond.
struct Zip {
    decltype(&zip_error_init) errorInit = nullptr;
    decltype(&zip_error_fini) errorFini = nullptr;
    decltype(&zip_error_strerror) errorText = nullptr;
    decltype(&zip_source_buffer_create) sourceFromBuffer = nullptr;
    decltype(&zip_source_free) sourceFree = nullptr;
    decltype(&zip_open_from_source) openFromSource = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_get_num_entries) entryCount = nullptr;
    decltype(&zip_stat_index) statIndex = nullptr;
    decltype(&zip_fopen_index) openIndex = nullptr;
    decltype(&zip_fread) read = nullptr;
    decltype(&zip_fclose) close = nullptr;

    // Null, logged once, when the library or one of its calls is missing: no archive can then be read.
    static const Zip* get() {
        static const Zip* calls = load();
        return calls;
    }

private:
    static const Zip* load() {
        // Static like the table below, since the bound pointers are good only while the library
        // stays loaded.
        static SharedLibrary library("libzip.so.4");
        static Zip calls;
        // The chain stops at the first name that cannot be bound, so the table is handed out
        // complete or not at all.
        bool bound =
            library.bind(calls.errorInit, "zip_error_init") && library.bind(calls.errorFini, "zip_error_fini") &&
            library.bind(calls.errorText, "zip_error_strerror") &&
            library.bind(calls.sourceFromBuffer, "zip_source_buffer_create") &&
            library.bind(calls.sourceFree, "zip_source_free") &&
            library.bind(calls.openFromSource, "zip_open_from_source") && library.bind(calls.discard, "zip_discard") &&
            library.bind(calls.entryCount, "zip_get_num_entries") && library.bind(calls.statIndex, "zip_stat_index") &&
            library.bind(calls.openIndex, "zip_fopen_index") && library.bind(calls.read, "zip_fread") &&
            library.bind(calls.close, "zip_fclose");
        if (!bound) {
            ENGINE_ERROR("no zip library: %s", library.error().c_str());
            return nullptr;
        }
        return &calls;
    }
};

// Lets a failed check log its reason and return null in one statement.
std::unique_ptr<ZipArchive> nothing(const char* why) {
    ENGINE_WARN("not a usable zip archive: %s", why);
    return nullptr;
}

}  // namespace

struct ZipArchive::Handle {
    std::vector<uint8_t> bytes;  // an archive in memory reads from these for as long as it is open
    zip_t* archive = nullptr;
    // The body runs before the members go, so the archive is let go while `bytes` still exists. A
    // non-null `archive` also means that `Zip::get()` succeeded earlier. Discarding drops the
    // archive without writing anything back.
    ~Handle() {
        if (archive) Zip::get()->discard(archive);
    }
};

std::unique_ptr<ZipArchive> ZipArchive::fromMemory(std::vector<uint8_t> bytes, Limits limits) {
    auto handle = std::make_unique<Handle>();
    // The bytes move into the handle before libzip sees them, because the source keeps a pointer
    // to them. The handle lives on the heap, so that pointer stays good when its ownership moves
    // to the archive.
    handle->bytes = std::move(bytes);
    if (handle->bytes.empty()) return nothing("no data");
    const Zip* zip = Zip::get();
    if (!zip) return nothing("no zip library");
    zip_error_t error;
    zip->errorInit(&error);
    // The 0 tells libzip not to free the buffer, which belongs to the handle.
    zip_source_t* source = zip->sourceFromBuffer(handle->bytes.data(), handle->bytes.size(), 0, &error);
    if (!source) {
        zip->errorFini(&error);
        return nothing("no data");
    }
    // On success the archive takes over the source. On failure it stays ours, hence the
    // `sourceFree` below and none on the good path.
    handle->archive = zip->openFromSource(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!handle->archive) {
        zip->sourceFree(source);
        // Copied before `errorFini`, which may free the text that it points to.
        std::string why = zip->errorText(&error);
        zip->errorFini(&error);
        return nothing(why.c_str());
    }
    zip->errorFini(&error);

    // The constructor is private, so `make_unique` cannot reach it.
    std::unique_ptr<ZipArchive> archive(new ZipArchive);
    archive->_limits = limits;
    archive->_handle = std::move(handle);
    zip_int64_t count = zip->entryCount(archive->_handle->archive, 0);
    // Tested before the loop, so an oversized directory is never copied. Returning here destroys
    // `archive`, and its handle with it.
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) return nothing("too many entries");
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t info;
        if (zip->statIndex(archive->_handle->archive, static_cast<zip_uint64_t>(i), 0, &info) != 0 || !info.name) {
            return nothing("a damaged entry");
        }
        Entry entry;
        entry.name = info.name;
        // Without a recorded size the entry counts as 0 bytes, and `read` then accepts it only if
        // it really is empty.
        entry.size = (info.valid & ZIP_STAT_SIZE) ? info.size : 0;
        entry.folder = !entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\');
        archive->_entries.push_back(std::move(entry));
    }
    return archive;
}

std::unique_ptr<ZipArchive> ZipArchive::fromFile(const std::string& path, Limits limits) {
    auto bytes = Files::instance().read(path);
    if (!bytes) return nothing("cannot read the file");
    return fromMemory(std::move(*bytes), limits);
}

ZipArchive::~ZipArchive() = default;

std::optional<std::vector<uint8_t>> ZipArchive::read(size_t index) const {
    // `_entries` has one element per entry in libzip's order, so the same index serves both.
    if (index >= _entries.size()) return std::nullopt;
    const Entry& entry = _entries[index];
    // Checked on the declared size, before a buffer of that size is allocated. An entry of exactly
    // the limit passes.
    if (entry.size > _limits.maxEntryBytes) {
        ENGINE_WARN("zip entry %s is larger than allowed", entry.name.c_str());
        return std::nullopt;
    }
    const Zip* zip = Zip::get();
    zip_file_t* file = zip->openIndex(_handle->archive, index, 0);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(entry.size));
    zip_int64_t got = zip->read(file, bytes.data(), bytes.size());
    // One byte more than the directory promised means the directory lied.
    uint8_t extra;
    bool ok = got == static_cast<zip_int64_t>(bytes.size()) && zip->read(file, &extra, 1) == 0;
    zip->close(file);
    if (!ok) {
        ENGINE_WARN("zip entry %s is damaged", entry.name.c_str());
        return std::nullopt;
    }
    return bytes;
}

// Names are compared exactly, and the first of several equal names wins.
std::optional<std::vector<uint8_t>> ZipArchive::read(const std::string& name) const {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].name == name) return read(i);
    }
    return std::nullopt;
}

// Rebuilds the name part by part with '/' between: "a//./b\c.txt" below "out" gives
// "out/a/b/c.txt". Any ".." refuses the whole name, even "a/../b", which would have stayed inside.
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
    // A name made only of "." and separators, such as "./", leaves nothing to write to.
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
        // The declared size is added before the entry is read, so the entry that would pass the
        // limit is not unpacked. Skipped entries and folders add nothing.
        total += entry.size;
        if (total > _limits.maxTotalBytes) {
            ENGINE_WARN("zip archive unpacks to more than allowed");
            return false;
        }
        auto bytes = read(i);
        if (!bytes) return false;
        // `pathInside` puts a '/' after the folder, so one is always found. The parent is made
        // here because an archive need not list its folders: "out/a/b.txt" first makes "out/a".
        auto slash = target.rfind('/');
        if (!Files::makeFolders(target.substr(0, slash))) return false;
        if (!Files::replaceFile(target, bytes->data(), bytes->size())) return false;
    }
    return true;
}

}  // namespace engine
