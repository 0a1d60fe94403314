#pragma once

class PlayScene;

/// The star game's levels: the target and its stamp, the end of a level with its bonus and sweep, the passage to the
/// next level and the set-up of a level.
class StarLevels {
public:
    explicit StarLevels(PlayScene& owner) : scene(owner) {}
    void checkPassLevel();
    void showStamp();
    void rewardScore(int bonus);
    void checkWin_Standard(int left);
    void checkWinStar();
    void checkWin_Survival(int left);
    void initGame();
    void startFreshLevel();
    void finishSetUp();
    void rewardTips(int bonus);
    void surplusTips(int left);

private:
    PlayScene& scene;
};
