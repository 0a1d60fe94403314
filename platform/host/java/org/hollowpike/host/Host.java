package org.hollowpike.host;

import android.content.Context;
import java.util.ArrayDeque;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.ThreadFactory;

/**
 * The desktop host's state: its context, its own thread (where a phone would run its UI thread and from where it
 * calls the core back), its record of what the core asked of it, and its settings.
 */
public final class Host {
    /** The record keeps the latest calls only, so that a long session without a driver does not grow it for ever. */
    static final int MAX_CALLS = 10000;

    private static final ArrayDeque<String> calls = new ArrayDeque<>();
    private static volatile Context context;

    /**
     * The host's own thread, made at its first use: the executor's classes would cost every start milliseconds before
     * the engine could begin, and nothing on the way to the first frame calls the core back. Classes rather than
     * lambdas, as on the whole way to the first frame: the VM's first lambda costs milliseconds to bootstrap.
     */
    private static final class Worker {
        static final ExecutorService thread = Executors.newSingleThreadExecutor(new ThreadFactory() {
            @Override
            public Thread newThread(Runnable task) {
                Thread t = new Thread(task, "host");
                t.setDaemon(true);
                return t;
            }
        });
    }

    private Host() {}

    static void setContext(Context c) {
        context = c;
    }

    public static Context context() {
        return context;
    }

    /** Notes one call of the core, as the driver's {@code host} command reports it. */
    public static void record(String method, Object... args) {
        StringBuilder json = new StringBuilder("{\"method\":").append(Json.quote(method)).append(",\"args\":[");
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) json.append(',');
            json.append(Json.value(args[i]));
        }
        json.append("]}");
        synchronized (calls) {
            if (calls.size() == MAX_CALLS) calls.removeFirst();
            calls.addLast(json.toString());
        }
    }

    /** The calls recorded since the last time, as a JSON array; clears the record. */
    public static String takeCalls() {
        synchronized (calls) {
            String all = "[" + String.join(",", calls) + "]";
            calls.clear();
            return all;
        }
    }

    /** Runs {@code task} on the host's own thread, after whatever it is doing now. */
    public static Future<?> post(Runnable task) {
        return Worker.thread.submit(task);
    }

    /** Runs {@code task} on the host's own thread and hands back its result. */
    public static <T> Future<T> call(Callable<T> task) {
        return Worker.thread.submit(task);
    }

    public static String setting(String key) {
        return HostNatives.setting(key);
    }

    public static String onlineParameter(String name) {
        return HostNatives.onlineParameter(name);
    }

    public static String dataFolder() {
        return HostNatives.dataFolder();
    }

    public static void toast(String text) {
        HostNatives.showToast(text == null ? "" : text);
    }

    /** Ends the app as closing the window does. */
    public static void quit() {
        Main.quit();
    }

    public static void askToQuit() {
        HostNatives.askToQuit();
    }
}
