/*
 * Checks how locale names map to two separate enumerations, and how the current locale is picked
 * from the environment or from a name set by the host. The second test changes environment
 * variables and the process-wide locale step by step, so its lines depend on their order.
 */
#include "text/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::LanguageCode;
using engine::SystemLanguage;

TEST(Language, BothNumberingsFromLocaleNames) {
    // Both results are listed because the enumerations divide languages differently: es_MX has a
    // code of its own but is plain Spanish in the other, while ko_KR is Other in one and Korean in
    // the other.
    struct Case {
        const char* locale;
        LanguageCode code;
        SystemLanguage plain;
    };
    const Case cases[] = {
        {"zh_CN", LanguageCode::SimplifiedChinese, SystemLanguage::Chinese},
        {"zh_SG", LanguageCode::SimplifiedChinese, SystemLanguage::Chinese},
        {"zh_TW", LanguageCode::TraditionalChinese, SystemLanguage::TraditionalChinese},
        {"zh_HK", LanguageCode::TraditionalChinese, SystemLanguage::TraditionalChinese},
        {"zh_Hant_MO", LanguageCode::TraditionalChinese, SystemLanguage::TraditionalChinese},
        {"zh", LanguageCode::SimplifiedChinese, SystemLanguage::English},  // no region: not Chinese to the host
        {"ja_JP", LanguageCode::Japanese, SystemLanguage::Japanese},
        {"es_ES", LanguageCode::Spanish, SystemLanguage::Spanish},
        {"es_MX", LanguageCode::MexicanSpanish, SystemLanguage::Spanish},
        {"nb_NO", LanguageCode::Other, SystemLanguage::Norwegian},
        {"bg_BG", LanguageCode::Other, SystemLanguage::Bulgarian},
        {"ko_KR", LanguageCode::Other, SystemLanguage::Korean},
        {"en_US", LanguageCode::Other, SystemLanguage::English},
        {"sv_SE", LanguageCode::Other, SystemLanguage::English},
        {"", LanguageCode::Other, SystemLanguage::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::languageCodeOf(c.locale), c.code) << c.locale;
        EXPECT_EQ(engine::systemLanguageOf(c.locale), c.plain) << c.locale;
    }
}

TEST(Language, HostChoiceOverridesTheEnvironment) {
    // LC_ALL and LC_MESSAGES rank above LANG, so both are blanked to let LANG decide.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "ja_JP.UTF-8", 1);
    // The encoding after the dot is not part of the name.
    EXPECT_EQ(engine::localeName(), "ja_JP");
    EXPECT_EQ(engine::languageCode(), LanguageCode::Japanese);
    // LANG still says ja_JP, but LC_ALL outranks it, and C names no language, so English is used.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(engine::localeName(), "en");

    engine::setLocale("zh");
    EXPECT_EQ(engine::systemLanguage(), SystemLanguage::Chinese) << "the host's bare zh is mainland Chinese";
    // A hyphen is accepted and turned into the underscore that the mapping expects.
    engine::setLocale("zh-TW");
    EXPECT_EQ(engine::localeName(), "zh_TW");
    EXPECT_EQ(engine::languageCode(), LanguageCode::TraditionalChinese);
    // The empty name drops zh_TW, and LC_ALL is still C.
    engine::setLocale("");
    EXPECT_EQ(engine::localeName(), "en");
}

}  // namespace
