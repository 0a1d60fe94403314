#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LevelRecords.h"

// Reads the table "MyHurdle" of a level database. Columns are taken by position, every value as text; a row with
// fewer columns than its game reads makes the whole table unreadable, so nothing is ever read past the data.

/// Every row's values as text, or nothing when the file is no level table with at least `columns` columns. A table
/// without rows reads as an empty list: whoever must have levels (a downloaded pack, say) checks for them. When the
/// table cannot be read, `error` (when given) says why.
std::optional<std::vector<std::vector<std::string>>> ReadLevelRows(const std::string& path, size_t columns,
                                                                   std::string* error = nullptr);

/// The number of columns each game reads.
template <typename Record>
constexpr size_t kLevelColumns = 0;
template <>
inline constexpr size_t kLevelColumns<HurdleInfo> = 8;
template <>
inline constexpr size_t kLevelColumns<BBHurdleInfo> = 11;
template <>
inline constexpr size_t kLevelColumns<DDHurdleInfo> = 7;
template <>
inline constexpr size_t kLevelColumns<FFHurdleInfo> = 5;

void ReadLevelRow(const std::vector<std::string>& row, HurdleInfo& record);
void ReadLevelRow(const std::vector<std::string>& row, BBHurdleInfo& record);
void ReadLevelRow(const std::vector<std::string>& row, DDHurdleInfo& record);
void ReadLevelRow(const std::vector<std::string>& row, FFHurdleInfo& record);

/// The records of a level database in table order, or nothing when it cannot be read.
template <typename Record>
std::optional<std::vector<Record>> ReadLevelTable(const std::string& path, std::string* error = nullptr) {
    auto rows = ReadLevelRows(path, kLevelColumns<Record>, error);
    if (!rows) return std::nullopt;
    std::vector<Record> records(rows->size());
    for (size_t i = 0; i < rows->size(); ++i) ReadLevelRow((*rows)[i], records[i]);
    return records;
}

inline int LevelId(const HurdleInfo& record) {
    return record.MyId;
}
inline int LevelId(const BBHurdleInfo& record) {
    return record.id;
}
inline int LevelId(const DDHurdleInfo& record) {
    return record.id;
}
inline int LevelId(const FFHurdleInfo& record) {
    return record.id;
}

/// The first record with the id, in table order; null when there is none.
template <typename Record>
const Record* FindLevel(const std::vector<Record>& records, int id) {
    for (const Record& record : records) {
        if (LevelId(record) == id) return &record;
    }
    return nullptr;
}
