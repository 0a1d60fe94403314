#pragma once

#include "math/Geometry.h"
#include "scene/Sprite.h"

/// One star on the board: its colour (index, picture, name, tint) and its cell.
class StarSprite : public engine::Sprite {
public:
    /// A blue star at (0, 0).
    static StarSprite* create() { return create(0, 0, 0); }
    /// A star of `colour` in its cell, showing its colour's picture.
    static StarSprite* create(int col, int row, int colour);
    using engine::Sprite::init;
    bool init(int col, int row, int colour);

    /// A star that drops in from above the screen to its cell, scaled to the star size, tagged `kDropTag`.
    static StarSprite* addStar(int col, int row, int colour);
    /// A star of a colour drawn from the game's colours.
    static StarSprite* addRandomStar(int col, int row);

    virtual int getMyID() const { return myID; }
    virtual void setMyID(int id) { myID = id; }
    virtual const char* getMyPic() const { return myPic; }
    virtual void setMyPic(const char* pic) { myPic = pic; }
    virtual const char* getMyColor() const { return myColor; }
    virtual void setMyColor(const char* color) { myColor = color; }
    virtual engine::Color3B getMyColorValues() const { return myColorValues; }
    virtual void setMyColorValues(engine::Color3B rgb) { myColorValues = rgb; }
    virtual int getMyRow() const { return myRow; }
    virtual void setMyRow(int row) { myRow = row; }
    virtual int getMyCol() const { return myCol; }
    virtual void setMyCol(int col) { myCol = col; }
    virtual float getMyScale() const { return myScale; }
    virtual void setMyScale(float scale) { myScale = scale; }

    /// Takes the colour's fields and picture at once.
    void changeColor(int colour);
    /// Shrinks away, takes the colour and grows back in 0.1 s.
    void runChangeColorAction(int colour);

    static const char* picture(int colour);
    static const char* colourName(int colour);
    static engine::Color3B colourValues(int colour);

    /// The tag of a star's drop, fall and column moves, so a new move stops the one before.
    static constexpr int kDropTag = 9;

private:
    int myID = 0;
    const char* myPic = "star_b.png";
    const char* myColor = "blue";
    engine::Color3B myColorValues{0, 0, 0};
    int myRow = 0;
    int myCol = 0;
    float myScale = 1;
};
