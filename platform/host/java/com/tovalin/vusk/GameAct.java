package com.tovalin.vusk;

import org.hollowpike.host.Desktop;
import org.hollowpike.host.Host;

public final class GameAct {
    private GameAct() {}

    /** The folder where copies to the gallery land, ending in '/'. */
    public static String getSystemPicturePath() {
        Host.record("getSystemPicturePath");
        return Desktop.galleryFolder();
    }
}
