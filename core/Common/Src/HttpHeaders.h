#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reading the header block of an HTTP answer, as the engine's client hands it over: "Name: value" lines separated by
// CR LF or LF. Header names are matched in any case, as HTTP has them (an HTTP/2 server writes them in lower case).

/// The value of the first header called `name`, without the spaces and tabs around it; nothing when there is none.
/// A name only matches at the start of a line, so "X-Content-Length" is not "Content-Length".
std::optional<std::string> PUB_HttpHeader(std::string_view headers, std::string_view name);

/// True when the block has a "Content-Length" of decimal digits alone that equals `bodySize`.
bool PUB_ContentLengthIs(std::string_view headers, size_t bodySize);
