#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A new empty folder that is removed with all it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    /// The full path of `name` inside the folder.
    std::string file(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace support
