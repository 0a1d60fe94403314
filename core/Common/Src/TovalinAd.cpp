/*
 * Drives the host's ad manager through static calls by class and method name, and keeps the state
 * that decides whether a call goes out. The remove and hide flags hold back banners and
 * interstitials, but not videos. A video's callback is stored by `playVideo` and run when the
 * host's result reaches `afterVideo`.
 */
#include "TovalinAd.h"

#include <string>

#include "BaseHelper.h"
#include "BaseHelperAndroid.h"
#include "PubText.h"

using tovalin::common::android::kAdsManagerClass;
namespace host = tovalin::common::android;

int TovalinAd::m_bannerPos = 0;
int TovalinAd::m_removeAds = 0;
int TovalinAd::m_hideBanner = 0;
int TovalinAd::m_hideIntercept = 0;
unsigned TovalinAd::m_InterstitialReqTimes = 0;
std::function<void(int)> TovalinAd::s_videoCallback;
VIDEO_FLAG TovalinAd::s_videoflag = VIDEO_FLAG_REWARD;
CVideoBtn* TovalinAd::s_videoBtn = nullptr;

namespace {

constexpr unsigned kCounterLimit = 9999;

// An online parameter as a whole number; nothing when it is absent or not one.
bool onlineInt(const std::string& name, int& value) {
    const char* text = tovalin::common::getOnlineConfigParams(name.c_str());
    return text && PUB_atoi(text, &value) == 0;
}

}  // namespace

void TovalinAd::showBanner(int position) {
    // Remembered even when the flags keep the banner from showing.
    m_bannerPos = position;
    if (m_removeAds == 1 || m_hideBanner == 1) return;
    host::callVoidInt(kAdsManagerClass, "showBannerStatic", position);
}

void TovalinAd::hideBanner() {
    host::callVoid(kAdsManagerClass, "hideBannerStatic");
}

void TovalinAd::showInterstitial(int every) {
    int interval = 0;
    if (!onlineInt("interadtimes", interval) || interval < 1) interval = every;
    // The count runs up to 10000 and then starts again at 1, so a longer interval is never
    // reached.
    if (m_InterstitialReqTimes > kCounterLimit) m_InterstitialReqTimes = 0;
    ++m_InterstitialReqTimes;
    // The wide signed type keeps a negative `every` from turning into a huge unsigned number. With
    // an interval of 3, the first two requests only count and the third shows; an interval below 1
    // shows on every request.
    if (static_cast<long long>(m_InterstitialReqTimes) >= interval) {
        showInterstitialExc();
        // Starts over even when the flags suppressed the interstitial.
        m_InterstitialReqTimes = 0;
    }
}

void TovalinAd::showInterstitialExc() {
    if (m_removeAds == 1 || m_hideIntercept == 1) return;
    host::callVoid(kAdsManagerClass, "showInterstitialStatic");
}

void TovalinAd::closeInterstitial() {
    host::callVoid(kAdsManagerClass, "closeInterstitialStatic");
}

bool TovalinAd::isVideoReady() {
    return host::callBool(kAdsManagerClass, "isVideoReadyStatic", false);
}

void TovalinAd::playVideo(int placement, std::function<void(int)> onResult) {
    // One slot only: a second video started before the first result replaces its callback.
    s_videoCallback = std::move(onResult);
    host::callVoidInt(kAdsManagerClass, "showVideoStatic", placement);
}

void TovalinAd::afterVideo(int result) {
    // A copy, so that a callback that starts the next video may replace the stored one.
    auto callback = s_videoCallback;
    if (callback) callback(result);
}

int TovalinAd::getAdBannerOffset(const char* name) {
    int offset = 0;
    return onlineInt(std::string("AdOffset") + (name ? name : ""), offset) ? offset : 0;
}

void TovalinAd::setRemoveAds() {
    m_removeAds = 1;
    hideBanner();
}

void TovalinAd::setHideBanner() {
    m_hideBanner = 1;
    hideBanner();
}

void TovalinAd::setHideIntercept() {
    // Holds back later interstitials; one already open stays.
    m_hideIntercept = 1;
}

void TovalinAd::setRestoreAds() {
    // Only lifts the flags; a banner returns with the next `showBanner`.
    m_removeAds = 0;
    m_hideBanner = 0;
    m_hideIntercept = 0;
}

int TovalinAd::getRemoveAdsState() {
    return m_removeAds;
}
