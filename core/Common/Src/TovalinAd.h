#pragma once

#include <functional>

#include "math/Geometry.h"

namespace engine {
class Node;
}

class CVideoBtn;

/// Where a video button stands: the ordinary reward button or a revive button.
enum VIDEO_FLAG { VIDEO_FLAG_REWARD = 0, VIDEO_FLAG_REVIVE = 1 };

/// The only way game code touches advertising: banner, paced interstitials and rewarded video, all shown by the
/// host's ad manager. Engine thread.
class TovalinAd {
public:
    static void showBanner(int position);
    static void hideBanner();
    /// Counts a request; every n-th shows an interstitial, n being the online parameter "interadtimes" or `every`.
    static void showInterstitial(int every);
    static void showInterstitialExc();
    static void closeInterstitial();
    static bool isVideoReady();
    static void playVideo(int placement, std::function<void(int)> onResult);
    /// The host's video result, on the engine thread.
    static void afterVideo(int result);
    /// Adds the rewarded-video button (named "VideoBtn") to `parent`; a tap plays a video for `placement` and hands
    /// the host's result to `callback`. A missing picture falls back on the placement's own.
    static CVideoBtn* createVideoPalyBtn(engine::Node* parent, const char* picture, engine::Vec2 position, int z,
                                         VIDEO_FLAG placement, std::function<void(int)> callback);
    /// 0 hides the current button, 1 greys it, anything else makes it bright and pulsing.
    static void setVideoButtonStatus(int status);
    /// The online parameter "AdOffset<name>" as an integer; 0 when absent or not a number.
    static int getAdBannerOffset(const char* name);
    static void setRemoveAds();
    static void setHideBanner();
    static void setHideIntercept();
    static void setRestoreAds();
    static int getRemoveAdsState();
    static bool isSupportAdsWall() { return false; }
    static void showAdsWall() {}

    static int m_bannerPos;
    static int m_removeAds;
    static int m_hideBanner;
    static int m_hideIntercept;
    static unsigned m_InterstitialReqTimes;
    static std::function<void(int)> s_videoCallback;
    static VIDEO_FLAG s_videoflag;
    static CVideoBtn* s_videoBtn;
};
