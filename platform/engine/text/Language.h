#pragma once

#include <string>

namespace engine {

/// The device language as the app's texts and resource folders choose by it.
enum class LanguageCode {
    Other = 0,
    SimplifiedChinese = 1,
    TraditionalChinese = 2,
    Japanese = 3,
    Spanish = 4,
    MexicanSpanish = 5,
};

/// The device language by the plain numbering of the host bridge.
enum class SystemLanguage {
    English = 0,
    Chinese = 1,
    TraditionalChinese = 2,  // Taiwan and Hong Kong
    French = 3,
    Italian = 4,
    German = 5,
    Spanish = 6,
    Dutch = 7,
    Russian = 8,
    Korean = 9,
    Japanese = 10,
    Hungarian = 11,
    Portuguese = 12,
    Arabic = 13,
    Norwegian = 14,
    Polish = 15,
    Turkish = 16,
    Ukrainian = 17,
    Romanian = 18,
    Bulgarian = 19,
};

/// The locale in use, as "ll" or "ll_RR" ("zh_TW", "en"): the one the host set, else LC_ALL, LC_MESSAGES or LANG,
/// else "en". Any thread.
std::string localeName();
/// The host's choice ("zh", "zh-TW", "ja", "es", "en_GB", ...); an empty text returns to the environment's.
/// A bare "zh" means mainland Chinese.
void setLocale(const std::string& tag);

LanguageCode languageCode();
SystemLanguage systemLanguage();
/// The same answers for a given locale name, for the host and for tests.
LanguageCode languageCodeOf(const std::string& locale);
SystemLanguage systemLanguageOf(const std::string& locale);

}  // namespace engine
