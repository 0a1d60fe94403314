/*
 * Checks that a sharekit::Dictionary survives the trip to JSON and back, and that fromJson takes
 * only a JSON object, turning its scalars into text and dropping nested objects.
 */
#include "ShareKit.h"

#include <gtest/gtest.h>

namespace {

TEST(ShareKit, DictionariesGoToJsonAndBackWithQuotesNewlinesAndChinese) {
    const sharekit::Dictionary content{{"title", "我的画 \"Roses\""},
                                       {"content", "line one\nline two\\"},
                                       {"url", "https://example.org/hollow-pike?a=1&b=2"},
                                       {"type", "0"}};
    sharekit::Dictionary back;
    ASSERT_TRUE(sharekit::ShareKit::fromJson(sharekit::ShareKit::toJson(content), back));
    EXPECT_EQ(back, content);
}

TEST(ShareKit, ResultDataTakesScalarsAsTextAndRefusesWhatIsNotAnObject) {
    // The entry put in beforehand shows two things: refused text leaves `out` untouched, and
    // accepted text replaces its contents, as "kept" is missing from the last comparison.
    sharekit::Dictionary out{{"kept", "when the text is refused"}};
    for (const char* bad : {"", "[1,2]", "\"text\"", "{\"a\":", "null"}) {
        EXPECT_FALSE(sharekit::ShareKit::fromJson(bad, out)) << bad;
    }
    EXPECT_EQ(out.at("kept"), "when the text is refused");
    ASSERT_TRUE(sharekit::ShareKit::fromJson(R"({"openid":"x1","ret":0,"valid":true,"nested":{"a":"b"}})", out));
    EXPECT_EQ(out, (sharekit::Dictionary{{"openid", "x1"}, {"ret", "0"}, {"valid", "true"}}));
}

}  // namespace
