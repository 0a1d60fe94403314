/*
 * Builds the star sprites and keeps a star's colour index, picture, name and tint in step. Both
 * init and changeColor pass the colour through one clamp and then read the tables with the result,
 * so the four fields agree. addStar builds on create, adding the scale and the drop, and leaves
 * attaching the star to its caller.
 */
#include "star/StarSprite.h"

#include "PubRandom.h"
#include "actions/Actions.h"
#include "shared/GameSetMode.h"
#include "star/PlayScene.h"
#include "star/StarHelpers.h"

namespace {

const char* const kPictures[5] = {"star_b.png", "star_g.png", "star_p.png", "star_r.png", "star_y.png"};
const char* const kNames[5] = {"blue", "green", "purple", "red", "yellow"};

// Out of range means 0, not the nearest end: 7 gives blue, not yellow.
int clampColour(int colour) {
    return colour < 0 || colour > 4 ? 0 : colour;
}

}  // namespace

const char* StarSprite::picture(int colour) {
    return kPictures[clampColour(colour)];
}
const char* StarSprite::colourName(int colour) {
    return kNames[clampColour(colour)];
}
engine::Color3B StarSprite::colourValues(int colour) {
    const BlockColour& c = BLOCK_COLORS[clampColour(colour)];
    return {c.r, c.g, c.b};
}

StarSprite* StarSprite::create(int col, int row, int colour) {
    return engine::make<StarSprite>(col, row, colour);
}

bool StarSprite::init(int col, int row, int colour) {
    myID = clampColour(colour);
    myPic = picture(myID);
    myColor = colourName(myID);
    myColorValues = colourValues(myID);
    myRow = row;
    myCol = col;
    return Sprite::init(std::string(myPic));
}

StarSprite* StarSprite::addRandomStar(int col, int row) {
    return addStar(col, row, static_cast<int>(PUB_GetRandWithRange(0, TotalStarColor - 1)));
}

StarSprite* StarSprite::addStar(int col, int row, int colour) {
    StarSprite* star = create(col, row, colour);
    const float width = star->getContentSize().width;
    // With a star size of 72, a picture 96 wide gets 0.75; a zero width keeps 1 rather than
    // dividing by it.
    star->myScale = width > 0 ? PlayScene::getStarSize() / width : 1;
    star->setScale(star->myScale);
    star->setAnchorPoint({0.5f, 0.5f});
    const engine::Vec2 home = PlayScene::getCellPosition(col, row);
    star->setPosition(home.x, MatrixMoveDir == 1 ? 0.0f : 1300.0f);
    star->setLocalZOrder(100);
    auto* drop = engine::MoveTo::create(0.36f, home);
    drop->setTag(kDropTag);
    star->runAction(drop);
    return star;
}

void StarSprite::changeColor(int colour) {
    myID = clampColour(colour);
    myPic = picture(myID);
    myColor = colourName(myID);
    myColorValues = colourValues(myID);
    setTexture(myPic);
}

void StarSprite::runChangeColorAction(int colour) {
    // Ends a drop under way too, which could otherwise go on beside the new sequence. The star
    // vanishes at once, waits 0.1 s, then grows to myScale.
    stopAllActions();
    setScale(0);
    changeColor(colour);
    runAction(engine::Sequence::create(engine::Delay::create(0.1f), engine::ScaleTo::create(0.1f, myScale)));
}
