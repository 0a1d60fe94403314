package org.hollowpike.host;

/** The host's own few messages, in the language of the run (--lang, else the system's). */
final class HostTexts {
    enum Text {
        SAVED_TO_GALLERY("Saved to the gallery:", "已保存到相册：", "ギャラリーに保存しました：", "Guardado en la galería:"),
        NOT_SAVED("Could not save the picture:", "图片保存失败：", "画像を保存できませんでした：", "No se pudo guardar la imagen:"),
        SHARED_TO_OUTBOX("Shared to the outbox:", "已分享到发件箱：", "送信トレイに共有しました：", "Compartido en la bandeja de salida:"),
        NOT_SHARED("Could not share:", "分享失败：", "共有できませんでした：", "No se pudo compartir:"),
        OPENING_LINK("Opening", "正在打开", "開いています", "Abriendo"),
        NO_BROWSER("No browser could be opened.", "无法打开浏览器。", "ブラウザを開けませんでした。", "No se pudo abrir ningún navegador."),
        NO_STORE("There is no app store on this computer.", "这台电脑上没有应用商店。", "このパソコンにはアプリストアがありません。",
                "No hay tienda de aplicaciones en este ordenador.");

        private final String[] byLanguage;

        Text(String... byLanguage) {
            this.byLanguage = byLanguage;
        }
    }

    private HostTexts() {}

    static String get(Text text) {
        return text.byLanguage[languageIndex()];
    }

    private static int languageIndex() {
        String language = HostNatives.option("lang");
        if (language.isEmpty()) {
            String system = System.getenv("LANG");
            language = system == null ? "" : system;
        }
        if (language.startsWith("zh")) return 1;
        if (language.startsWith("ja")) return 2;
        if (language.startsWith("es")) return 3;
        return 0;
    }
}
