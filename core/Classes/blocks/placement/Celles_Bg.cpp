/*
 * Ties a board cell to its picture and place, and swaps the picture's texture when it is told
 * another colour.
 */
#include "placement/Celles_Bg.h"

#include "PubText.h"
#include "scene/Sprite.h"

bool Celles_Bg::init(engine::Sprite* picture, int r, int c, int shown) {
    sprite = picture;
    row = r;
    col = c;
    colour = shown;
    return true;
}

Celles_Bg::~Celles_Bg() = default;

void Celles_Bg::show(int shown) {
    colour = shown;
    if (sprite) sprite->setTexture(PUB_strformat("%s%d.png", "cell/", shown));
}
