#pragma once

#include <memory>
#include <vector>

class CFileRD;

/// A record file in the writable folder that holds one fixed-size block of little-endian 32-bit integers, rewritten
/// whole on every change. A file of another length or a damaged record leaves the defaults standing.
class IntBlockFile {
public:
    IntBlockFile(const char* name, std::vector<int> defaults);
    ~IntBlockFile();

    int get(size_t index) const { return _values[index]; }
    /// Stores the value and rewrites the block at once; nothing when it is unchanged.
    void set(size_t index, int value);

private:
    std::unique_ptr<CFileRD> _file;
    std::vector<int> _values;
};
