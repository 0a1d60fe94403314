#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// The rules a text field edits by. Lengths are counted in bytes where limits apply (as callers set them) and in
/// characters where people count.
namespace utf8 {

/// Characters in `text`; a malformed byte counts as one.
size_t characterCount(std::string_view text);
/// `text` without its last character (a whole multi-byte sequence, never a part of one).
std::string dropLastCharacter(std::string_view text);
/// `text` with malformed sequences and control characters removed, so that typed input can never carry a broken
/// sequence into a label or a stored setting.
std::string clean(std::string_view text);
/// The longest head of `text` of at most `maxBytes` bytes that ends on a character boundary.
std::string_view headWithin(std::string_view text, size_t maxBytes);

}  // namespace utf8
}  // namespace engine::ui
