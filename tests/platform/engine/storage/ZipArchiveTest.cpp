/*
 * Builds small zip files in memory and checks how they are listed, read, unpacked and limited.
 * makeZip lays down the entries, then the directory that points back at them, then the end record,
 * with checksums from crc32. Faults show at different stages: a broken structure or too many
 * entries stops the archive from opening, bad or oversized data fails when that entry is read, and
 * the total limit acts while unpacking.
 */
#include "storage/ZipArchive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace {

using engine::ZipArchive;

// The CRC-32 that zip uses, worked out bit by bit. It starts from all ones and is inverted at the
// end, so empty data gives 0.
uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        // The subtraction gives all ones when the low bit is set and 0 when it is not, so the
        // polynomial is mixed in only for set bits.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A zip of stored (uncompressed) entries, as small as the format allows.
std::vector<uint8_t> makeZip(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<uint8_t> out, directory;
    auto put = [](std::vector<uint8_t>& to, uint32_t value, int bytes) {
        // Lowest byte first, as zip demands: 0x04034b50 becomes 50 4b 03 04, which begins with the
        // letters PK.
        for (int i = 0; i < bytes; ++i) to.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto append = [](std::vector<uint8_t>& to, const std::string& text) {
        to.insert(to.end(), text.begin(), text.end());
    };
    for (const auto& [name, data] : files) {
        // Taken before the header is written, since the directory entry must hold the position
        // where that header starts.
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = crc32(data), size = static_cast<uint32_t>(data.size());
        // The fixed part of this header is 30 bytes long. Method 0 means stored, which is why the
        // packed and the plain size are the same number.
        put(out, 0x04034b50, 4), put(out, 20, 2), put(out, 0, 2), put(out, 0, 2), put(out, 0, 4);
        put(out, crc, 4), put(out, size, 4), put(out, size, 4), put(out, static_cast<uint32_t>(name.size()), 2);
        put(out, 0, 2), append(out, name), append(out, data);
        // The directory repeats checksum, sizes and name, and ends its fixed part with the offset
        // of the entry's header.
        put(directory, 0x02014b50, 4), put(directory, 20, 2), put(directory, 20, 2), put(directory, 0, 2);
        put(directory, 0, 2), put(directory, 0, 4), put(directory, crc, 4), put(directory, size, 4);
        put(directory, size, 4), put(directory, static_cast<uint32_t>(name.size()), 2), put(directory, 0, 2);
        put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 4);
        put(directory, offset, 4), append(directory, name);
    }
    // The directory follows the last entry, and the end record needs this position and the
    // directory's length to lead a reader to it.
    const uint32_t start = static_cast<uint32_t>(out.size());
    out.insert(out.end(), directory.begin(), directory.end());
    put(out, 0x06054b50, 4), put(out, 0, 2), put(out, 0, 2);
    // The count appears twice, once for this disk and once for the whole archive.
    put(out, static_cast<uint32_t>(files.size()), 2), put(out, static_cast<uint32_t>(files.size()), 2);
    put(out, static_cast<uint32_t>(directory.size()), 4), put(out, start, 4), put(out, 0, 2);
    return out;
}

std::string readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The marker keeps a failed read apart from an entry that is merely empty.
std::string text(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<nothing>";
}

TEST(ZipArchive, ListsAndReadsEntries) {
    auto zip = ZipArchive::fromMemory(makeZip({{"levels/", ""}, {"levels/Hurdle.db", "rows"}, {"readme", ""}}));
    ASSERT_TRUE(zip);
    ASSERT_EQ(zip->entries().size(), 3u);
    EXPECT_TRUE(zip->entries()[0].folder);
    EXPECT_EQ(zip->entries()[1].name, "levels/Hurdle.db");
    EXPECT_EQ(zip->entries()[1].size, 4u);
    EXPECT_EQ(text(zip->read("levels/Hurdle.db")), "rows");
    EXPECT_EQ(text(zip->read(2)), "");
    EXPECT_EQ(text(zip->read("absent")), "<nothing>");
    // Three entries have the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(text(zip->read(3)), "<nothing>");
}

TEST(ZipArchive, DamagedArchivesGiveNothing) {
    auto good = makeZip({{"a.txt", "hello"}});
    EXPECT_FALSE(ZipArchive::fromMemory({}));
    EXPECT_FALSE(ZipArchive::fromMemory({'P', 'K', 3, 4, 'x'}));
    // The end record takes 22 bytes, so dropping 10 leaves no complete one to find the directory
    // by.
    EXPECT_FALSE(ZipArchive::fromMemory(std::vector<uint8_t>(good.begin(), good.end() - 10))) << "cut short";

    auto flipped = good;
    flipped[30 + 5] ^= 0xFF;  // the first byte of the entry's data, so its checksum fails
    auto zip = ZipArchive::fromMemory(flipped);
    // The directory is untouched, so the archive still opens; the checksum is compared only when
    // the entry is read.
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->read("a.txt"));
}

TEST(ZipArchive, ExtractsInsideItsFolderOnly) {
    support::TempDir dir;
    const std::string target = dir.file("aa_update");
    auto zip = ZipArchive::fromMemory(makeZip({
        {"db/", ""},
        {"db/Hurdle.db", "new levels"},
        {"../escaped.txt", "x"},
        {"/tmp/absolute.txt", "x"},
        {"db/../../escaped2.txt", "x"},
        {"db\\..\\..\\escaped3.txt", "x"},
        {"C:\\escaped4.txt", "x"},
        {"./plain.txt", "plain"},
    }));
    ASSERT_TRUE(zip);
    // Entries with names that are not allowed are left out without making the whole extraction
    // fail.
    EXPECT_TRUE(zip->extractTo(target));
    EXPECT_EQ(readBack(target + "/db/Hurdle.db"), "new levels");
    EXPECT_EQ(readBack(target + "/plain.txt"), "plain");
    // /tmp is shared and might hold such a file already, so its content is compared too.
    EXPECT_FALSE(std::filesystem::exists("/tmp/absolute.txt") && readBack("/tmp/absolute.txt") == "x");
    size_t written = 0;
    // The walk starts one level above the target, so a file that climbed out by a single step
    // would be counted as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (entry.is_regular_file()) ++written;
    }
    EXPECT_EQ(written, 2u) << "nothing lands outside the target folder";
}

TEST(ZipArchive, LimitsRefuseOversizedArchives) {
    const auto bytes = makeZip({{"a", std::string(100, 'a')}, {"b", std::string(100, 'b')}});
    support::TempDir dir;

    engine::ZipLimits entries;
    entries.maxEntries = 1;
    EXPECT_FALSE(ZipArchive::fromMemory(bytes, entries));

    engine::ZipLimits perEntry;
    // One byte less than the entry's 100, so this tests the edge of the limit.
    perEntry.maxEntryBytes = 99;
    auto zip = ZipArchive::fromMemory(bytes, perEntry);
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->read("a"));

    engine::ZipLimits total;
    // Lies between one and two entries: a brings the total to 100, and b would bring it to 200.
    total.maxTotalBytes = 150;
    zip = ZipArchive::fromMemory(bytes, total);
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->extractTo(dir.file("out")));
    EXPECT_EQ(readBack(dir.file("out/a")), std::string(100, 'a')) << "what came before the limit stays";
    EXPECT_FALSE(std::filesystem::exists(dir.file("out/b")));
}

}  // namespace
