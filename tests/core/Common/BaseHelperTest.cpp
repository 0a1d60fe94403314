/*
 * Checks start-up without a host to answer, and the choice between two texts by locale.
 */
#include "BaseHelper.h"

#include <gtest/gtest.h>

#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "text/Language.h"

namespace {

namespace common = tovalin::common;

// Without a host (no VM here) every host call is missing, which start-up survives.
TEST(BaseHelper, AStartWithoutTheHostsGameInitStopsThereAndCountsNothing) {
    support::TempDir dir;
    // A fresh store, so a count other than 0 could only come from this start.
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    EXPECT_EQ(common::initApp(), 0);
    EXPECT_EQ(common::getStartGameTimes(), 0);
    EXPECT_EQ(common::getFirstStartGameTime(), 0);
    // Missing answers differ by call: a null pointer for the channel, an empty string for the
    // version type.
    EXPECT_EQ(common::getAppChannel(), nullptr);
    EXPECT_EQ(common::getAppVerType(), "");
    EXPECT_FALSE(common::isWifiNetwork());
}

TEST(BaseHelper, TextsFollowTheSystemLanguage) {
    struct Case {
        const char* locale;
        const char* text;
    } cases[] = {{"zh_CN", "中文"}, {"zh_TW", "other"}, {"fr_FR", "other"}, {"en", "other"}};
    for (const auto& c : cases) {
        // zh_TW gets the second text as well, so the language part of the locale does not decide
        // alone.
        engine::setLocale(c.locale);
        EXPECT_STREQ(common::SelectLanguageBySystem("中文", "other"), c.text) << c.locale;
        EXPECT_EQ(common::SelectLanguageBySystem(std::string("中文"), std::string("other")), c.text) << c.locale;
    }
}

}  // namespace
