package org.hollowpike.host;

/** Just enough JSON writing for the record of host calls. */
final class Json {
    private Json() {}

    static String value(Object v) {
        if (v == null) return "null";
        if (v instanceof Boolean || v instanceof Integer || v instanceof Long) return v.toString();
        if (v instanceof Double || v instanceof Float) {
            double d = ((Number) v).doubleValue();
            return Double.isFinite(d) ? v.toString() : "null";
        }
        if (v instanceof RawJson) return ((RawJson) v).text;
        return quote(v.toString());
    }

    static String quote(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            switch (c) {
                case '"': out.append("\\\""); break;
                case '\\': out.append("\\\\"); break;
                case '\n': out.append("\\n"); break;
                case '\r': out.append("\\r"); break;
                case '\t': out.append("\\t"); break;
                default:
                    if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
                    else out.append(c);
            }
        }
        return out.append('"').toString();
    }

    /** The string members of a flat JSON object such as {"title":"...","type":"2"}; others are skipped. */
    static java.util.Map<String, String> parseFlatObject(String json) {
        java.util.Map<String, String> out = new java.util.HashMap<>();
        int[] at = {0};
        skipBlanks(json, at);
        if (!expect(json, at, '{')) return out;
        while (true) {
            skipBlanks(json, at);
            if (at[0] >= json.length() || json.charAt(at[0]) == '}') return out;
            String key = readString(json, at);
            skipBlanks(json, at);
            if (key == null || !expect(json, at, ':')) return out;
            skipBlanks(json, at);
            if (at[0] < json.length() && json.charAt(at[0]) == '"') {
                String value = readString(json, at);
                if (value == null) return out;
                out.put(key, value);
            } else {
                while (at[0] < json.length() && ",}".indexOf(json.charAt(at[0])) < 0) ++at[0];
            }
            skipBlanks(json, at);
            if (!expect(json, at, ',')) return out;
        }
    }

    private static void skipBlanks(String s, int[] at) {
        while (at[0] < s.length() && Character.isWhitespace(s.charAt(at[0]))) ++at[0];
    }

    private static boolean expect(String s, int[] at, char c) {
        if (at[0] < s.length() && s.charAt(at[0]) == c) {
            ++at[0];
            return true;
        }
        return false;
    }

    private static String readString(String s, int[] at) {
        if (!expect(s, at, '"')) return null;
        StringBuilder out = new StringBuilder();
        while (at[0] < s.length()) {
            char c = s.charAt(at[0]++);
            if (c == '"') return out.toString();
            if (c != '\\') {
                out.append(c);
                continue;
            }
            if (at[0] >= s.length()) return null;
            char e = s.charAt(at[0]++);
            switch (e) {
                case 'n': out.append('\n'); break;
                case 't': out.append('\t'); break;
                case 'r': out.append('\r'); break;
                case 'b': out.append('\b'); break;
                case 'f': out.append('\f'); break;
                case 'u':
                    if (at[0] + 4 > s.length()) return null;
                    try {
                        out.append((char) Integer.parseInt(s.substring(at[0], at[0] + 4), 16));
                    } catch (NumberFormatException x) {
                        return null;
                    }
                    at[0] += 4;
                    break;
                default: out.append(e);
            }
        }
        return null;
    }

    /** A value that is JSON already, such as a share kit's dictionary. */
    static final class RawJson {
        final String text;

        RawJson(String text) {
            this.text = text;
        }
    }
}
