#pragma once

#include <array>
#include <functional>

class PlayScene;
class StarSprite;
struct GAME_ITEM;

/// The star game's five items: buying one, its use counts per game and per level, and what each does to the board.
class StarItems {
public:
    explicit StarItems(PlayScene& owner) : scene(owner) {}

    // Item confirmations, run by the item dialog.
    void doMagicColor();
    void doLucky();
    void doRefresh();
    void doUndo();
    void doBreak();
    static const GAME_ITEM& itemRecord(int item);

    void gameItemCallback(int item);
    bool buyItem(int item);
    void checkGameItemEnable();
    bool readyForItem() const;
    void waitForStar(std::function<void(StarSprite*)> chosen);
    void endStarWait();
    void chooseStar(StarSprite* star);
    void colorChangeCallback(int colour);
    void initLuckyMap();
    void reform(bool animate);
    void undoStep();
    void breakStar(StarSprite* star);
    void stopLuckyPulse();
    /// Breaks a star for the hp it costs, with a blast in place of the sparks; with no hp left only the tip bar says
    /// so. No item of this game sells it.
    void destroyStar(StarSprite* star);
    /// A lucky chance for `n`, in percent; nothing in this game draws on it.
    static int calLuckyRadio(int n);
    /// Drops up to `n` new stars of `colour` into random empty cells; nothing in this game calls it.
    void refreshStar(int colour, int n);
    /// A random colour whose count is at least 1, or -1 when there is none.
    static int randomStarColor(const int* counts);

    StarSprite* chosenStar = nullptr;
    bool itemWaiting = false;
    std::array<int, 6> gameItemUses{};
    std::array<int, 6> levelItemUses{};
    std::function<void(StarSprite*)> starChosen;

private:
    PlayScene& scene;
};
