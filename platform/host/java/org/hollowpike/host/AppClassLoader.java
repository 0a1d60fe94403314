package org.hollowpike.host;

/**
 * The app's class loader as the core is handed it through the context. The core names classes by their path
 * ("com/example/Name"), as a phone's loader takes them; this one takes paths and binary names alike.
 */
final class AppClassLoader extends ClassLoader {
    AppClassLoader(ClassLoader parent) {
        super(parent);
    }

    @Override
    public Class<?> loadClass(String name) throws ClassNotFoundException {
        return super.loadClass(name.replace('/', '.'));
    }
}
