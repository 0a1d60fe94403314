package org.hollowpike.bench;

/** The baseline of the start-up figure: a VM that loads a native library and opens a bare GL window. */
public final class BareWindow {
    private BareWindow() {}

    private static native boolean open();

    private static native void close();

    public static void main(String[] args) {
        System.load(args[0]);
        boolean opened = open();
        System.out.println(opened ? "ready" : "failed");
        System.out.flush();
        if (opened) close();
        System.exit(opened ? 0 : 1);
    }
}
