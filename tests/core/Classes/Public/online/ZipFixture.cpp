/*
 * Writes a zip archive into a string. Each entry becomes a local header followed by its data,
 * while a matching central directory record is gathered on the side; the directory and the end
 * record follow after the last entry. Names are written unchecked. Counts and name lengths are cut
 * to 16 bits, sizes and offsets to 32, so larger archives do not fit.
 */
#include "ZipFixture.h"

#include <array>
#include <cstdint>

namespace support {

namespace {

// Table-driven, so that a pack of tens of megabytes is built quickly.
uint32_t crc32(const std::string& data) {
    // Built once, on the first call.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // The bracket is all ones if the low bit of c is set and zero otherwise, so the
            // polynomial is applied without a branch.
            for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    // Empty data gives 0, since nothing changes the starting value before it is inverted.
    return ~crc;
}

void put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Low half first: 0x04034b50 comes out as the bytes 50 4B 03 04.
void put32(std::string& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

std::string storedZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string zip, directory;
    for (const auto& [name, data] : entries) {
        // Taken before the local header is written, because the directory must point at the
        // header; the first entry has offset 0.
        uint32_t offset = static_cast<uint32_t>(zip.size());
        uint32_t crc = crc32(data);
        put32(zip, 0x04034b50);
        put16(zip, 20);
        put16(zip, 0);
        put16(zip, 0);  // stored
        put16(zip, 0);
        put16(zip, 0);
        put32(zip, crc);
        put32(zip, static_cast<uint32_t>(data.size()));
        put32(zip, static_cast<uint32_t>(data.size()));
        put16(zip, static_cast<uint32_t>(name.size()));
        put16(zip, 0);
        zip += name;
        zip += data;

        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, crc);
        put32(directory, static_cast<uint32_t>(data.size()));
        put32(directory, static_cast<uint32_t>(data.size()));
        put16(directory, static_cast<uint32_t>(name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += name;
    }
    // Has to be read before the directory is appended, as the end record stores where the
    // directory begins.
    uint32_t start = static_cast<uint32_t>(zip.size());
    zip += directory;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, static_cast<uint32_t>(entries.size()));
    put16(zip, static_cast<uint32_t>(entries.size()));
    put32(zip, static_cast<uint32_t>(directory.size()));
    put32(zip, start);
    put16(zip, 0);
    return zip;
}

}  // namespace support
