package com.tovalin.game;

import org.hollowpike.host.Desktop;
import org.hollowpike.host.Host;

/** Switches and small services that the game side asks of the host. */
public final class GameActHelper {
    private static volatile String globeIntent = "";

    private GameActHelper() {}

    public static boolean isShowShare() {
        Host.record("isShowShare");
        return true;
    }

    /** There is no feedback screen on the desktop. */
    public static boolean isShowFeedback() {
        Host.record("isShowFeedback");
        return false;
    }

    public static boolean isShowRealNameRegistration() {
        Host.record("isShowRealNameRegistration");
        return false;
    }

    public static int getShareMode() {
        Host.record("getShareMode");
        try {
            return Integer.parseInt(Host.setting("host.share_mode"));
        } catch (NumberFormatException e) {
            return 0;
        }
    }

    /** The host's own share screen: the text goes to the outbox, and the share counts as done. */
    public static void shareApp(String text) {
        Host.record("shareApp", text);
        Desktop.shareText(text);
        Host.post(() -> UserGameHelper.nativeAfterShareApp(0));
    }

    public static String getGlobeIntent() {
        Host.record("getGlobeIntent");
        return globeIntent;
    }

    public static void setGlobeIntent(String text) {
        Host.record("setGlobeIntent", text);
        globeIntent = text == null ? "" : text;
    }

    public static void openApp(int app) {
        Host.record("openApp", app);
    }

    public static boolean isAppInstalled(int app) {
        Host.record("isAppInstalled", app);
        return false;
    }

    public static String getClipboardMsg() {
        Host.record("getClipboardMsg");
        return Desktop.clipboard();
    }

    public static void copy2SystemDCIM(String path) {
        Host.record("copy2SystemDCIM", path);
        Desktop.copyToGallery(path);
    }

    public static void gotoAppStore(String app) {
        Host.record("gotoAppStore", app);
        Desktop.openStore();
    }

    public static void openUrl(String url, boolean external) {
        Host.record("openUrl", url, external);
        Desktop.openUrl(url);
    }

    /** The desktop window keeps its portrait picture. */
    public static void changeScreenOrientation() {
        Host.record("changeScreenOrientation");
    }

    public static int getScreenWidth() {
        Host.record("getScreenWidth");
        return Desktop.windowWidth();
    }

    public static int getScreenHeight() {
        Host.record("getScreenHeight");
        return Desktop.windowHeight();
    }
}
