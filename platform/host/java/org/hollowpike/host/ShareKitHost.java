package org.hollowpike.host;

/**
 * The share kit's screens on the desktop. A share lands in the outbox folder and succeeds; the menu offers the
 * outbox alone. There are no accounts to log in to.
 */
public final class ShareKitHost {
    public static final int SUCCESS = 1;
    public static final int FAILURE = 2;

    private ShareKitHost() {}

    /** Shares the content (a JSON object of texts) to the platform; returns the result state. */
    public static int share(int platform, String content) {
        Host.record("shareContent", platform, new Json.RawJson(content));
        return deliver(content);
    }

    /** Shows the platform menu for the content; returns the result state. */
    public static int showShareMenu(String content) {
        Host.record("showShareMenu", new Json.RawJson(content));
        return deliver(content);
    }

    /** Notes a call of the kit that needs an account. */
    public static void account(String operation, int platform) {
        Host.record(operation, platform);
    }

    private static int deliver(String content) {
        java.util.Map<String, String> fields = Json.parseFlatObject(content);
        StringBuilder text = new StringBuilder();
        for (String key : new String[] {"title", "content", "url"}) {
            String value = fields.get(key);
            if (value == null || value.isEmpty()) continue;
            if (key.equals("content") && value.equals(fields.get("title"))) continue;
            if (text.length() > 0) text.append('\n');
            text.append(value);
        }
        return Desktop.share(text.toString(), fields.get("image")) != null ? SUCCESS : FAILURE;
    }
}
