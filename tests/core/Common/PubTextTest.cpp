/*
 * Checks the text helpers: number parsing, splitting, formatting, UTF-8 counting, GBK conversion
 * and MD5 digests. The parsers return 0 or -1 and write their value through a pointer, so the
 * tests look at both.
 */
#include "PubText.h"

#include <gtest/gtest.h>

#include <climits>

#include "Md5.h"

namespace {

TEST(PubText, AtoiTakesSignedDecimalsAndRefusesTheRest) {
    // A lone minus passes as 0, while an empty text, a leading space and a plus sign are refused.
    struct Case {
        const char* text;
        int result;
        int value;
    } cases[] = {
        {"42", 0, 42},
        {"-17", 0, -17},
        {"-", 0, 0},
        {"2147483647", 0, INT_MAX},
        {"-2147483648", 0, INT_MIN},
        {"2147483648", -1, 7},
        {"99999999999999999999", -1, 7},
        {"", -1, 7},
        {"4a", -1, 7},
        {" 4", -1, 7},
        {"+4", -1, 7},
    };
    for (const auto& c : cases) {
        // 7 is a marker. The refused rows expect it back, so a text such as 2147483648, one above
        // INT_MAX, must leave the output untouched.
        int value = 7;
        EXPECT_EQ(PUB_atoi(c.text, &value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    int untouched = 7;
    EXPECT_EQ(PUB_atoi(nullptr, &untouched), -1);
}

TEST(PubText, AtofAndAtob) {
    float value = 0;
    EXPECT_EQ(PUB_atof("-2.5", &value), 0);
    EXPECT_FLOAT_EQ(value, -2.5f);
    // A point needs digits behind it, and only one point is allowed.
    EXPECT_EQ(PUB_atof("3.", &value), -1);
    EXPECT_EQ(PUB_atof("1.2.3", &value), -1);
    EXPECT_EQ(PUB_atof("x1", &value), -1);
    bool flag = false;
    EXPECT_EQ(PUB_atob("true", &flag), 0);
    EXPECT_TRUE(flag);
    EXPECT_EQ(PUB_atob("TRUE", &flag), -1);
    EXPECT_TRUE(flag);
}

TEST(PubText, SplitKeepsEveryPieceAndStopsOnAnEmptySeparator) {
    // A text with n separators gives n + 1 pieces, so "a,b," ends in an empty third one and an
    // empty text gives one empty piece.
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {"a,,b", ",", {"a", "", "b"}},
        {"no separator", ",", {"no separator"}},
        {"ab", "xyz", {"ab"}},
        {"1<>2<>", "<>", {"1", "2", ""}},
        {"whole", "", {"whole"}},
        // A one-byte last piece behind a three-byte separator is a piece like any other.
        {"JP\u3001K", "\u3001", {"JP", "K"}},
    };
    for (const auto& c : cases) {
        // The old entry shows that the output is replaced, not added to.
        std::vector<std::string> out{"stale"};
        EXPECT_EQ(PUB_Split(c.text, c.separator, out), 0);
        EXPECT_EQ(out, c.pieces) << c.text << " / " << c.separator;
    }
}

TEST(PubText, FormatReplaceAndJoin) {
    EXPECT_EQ(PUB_strformat("%s", ""), "");
    // Long enough to show a result cut off at a small fixed buffer.
    std::string big(5000, 'x');
    EXPECT_EQ(PUB_strformat("%s-%d", big.c_str(), 12), big + "-12");
    EXPECT_EQ(PUB_strformat(std::string("%d_%d"), 3, 4), "3_4");
    // Only the first match is replaced.
    EXPECT_EQ(PUB_strreplace("one two one", "one", "1"), "1 two one");
    EXPECT_EQ(PUB_strreplace("abc", "z", "1"), "abc");
    std::vector<std::string> parts{"a", "b"};
    EXPECT_EQ(PUB_vecto2str(parts, ","), "a,b");
}

TEST(PubText, Utf8LengthCountsWholeCharacters) {
    // Two characters of two bytes each make 4. A count of 0 takes the whole text, here 2 + 3 = 5
    // bytes.
    EXPECT_EQ(PUB_getUTF8Length("\xC3\xA9\xC3\xA9\xC3\xA9", 2), 4);
    EXPECT_EQ(PUB_getUTF8Length("ab\xE4\xB8\xAD", 0), 5);
    EXPECT_EQ(PUB_getUTF8Length("a\xE4\xB8", 5), 1);  // a broken sequence ends the count
    // One byte for the letter and four for the emoji make 5; z is the third character and isn't
    // counted.
    EXPECT_EQ(PUB_getUTF8Length("a\xF0\x9F\x98\x80z", 2), 5);
    EXPECT_EQ(PUB_getUTF8Length(nullptr, 3), 0);
}

TEST(PubText, GbkConvertsWithinTheBuffer) {
    // "中文" in GBK.
    EXPECT_EQ(PUB_GBKToUTF8("\xD6\xD0\xCE\xC4"), "中文");
    // The two characters need six bytes in UTF-8 plus a terminator. The call fails but still ends
    // the buffer with a zero.
    char small[4];
    EXPECT_EQ(PUB_GBKToUTF8("\xD6\xD0\xCE\xC4", small, sizeof small), -1);
    EXPECT_EQ(small[3], '\0');
}

TEST(PubText, DigestsMatchTheirStandards) {
    char* empty = MD5String("");
    EXPECT_STREQ(empty, "d41d8cd98f00b204e9800998ecf8427e");
    // The returned text is on the heap and belongs to the caller.
    free(empty);
    // 32 hex digits and the terminator.
    char out[33];
    EXPECT_STREQ(MD5String2(out, "abc", 3, 1), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_STREQ(hmac_md5("The quick brown fox jumps over the lazy dog", "key"), "80070713463e7749b90c2dc24911e275");
    EXPECT_EQ(MDFile("/nonexistent/file"), nullptr);
}

}  // namespace
