#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Packaged files by search path, and the writable folder. Safe from any thread.
class Files {
public:
    static Files& instance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> searchPaths() const;
    /// The folder that relative search paths start from (the packaged resources).
    void setResourceRoot(const std::string& folder);
    std::string resourceRoot() const;

    /// The first existing file for `name` along the search paths, then at the resource root; empty if none.
    /// Absolute names are returned as they are; relative names with a ".." part are refused.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;
    /// The bytes of a file, found along the search paths. Nothing when it is missing or unreadable.
    std::optional<std::vector<uint8_t>> read(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;

    /// The writable folder, ending in '/'. Under XDG_DATA_HOME by default.
    std::string writableFolder() const;
    void setWritableFolder(const std::string& folder);
    /// Creates the writable folder and proves that a file can be written there. When not, false with a sentence
    /// naming the folder and the reason in `problem`, which the host shows before it stops the start.
    bool prepareWritableFolder(std::string* problem = nullptr) const;

    /// Writes beside `path`, syncs and renames over it. False, with the old file left, when any step fails. Waits for
    /// the writes of `path` that `FileWriter` holds, as reading, testing for and removing a file do.
    static bool replaceFile(const std::string& path, const void* data, size_t size);
    static bool replaceFile(const std::string& path, const std::string& data) {
        return replaceFile(path, data.data(), data.size());
    }
    /// Removes what writes cut short by an ended process left beside their files (`NAME.part-PID-N`), in `folder`
    /// and below. A process that is killed in the middle of `replaceFile` leaves one; nothing else reads them.
    static void removeStaleParts(const std::string& folder);
    /// A failing disk, for tests: the `nth` (from 1) step of this kind that replaceFile takes from now on fails, as
    /// a full or broken disk would (a write fails halfway). Off unless a test sets it; `nth` 0 turns it off.
    enum class Step { Write, Sync, Rename };
    static void failNthStep(Step step, int nth);
    /// The steps of this kind that replaceFile has taken since the last failNthStep.
    static int stepsTaken(Step step);
    /// From now on only the steps of files under `folder` count and fail, so that a test's own files are not upset
    /// by another writer's (the settings written behind); empty for every file.
    static void countStepsUnder(const std::string& folder);

    /// No search paths, no resource root and the default writable folder, as a new process starts; for tests.
    void reset();

    static bool makeFolders(const std::string& path);
    static bool removeFile(const std::string& path);
    static bool isFolder(const std::string& path);
    /// A regular file; one with a write queued on the file writer counts at once, without waiting for the write.
    static bool isFile(const std::string& path);

private:
    Files();
    struct State;
    State* _state;
};

}  // namespace engine
