#include "CFileRD.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ByteReader.h"
#include "PubText.h"
#include "PubThread.h"
#include "storage/Files.h"

namespace {

// The byte that scrambles marked records; any fixed byte, the same in every build.
constexpr unsigned char kKeyByte = 0xA7;
constexpr char kMarker[8] = {'e', 'n', 'c', 'r', 'y', 'p', 't', '\0'};
constexpr char kEnd[4] = {'o', 'v', 'e', 'r'};
constexpr unsigned kWriterPollMs = 30;

}  // namespace

CFileRD::CFileRD(const char* name) : _path(engine::Files::instance().writableFolder() + (name ? name : "")) {
    // Create the file when it is missing, as a record file always exists once opened.
    if (FILE* file = std::fopen(_path.c_str(), "ab")) std::fclose(file);
    std::string payload;
    _fileLock.Lock();
    if (readFile(payload)) _length = static_cast<int>(payload.size());
    _fileLock.UnLock();
}

CFileRD::~CFileRD() {
    if (_writer) {
        _bufferLock.Lock();
        _running = false;
        _bufferLock.CondSignal();
        _bufferLock.UnLock();
        auto writer = static_cast<pthread_t>(_writer);
        pthread_join(writer, nullptr);
        _writer = 0;
    }
    if (_pending.generation) writeRecord(_pending.buffer, _pending.length, _pending.scramble, _pending.generation);
    std::free(_pending.buffer);
}

bool CFileRD::writeRecord(const char* data, int n, bool scramble, unsigned generation) {
    if (n < 0 || (n > 0 && !data)) return false;
    _fileLock.Lock();
    if (generation < _fileGeneration) {
        _fileLock.UnLock();
        return true;  // a newer record is already in the file
    }
    tovalin::sdk::ByteWriter record;
    record.i32(n);
    if (scramble) record.bytes(kMarker, sizeof kMarker);
    size_t payloadAt = record.size();
    record.bytes(data, static_cast<size_t>(n));
    if (scramble) encrypt_xor(record.data().data() + payloadAt, n, kKeyByte);
    record.bytes(kEnd, sizeof kEnd);
    bool written = engine::Files::replaceFile(_path, record.data().data(), record.size());
    if (written) {
        _length = n;
        _fileGeneration = generation;
    }
    _fileLock.UnLock();
    return written;
}

bool CFileRD::Write(const void* data, int n, bool scramble) {
    // A call that cannot write leaves a pending record alone.
    if (n < 0 || (n > 0 && !data)) return false;
    _bufferLock.Lock();
    unsigned generation = ++_generation;
    _pending.generation = 0;  // superseded: the writer must not bring it back
    _bufferLock.UnLock();
    return writeRecord(static_cast<const char*>(data), n, scramble, generation);
}

bool CFileRD::Write_v2(const void* data, int n, bool scramble) {
    if (n < 0 || (n > 0 && !data)) return false;
    _bufferLock.Lock();
    if (!_writer) _writer = PUB_CreateThread(writerMain, this, &_running);
    if (_pending.capacity < n || !_pending.buffer) {
        std::free(_pending.buffer);
        _pending.buffer = static_cast<char*>(std::malloc(static_cast<size_t>(n > 0 ? n : 1)));
        _pending.capacity = n;
    }
    if (n) std::memcpy(_pending.buffer, data, static_cast<size_t>(n));
    _pending.length = n;
    _pending.scramble = scramble;
    _pending.generation = ++_generation;
    bool started = _writer != 0;
    _bufferLock.UnLock();
    // Without a writer thread the record still has to reach the disk.
    if (!started) return Write(data, n, scramble);
    return true;
}

bool CFileRD::Flush() {
    // A copy, so that the writer may still take or write the same record meanwhile; the newer one is kept.
    std::string bytes;
    bool scramble = false;
    unsigned generation = 0;
    _bufferLock.Lock();
    for (const Pending* record : {&_inFlight, &_pending}) {
        if (record->generation <= generation) continue;
        generation = record->generation;
        scramble = record->scramble;
        bytes.assign(record->length > 0 ? record->buffer : "", static_cast<size_t>(std::max(record->length, 0)));
    }
    _bufferLock.UnLock();
    return !generation || writeRecord(bytes.data(), static_cast<int>(bytes.size()), scramble, generation);
}

void* CFileRD::writerMain(void* arg) {
    auto* self = static_cast<CFileRD*>(arg);
    self->_bufferLock.Lock();
    while (self->_running) {
        if (!self->_pending.generation) {
            self->_bufferLock.CondTimedWait(static_cast<int>(kWriterPollMs));
            continue;
        }
        self->_inFlight = self->_pending;
        self->_pending = Pending{};
        Pending job = self->_inFlight;
        self->_bufferLock.UnLock();
        self->writeRecord(job.buffer, job.length, job.scramble, job.generation);
        self->_bufferLock.Lock();
        self->_inFlight = Pending{};
        std::free(job.buffer);
        // Gather what arrives within one poll, so that only the newest of a burst is written.
        if (self->_running) self->_bufferLock.CondTimedWait(static_cast<int>(kWriterPollMs));
    }
    self->_bufferLock.UnLock();
    return nullptr;
}

bool CFileRD::readFile(std::string& payload) {
    // Reading a folder throws from inside the stream, so anything but a plain file reads as no record.
    if (!engine::Files::isFile(_path)) return false;
    std::ifstream file(_path, std::ios::binary);
    if (!file) return false;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    tovalin::sdk::ByteReader reader(bytes.data(), bytes.size());
    int32_t n = reader.i32();
    // A length that is not positive or runs past the file is damage, not a size to allocate.
    if (!reader.ok() || n <= 0 || static_cast<size_t>(n) > reader.remaining()) return false;
    bool scrambled =
        reader.remaining() >= sizeof kMarker && std::memcmp(bytes.data() + reader.position(), kMarker, 7) == 0;
    if (scrambled) reader.skip(sizeof kMarker);
    const uint8_t* data = reader.bytes(static_cast<size_t>(n));
    const uint8_t* end = reader.bytes(sizeof kEnd);
    if (!reader.ok() || std::memcmp(end, kEnd, sizeof kEnd) != 0) return false;
    payload.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
    if (scrambled) decrypt_xor(payload.data(), n, kKeyByte);
    return true;
}

void CFileRD::copyOut(const char* data, int n, void** out, int* length) {
    char* buffer = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
    std::memcpy(buffer, data, static_cast<size_t>(n));
    buffer[n] = '\0';
    *out = buffer;
    *length = n;
}

bool CFileRD::Read(void** out, int* n) {
    if (!out || !n) return false;
    _fileLock.Lock();
    _bufferLock.Lock();
    const Pending* newest = nullptr;
    for (const Pending* record : {&_inFlight, &_pending}) {
        if (record->generation > _fileGeneration && (!newest || record->generation > newest->generation))
            newest = record;
    }
    bool found = false;
    if (newest) {
        if (newest->length > 0) {
            copyOut(newest->buffer, newest->length, out, n);
            found = true;
        }
        _bufferLock.UnLock();
    } else {
        _bufferLock.UnLock();
        std::string payload;
        if (readFile(payload)) {
            copyOut(payload.data(), static_cast<int>(payload.size()), out, n);
            found = true;
        }
    }
    _fileLock.UnLock();
    return found;
}

void CFileRD::ReleaseBuff(char* buffer) {
    std::free(buffer);
}

int CFileRD::getConfigLength(int& n) {
    _fileLock.Lock();
    _bufferLock.Lock();
    n = _length;
    unsigned newest = _fileGeneration;
    for (const Pending* record : {&_inFlight, &_pending}) {
        if (record->generation > newest) {
            newest = record->generation;
            n = record->length;
        }
    }
    _bufferLock.UnLock();
    _fileLock.UnLock();
    return 0;
}
