package org.hollowpike.host;

import android.content.Context;

/** The one context of the desktop app. */
final class DesktopContext extends Context {
    static final String PACKAGE = "org.hollowpike.app";
    private final ClassLoader loader = new AppClassLoader(DesktopContext.class.getClassLoader());

    @Override
    public ClassLoader getClassLoader() {
        return loader;
    }

    @Override
    public String getPackageName() {
        return PACKAGE;
    }

    @Override
    public String getFilesDir() {
        return Host.dataFolder();
    }
}
