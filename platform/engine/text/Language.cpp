/*
 * Works out the locale in use and maps it to the two language numberings. A tag set by the host is
 * normalised and kept under a mutex; while it is empty, the environment is read at each call. The
 * mapping functions compare text as it stands, so they expect the form that `normalise` makes,
 * with '_' between parts and a lower-case language.
 */
#include "text/Language.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

namespace engine {
namespace {

std::mutex chosenLock;
// Made on first use and never freed, so it can still be read while other statics are destroyed.
// Callers hold `chosenLock`.
std::string& chosen() {
    static auto* tag = new std::string;
    return *tag;
}

// "zh-Hant_TW.UTF-8@x" -> "zh_Hant_TW": no encoding or modifier, '_' between parts, language in lower case.
std::string normalise(const std::string& tag) {
    std::string name = tag.substr(0, tag.find_first_of(".@"));
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    // Without a '_' this is the largest `size_t`, and the whole name is lowered. Otherwise the
    // region and script keep their case, which `hasPart` relies on.
    auto split = name.find('_');
    for (size_t i = 0; i < name.size() && i < split; ++i) name[i] = static_cast<char>(tolower(name[i]));
    // "C.UTF-8" has become "c" by now; these two locales name no language, so English stands for
    // them.
    if (name == "c" || name == "posix") return "en";
    return name;
}

std::string languageOf(const std::string& locale) {
    return locale.substr(0, locale.find('_'));
}

// Matches a whole part only: "TW" is found in "zh_TW" and "zh_Hant_TW", but not in "zh_TWX".
bool hasPart(const std::string& locale, const char* part) {
    std::string key = std::string("_") + part;
    auto at = locale.find(key);
    return at != std::string::npos && (at + key.size() == locale.size() || locale[at + key.size()] == '_');
}

bool traditionalChinese(const std::string& locale) {
    return hasPart(locale, "TW") || hasPart(locale, "HK") || hasPart(locale, "MO") || hasPart(locale, "Hant");
}

}  // namespace

void setLocale(const std::string& tag) {
    std::string name = normalise(tag);
    // Without a region, `systemLanguageOf` would answer English for it.
    if (name == "zh") name = "zh_CN";
    std::lock_guard guard(chosenLock);
    chosen() = name;
}

std::string localeName() {
    {
        // The lock covers only the host's choice and is released before the environment is read.
        std::lock_guard guard(chosenLock);
        if (!chosen().empty()) return chosen();
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value && *value) return normalise(value);
    }
    return "en";
}

LanguageCode languageCodeOf(const std::string& locale) {
    std::string language = languageOf(locale);
    if (language == "zh")
        return traditionalChinese(locale) ? LanguageCode::TraditionalChinese : LanguageCode::SimplifiedChinese;
    if (language == "ja") return LanguageCode::Japanese;
    if (language == "es") return hasPart(locale, "MX") ? LanguageCode::MexicanSpanish : LanguageCode::Spanish;
    return LanguageCode::Other;
}

SystemLanguage systemLanguageOf(const std::string& locale) {
    static const std::map<std::string, SystemLanguage> languages = {
        {"fr", SystemLanguage::French},     {"it", SystemLanguage::Italian},   {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},    {"nl", SystemLanguage::Dutch},     {"ru", SystemLanguage::Russian},
        {"ko", SystemLanguage::Korean},     {"ja", SystemLanguage::Japanese},  {"hu", SystemLanguage::Hungarian},
        {"pt", SystemLanguage::Portuguese}, {"ar", SystemLanguage::Arabic},    {"nb", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},
        {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian}, {"ro", SystemLanguage::Romanian},
        {"bg", SystemLanguage::Bulgarian},
    };
    std::string language = languageOf(locale);
    if (language == "zh") {
        // Only a Chinese locale with a region or script counts as Chinese here.
        if (locale.rfind("zh_", 0) != 0) return SystemLanguage::English;
        return traditionalChinese(locale) ? SystemLanguage::TraditionalChinese : SystemLanguage::Chinese;
    }
    auto found = languages.find(language);
    return found == languages.end() ? SystemLanguage::English : found->second;
}

// Worked out anew at each call, so a new `setLocale` shows at once.
LanguageCode languageCode() {
    return languageCodeOf(localeName());
}

SystemLanguage systemLanguage() {
    return systemLanguageOf(localeName());
}

}  // namespace engine
