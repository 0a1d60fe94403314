/*
 * Ends a card's save: a written file goes to the system gallery, and a failed one only raises a
 * message in the player's language.
 */
#include "cards/CardGallery.h"

#include "BaseHelper.h"
#include "glue/PubGlue.h"

namespace cards {

void keepInGallery(bool saved, const std::string& path) {
    if (saved) {
        copy2SystemDCIM(path.c_str());
        return;
    }
    tovalin::common::showToast(ns_common::byLanguage(ns_common::languageCode(), "卡片保存失败，请稍后再试",
                                                     "カードを保存できませんでした。後でもう一度お試しください",
                                                     "The card could not be saved, please try again later"));
}

}  // namespace cards
