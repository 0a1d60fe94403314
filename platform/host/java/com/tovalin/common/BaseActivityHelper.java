package com.tovalin.common;

import android.content.Context;
import org.hollowpike.host.Desktop;
import org.hollowpike.host.Host;

/** Analytics, online parameters, links, network type and the clipboard. Analytics go nowhere but the record. */
public final class BaseActivityHelper {
    private BaseActivityHelper() {}

    public static void onEvent(String id) {
        Host.record("onEvent", id);
    }

    public static void onEvent(String id, String label) {
        Host.record("onEvent", id, label);
    }

    public static void onEvent(String id, int n) {
        Host.record("onEvent", id, n);
    }

    public static void onEvent(String id, String label, int n) {
        Host.record("onEvent", id, label, n);
    }

    public static void onEventDuration(String id, int ms) {
        Host.record("onEventDuration", id, ms);
    }

    public static void onEventDuration(String id, String label, int ms) {
        Host.record("onEventDuration", id, label, ms);
    }

    public static void onPageStart(String page) {
        Host.record("onPageStart", page);
    }

    public static void onPageEnd(String page) {
        Host.record("onPageEnd", page);
    }

    public static void onLevelStart(String level) {
        Host.record("onLevelStart", level);
    }

    public static void onLevelFail(String level) {
        Host.record("onLevelFail", level);
    }

    public static void onLevelFinish(String level) {
        Host.record("onLevelFinish", level);
    }

    public static void onBuyItem(String item, int number, double price) {
        Host.record("onBuyItem", item, number, price);
    }

    /** The online parameter: "host.param.NAME"; "ShareUrl" falls back on the share link. Null when there is none. */
    public static String getOnlineConfigParams(String key) {
        Host.record("getOnlineConfigParams", key);
        String value = Host.onlineParameter(key);
        if (value == null && "ShareUrl".equals(key)) value = Host.setting("share_url");
        return value;
    }

    public static void gotoUrl(Context context, String url) {
        Host.record("gotoUrl", url);
        Desktop.openUrl(url);
    }

    public static String getNetworkTypeStatic() {
        Host.record("getNetworkTypeStatic");
        return Host.setting("host.network");
    }

    public static void copyMsgToClipboard(String text) {
        Host.record("copyMsgToClipboard", text);
        Desktop.setClipboard(text);
    }
}
