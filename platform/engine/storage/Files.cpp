/*
 * Finds packaged files through an ordered list of folders, and replaces files on disk so that a
 * reader meets the old bytes or the new ones. A lookup turns a name into a path under a shared
 * lock; reading the file then goes on without it. Reading, replacing and removing first wait for a
 * queued write of the same path, while tests for presence already count such a file as there. A
 * replacement goes through a temporary file, a sync and a rename, and a test can make one of these
 * steps fail.
 */
#include "storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <shared_mutex>

#include "base/Log.h"
#include "storage/FileWriter.h"

namespace engine {
namespace {

// An empty folder stays empty instead of turning into "/", so an empty search path means the
// resource root and not the root of the disk.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool isAbsolute(const std::string& name) {
    return !name.empty() && name[0] == '/';
}

// Packaged names come from code and from downloaded lists; none may climb out of the folder it is looked up in.
bool climbsOut(const std::string& name) {
    // Compares whole parts between slashes: "a/../b" has the part ".." and is refused, while
    // "a..b/c" passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// Anything at that path counts, a folder too; `isFile` is the stricter test.
bool entryExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// On disk, or about to be: a file with its first write queued is found, and reading it waits for that write.
bool present(const std::string& path) {
    return entryExists(path) || FileWriter::instance().willWrite(path);
}

// Takes XDG_DATA_HOME, then HOME, then the system's temporary folder. A variable that holds a
// relative path is passed over, as the result would depend on the current directory.
std::string defaultWritableFolder() {
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg && isAbsolute(xdg)) return withSlash(xdg) + "hollow-pike/";
    const char* home = getenv("HOME");
    if (home && isAbsolute(home)) return withSlash(home) + ".local/share/hollow-pike/";
    return withSlash(std::filesystem::temp_directory_path().string()) + "hollow-pike/";
}

bool writeAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        // `write` may take fewer bytes than offered, so the pointer and the remaining size move on
        // by what was taken: of 100 bytes with 60 taken, the next call offers the last 40. A call
        // interrupted by a signal is repeated.
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

struct FailingDisk {
    // -1 equals no step, so nothing fails until a test asks for it.
    std::atomic<int> step{-1};
    std::atomic<int> nth{0};
    // Indexed by the value of `Files::Step`; another kind of step needs a larger array.
    std::atomic<int> taken[3] = {};
    std::mutex scopeLock;
    std::string scope;  // only paths that begin with it count; empty for all
};

FailingDisk& failingDisk() {
    // Never destroyed, as the files helper is not: every replacement asks it, also a worker's at exit.
    static auto* disk = new FailingDisk;
    return *disk;
}

// Counts a step of replaceFile; true when the test hook wants this one to fail.
bool stepFails(Files::Step step, const std::string& path) {
    FailingDisk& disk = failingDisk();
    {
        std::lock_guard hold(disk.scopeLock);
        if (!path.starts_with(disk.scope)) return false;
    }
    const int kind = static_cast<int>(step);
    // The count rises before the comparison, and only an equal count fails: with `nth` 2 the first
    // step passes, the second fails and the third passes again.
    const int count = ++disk.taken[kind];
    return disk.step.load() == kind && disk.nth.load() == count;
}

bool syncFolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    // "/data/works/1.png" gives "/data/works", "/1.png" gives "/", and a bare "1.png" gives the
    // current directory.
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// The lock guards the fields below it. Getters hand out copies, so no caller keeps a reference
// into them once the lock is released.
struct Files::State {
    mutable std::shared_mutex lock;
    // Each entry is empty or ends in '/', because a lookup joins folder and name without adding
    // one.
    std::vector<std::string> searchPaths;
    std::string resourceRoot;
    std::string writableFolder;
};

Files::Files() : _state(new State) {
    _state->writableFolder = defaultWritableFolder();
}

void Files::reset() {
    std::unique_lock lock(_state->lock);
    _state->searchPaths.clear();
    _state->resourceRoot.clear();
    _state->writableFolder = defaultWritableFolder();
}

Files& Files::instance() {
    // Never destroyed: other singletons still read and write files while the process exits.
    static auto* files = new Files;
    return *files;
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    std::unique_lock lock(_state->lock);
    _state->searchPaths.clear();
    for (const auto& path : paths) _state->searchPaths.push_back(withSlash(path));
}

void Files::addSearchPath(const std::string& path, bool front) {
    std::unique_lock lock(_state->lock);
    auto& paths = _state->searchPaths;
    auto entry = withSlash(path);
    if (front) {
        paths.insert(paths.begin(), entry);
    } else {
        paths.push_back(entry);
    }
}

std::vector<std::string> Files::searchPaths() const {
    std::shared_lock lock(_state->lock);
    return _state->searchPaths;
}

void Files::setResourceRoot(const std::string& folder) {
    std::unique_lock lock(_state->lock);
    _state->resourceRoot = withSlash(folder);
}

std::string Files::resourceRoot() const {
    std::shared_lock lock(_state->lock);
    return _state->resourceRoot;
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    // An absolute name comes back without a look at the disk, so a path returned here does not
    // prove that the file is there; `exists` still asks `isFile`.
    if (isAbsolute(name)) return name;
    if (climbsOut(name)) {
        ENGINE_WARN("refused a file name that leaves its folder: %s", name.c_str());
        return {};
    }
    std::shared_lock lock(_state->lock);
    for (const auto& folder : _state->searchPaths) {
        // With the root "/app/", the search path "img/" and the name "a.png" this tries
        // "/app/img/a.png". An absolute search path is used without the root.
        std::string candidate = isAbsolute(folder) ? folder + name : _state->resourceRoot + folder + name;
        if (present(candidate)) return candidate;
    }
    std::string atRoot = _state->resourceRoot + name;
    if (present(atRoot)) return atRoot;
    return {};
}

bool Files::exists(const std::string& name) const {
    std::string path = fullPath(name);
    return !path.empty() && isFile(path);
}

std::optional<std::vector<uint8_t>> Files::read(const std::string& name) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    // Without this wait the open below could find the old bytes, or no file at all while its first
    // write is still queued.
    FileWriter::instance().finish(path);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Asks about the open descriptor and not the path, so the check holds for the very file being
    // read, even if a rename replaces the path meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The size only saves reallocations; the loop reads to the end of the file, so one that grew
    // or shrank is still read correctly. An empty file gives an empty vector, not nothing.
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> Files::readText(const std::string& name) const {
    auto bytes = read(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string Files::writableFolder() const {
    std::shared_lock lock(_state->lock);
    return _state->writableFolder;
}

void Files::setWritableFolder(const std::string& folder) {
    std::unique_lock lock(_state->lock);
    _state->writableFolder = withSlash(folder);
}

bool Files::prepareWritableFolder(std::string* problem) const {
    std::string folder = writableFolder();
    auto fail = [&](const std::string& why) {
        std::string text = "the data folder " + folder + " cannot be used: " + why;
        ENGINE_ERROR("%s", text.c_str());
        if (problem) *problem = text;
        return false;
    };
    if (!makeFolders(folder)) return fail(strerror(errno));
    // The probe takes the same route as a real save, so a full disk or a folder without write
    // permission shows up here and not at the first save.
    std::string probe = folder + ".write-test";
    if (!replaceFile(probe, "ok")) return fail("it is not writable");
    removeFile(probe);
    return true;
}

bool Files::replaceFile(const std::string& path, const void* data, size_t size) {
    // A write queued earlier must not land over this one.
    FileWriter::instance().finish(path);
    static std::atomic<unsigned> serial{0};
    // The copy lies in the same folder because a rename replaces a file atomically only within one
    // file system. The process id and serial number keep writers apart, and `removeStaleParts`
    // parses this form of name, so the two must change together.
    std::string temporary = path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        ENGINE_ERROR("cannot write %s: %s", path.c_str(), strerror(errno));
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    bool ok;
    if (stepFails(Step::Write, path)) {
        // Leaves half of the bytes behind, 5 of 10 say, as a disk that fills up would.
        writeAll(fd, bytes, size / 2);
        errno = ENOSPC;
        ok = false;
    } else {
        ok = writeAll(fd, bytes, size);
    }
    // A step is taken and counted only when those before it succeeded. The sync has to come before
    // the rename, or a power cut could leave the final name on a file whose bytes never reached
    // the disk.
    if (ok && stepFails(Step::Sync, path)) {
        errno = EIO;
        ok = false;
    } else if (ok) {
        ok = ::fsync(fd) == 0;
    }
    // Kept here because `close` and `unlink` may change `errno` before the message is written.
    int error = errno;
    // `close` stands first in the expression so that the descriptor is released even after a
    // failed step.
    ok = (::close(fd) == 0) && ok;
    if (ok && stepFails(Step::Rename, path)) {
        error = EIO;
        ok = false;
    } else if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        ENGINE_ERROR("cannot write %s: %s", path.c_str(), strerror(error));
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too. The new file is in place either way.
    if (!syncFolderOf(path)) ENGINE_WARN("cannot sync the folder of %s: %s", path.c_str(), strerror(errno));
    return true;
}

// Collects the files first and removes them afterwards, so the walk does not run over entries that
// are being deleted. Signal 0 sends nothing and only asks whether the process exists; being
// refused permission means that it does, and its file stays.
void Files::removeStaleParts(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        const size_t at = name.rfind(".part-");
        if (at == std::string::npos || !it->is_regular_file(error)) continue;
        // The writer's process id and a serial number, as replaceFile names them.
        const std::string tail = name.substr(at + 6);
        // Accepts digits, one dash and digits: "4211-7" passes, while "4211", "-7", "4211-" and
        // "1-2-3" are left alone as names of some other origin.
        const size_t dash = tail.find('-');
        if (dash == 0 || dash == std::string::npos || dash + 1 == tail.size() ||
            tail.find_first_not_of("0123456789-") != std::string::npos ||
            tail.find('-', dash + 1) != std::string::npos) {
            continue;
        }
        // `strtol` stops at the dash, so "4211-7" gives 4211.
        const long pid = std::strtol(tail.c_str(), nullptr, 10);
        // Only a writer that no longer runs has given its file up.
        if (pid <= 0 || pid == getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        stale.push_back(it->path());
    }
    for (const auto& path : stale) {
        if (removeFile(path.string())) ENGINE_LOG("removed %s, left by a write that was cut short", path.c_str());
    }
}

void Files::failNthStep(Step step, int nth) {
    FailingDisk& disk = failingDisk();
    // An `nth` of 0 or less stores -1, which switches the failure off.
    disk.step = nth > 0 ? static_cast<int>(step) : -1;
    disk.nth = nth;
    for (auto& taken : disk.taken) taken = 0;
}

void Files::countStepsUnder(const std::string& folder) {
    FailingDisk& disk = failingDisk();
    std::lock_guard hold(disk.scopeLock);
    disk.scope = folder;
}

int Files::stepsTaken(Step step) {
    // Includes a step that was made to fail, but not those outside the folder being counted.
    return failingDisk().taken[static_cast<int>(step)].load();
}

bool Files::makeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        // `prepareWritableFolder` takes its reason from `errno`, while the library call reports
        // through `error`.
        errno = error.value();
        return false;
    }
    return isFolder(path);
}

bool Files::removeFile(const std::string& path) {
    FileWriter::instance().finish(path);
    // A file that was not there counts as removed, so a second removal succeeds as well.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool Files::isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Files::isFile(const std::string& path) {
    // A file being written is there, without waiting for its bytes.
    if (FileWriter::instance().willWrite(path)) return true;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace engine
