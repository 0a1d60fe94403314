#pragma once

#include <functional>
#include <map>
#include <string>

namespace tovalin::common {

/// Share content and result data: texts under "title", "content", "url" (only with a link), "image" (a file path)
/// and "type" ("0" text with link, "1" text without link, "2" image).
using ShareDict = std::map<std::string, std::string>;

/// Share states of a result.
enum ShareState { kShareBegin = 0, kShareSuccess = 1, kShareFail = 2, kShareCancel = 3 };

/// Platforms that the SDK names; 22, 23 and 24 take an image without text.
enum SharePlatform { kPlatformSinaWeibo = 1, kPlatformQZone = 6, kPlatformWechat = 22, kPlatformMoments = 23,
                     kPlatformWechatFav = 24 };
bool isImageOnlyPlatform(int platform);

/// The share kit's result callback: request id, state, platform, result data.
using ShareResultCallback = void (*)(int requestId, int state, int platform, const ShareDict& result);

/// The six operations of the share kit that the app uses. The application installs the kit's binding at start;
/// until then every operation does nothing (and a share reports nothing).
struct ShareKit {
    std::function<void(int platform, const ShareDict& content, ShareResultCallback)> shareContent;
    /// The platform list is always empty (every platform the kit offers); the menu stands at (x, y).
    std::function<void(const ShareDict& content, float x, float y, ShareResultCallback)> showShareMenu;
    std::function<void(int platform, ShareResultCallback)> getUserInfo;
    std::function<void(int platform)> cancelAuthorize;
    std::function<ShareDict(int platform)> getAuthInfo;
    std::function<bool(int platform)> isAuthorizedValid;
};

void setShareKit(ShareKit kit);
ShareKit& shareKit();

}  // namespace tovalin::common
