package org.hollowpike.engine;

import com.tovalin.game.UserGameHelper;
import org.hollowpike.host.Desktop;
import org.hollowpike.host.Host;

/** The engine's activity as the core sees it: start-up, toasts, dialogs and the rating, feedback and exit screens. */
public final class EngineActivity {
    private EngineActivity() {}

    public static void initGame() {
        Host.record("initGame");
    }

    public static void showHintStatic(String text) {
        Host.record("showHintStatic", text);
        Host.toast(text);
    }

    public static void showDialogStatic(String title, String text) {
        Host.record("showDialogStatic", title, text);
        Host.toast(title.isEmpty() ? text : title + ": " + text);
    }

    /** There is no feedback screen on the desktop. */
    public static void showFeedback() {
        Host.record("showFeedback");
    }

    /** The store's page, when there is one; the player then comes back as from a phone's rating screen. */
    public static void showCommentForResult() {
        Host.record("showCommentForResult");
        Desktop.openStore();
        Host.post(UserGameHelper::nativeAfterComment);
    }

    public static void showExitGameStatic() {
        Host.record("showExitGameStatic");
        Host.askToQuit();
    }
}
