package org.hollowpike.host;

import com.quorvane.stelbrook.UpgradeGameLevel;
import com.tovalin.game.UserGameHelper;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.util.StringTokenizer;
import java.util.concurrent.ExecutionException;

/**
 * Takes the driver's orders from standard input, one a line, and answers each with one line of JSON. The host's own
 * commands ({@code host}, {@code native}) are answered here; the rest go to the driver library in the engine.
 */
final class Driver {
    private Driver() {}

    /** The host classes whose native methods the {@code native} order may call, by name. */
    private static final Class<?>[] NATIVE_CLASSES = {UserGameHelper.class, UpgradeGameLevel.class};

    /** Runs one order in the engine and returns its JSON answer. Blocks until the engine has answered. */
    static native String command(String line);

    /** Advances one frame. */
    static native void stepFrame();

    /** The input has ended: quit, or with --window hand the app to the mouse. */
    static native void endOfInput();

    /** Waits until the app has launched, so that the first order finds the home screen running. */
    static native boolean waitUntilReady();

    /** Quits as closing the window does. */
    static native void quit();

    /** Held while an order runs and its answer is written, so that the app's end does not cut an answer short. */
    static final Object answering = new Object();

    static void run(InputStream input, PrintStream output) {
        BufferedReader in = new BufferedReader(new InputStreamReader(input, StandardCharsets.UTF_8));
        // When the app could not start, the engine's thread ends the process.
        if (!waitUntilReady()) return;
        try {
            for (String line; (line = in.readLine()) != null; ) {
                line = line.trim();
                if (line.isEmpty()) continue;
                synchronized (answering) {
                    if (line.equals("quit")) {
                        output.println("{\"ok\":true}");
                        output.flush();
                        quit();
                        return;
                    }
                    output.println(answer(line));
                    output.flush();
                }
            }
        } catch (IOException e) {
            // A broken input ends it as the end of input does.
        }
        endOfInput();
    }

    static String answer(String line) {
        // Not a regular expression: the first one of a VM costs the first order milliseconds to bootstrap.
        StringTokenizer tokens = new StringTokenizer(line);
        String[] words = new String[tokens.countTokens()];
        for (int i = 0; i < words.length; ++i) words[i] = tokens.nextToken();
        switch (words[0]) {
            case "host":
                return "{\"ok\":true,\"calls\":" + Host.takeCalls() + "}";
            case "native":
                return callNative(words);
            default:
                return command(line);
        }
    }

    private static String callNative(String[] words) {
        if (words.length < 2 || words.length > 3) return error("usage: native METHOD [INT]");
        Integer argument = null;
        if (words.length == 3) {
            try {
                argument = Integer.parseInt(words[2]);
            } catch (NumberFormatException e) {
                return error("not a whole number: " + words[2]);
            }
        }
        Method method = null;
        for (Class<?> c : NATIVE_CLASSES) {
            for (Method m : c.getDeclaredMethods()) {
                if (m.getName().equals(words[1])) method = m;
            }
        }
        if (method == null) return error("no native method " + words[1]);
        if (method.getParameterCount() != (argument == null ? 0 : 1)) {
            return error(words[1] + " takes " + method.getParameterCount() + " argument(s)");
        }
        final Method target = method;
        final Object[] arguments = argument == null ? new Object[0] : new Object[] {argument};
        Object value;
        try {
            value = Host.call(() -> {
                try {
                    return target.invoke(null, arguments);
                } catch (InvocationTargetException e) {
                    throw new RuntimeException(e.getCause());
                }
            }).get();
        } catch (InterruptedException | ExecutionException e) {
            return error(words[1] + " failed: " + e.getCause());
        }
        stepFrame();
        if (target.getReturnType() == void.class) return "{\"ok\":true}";
        return "{\"ok\":true,\"value\":" + Json.value(value) + "}";
    }

    private static String error(String text) {
        return "{\"ok\":false,\"error\":" + Json.quote(text) + "}";
    }
}
