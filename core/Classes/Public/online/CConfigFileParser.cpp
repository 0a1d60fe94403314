/*
 * Looks up values in a small key/value text file by scanning it from the top on each call. The
 * file is opened at the first lookup and stays open until destruction; the lock covers both the
 * opening and the shared read position.
 */
#include "online/CConfigFileParser.h"

#include <cstring>

namespace {

bool isTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';';
}

char* trim(char* text) {
    while (*text && isTrimmed(*text)) ++text;
    char* end = text + std::strlen(text);
    while (end > text && isTrimmed(end[-1])) *--end = '\0';
    return text;
}

}  // namespace

CConfigFileParser::CConfigFileParser(const char* path) : m_szPath(path ? path : "") {}

CConfigFileParser::~CConfigFileParser() {
    if (m_pFile) std::fclose(m_pFile);
}

// "speed = 12;" yields "speed" and "12". Both results point into `line`, which is modified and
// must outlive them. Only the first '=' cuts, so "a=b=c" has the value "b=c".
int CConfigFileParser::GetKeyAndValue(char* line, char** key, char** value) {
    if (!line || line[0] == '#') return -1;
    char* equals = std::strchr(line, '=');
    if (!equals) return -1;
    *equals = '\0';
    *key = trim(line);
    *value = trim(equals + 1);
    return **key && **value ? 0 : -1;
}

int CConfigFileParser::GetValueByKey(const char* key, char* out, int outSize) {
    if (!key || !out || outSize < 2) return -1;
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_pFile) m_pFile = std::fopen(m_szPath.c_str(), "r");
    if (!m_pFile) return -1;
    std::rewind(m_pFile);
    char line[128];
    while (std::fgets(line, sizeof line, m_pFile)) {
        char* k = nullptr;
        char* v = nullptr;
        if (GetKeyAndValue(line, &k, &v) != 0 || std::strcmp(k, key) != 0) continue;
        // The value and its terminator must fit in `outSize` - 1 bytes: an `outSize` of 8 takes at
        // most 6 characters. A longer value is passed over, and a later line with the same key can
        // still match.
        if (static_cast<int>(std::strlen(v)) >= outSize - 1) continue;
        std::memcpy(out, v, std::strlen(v) + 1);
        return 0;
    }
    return -1;
}
