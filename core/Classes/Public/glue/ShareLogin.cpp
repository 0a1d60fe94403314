/*
 * Runs a login through the share SDK and hands the resulting profile to the game. The request
 * stores the callback and asks for the user's data; the SDK then answers through
 * `getUserResultHandler`, which adds the authorisation and passes the profile on.
 */
#include "glue/ShareLogin.h"

#include "base/Log.h"
#include "glue/PubGlue.h"

namespace {

// There is one slot for the callback: a new login replaces it, and it stays set after use.
std::function<void(const sharekit::Dictionary&)> s_loginCallback;

}  // namespace

void PUB_LoginBtnClickActionNoCreateBtn(int platform, std::function<void(const sharekit::Dictionary&)> callback) {
    s_loginCallback = std::move(callback);
    if (sharekit::ShareKit::isAuthorizedValid(platform)) sharekit::ShareKit::cancelAuthorize(platform);
    sharekit::ShareKit::getUserInfo(platform, getUserResultHandler);
    PUB_IsShowAds(false);
}

void getUserResultHandler(int, sharekit::ResponseState state, int platform, const sharekit::Dictionary* data) {
    PUB_IsShowAds(true);
    // Failure and cancellation end here without a call to the stored callback, so the game hears
    // of successful logins only.
    if (state == sharekit::Fail) {
        ENGINE_LOG("Fail");
        return;
    }
    if (state == sharekit::Cancel) {
        ENGINE_LOG("Cancel");
        return;
    }
    if (state != sharekit::Success) return;
    ENGINE_LOG("Success");
    if (!data) return;
    sharekit::Dictionary profile = *data;
    // The authorisation travels with the profile as one JSON text.
    profile["authoInfo"] = sharekit::ShareKit::toJson(sharekit::ShareKit::getAuthInfo(platform));
    profile["ret"] = "0";
    ENGINE_LOG("{");
    for (const auto& [key, value] : profile) ENGINE_LOG("string=%s:%s", key.c_str(), value.c_str());
    ENGINE_LOG("}");
    // `ret` was set to "0" just above, so the presence of `openid` decides whether the profile is
    // delivered.
    if (profile["ret"] == "0" && profile.count("openid")) {
        PUB_LoginCallback(profile);
    } else {
        ENGINE_LOG("Fail");
    }
}

void PUB_LoginCallback(const sharekit::Dictionary& data) {
    if (s_loginCallback) s_loginCallback(data);
}
