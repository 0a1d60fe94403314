package com.tovalin.game;

/** The core's callbacks. The host calls them from its own thread, as a phone's UI thread would. */
public final class UserGameHelper {
    private UserGameHelper() {}

    /** Changes the base coin store; false when a spend would make it negative. */
    public static native boolean nativeChangeUserGold(int delta);

    public static native int nativeGetTotalUserGold();

    public static native void nativeAfterShareApp(int platform);

    public static native void nativeAfterComment();

    public static native void nativeAfterVideo(int result);

    public static native void nativeSetVideoButtonStatus(int status);

    public static native void nativeBackKeyBoard();

    public static native void nativeLoginQQCallBack();
}
