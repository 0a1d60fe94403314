/*
 * Checks with tables of cases how a header is found in raw response text and how a declared length
 * is held against a body size.
 */
#include "HttpHeaders.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpHeaders, NamesMatchInAnyCaseAndOnlyAtTheStartOfALine) {
    // The text mixes line ends and letter cases, puts a tab and spaces around 12, and has a name
    // that merely ends in Content-Length. Set-Cookie appears twice and the first one counts. An
    // empty value differs from an absent header, which gives nullopt.
    const std::string headers =
        "HTTP/2 200\r\ncontent-type: image/png\r\nX-Content-Length: 9\r\nCONTENT-length:\t 12 \r\nSet-Cookie: a=1\n"
        "Set-Cookie: b=2\r\nEmpty:\r\n\r\n";
    struct Case {
        const char* name;
        std::optional<std::string> value;
    } cases[] = {
        {"Content-Length", "12"},
        {"content-length", "12"},
        {"Content-Type", "image/png"},
        {"set-cookie", "a=1"},
        {"Empty", ""},
        {"Length", std::nullopt},
        {"Server", std::nullopt},
        {"HTTP/2 200", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PUB_HttpHeader(headers, c.name), c.value) << c.name;
    EXPECT_EQ(PUB_HttpHeader("", "Content-Length"), std::nullopt);
    EXPECT_EQ(PUB_HttpHeader("content-length: 3", "Content-Length"), "3");  // no line end at all
}

TEST(HttpHeaders, ContentLengthMustBeDigitsThatEqualTheBody) {
    // 05 equals 5 as a number and matches. The twenty nines exceed 64 bits and must be refused,
    // not wrapped.
    struct Case {
        const char* headers;
        bool matches;
    } cases[] = {
        {"content-length: 5\r\n", true},
        {"Content-Length: 05\r\n", true},
        {"Content-Length: 6\r\n", false},
        {"Content-Length: -5\r\n", false},
        {"Content-Length: 5x\r\n", false},
        {"Content-Length:\r\n", false},
        {"Content-Length: 99999999999999999999\r\n", false},
        {"X-Content-Length: 5\r\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PUB_ContentLengthIs(c.headers, 5), c.matches) << c.headers;
}

}  // namespace
