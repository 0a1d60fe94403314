#include "storage/FileWriter.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "base/EngineThread.h"
#include "base/Log.h"
#include "storage/Files.h"

namespace engine {
namespace {

thread_local bool onWriterThread = false;

// One spelling per file, so that "/data//works/./1.png" waits for a write of "/data/works/1.png". The folder is
// resolved on disk: a folder reached through a link is the folder it leads to, and "link/.." is where the link's
// target lies, not the folder the link sits in. The file's own name is kept, as a replacement renames onto it.
std::string fileKey(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    if (error) full = path;
    const fs::path name = full.filename();
    if (name.empty() || name == "." || name == "..") {
        fs::path folder = fs::weakly_canonical(full, error);
        return (error ? full.lexically_normal() : folder).string();
    }
    fs::path folder = fs::weakly_canonical(full.parent_path(), error);
    if (error) return full.lexically_normal().string();
    return (folder / name).lexically_normal().string();
}

// The file's own name, from the spelling alone: a key ends in it. Empty when the spelling ends in a folder.
std::string ownName(const std::filesystem::path& path) {
    std::filesystem::path name = path.filename();
    return name == "." || name == ".." ? std::string() : name.string();
}

}  // namespace

struct FileWriter::State {
    struct Job {
        std::string path;  // empty for a marker that only calls back
        std::string key;   // `fileKey(path)`, taken when the write was asked for
        Produce produce;
        std::function<void(bool)> done;
        std::function<void()> then;
    };
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    std::deque<Job> queue;
    // Writes of each path queued or under way, so that a reader waits only for its own file.
    std::map<std::string, int> perPath;  // by `fileKey`
    // The same by the file's own name alone: most files looked up have no write queued, and are told apart from the
    // queued ones without looking at their folders on disk.
    std::map<std::string, int> perName;
    size_t unfinished = 0;
    size_t waiters = 0;
    bool started = false;

    void run() {
        onWriterThread = true;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return !queue.empty(); });
            Job job = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            bool written = false;
            if (!job.path.empty()) {
                // A write whose bytes cannot be made (out of memory while encoding, say) fails alone; the writer
                // goes on with the next.
                try {
                    std::vector<uint8_t> bytes = job.produce ? job.produce() : std::vector<uint8_t>();
                    written = !bytes.empty() && Files::replaceFile(job.path, bytes.data(), bytes.size());
                } catch (const std::exception& error) {
                    ENGINE_WARN("making %s failed: %s", job.path.c_str(), error.what());
                } catch (...) {
                    ENGINE_WARN("making %s failed", job.path.c_str());
                }
                if (!written) ENGINE_WARN("could not write %s", job.path.c_str());
            }
            if (job.done) runOnEngineThread([done = std::move(job.done), written] { done(written); });
            if (job.then) runOnEngineThread(std::move(job.then));
            lock.lock();
            if (!job.path.empty()) {
                if (--perPath[job.key] == 0) perPath.erase(job.key);
                const std::string name = ownName(job.key);
                if (--perName[name] == 0) perName.erase(name);
            }
            --unfinished;
            settled.notify_all();
        }
    }

    void push(Job job) {
        // Spelt out once, before the lock, and kept: the same key is released when the write is done, whatever
        // the folder holds by then.
        if (!job.path.empty()) job.key = fileKey(job.path);
        std::lock_guard guard(mutex);
        if (!job.path.empty()) {
            ++perPath[job.key];
            ++perName[ownName(job.key)];
        }
        ++unfinished;
        queue.push_back(std::move(job));
        if (!started) {
            started = true;
            // Never joined, like the writer itself: a write under way at exit has been waited for by then.
            std::thread([this] { run(); }).detach();
        }
        wake.notify_one();
    }

    // Under the lock: whether `path` cannot be a file with a write queued, told without spelling it out.
    bool surelyNotQueued(const std::string& path) const {
        if (perPath.empty()) return true;
        const std::string name = ownName(path);
        return !name.empty() && perName.count(name) == 0;
    }
};

FileWriter& FileWriter::instance() {
    // Never destroyed: its thread may outlive static destruction.
    static auto* writer = new FileWriter;
    return *writer;
}

FileWriter::FileWriter() : _state(std::make_unique<State>()) {}

void FileWriter::replace(const std::string& path, Produce produce, std::function<void(bool written)> done) {
    if (path.empty()) {
        if (done) runOnEngineThread([done = std::move(done)] { done(false); });
        return;
    }
    _state->push({path, {}, std::move(produce), std::move(done), {}});
}

void FileWriter::afterWrites(std::function<void()> then) {
    _state->push({{}, {}, {}, {}, std::move(then)});
}

void FileWriter::finish() {
    if (onWriterThread) return;
    std::unique_lock lock(_state->mutex);
    ++_state->waiters;
    _state->settled.wait(lock, [&] { return _state->unfinished == 0; });
    --_state->waiters;
}

void FileWriter::finish(const std::string& path) {
    if (onWriterThread) return;
    {
        std::lock_guard guard(_state->mutex);
        if (_state->surelyNotQueued(path)) return;
    }
    const std::string key = fileKey(path);
    std::unique_lock lock(_state->mutex);
    ++_state->waiters;
    _state->settled.wait(lock, [&] { return _state->perPath.count(key) == 0; });
    --_state->waiters;
}

bool FileWriter::willWrite(const std::string& path) const {
    if (onWriterThread) return false;
    {
        std::lock_guard guard(_state->mutex);
        if (_state->surelyNotQueued(path)) return false;
    }
    const std::string key = fileKey(path);
    std::lock_guard guard(_state->mutex);
    return _state->perPath.count(key) != 0;
}

size_t FileWriter::waiting() const {
    std::lock_guard guard(_state->mutex);
    return _state->waiters;
}

size_t FileWriter::pending() const {
    std::lock_guard guard(_state->mutex);
    return _state->unfinished;
}

}  // namespace engine
