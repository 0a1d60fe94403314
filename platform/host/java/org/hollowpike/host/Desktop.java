package org.hollowpike.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.charset.StandardCharsets;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Random;
import java.util.UUID;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** What a phone would do for the core, done on the desktop: the gallery, the outbox, links and the clipboard. */
public final class Desktop {
    public static final String VERSION = "1.0.0";
    private static Random random;
    private static volatile String clipboard = "";
    private static int outboxCount;
    // Links handed to the browser so far, and how soon an opener must fail for it to mean that there is no browser.
    private static final AtomicInteger links = new AtomicInteger();
    private static final long QUICK_FAILURE_NANOS = TimeUnit.SECONDS.toNanos(5);

    private Desktop() {}

    /** The one source of the host's chance; fixed by --seed. */
    public static synchronized Random random() {
        if (random == null) {
            String seed = HostNatives.option("seed");
            random = seed.isEmpty() ? new Random() : new Random(Long.parseLong(seed));
        }
        return random;
    }

    /** A device id kept in the data folder, so that it stays the same from one start to the next. */
    public static synchronized String deviceId() {
        Path file = Paths.get(Host.dataFolder(), "host", "device-id");
        try {
            if (Files.isRegularFile(file)) return Files.readString(file, StandardCharsets.UTF_8).trim();
            String id = new UUID(random().nextLong(), random().nextLong()).toString();
            Files.createDirectories(file.getParent());
            Files.writeString(file, id, StandardCharsets.UTF_8);
            return id;
        } catch (IOException e) {
            return "";
        }
    }

    public static String galleryFolder() {
        return Host.dataFolder() + "gallery/";
    }

    public static String outboxFolder() {
        return Host.dataFolder() + "outbox/";
    }

    /** Copies a picture into the gallery folder and says where it went. */
    public static void copyToGallery(String path) {
        if (path == null || path.isEmpty()) return;
        Path source = Paths.get(path);
        Path target = Paths.get(galleryFolder(), source.getFileName().toString());
        Path part = null;
        try {
            Files.createDirectories(target.getParent());
            // Written beside the old copy and moved over it, so that a full disk leaves the old copy whole.
            part = Files.createTempFile(target.getParent(), "." + target.getFileName(), ".part");
            Files.copy(source, part, StandardCopyOption.REPLACE_EXISTING);
            Files.move(part, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            part = null;
            Host.toast(HostTexts.get(HostTexts.Text.SAVED_TO_GALLERY) + "\n" + target);
        } catch (IOException | RuntimeException e) {
            Host.toast(HostTexts.get(HostTexts.Text.NOT_SAVED) + " " + e.getMessage());
        } finally {
            if (part != null) {
                try {
                    Files.deleteIfExists(part);
                } catch (IOException e) {
                    // Nothing reads a leftover part; the next copy makes a new one.
                }
            }
        }
    }

    /** Writes a share into the outbox: a text file, and a copy of its picture when it has one. */
    public static synchronized Path share(String text, String imagePath) {
        String stamp = new SimpleDateFormat("yyyyMMdd-HHmmss").format(new Date());
        Path folder = Paths.get(outboxFolder());
        try {
            Files.createDirectories(folder);
            // A name that no earlier share took, also one of an earlier start in the same second.
            String name;
            Path textFile;
            do {
                name = String.format("share-%s-%d", stamp, ++outboxCount);
                textFile = folder.resolve(name + ".txt");
            } while (Files.exists(textFile));
            Files.writeString(textFile, text == null ? "" : text, StandardCharsets.UTF_8);
            if (imagePath != null && !imagePath.isEmpty() && Files.isRegularFile(Paths.get(imagePath))) {
                String image = Paths.get(imagePath).getFileName().toString();
                String extension = image.contains(".") ? image.substring(image.lastIndexOf('.')) : "";
                Files.copy(Paths.get(imagePath), folder.resolve(name + extension), StandardCopyOption.REPLACE_EXISTING);
            }
            Host.toast(HostTexts.get(HostTexts.Text.SHARED_TO_OUTBOX) + "\n" + textFile);
            return textFile;
        } catch (IOException | RuntimeException e) {
            Host.toast(HostTexts.get(HostTexts.Text.NOT_SHARED) + " " + e.getMessage());
            return null;
        }
    }

    public static void shareText(String text) {
        share(text, null);
    }

    /** Hands an http or https link to the system's browser when there is a screen; the toast says it either way. */
    public static void openUrl(String url) {
        if (url == null || !(url.startsWith("http://") || url.startsWith("https://"))) return;
        Host.toast(HostTexts.get(HostTexts.Text.OPENING_LINK) + " " + url);
        if (Main.driven() || (System.getenv("DISPLAY") == null && System.getenv("WAYLAND_DISPLAY") == null)) return;
        final int link = links.incrementAndGet();
        final long startedAt = System.nanoTime();
        final Process opener;
        try {
            opener = new ProcessBuilder("xdg-open", url).redirectErrorStream(true)
                    .redirectOutput(ProcessBuilder.Redirect.DISCARD).start();
        } catch (IOException e) {
            Host.toast(HostTexts.get(HostTexts.Text.NO_BROWSER));
            return;
        }
        // The opener ends with a failure when it finds no browser to hand the link to. It may also run the browser
        // itself and end with the browser's status once that is closed: only a quick failure means no browser, and
        // only for the latest link.
        Thread waiter = new Thread(() -> {
            try {
                boolean failed = opener.waitFor() != 0;
                boolean quick = System.nanoTime() - startedAt <= QUICK_FAILURE_NANOS;
                if (failed && quick && link == links.get()) Host.toast(HostTexts.get(HostTexts.Text.NO_BROWSER));
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }, "browser");
        waiter.setDaemon(true);
        waiter.start();
    }

    /** The app's page in the store ("store_url"), or a word that there is no store. */
    public static void openStore() {
        String store = Host.setting("store_url");
        if (store.isEmpty()) {
            Host.toast(HostTexts.get(HostTexts.Text.NO_STORE));
        } else {
            openUrl(store);
        }
    }

    public static String clipboard() {
        return clipboard;
    }

    public static void setClipboard(String text) {
        clipboard = text == null ? "" : text;
    }

    public static int windowWidth() {
        return Integer.parseInt(HostNatives.option("width"));
    }

    public static int windowHeight() {
        return Integer.parseInt(HostNatives.option("height"));
    }
}
