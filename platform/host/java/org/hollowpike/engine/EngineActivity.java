package org.hollowpike.engine;

import com.tovalin.game.UserGameHelper;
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

    /** There is no store to rate the app in; the player comes straight back. */
    public static void showCommentForResult() {
        Host.record("showCommentForResult");
        Host.post(UserGameHelper::nativeAfterComment);
    }

    public static void showExitGameStatic() {
        Host.record("showExitGameStatic");
        Host.askToQuit();
    }
}
