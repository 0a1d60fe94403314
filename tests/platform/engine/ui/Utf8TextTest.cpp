#include "ui/Utf8Text.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(Utf8Text, CountsAndDropsWholeCharacters) {
    struct Case {
        std::string text;
        size_t characters;
        std::string withoutLast;
    } cases[] = {
        {"", 0, ""},
        {"abc", 3, "ab"},
        {"名字", 2, "名"},
        {"a\xF0\x9F\x8E\xA8", 2, "a"},  // a four-byte picture character
        {"ab\xE5\x90", 4, "ab\xE5"},    // a cut sequence counts byte by byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::characterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(utf8::dropLastCharacter(c.text), c.withoutLast) << c.text;
    }
}

TEST(Utf8Text, CleanRemovesMalformedBytesAndControls) {
    EXPECT_EQ(utf8::clean("ok\n\t\x7f"), "ok");
    EXPECT_EQ(utf8::clean("\xC0\xAF"), "");          // overlong slash
    EXPECT_EQ(utf8::clean("\xED\xA0\x80x"), "x");    // a surrogate
    EXPECT_EQ(utf8::clean("\xFF名\xE5\x90"), "名");  // stray and cut bytes
}

TEST(Utf8Text, HeadWithinNeverSplitsACharacter) {
    std::string seven = "一二三四五六七";  // 21 bytes
    EXPECT_EQ(utf8::headWithin(seven, 20), "一二三四五六");
    EXPECT_EQ(utf8::headWithin(seven, 21), seven);
    EXPECT_EQ(utf8::headWithin("abc", 0), "");
}

}  // namespace
}  // namespace engine::ui
