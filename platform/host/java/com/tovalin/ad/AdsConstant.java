package com.tovalin.ad;

import org.hollowpike.host.Host;

public final class AdsConstant {
    private AdsConstant() {}

    /** Read by the core as a static field; set from "host.privacy_url" before the core starts. */
    public static String PrivacyPolicyUrl = "";

    public static void load() {
        PrivacyPolicyUrl = Host.setting("host.privacy_url");
    }
}
