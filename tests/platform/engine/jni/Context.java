package org.example.pike;

// Stands for the host's context: it hands out the class loader that found it, and offers a few static methods.
public class Context {
    public ClassLoader getClassLoader() {
        return Context.class.getClassLoader();
    }

    public static String echo(String text) {
        return text;
    }

    public static int length(String text) {
        return text.length();
    }

    public static String fixed() {
        return "caf\u00e9 \u4e2d\u6587 \ud83d\ude00";
    }

    public static String unpaired() {
        return "a\ud800b";
    }

    public static final String Address = "https://example.org/privacy";
}
