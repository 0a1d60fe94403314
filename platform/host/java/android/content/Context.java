package android.content;

/**
 * What the core may ask of the app's context. The native side finds app classes through {@link #getClassLoader()};
 * host methods that take a context get null and use the one context of the process.
 */
public abstract class Context {
    public abstract ClassLoader getClassLoader();

    public abstract String getPackageName();

    /** The app's writable folder, ending in '/'. */
    public abstract String getFilesDir();
}
