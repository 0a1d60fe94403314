package com.tovalin.common.utils;

import java.util.UUID;
import org.hollowpike.host.Host;
import org.hollowpike.host.Desktop;

public final class CommonUtil {
    private CommonUtil() {}

    public static String createGUID() {
        Host.record("createGUID");
        return new UUID(Desktop.random().nextLong(), Desktop.random().nextLong()).toString();
    }
}
