package org.hollowpike.host;

import android.content.res.AssetManager;
import com.tovalin.ad.AdsConstant;
import java.io.File;
import java.net.URISyntaxException;
import java.util.ArrayList;
import java.util.List;
import org.hollowpike.engine.EngineHelper;

/**
 * Starts the app as a phone would: loads the core library (so that the VM calls its load hook), hands it the
 * context and the asset manager, and runs the engine's frame loop on a thread of its own.
 *
 * <pre>
 * java -jar hollowpike-host.jar [--library FILE] [--resources DIR] [--drive FILE]
 *      [--data DIR] [--config FILE] [--lang en|zh|zh-TW|ja|es] [--seed N] [--size WxH] [--window] [--verbose]
 * </pre>
 *
 * {@code --drive} loads the driver library named and takes orders from standard input. The whole log goes to
 * {@code logs/latest.log} in the data folder; in a window the terminal shows only its warnings and errors, unless
 * {@code --verbose}.
 */
public final class Main {
    private static final String USAGE =
            "hollowpike-host [--library FILE] [--resources DIR] [--drive FILE]\n"
            + "                [--data DIR] [--config FILE] [--lang en|zh|zh-TW|ja|es] [--seed N] [--size WxH] [--window]\n"
            + "                [--verbose]\n";
    private static final long QUIT_WAIT_MS = 3000;
    private static volatile boolean driven;
    private static volatile boolean shuttingDown;
    private static volatile boolean loopEnded;
    private static Thread engine;

    private Main() {}

    public static boolean driven() {
        return driven;
    }

    public static void main(String[] args) {
        System.exit(run(args));
    }

    /** Everything but the final exit, so that a test can start the host inside its own VM. */
    public static int run(String[] args) {
        String library = null;
        String resources = null;
        String driver = null;
        List<String> rest = new ArrayList<>();
        for (int i = 0; i < args.length; ++i) {
            String a = args[i];
            if ((a.equals("--library") || a.equals("--resources") || a.equals("--drive")) && i + 1 < args.length) {
                String value = args[++i];
                if (a.equals("--library")) library = value;
                else if (a.equals("--resources")) resources = value;
                else driver = value;
            } else {
                rest.add(a);
            }
        }
        File home = jarFolder();
        if (library == null) library = new File(home, "libhollowpike.so").getPath();
        if (resources == null) resources = new File(home.getParentFile(), "res").getPath();

        // In a window the terminal keeps the log's warnings and errors from the first line on, unless the settings
        // say verbose: the platform library goes first and takes the settings, so that the core's load hook already
        // logs as they say. The driver's terminal shows everything.
        boolean quietable = driver == null && !rest.contains("--help");
        boolean configured = false;
        String error = null;
        if (quietable) {
            File platform = new File(new File(library).getAbsoluteFile().getParentFile(), "libpikeplatform.so");
            if (platform.isFile() && load(platform.getPath()) == null) {
                error = configure(rest);
                configured = true;
            }
        }
        if (error == null) error = load(library);
        if (error == null && quietable && !configured) {
            error = configure(rest);
            configured = true;
        }
        if (error == null && rest.contains("--help")) {
            System.out.print(USAGE + "\nSettings of a --config file, with their defaults:\n" + HostNatives.knownKeys());
            return 0;
        }
        if (error == null && driver != null) error = load(driver);
        if (error == null && !configured) error = HostNatives.configure(rest.toArray(new String[0]));
        if (error == null) error = HostNatives.prepare(new File(resources).getAbsolutePath());
        if (error != null) {
            System.err.println("hollow-pike: " + error);
            return 2;
        }
        AdsConstant.load();
        DesktopContext context = new DesktopContext();
        Host.setContext(context);
        try {
            EngineHelper.nativeSetContext(context, new AssetManager(new File(resources).getAbsolutePath()));
        } catch (UnsatisfiedLinkError e) {
            System.err.println("hollow-pike: " + library + " has no set-context call: " + e.getMessage());
            return 2;
        }

        driven = driver != null;
        // The engine's thread ends the process itself once its loop is done: the core may have tied per-thread
        // state to it that must not be torn down while the process lives on.
        // Classes rather than lambdas, as in Host: the first lambda would hold up the start.
        engine = new Thread("engine") {
            @Override
            public void run() {
                int status = EngineHelper.nativeRunEngine(driven);
                loopEnded = true;
                // When the VM is already going down (an interrupt), the hook below is waiting for this thread to end.
                if (shuttingDown) return;
                synchronized (Driver.answering) {
                    System.out.flush();
                    System.exit(status);
                }
            }
        };
        // An interrupt (Ctrl+C) ends the app as closing the window does, before the VM goes.
        Runtime.getRuntime().addShutdownHook(new Thread("quit") {
            @Override
            public void run() {
                if (loopEnded || !engine.isAlive()) return;
                shuttingDown = true;
                HostNatives.requestQuit();
                try {
                    engine.join(QUIT_WAIT_MS);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }
        });
        engine.start();
        if (driven) Driver.run(System.in, System.out);
        try {
            engine.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return 0;
    }

    /**
     * Loads a native library for the host's classes, so that the VM calls its load hook. Null when loaded, else why
     * not.
     */
    /** Hands the command line to the settings and quietens the terminal unless they ask for the whole log. */
    private static String configure(List<String> arguments) {
        String error = HostNatives.configure(arguments.toArray(new String[0]));
        if (error == null && !"on".equals(HostNatives.option("verbose"))) HostNatives.quietTerminal();
        return error;
    }

    static String load(String path) {
        try {
            System.load(new File(path).getAbsolutePath());
            return null;
        } catch (UnsatisfiedLinkError e) {
            return "cannot load " + e.getMessage();
        }
    }

    /** Ends the frame loop as closing the window does; the loop's thread then ends and so does the host. */
    static void quit() {
        HostNatives.requestQuit();
    }

    private static File jarFolder() {
        try {
            return new File(Main.class.getProtectionDomain().getCodeSource().getLocation().toURI()).getParentFile();
        } catch (URISyntaxException | RuntimeException e) {
            return new File(".");
        }
    }
}
