package org.hollowpike.engine;

import android.content.Context;
import android.content.res.AssetManager;

/** The engine's side of the border: hands the app its context and runs the frame loop. */
public final class EngineHelper {
    private EngineHelper() {}

    /** Implemented by the core: caches the class loader and takes the asset manager. Call before the loop starts. */
    public static native void nativeSetContext(Context context, AssetManager assets);

    /**
     * Runs the engine's frame loop on the calling thread until the app ends; returns the exit status. With
     * {@code driven} set, frames advance only when the driver asks for them.
     */
    public static native int nativeRunEngine(boolean driven);
}
