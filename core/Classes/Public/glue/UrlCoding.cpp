/*
 * Converts text to and from form-style URL encoding, one byte at a time, so a multi-byte UTF-8
 * character becomes one %XX for each of its bytes. Encoding appends to its output while decoding
 * replaces it, and the const char* forms take null as empty text.
 */
#include "glue/UrlCoding.h"

#include <cctype>

namespace {

bool isPlain(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '*' || c == '_';
}

}  // namespace

unsigned char toHex(unsigned char x) {
    return x > 9 ? x + 55 : x + '0';
}

unsigned char fromHex(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 55;
    if (c >= 'a' && c <= 'z') return c - 87;
    if (c >= '0' && c <= '9') return c - '0';
    return 0;
}

void encodeUrl(const std::string& in, std::string& out) {
    for (unsigned char c : in) {
        // The range test keeps out bytes from 128 up, which isalnum may accept in some locales.
        if (c < 128 && isPlain(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The byte 0xE9 splits into 14 and 9 and becomes "%E9".
            out += static_cast<char>(toHex(c >> 4));
            out += static_cast<char>(toHex(c & 15));
        }
    }
}

void encodeUrl(const char* in, std::string& out) {
    encodeUrl(std::string(in ? in : ""), out);
}

void decodeUrl(const std::string& in, std::string& out) {
    // `in` must be a different string from `out`, or this would empty the input.
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        unsigned char c = in[i];
        if (c < 128 && isPlain(c)) {
            out += static_cast<char>(c);
        } else if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < in.size() && std::isxdigit(static_cast<unsigned char>(in[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(in[i + 2]))) {
            out += static_cast<char>(fromHex(in[i + 1]) * 16 + fromHex(in[i + 2]));
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        }
    }
}

void decodeUrl(const char* in, std::string& out) {
    decodeUrl(std::string(in ? in : ""), out);
}
