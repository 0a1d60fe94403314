/*
 * Finds one header in a text block by walking it line by line, and builds the body length check on
 * that search. The views point into the caller's block; only the value found is copied out.
 */
#include "HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> PUB_HttpHeader(std::string_view headers, std::string_view name) {
    size_t start = 0;
    while (start < headers.size()) {
        // CR and LF each end a line, so CR LF gives an extra empty line, which has no colon and is
        // passed over.
        size_t end = headers.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = headers.size();
        std::string_view line = headers.substr(start, end - start);
        size_t colon = line.find(':');
        if (colon != std::string_view::npos && sameLetters(line.substr(0, colon), name)) {
            return std::string(trimmed(line.substr(colon + 1)));
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool PUB_ContentLengthIs(std::string_view headers, size_t bodySize) {
    std::optional<std::string> value = PUB_HttpHeader(headers, "Content-Length");
    // Eighteen digits always fit in 64 bits, so std::stoull cannot throw for overflow.
    if (!value || value->empty() || value->size() > 18) return false;
    // std::stoull alone would accept a sign, leading blanks or trailing text, such as "12abc" as
    // 12.
    if (!std::all_of(value->begin(), value->end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    return std::stoull(*value) == bodySize;
}
