package com.tovalin.ad;

import com.tovalin.game.UserGameHelper;
import org.hollowpike.host.Desktop;
import org.hollowpike.host.Host;

/**
 * There is no ad network on the desktop: no banner, no interstitial. With "host.video = on" a rewarded video is always
 * ready and ends at once, answering with its placement.
 */
public final class AdsManager {
    private AdsManager() {}

    public static void showBannerStatic(int position) {
        Host.record("showBannerStatic", position);
    }

    public static void hideBannerStatic() {
        Host.record("hideBannerStatic");
    }

    public static void showInterstitialStatic() {
        Host.record("showInterstitialStatic");
    }

    public static void closeInterstitialStatic() {
        Host.record("closeInterstitialStatic");
    }

    public static boolean isVideoReadyStatic() {
        Host.record("isVideoReadyStatic");
        return videoOn();
    }

    public static boolean isShowVideoStatic() {
        Host.record("isShowVideoStatic");
        return videoOn();
    }

    public static void showVideoStatic(int placement) {
        Host.record("showVideoStatic", placement);
        if (videoOn()) Host.post(() -> UserGameHelper.nativeAfterVideo(placement));
    }

    public static void openPubLogoUrl() {
        Host.record("openPubLogoUrl");
        Desktop.openStore();
    }

    private static boolean videoOn() {
        return "on".equals(Host.setting("host.video"));
    }
}
