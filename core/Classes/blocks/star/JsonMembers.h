#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/SavedRecord.h"

// Members of the star game's saved JSON objects: a member that is missing or of another type reads as its default.

inline int intMember(const rapidjson::Value& object, const char* name, int fallback) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

inline std::string textMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString()) : std::string();
}

/// The text of a saved record, or nothing when its file cannot be read or is empty.
inline std::optional<std::string> readRecordText(CFileRD& file) {
    std::optional<std::vector<uint8_t>> bytes = readSavedRecord(file);
    if (!bytes || bytes->empty()) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

/// Reads a saved record's JSON object into `doc`; false when the text holds none.
inline bool parseSavedObject(const std::string& text, rapidjson::Document& doc) {
    doc.Parse(text.data(), text.size());
    return !doc.HasParseError() && doc.IsObject();
}
