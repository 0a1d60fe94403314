/*
 * Puts a file system between SQLite and the default one that passes calls on, except that a chosen
 * write or sync fails. The constructor remembers the default, then registers the wrapper in its
 * place; a database opened afterwards gets its files from vfsOpen, whose method table leads to the
 * file functions here. Writes and syncs each have a counter in static storage, shared by all files
 * opened this way, so failNth and taken need no instance.
 */
#include "FailingSqlite.h"

#include <sqlite3.h>

#include <atomic>

namespace support {
namespace {

// With failAt 3, steps 1 and 2 pass, the third fails and later ones pass again, because the count
// has moved past it. A failAt of 0 matches nothing, since the count is already at least 1 when
// compared.
struct Counter {
    std::atomic<int> taken{0};
    std::atomic<int> failAt{0};

    // True when this step is the one to fail.
    bool fails() { return ++taken == failAt.load(); }
};

Counter writes;
Counter syncs;
sqlite3_vfs* real = nullptr;
// SQLite keeps the pointer handed over at registration, so this has static storage instead of
// living in the FailingSqlite object.
sqlite3_vfs failing{};

// Our file comes first and the real one's storage follows it, as the size of our file system's files says.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

int fileClose(sqlite3_file* file) {
    return inner(file)->pMethods->xClose(inner(file));
}
int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return inner(file)->pMethods->xRead(inner(file), buffer, amount, offset);
}
int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // A failing write of 4096 bytes passes on 2048, and SQLite hears of a full disk whatever that
    // shorter write returned.
    if (writes.fails()) {
        // Half of it reaches the disk, as when the disk fills in the middle.
        inner(file)->pMethods->xWrite(inner(file), buffer, amount / 2, offset);
        return SQLITE_FULL;
    }
    return inner(file)->pMethods->xWrite(inner(file), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return inner(file)->pMethods->xTruncate(inner(file), size);
}
int fileSync(sqlite3_file* file, int flags) {
    // The real sync is skipped, but bytes from earlier writes have already gone to the real file.
    if (syncs.fails()) return SQLITE_IOERR_FSYNC;
    return inner(file)->pMethods->xSync(inner(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return inner(file)->pMethods->xFileSize(inner(file), size);
}
int fileLock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xLock(inner(file), level);
}
int fileUnlock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xUnlock(inner(file), level);
}
int fileCheckReservedLock(sqlite3_file* file, int* out) {
    return inner(file)->pMethods->xCheckReservedLock(inner(file), out);
}
int fileControl(sqlite3_file* file, int op, void* argument) {
    return inner(file)->pMethods->xFileControl(inner(file), op, argument);
}
int fileSectorSize(sqlite3_file* file) {
    return inner(file)->pMethods->xSectorSize(inner(file));
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    return inner(file)->pMethods->xDeviceCharacteristics(inner(file));
}

// Version 1: no shared memory and no memory mapping, so every byte goes through the two counted calls.
sqlite3_io_methods methods() {
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = fileClose;
    m.xRead = fileRead;
    m.xWrite = fileWrite;
    m.xTruncate = fileTruncate;
    m.xSync = fileSync;
    m.xFileSize = fileSize;
    m.xLock = fileLock;
    m.xUnlock = fileUnlock;
    m.xCheckReservedLock = fileCheckReservedLock;
    m.xFileControl = fileControl;
    m.xSectorSize = fileSectorSize;
    m.xDeviceCharacteristics = fileDeviceCharacteristics;
    return m;
}
const sqlite3_io_methods kMethods = methods();

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // The real file starts right after File, at byte 16 where a pointer takes 8 bytes. The
    // szOsFile set in the constructor makes SQLite allocate that room.
    ours->inner = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->base.pMethods = nullptr;
    int result = real->xOpen(real, name, ours->inner, flags, outFlags);
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open, so ours is
    // set exactly when the real file's is.
    if (ours->inner->pMethods) ours->base.pMethods = &kMethods;
    return result;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncFolder) {
    return real->xDelete(real, name, syncFolder);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int vfsCurrentTime(sqlite3_vfs*, double* out) {
    return real->xCurrentTime(real, out);
}
int vfsLastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError(real, size, out);
}

Counter& counter(FailingSqlite::Step step) {
    return step == FailingSqlite::Step::Write ? writes : syncs;
}

}  // namespace

FailingSqlite::FailingSqlite() {
    // Must come before the registration below: afterwards this lookup would return the wrapper
    // itself, and its calls would forward to themselves without end.
    real = sqlite3_vfs_find(nullptr);
    failing = sqlite3_vfs{};
    failing.iVersion = 1;
    failing.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    failing.mxPathname = real->mxPathname;
    failing.zName = "failing-disk";
    failing.xOpen = vfsOpen;
    failing.xDelete = vfsDelete;
    failing.xAccess = vfsAccess;
    failing.xFullPathname = vfsFullPathname;
    failing.xRandomness = vfsRandomness;
    failing.xSleep = vfsSleep;
    failing.xCurrentTime = vfsCurrentTime;
    failing.xGetLastError = vfsLastError;
    sqlite3_vfs_register(&failing, 1);
    // The counters outlive an earlier instance, so what it left in them is cleared here.
    failNth(Step::Write, 0);
    failNth(Step::Sync, 0);
}

FailingSqlite::~FailingSqlite() {
    sqlite3_vfs_unregister(&failing);
}

void FailingSqlite::failNth(Step step, int nth) {
    counter(step).taken = 0;
    counter(step).failAt = nth;
}

int FailingSqlite::taken(Step step) {
    return counter(step).taken;
}

}  // namespace support
