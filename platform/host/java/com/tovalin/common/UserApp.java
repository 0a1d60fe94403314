package com.tovalin.common;

import android.content.Context;
import org.hollowpike.host.Desktop;
import org.hollowpike.host.Host;

/** Facts about the app and the device. */
public final class UserApp {
    private UserApp() {}

    public static String getAppPkgName(Context context) {
        Host.record("getAppPkgName");
        return Host.context().getPackageName();
    }

    public static String getVersionName(Context context) {
        Host.record("getVersionName");
        return Desktop.VERSION;
    }

    public static String getAppChannelStatic() {
        Host.record("getAppChannelStatic");
        return Host.setting("host.channel");
    }

    public static String getDeviceId(boolean hashed) {
        Host.record("getDeviceId", hashed);
        return Desktop.deviceId();
    }

    public static String getAppVerType() {
        Host.record("getAppVerType");
        return Host.setting("host.version_type");
    }
}
