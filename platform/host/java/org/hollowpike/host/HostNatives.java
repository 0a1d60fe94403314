package org.hollowpike.host;

/** The host's own native glue in the platform library: settings, and the overlay that shows toasts and questions. */
final class HostNatives {
    private HostNatives() {}

    /** From now on the terminal shows the log's warnings and errors only; the log file keeps every line. */
    static native void quietTerminal();

    /** Takes the command line of the host (without its own options). Null when taken, else what is wrong. */
    static native String configure(String[] arguments);

    /**
     * Prepares the writable folder, the log file in it and the engine's files. Null when ready, else what is wrong.
     */
    static native String prepare(String resourceRoot);

    /** Every key that a config file may hold, with its default, one "key = default" a line. */
    static native String knownKeys();

    /** A setting of the run, or "" when unset. */
    static native String setting(String key);

    /**
     * A value of the run: "data", "lang", "seed", "window" or "verbose" from the command line ("" when not given), or
     * the frame's "width" and "height" in pixels (0 before the engine starts).
     */
    static native String option(String name);

    /** The host's online parameter, or null when it has none. */
    static native String onlineParameter(String name);

    /** The writable folder, ending in '/'. */
    static native String dataFolder();

    /** Shows a short message above the scene. Any thread. */
    static native void showToast(String text);

    /** Asks, above the scene, whether to quit; yes ends the app as closing the window does. Any thread. */
    static native void askToQuit();

    /** Ends the frame loop as closing the window does. Any thread. */
    static native void requestQuit();
}
