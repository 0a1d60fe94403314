#pragma once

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
    /// Writes now a record that `Write_v2` handed over and the writer has not written yet, as the destructor does,
    /// for an owner that is never destroyed; the object stays in use. False when a record was left and could not be
    /// written.
    bool Flush();
    /// The record in a new buffer of n + 1 bytes ended by a zero byte; the caller frees it with `ReleaseBuff`.
    /// A pending `Write_v2` is read as if it were written. False, with no buffer, when there is no whole record.
    bool Read(void** out, int* n);
    static void ReleaseBuff(char* buffer);
    /// The length of the record (a pending one included); 0 when there is none. Returns 0.
    int getConfigLength(int& n);

private:
    struct Pending {
        char* buffer = nullptr;
        int capacity = 0;
        int length = 0;
        bool scramble = false;
        unsigned generation = 0;  // 0: none
    };

    bool writeRecord(const char* data, int n, bool scramble, unsigned generation);
    bool readFile(std::string& payload);
    void copyOut(const char* data, int n, void** out, int* length);
    static void* writerMain(void* self);

    std::string _path;
    int _length = 0;
    CPUB_Lock _fileLock;    // the file, `_length` and `_fileGeneration`
    CPUB_Lock _bufferLock;  // `_pending`, `_inFlight`, `_generation` and the writer's flags
    Pending _pending;
    // The record that the writer took and has not written yet; readers still see it.
    Pending _inFlight;
    long _writer = 0;
    bool _running = false;
    // Every write request takes the next number; the file and readers keep the newest, so an older write-behind
    // never overwrites a newer synchronous write.
    unsigned _generation = 0;
    unsigned _fileGeneration = 0;
};
