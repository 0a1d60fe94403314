#pragma once

#include <cstdio>
#include <string>

#include "CPUB_Lock.h"

/// One small record in one file of the writable folder: a 32-bit length, an optional scramble marker, the payload
/// and the end marker "over" (docs/formats/record-file.md). Writes go straight to the file (`Write`) or through a
/// write-behind thread (`Write_v2`), so that game code can save after every move without waiting for the disk.
/// Any thread.
class CFileRD {
public:
    explicit CFileRD(const char* name);
    /// Stops the writer and writes a record that is still pending.
    ~CFileRD();
    CFileRD(const CFileRD&) = delete;
    CFileRD& operator=(const CFileRD&) = delete;

    /// Replaces the record now and syncs it. False when it could not be written; the old record then stays.
    /// Supersedes an older `Write_v2` that is still pending.
    bool Write(const void* data, int n, bool scramble);
    /// Copies the record for the writer thread and returns at once; a newer call replaces one not yet written.
    bool Write_v2(const void* data, int n, bool scramble);
    /// The record in a new buffer of n + 1 bytes ended by a zero byte; the caller frees it with `ReleaseBuff`.
    /// A pending `Write_v2` is read as if it were written. False, with no buffer, when there is no whole record.
    bool Read(void** out, int* n);
    static void ReleaseBuff(char* buffer);
    /// The length of the record (a pending one included); 0 when there is none. Returns 0.
    int getConfigLength(int& n);

private:
    bool writeNow(const void* data, int n, bool scramble);
    bool readFile(void** out, int* n);
    static void* writerMain(void* self);

    std::string _path;
    FILE* _file = nullptr;  // kept open for the object's life; a replaced file is opened again
    int _length = 0;
    CPUB_Lock _fileLock;
    CPUB_Lock _bufferLock;
    bool _pending = false;
    char* _pendingBuffer = nullptr;
    int _pendingCapacity = 0;
    int _pendingLength = 0;
    long _writer = 0;
    bool _running = false;
    bool _pendingScramble = false;
    // Bumped by every write request; the writer skips a pending record that a newer `Write` has overtaken.
    unsigned _generation = 0;
};
