#pragma once

#include <string>
#include <vector>

#include "math/Geometry.h"
#include "star/StarRound.h"

class PlayScene;
class StarSprite;
namespace engine {
class Action;
class Touch;
}  // namespace engine

/// The star game's board on screen and its moves: the star sprites, the tap and its group, and one animation for each
/// event of the round, with the praise, tips and scores that a move shows.
class StarMoves {
public:
    explicit StarMoves(PlayScene& owner) : scene(owner) {}

    /// How a star that leaves is shown: a group's sparks and sound, the hammer's sparks, a broken star's blast.
    enum class Look { Group, Hammer, Broken };

    int getTotalScore() const;
    int getTargetScore() const;
    int getBestScore() const;

    bool onTouchBegan(engine::Touch* touch);
    engine::Vec2 boardPoint(engine::Vec2 location) const;
    StarSprite* getStarByPoint(engine::Vec2 point) const;
    /// The same-coloured neighbours of a star: above, below, left, right.
    std::vector<StarSprite*> checkOneStarFourSide(const StarSprite* star) const;
    int checkSameColorStars(StarSprite* star);
    void removeSameColorStars();
    /// Shows a star leaving its cell with the points it scored: sparks, or a blast for a broken one.
    void removeStar(StarSprite* star, int score, bool broken);
    /// Plays what the round reports, one animation per event, and checks the round after them.
    void playEvents(const std::vector<StarEvent>& events, Look look = Look::Group);
    void playEvent(const StarEvent& event, Look look);
    /// What the star sprites disagree on with the board, or nothing.
    std::string spriteProblem() const;
    void flyScore(engine::Vec2 from, int score);
    engine::Vec2 scoreLabelPoint() const;
    /// Moves the sprite of a shifted star to its new cell with `steps`, in place of any move it still makes.
    void moveStar(const StarShift& shift, const std::vector<engine::Action*>& steps);
    void fallStar();
    void combineStar();
    static bool isListContain(const std::vector<StarSprite*>& list, const StarSprite* star);
    /// The sound of a star going: destroyed, or broken out of its group.
    void playRemoveEffect(bool destroy) const;
    void checkDeadStar();
    void praise(int n);
    void showTipBar(int n, int score, engine::Color3B tint);
    void showScorePopup(int score, engine::Vec2 at, engine::Color3B tint);
    void placeStar(StarSprite* star);
    void takeStar(int col, int row);
    void clearStars();
    void initMap(const std::string& text);
    void recordGameArray();
    void setTotalScore(int value);
    void setTargetScore(int value);
    void setBestScore(int value);
    void addTotalScore(int n);
    void updateScoreShow();

    std::vector<StarSprite*> cells;
    /// The star under the last tap, or null.
    StarSprite* selectedStar = nullptr;
    std::vector<StarSprite*> sameStars;

private:
    PlayScene& scene;
};
