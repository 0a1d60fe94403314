/*
 * Sends texts and pictures to the share kit, or to the host's own share screen when the share mode
 * is 1. `shareApp` picks between that screen, a direct share to platform 22 and the kit's menu,
 * and `shareImage` between the last two; the `ByPlat` functions go straight to the platform they
 * are given. The kit paths pack title, body, picture, type and link into one dictionary, with the
 * link taken from an online parameter or from the body. A version type containing `NO_SHAREURL`
 * takes the links out of the texts and leaves "url" out.
 */
#include <string>

#include "BaseHelper.h"
#include "PubText.h"
#include "ShellHooks.h"
#include "base/Log.h"

// Holds the callback of the latest share handed to the host's screen; the next such share
// overwrites it.
sharekit::ResultCallback KruShareCallback = nullptr;

namespace tovalin::common {
namespace {

constexpr int kDefaultPlatform = 22;
constexpr float kMenuX = 100;
constexpr float kMenuY = 100;
constexpr int kTitleCharacters = 30;
constexpr const char* kDownloadWord = "下载地址";

// Building a `std::string` from a null pointer is undefined, so the C strings of the public
// functions pass through here and null becomes empty.
std::string text(const char* value) {
    return value ? value : "";
}

bool noShareUrl() {
    return getAppVerType().find("NO_SHAREURL") != std::string::npos;
}

std::string cutBefore(std::string value, const char* marker) {
    size_t at = value.find(marker);
    if (at != std::string::npos) value.resize(at);
    return value;
}

// Without links: the text before the download words and before any address.
std::string withoutLink(const std::string& value) {
    // The two cuts together end the text at whichever marker comes first: "Great game 下载地址
    // http..." becomes "Great game ". Text after the link is lost too.
    return cutBefore(cutBefore(value, kDownloadWord), "http");
}

// The online "ShareUrl", else the address at the end of the content.
std::string shareLink(const std::string& content) {
    const char* online = getOnlineConfigParams("ShareUrl");
    std::string link = online ? online : "";
    ENGINE_LOG("sharelink=%s %s %d ", link.c_str(), "Common/Src/BaseHelper", __LINE__);
    if (link.empty()) {
        size_t at = content.find("http");
        if (at != std::string::npos) {
            // Takes the body from its first "http" to its very end, so words behind an address
            // would become part of the link.
            link = content.substr(at);
        } else {
            // Only a notice: the caller gets an empty link and still shares, without a "url"
            // entry.
            showToast("分享内容中没有包含分享链接，请修改");
            ENGINE_WARN("！！！警告！！！分享内容中没有包含分享链接，请修改！！！");
        }
    }
    return link;
}

// A title of more than 30 characters is cut before its address, at most at 30 characters.
std::string cutTitle(const std::string& title) {
    // `limit` is compared with the size in bytes and used to cut, so it serves as a byte offset,
    // not as a character count.
    int limit = PUB_getUTF8Length(title.c_str(), kTitleCharacters);
    size_t at = title.find("http");
    // A title without an address comes back whole, however long. With a limit of 30 and 50 bytes
    // of title, an address at byte 12 leaves 12 bytes and one at byte 40 leaves 30.
    if (static_cast<int>(title.size()) <= limit || at == std::string::npos) return title;
    return title.substr(0, static_cast<int>(at) < limit ? at : static_cast<size_t>(limit));
}

std::string appImage() {
    return PUB_strformat("/data/data/%s/files/app_show.png", text(getAppPkgName()).c_str());
}

sharekit::Dictionary content(const std::string& title, const std::string& body, const std::string& link,
                             const std::string& image, const char* type) {
    sharekit::Dictionary dict{{"title", title}, {"content", body}, {"image", image}, {"type", type}};
    // Without a link the key is absent rather than present with an empty text.
    if (!link.empty()) dict["url"] = link;
    return dict;
}

void shareThroughHost(const char* title, ShareResultCallback callback) {
    std::string message = ns_common::shell::shareContent(1);
    // The title stands in when no text was downloaded; its own link is cut because the host's link
    // is appended next.
    if (message.empty()) message = withoutLink(text(title));
    message += " " + ns_common::shell::shareUrl(1);
    // Stored before the host's screen opens, so that a result arriving during that call already
    // finds it.
    KruShareCallback = callback;
    ns_common::shell::shareApp(message.c_str());
}

}  // namespace

void shareApp(const char* title, const char* body, const char* image, ShareResultCallback callback, int) {
    if (ns_common::shell::useShareMode() == 1) {
        shareThroughHost(title, callback);
        return;
    }
    if (noShareUrl()) {
        // `image` is not passed on here: `shareAppByPlat` uses the picture from `appImage()`.
        shareAppByPlat(title, body, kDefaultPlatform, callback);
        return;
    }
    std::string link = shareLink(text(body));
    sharekit::ShareKit::showShareMenu(nullptr, content(cutTitle(text(title)), text(body), link, text(image), "0"),
                                      kMenuX, kMenuY, callback);
}

void shareApp(const char* title, const char* body, ShareResultCallback callback, int position) {
    // The temporary string from `appImage()` lives until the whole call has returned, so its
    // `c_str()` stays valid inside.
    shareApp(title, body, appImage().c_str(), callback, position);
}

void shareAppByPlat(const char* title, const char* body, int platform, ShareResultCallback callback) {
    std::string link = shareLink(text(body));
    std::string shownTitle = cutTitle(text(title));
    std::string shownBody = text(body);
    const char* type = "0";
    if (noShareUrl()) {
        shownTitle = withoutLink(shownTitle);
        shownBody = withoutLink(shownBody);
        link.clear();
        type = "1";
    }
    sharekit::ShareKit::shareContent(platform, content(shownTitle, shownBody, link, appImage(), type), callback);
}

void shareImage(const char* title, const char* body, const char* image, ShareResultCallback callback, int) {
    if (noShareUrl()) {
        shareImageByPlat(title, body, image, kDefaultPlatform, callback);
        return;
    }
    std::string link = shareLink(text(body));
    std::string shownTitle = cutTitle(text(title));
    ENGINE_LOG("s_sharetitle=%s %s %d ", shownTitle.c_str(), "Common/Src/BaseHelper", __LINE__);
    ENGINE_LOG("s_sharecontent=%s %s %d ", text(body).c_str(), "Common/Src/BaseHelper", __LINE__);
    sharekit::ShareKit::showShareMenu(nullptr, content(shownTitle, text(body), link, text(image), "2"), kMenuX, kMenuY,
                                      callback);
}

void shareImageByPlat(const char* title, const char* body, const char* image, int platform,
                      ShareResultCallback callback) {
    // Leaves before `shareLink`, so these platforms need no link and cause no notice about a
    // missing one.
    if (isImageOnlyPlatform(platform)) {
        sharekit::ShareKit::shareContent(platform, {{"image", text(image)}, {"type", "2"}}, callback);
        return;
    }
    std::string link = shareLink(text(body));
    std::string shownTitle = text(title);
    std::string shownBody = text(body);
    // Clearing the link drops "url", but the type stays "2" because a picture is still what is
    // shared.
    if (noShareUrl()) {
        shownTitle = withoutLink(shownTitle);
        shownBody = withoutLink(shownBody);
        link.clear();
    }
    ENGINE_LOG("s_sharetitle=%s %s %d ", shownTitle.c_str(), "Common/Src/BaseHelper", __LINE__);
    ENGINE_LOG("s_sharecontent=%s %s %d ", shownBody.c_str(), "Common/Src/BaseHelper", __LINE__);
    sharekit::ShareKit::shareContent(platform, content(shownTitle, shownBody, link, text(image), "2"), callback);
}

}  // namespace tovalin::common
