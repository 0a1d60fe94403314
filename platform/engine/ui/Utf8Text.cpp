/*
 * Steps through bytes as UTF-8, one sequence at a time from the start, so that cuts fall between
 * characters. `sequenceAt` checks a sequence and gives its length; the other functions advance by
 * it, or by one byte where it gives 0.
 */
#include "ui/Utf8Text.h"

#include <cstdint>

namespace engine::ui::utf8 {
namespace {

// The length of the well-formed sequence starting at `i`, or 0 when it is malformed.
size_t sequenceAt(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = byte(i);
    size_t length;
    uint32_t code;
    if (lead < 0x80) return 1;
    // 0xc0 and 0xc1 could only begin overlong forms of ASCII, so the range starts at 0xc2 and
    // two-byte codes need no overlong check later.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: e2 82 ac goes from 0x2 to 0x82 to 0x20ac.
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    // Overlong forms, surrogates and values past the last code point.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10ffff))) return 0;
    if (code >= 0xd800 && code <= 0xdfff) return 0;
    return length;
}

}  // namespace

size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        size_t n = sequenceAt(text, i);
        i += n ? n : 1;
    }
    return count;
}

std::string dropLastCharacter(std::string_view text) {
    size_t last = 0;
    for (size_t i = 0; i < text.size();) {
        last = i;
        size_t n = sequenceAt(text, i);
        i += n ? n : 1;
    }
    return std::string(text.substr(0, text.empty() ? 0 : last));
}

std::string clean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceAt(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        auto lead = static_cast<uint8_t>(text[i]);
        // Drops one-byte controls, tab and line breaks among them; longer sequences are kept
        // whole.
        if (n > 1 || (lead >= 0x20 && lead != 0x7f)) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

// The result points into `text`, so it is valid only as long as those bytes are.
std::string_view headWithin(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceAt(text, i);
        if (n == 0) n = 1;
        // With 2 bytes allowed, "aé" (61 c3 a9) stops after "a", as é would end at byte 3.
        if (i + n > maxBytes) break;
        i += n;
        end = i;
    }
    return text.substr(0, end);
}

}  // namespace engine::ui::utf8
