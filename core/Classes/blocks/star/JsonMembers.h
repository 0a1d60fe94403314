#pragma once

#include <rapidjson/document.h>

#include <string>

// Members of the star game's saved JSON objects: a member that is missing or of another type reads as its default.

inline int intMember(const rapidjson::Value& object, const char* name, int fallback) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

inline std::string textMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString()) : std::string();
}
