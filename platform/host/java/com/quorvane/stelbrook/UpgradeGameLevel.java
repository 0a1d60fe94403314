package com.quorvane.stelbrook;

/** Hands the core the number of levels passed in an older version of the app. */
public final class UpgradeGameLevel {
    private UpgradeGameLevel() {}

    public static native void passGameLevel(int passed);
}
