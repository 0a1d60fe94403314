package com.tovalin.game;

import org.hollowpike.host.Host;

public final class GameAct {
    private GameAct() {}

    /** Leaves the game view: on the desktop that ends the app as closing the window does. */
    public static void exitGameView() {
        Host.record("exitGameView");
        Host.quit();
    }
}
