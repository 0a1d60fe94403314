#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Unicode code points of UTF-8 text. A byte that starts no valid sequence (a stray continuation byte, an overlong
/// form, a surrogate, a value past U+10FFFF, a sequence cut short) becomes one U+FFFD, and decoding goes on after it.
std::u32string utf8ToCodePoints(std::string_view text);
std::u16string utf8ToUtf16(std::string_view text);
/// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
