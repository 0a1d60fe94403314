/*
 * Keeps a block of integers in memory and on disk. Both get and set call follow first, which opens
 * and reads the file on first use or after a change of folder.
 */
#include "shared/IntBlockFile.h"

#include "ByteReader.h"
#include "CFileRD.h"
#include "storage/Files.h"

IntBlockFile::IntBlockFile(const char* name, std::vector<int> defaults) : _name(name), _defaults(std::move(defaults)) {
    follow();
}

IntBlockFile::~IntBlockFile() = default;

void IntBlockFile::follow() const {
    std::string folder = engine::Files::instance().writableFolder();
    if (_file && folder == _folder) return;
    _folder = std::move(folder);
    _file = std::make_unique<CFileRD>(_name.c_str());
    _values = _defaults;
    const int size = static_cast<int>(_values.size() * 4);
    int length = 0;
    _file->getConfigLength(length);
    // Four bytes per integer: 16 defaults accept only a 64-byte record.
    if (length != size) return;
    void* buffer = nullptr;
    int read = 0;
    if (_file->Read(&buffer, &read) && read == size) {
        tovalin::sdk::ByteReader reader(buffer, static_cast<size_t>(read));
        // Decoded aside and moved in only if the whole read succeeds, so defaults and file values
        // never mix.
        std::vector<int> values(_values.size());
        for (int& value : values) value = reader.i32();
        if (reader.ok()) _values = std::move(values);
    }
    if (buffer) CFileRD::ReleaseBuff(static_cast<char*>(buffer));
}

// The index is not checked; it must be below the number of defaults.
int IntBlockFile::get(size_t index) const {
    follow();
    return _values[index];
}

void IntBlockFile::set(size_t index, int value) {
    follow();
    if (_values[index] == value) return;
    _values[index] = value;
    tovalin::sdk::ByteWriter writer;
    for (int v : _values) writer.i32(v);
    _file->Write(writer.data().data(), static_cast<int>(writer.data().size()), false);
}
