#pragma once

#include <cstdio>
#include <mutex>
#include <string>

/// Reads "key = value;" lines of a small text file. Lines beginning with '#' and lines without '=' are skipped; blanks,
/// tabs, CR, LF and ';' around keys and values are trimmed. Lookups from several threads are serialised.
class CConfigFileParser {
public:
    explicit CConfigFileParser(const char* path);
    ~CConfigFileParser();
    CConfigFileParser(const CConfigFileParser&) = delete;
    CConfigFileParser& operator=(const CConfigFileParser&) = delete;

    /// Copies the value of the first line with `key` whose value fits `outSize` - 1 bytes. 0, or -1 when none.
    int GetValueByKey(const char* key, char* out, int outSize);
    /// Cuts `line` at its first '=' and trims both parts in place. -1 for a comment, no '=' or an empty part.
    static int GetKeyAndValue(char* line, char** key, char** value);

private:
    std::string m_szPath;
    FILE* m_pFile = nullptr;
    std::mutex m_lock;
};
