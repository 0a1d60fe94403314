package com.tovalin.common.net;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.util.List;
import java.util.Map;
import org.hollowpike.host.Host;

/**
 * Synchronous HTTP for the core's worker threads, over the platform's connection. Only http and https are opened;
 * https checks certificates as the platform does. Bodies above {@link #MAX_BODY} are cut off and count as failed.
 */
public final class KRUHttpURLConnection {
    static final int MAX_BODY = 64 << 20;

    private KRUHttpURLConnection() {}

    public static HttpURLConnection createHttpURLConnection(String address) {
        Host.record("createHttpURLConnection", address);
        try {
            URL url = new URL(address);
            String scheme = url.getProtocol();
            if (!scheme.equals("http") && !scheme.equals("https")) return null;
            HttpURLConnection connection = (HttpURLConnection) url.openConnection();
            connection.setInstanceFollowRedirects(true);
            connection.setUseCaches(false);
            return connection;
        } catch (IOException | RuntimeException e) {
            return null;
        }
    }

    public static void setReadAndConnectTimeout(HttpURLConnection c, int readMs, int connectMs) {
        if (c == null) return;
        c.setReadTimeout(Math.max(0, readMs));
        c.setConnectTimeout(Math.max(0, connectMs));
    }

    public static void addRequestHeader(HttpURLConnection c, String key, String value) {
        if (c == null || key == null) return;
        try {
            c.addRequestProperty(key, value == null ? "" : value);
        } catch (RuntimeException e) {
            // A header that the connection refuses (already connected, or a bad name) is skipped.
        }
    }

    public static void setRequestMethod(HttpURLConnection c, String method) {
        if (c == null) return;
        try {
            c.setRequestMethod(method);
        } catch (IOException | RuntimeException e) {
            // An unknown method leaves the default, GET.
        }
    }

    /** 0 when connected, 1 otherwise. */
    public static int connect(HttpURLConnection c) {
        if (c == null) return 1;
        try {
            c.connect();
            return 0;
        } catch (IOException | RuntimeException e) {
            return 1;
        }
    }

    /** The HTTP status, or -1 when there is none. */
    public static int getResponseCode(HttpURLConnection c) {
        if (c == null) return -1;
        try {
            return c.getResponseCode();
        } catch (IOException | RuntimeException e) {
            return -1;
        }
    }

    /** Every response header as "Name: value" lines, the status line first. */
    public static String getResponseHeaders(HttpURLConnection c) {
        if (c == null) return "";
        try {
            StringBuilder out = new StringBuilder();
            for (Map.Entry<String, List<String>> header : c.getHeaderFields().entrySet()) {
                for (String value : header.getValue()) {
                    if (header.getKey() != null) out.append(header.getKey()).append(": ");
                    out.append(value).append("\r\n");
                }
            }
            return out.toString();
        } catch (RuntimeException e) {
            return "";
        }
    }

    /** Every value of the header joined by newlines, or "" when absent. */
    public static String getResponseHeaderByKey(HttpURLConnection c, String key) {
        if (c == null || key == null) return "";
        try {
            for (Map.Entry<String, List<String>> header : c.getHeaderFields().entrySet()) {
                if (header.getKey() != null && header.getKey().equalsIgnoreCase(key)) {
                    return String.join("\n", header.getValue());
                }
            }
        } catch (RuntimeException e) {
            // No headers: treated as absent.
        }
        return "";
    }

    /** The header as a number, or -1 when absent or not a number. */
    public static int getResponseHeaderByKeyInt(HttpURLConnection c, String key) {
        String value = getResponseHeaderByKey(c, key).trim();
        try {
            return value.isEmpty() ? -1 : Integer.parseInt(value);
        } catch (NumberFormatException e) {
            return -1;
        }
    }

    /** The body, also of an error status; empty when there is none or it is too large. */
    public static byte[] getResponseContent(HttpURLConnection c) {
        if (c == null) return new byte[0];
        try {
            InputStream in;
            try {
                in = c.getInputStream();
            } catch (IOException e) {
                in = c.getErrorStream();
            }
            if (in == null) return new byte[0];
            try (InputStream body = in) {
                ByteArrayOutputStream out = new ByteArrayOutputStream();
                byte[] buffer = new byte[16384];
                for (int n; (n = body.read(buffer)) > 0; ) {
                    if (out.size() + n > MAX_BODY) return new byte[0];
                    out.write(buffer, 0, n);
                }
                return out.toByteArray();
            }
        } catch (IOException | RuntimeException e) {
            return new byte[0];
        }
    }

    public static String getResponseMessage(HttpURLConnection c) {
        if (c == null) return "";
        try {
            String message = c.getResponseMessage();
            return message == null ? "" : message;
        } catch (IOException | RuntimeException e) {
            return e.getMessage() == null ? e.getClass().getSimpleName() : e.getMessage();
        }
    }

    public static void disconnect(HttpURLConnection c) {
        if (c != null) c.disconnect();
    }
}
