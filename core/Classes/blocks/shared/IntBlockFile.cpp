#include "shared/IntBlockFile.h"

#include "ByteReader.h"
#include "CFileRD.h"

IntBlockFile::IntBlockFile(const char* name, std::vector<int> defaults)
    : _file(std::make_unique<CFileRD>(name)), _values(std::move(defaults)) {
    const int size = static_cast<int>(_values.size() * 4);
    int length = 0;
    _file->getConfigLength(length);
    if (length != size) return;
    void* buffer = nullptr;
    int read = 0;
    if (_file->Read(&buffer, &read) && read == size) {
        tovalin::sdk::ByteReader reader(buffer, static_cast<size_t>(read));
        std::vector<int> values(_values.size());
        for (int& value : values) value = reader.i32();
        if (reader.ok()) _values = std::move(values);
    }
    if (buffer) CFileRD::ReleaseBuff(static_cast<char*>(buffer));
}

IntBlockFile::~IntBlockFile() = default;

void IntBlockFile::set(size_t index, int value) {
    if (_values[index] == value) return;
    _values[index] = value;
    tovalin::sdk::ByteWriter writer;
    for (int v : _values) writer.i32(v);
    _file->Write(writer.data().data(), static_cast<int>(writer.data().size()), false);
}
