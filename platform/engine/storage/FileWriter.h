#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Writes files off the engine thread, one at a time in the order they were asked for, each through
/// `Files::replaceFile`: a later write never overtakes an earlier one, and a process killed at any moment leaves each
/// file whole, old or new. The engine thread hands over a snapshot of what to write and how to make its bytes
/// (encoding a picture, say), and goes on with its frame.
///
/// Until a queued write is done, the file is not read, replaced or removed through `Files`, however its name is spelt
/// (relative to a search path, with `.`, `..` and doubled slashes, or through a linked folder): those calls wait for
/// it, so that whoever asks after a save finds what it wrote. Asking whether the file is there does not wait: a file
/// with a write queued is there (a failed write is reported through its `done`). Going to the background and exiting
/// wait for all.
class FileWriter {
public:
    static FileWriter& instance();

    /// Makes a file's bytes on the writer's thread; nothing, or an exception, writes nothing and counts as a failure.
    using Produce = std::function<std::vector<uint8_t>()>;
    /// Queues a replacement of `path`. `done`, when given, hears on the engine thread whether it was written.
    void replace(const std::string& path, Produce produce, std::function<void(bool written)> done = {});
    /// Runs `then` on the engine thread once everything queued so far has been written (or has failed).
    void afterWrites(std::function<void()> then);

    /// Waits until every queued write has finished. From any thread but the writer's.
    void finish();
    /// Waits until no write of `path` is queued or under way. On the writer's own thread, returns at once.
    void finish(const std::string& path);
    /// Whether a write of `path` is queued or under way. On the writer's own thread, false.
    bool willWrite(const std::string& path) const;
    /// Writes queued or under way.
    size_t pending() const;
    /// Threads held in `finish` now (a read of a file being written, say): lets a test hold a write until a reader
    /// is waiting for it, without guessing how long that takes.
    size_t waiting() const;

private:
    FileWriter();
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
