#pragma once

#include <map>
#include <string>
#include <vector>

namespace sharekit {

/// Texts under keys: a share's content ("title", "content", "url", "image", "type") or a result's data.
using Dictionary = std::map<std::string, std::string>;

enum ResponseState : int {
    Success = 1,
    Fail = 2,
    Cancel = 3,
};

/// Hears a result once, on the engine thread. `data` is null when the result has none.
using ResultCallback = void (*)(int requestId, ResponseState state, int platform, const Dictionary* data);

/// Sharing to social platforms, through the host: each dictionary goes to the host as one JSON object, and the
/// host's answer comes back to the callback on the engine thread. Calls are made on the engine thread.
class ShareKit {
public:
    /// Shares the content to one platform.
    static void shareContent(int platform, const Dictionary& content, ResultCallback callback);
    /// Offers the platforms of `platforms` (null: every one the kit has) in a menu at (x, y); the chosen one gets the
    /// content, and the callback hears the state and that platform.
    static void showShareMenu(const std::vector<int>* platforms, const Dictionary& content, float x, float y,
                              ResultCallback callback);
    /// The player's profile on the platform, in the callback's data.
    static void getUserInfo(int platform, ResultCallback callback);
    /// Drops the platform's login.
    static void cancelAuthorize(int platform);
    /// The current login data; empty without a login.
    static Dictionary getAuthInfo(int platform);
    /// True while a login is valid.
    static bool isAuthorizedValid(int platform);

    /// The dictionary as a JSON object of strings, and back; nothing when `json` is not such an object.
    static std::string toJson(const Dictionary& dictionary);
    static bool fromJson(const std::string& json, Dictionary& out);
};

}  // namespace sharekit
