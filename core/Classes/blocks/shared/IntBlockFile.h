#pragma once

#include <memory>
#include <string>
#include <vector>

class CFileRD;

/// A record file in the writable folder that holds one fixed-size block of little-endian 32-bit integers, rewritten
/// whole on every change. A file of another length or a damaged record leaves the defaults standing. When the
/// writable folder changes (a test, a host that moves its data), the next use reads the block from the new folder.
class IntBlockFile {
public:
    IntBlockFile(const char* name, std::vector<int> defaults);
    ~IntBlockFile();

    int get(size_t index) const;
    /// Stores the value and rewrites the block at once; nothing when it is unchanged.
    void set(size_t index, int value);

private:
    /// Opens the file in the current writable folder and reads it, when that is not the folder it was opened in.
    void follow() const;

    std::string _name;
    std::vector<int> _defaults;
    mutable std::string _folder;
    mutable std::unique_ptr<CFileRD> _file;
    mutable std::vector<int> _values;
};
