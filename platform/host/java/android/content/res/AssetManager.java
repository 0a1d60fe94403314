package android.content.res;

/** The packaged resources: a folder that the engine's search paths start from. */
public final class AssetManager {
    private final String resourceRoot;

    public AssetManager(String resourceRoot) {
        this.resourceRoot = resourceRoot.endsWith("/") ? resourceRoot : resourceRoot + "/";
    }

    /** The resource folder, ending in '/'. The native side reads it when it takes the asset manager. */
    public String getResourceRoot() {
        return resourceRoot;
    }
}
