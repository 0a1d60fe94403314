// Level databases as a downloaded pack may bring them, and the text columns of their rows. The first byte picks the
// game's table; the rest is the database file.
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "rules/LevelTable.h"
#include "shared/ShapeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string path = fuzz::place("fuzz.db", data + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            ReadLevelTable<HurdleInfo>(path);
            break;
        case 1:
            ReadLevelTable<BBHurdleInfo>(path);
            break;
        case 2:
            ReadLevelTable<DDHurdleInfo>(path);
            break;
        case 3:
            ReadLevelTable<FFHurdleInfo>(path);
            break;
        default:
            parseShapeCells(std::string(reinterpret_cast<const char*>(data + 1), size - 1).c_str());
            break;
    }
    // Rows as texts, whatever a database held: each game's reader of its columns.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> row;
    size_t start = 0;
    while (row.size() < 12) {
        size_t end = text.find('|', start);
        row.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    row.resize(12);
    HurdleInfo aa;
    BBHurdleInfo bb;
    DDHurdleInfo dd;
    FFHurdleInfo ff;
    ReadLevelRow(row, aa);
    ReadLevelRow(row, bb);
    ReadLevelRow(row, dd);
    ReadLevelRow(row, ff);
    return 0;
}
