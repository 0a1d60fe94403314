/*
 * Converts between text and values, and splits, joins, measures and re-encodes strings, with a few
 * float comparisons and byte helpers alongside. The functions keep no state between calls. The
 * parsers check the characters themselves and write their output only after the whole text has
 * passed, while the plain number writers trust the caller's buffer size. The string-returning
 * helpers build their own storage.
 */
#include "PubText.h"

#include <iconv.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AndroidLog.h"
#include "BaseHelperAndroid.h"

int PUB_atoi(const char* text, int* out) {
    if (!text || !out || !*text) return -1;
    bool negative = text[0] == '-';
    long long value = 0;
    for (const char* p = text + (negative ? 1 : 0); *p; ++p) {
        if (*p < '0' || *p > '9') return -1;
        value = value * 10 + (*p - '0');
        // Stops long digit strings before they can overflow `long long`. The bound is one above
        // INT_MAX so that the digits of "-2147483648" get through; the check after the loop turns
        // away the same digits without the sign.
        if (value > static_cast<long long>(INT_MAX) + 1) return -1;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return -1;
    *out = static_cast<int>(value);
    return 0;
}

int PUB_atof(const char* text, float* out) {
    if (!text || !out || !*text) return -1;
    if (text[0] != '-' && (text[0] < '0' || text[0] > '9')) return -1;
    int points = 0;
    // The first character was checked above, so the scan starts at the second: "1.5" passes, while
    // "1.", "1.2.3" and ".5" fail.
    for (const char* p = text + 1; *p; ++p) {
        if (*p == '.') {
            if (++points > 1 || p[1] == '\0') return -1;
        } else if (*p < '0' || *p > '9') {
            return -1;
        }
    }
    *out = static_cast<float>(std::strtod(text, nullptr));
    return 0;
}

int PUB_atob(const char* text, bool* out) {
    if (!text || !out) return -1;
    if (std::strcmp(text, "true") == 0) {
        *out = true;
    } else if (std::strcmp(text, "false") == 0) {
        *out = false;
    } else {
        return -1;
    }
    return 0;
}

int PUB_itoa(int& value, char* out) {
    std::sprintf(out, "%d", value);
    return 0;
}

int PUB_ftoa(float& value, char* out) {
    std::sprintf(out, "%f", value);
    return 0;
}

int PUB_btoa(float&, char*) {
    return 0;
}

std::string PUB_strformat(const char* format, ...) {
    if (!format) return {};
    size_t size = std::max<size_t>(1, std::strlen(format) * 2);
    std::string buffer;
    // `vsnprintf` returns the length it needs, so a second pass normally fits. The format "%s"
    // starts with 4 bytes; a 10-character argument reports 10, the buffer grows to 11, and the
    // result is trimmed back to 10. The argument list is restarted on each pass because formatting
    // consumes it.
    for (;;) {
        buffer.resize(size);
        va_list args;
        va_start(args, format);
        int needed = std::vsnprintf(buffer.data(), size, format, args);
        va_end(args);
        if (needed < 0) {
            // A negative result gives no length to aim for, so the size doubles, and past 64 MiB
            // the answer is an empty string.
            size *= 2;
            if (size > (64u << 20)) return {};
        } else if (static_cast<size_t>(needed) >= size) {
            size = static_cast<size_t>(needed) + 1;
        } else {
            buffer.resize(static_cast<size_t>(needed));
            return buffer;
        }
    }
}

int PUB_Split(const char* text, const char* separator, std::vector<std::string>& out) {
    out.clear();
    if (!text) return 0;
    std::string_view whole(text);
    std::string_view sep(separator ? separator : "");
    if (sep.empty()) {
        out.emplace_back(whole);
        return 0;
    }
    size_t pos = 0;
    for (;;) {
        // Empty pieces are kept: "a,,b" gives "a", "" and "b", and "a," ends with an empty piece.
        size_t found = whole.find(sep, pos);
        if (found == std::string_view::npos) {
            out.emplace_back(whole.substr(pos));
            return 0;
        }
        out.emplace_back(whole.substr(pos, found - pos));
        pos = found + sep.size();
    }
}

std::string PUB_vecto2str(std::vector<std::string>& parts, const char* separator) {
    if (parts.empty()) return {};
    std::string text;
    for (const auto& part : parts) {
        text += part;
        text += separator ? separator : "";
    }
    // Takes off one character whatever the separator's length: "a" and "b" with "," build "a,b,"
    // and return "a,b".
    if (!text.empty()) text.pop_back();
    return text;
}

std::string PUB_strreplace(std::string text, std::string pattern, std::string replacement) {
    // `find` would match an empty pattern at position 0 and the replacement would be inserted
    // there.
    if (pattern.empty()) return text;
    size_t found = text.find(pattern);
    if (found != std::string::npos) text.replace(found, pattern.size(), replacement);
    return text;
}

// Reads each lead byte for the length of its sequence and steps over whole characters, so the
// result can be used as a cut position. For the bytes 61 C3 A9, a limit of 1 gives 1 and a limit
// of 2 gives 3.
int PUB_getUTF8Length(const char* text, int maxCharacters) {
    if (!text) return 0;
    auto continuation = [&](int at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    int i = 0;
    int count = 0;
    while (text[i]) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int take = 0;
        if (lead < 0x80) {
            take = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            take = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            take = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            take = 4;
        } else {
            break;
        }
        bool whole = true;
        // A zero byte is no continuation, so the checks never run past the terminator.
        for (int k = 1; k < take && whole; ++k) whole = continuation(i + k);
        // A sequence that is cut short is left out entirely, so the returned length ends on a
        // character boundary.
        if (!whole) break;
        i += take;
        if (++count == maxCharacters && maxCharacters > 0) break;
    }
    return i;
}

int PUB_GBKToUTF8(const char* gbk, char* out, int outSize) {
    if (!out || outSize < 1) return -1;
    std::memset(out, 0, static_cast<size_t>(outSize));
    if (!gbk) return -1;
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1)) return -1;
    char* in = const_cast<char*>(gbk);
    size_t inLeft = std::strlen(gbk);
    char* to = out;
    // The byte held back, together with the zeroing above, keeps `out` terminated even when the
    // conversion stops early. On -1 it may still hold the part converted so far.
    size_t outLeft = static_cast<size_t>(outSize) - 1;
    size_t result = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    return result == static_cast<size_t>(-1) ? -1 : 0;
}

std::string PUB_GBKToUTF8(const char* gbk) {
    std::vector<char> buffer(5000);
    // The result code is dropped: a failed conversion returns whatever was converted before it
    // stopped, null gives an empty string, and output ends at 4999 bytes.
    PUB_GBKToUTF8(gbk, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

bool PUB_FloatEqual(float a, float b) {
    // Closeness does not chain: 0 equals 0.03 and 0.03 equals 0.06, but 0 does not equal 0.06. The
    // ordered comparisons build on this, so 1.03 counts as less than or equal to 1.0.
    return std::fabs(a - b) < 0.04f;
}

bool PUB_FloatLessOrEqual(float a, float b) {
    return PUB_FloatEqual(a, b) || a < b;
}

bool PUB_FloatGreaterOrEqual(float a, float b) {
    return PUB_FloatEqual(a, b) || a > b;
}

double PUB_round(double x) {
    return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

void encrypt_xor(void* buffer, int length, unsigned char key) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (int i = 0; i < length; ++i) bytes[i] ^= key;
}

void decrypt_xor(void* buffer, int length, unsigned char key) {
    // XOR with the same key undoes itself: 0x41 with key 0x0F becomes 0x4E, and 0x4E becomes 0x41
    // again.
    encrypt_xor(buffer, length, key);
}

void debug_xor(const void* buffer, int length) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    std::string line;
    char cell[8];
    for (int i = 0; i < length; ++i) {
        std::snprintf(cell, sizeof cell, "%3c", bytes[i]);
        line += cell;
    }
    android::logWrite(android::LogPriority::Debug, "PubText", line.c_str());
}

int PUB_getMacAddress(char*) {
    return 1;
}

std::string PUB_createGUID() {
    return tovalin::common::android::createGUID();
}
