/*
 * Picks the pages' wording and font face by the language code, which is asked for anew on each
 * call, so a changed language shows at the next call.
 */
#include "promotion/PageTexts.h"

#include "glue/PubGlue.h"

namespace ns_common {

namespace {

struct Texts {
    const char* noRanking;
    const char* noRecommendations;
};

// The index is the language code: 1 simplified Chinese, 2 traditional Chinese, 3 Japanese. Row 0
// is English and also serves codes outside 1 to 3, such as -1 or 7.
constexpr Texts kByLanguage[] = {
    {"The ranking could not be loaded.\nPlease try again later.",
     "No recommendations right now.\nPlease try again later."},
    {"排行榜暂时无法加载，\n请稍后再试。", "暂时没有推荐内容，\n请稍后再试。"},
    {"排行榜暫時無法載入，\n請稍後再試。", "暫時沒有推薦內容，\n請稍後再試。"},
    {"ランキングを読み込めませんでした。\n後でもう一度お試しください。",
     "現在おすすめはありません。\n後でもう一度お試しください。"},
};

const Texts& texts() {
    const int code = languageCode();
    return kByLanguage[code >= 1 && code <= 3 ? code : 0];
}

}  // namespace

const char* pageText(PageText which) {
    switch (which) {
        case PageText::NoRanking:
            return texts().noRanking;
        case PageText::NoRecommendations:
            return texts().noRecommendations;
    }
    return "";
}

const char* pageFont() {
    const int code = languageCode();
    if (code == 1) return "Noto Sans CJK SC:bold";
    if (code == 2) return "Noto Sans CJK TC:bold";
    return "Noto Sans CJK JP:bold";
}

}  // namespace ns_common
