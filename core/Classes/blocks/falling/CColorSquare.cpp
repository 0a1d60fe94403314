/*
 * Builds and repaints a block's sprite: a colour change and a property change both end in one
 * routine that swaps the picture and rescales it, and the property leaves the picture as it is.
 */
#include "falling/CColorSquare.h"

#include <iterator>
#include <string>

#include "PubRandom.h"

namespace {
constexpr int kProperties[] = {0, 1, 2, 3};

std::string pictureOf(int colour) {
    return "cell/" + std::to_string(colour + 1) + ".png";
}

int randomColour() {
    return static_cast<int>(PUB_GetRandWithRange(0, 5));
}

int randomProperty() {
    return kProperties[PUB_GetRandWithRange(0, std::size(kProperties) - 1)];
}
}  // namespace

CColorSquare* CColorSquare::create() {
    // Drawn in a statement of its own, so the colour takes the first random number; two calls
    // inside one argument list would run in unspecified order.
    const int colour = randomColour();
    return create(colour, randomProperty());
}

bool CColorSquare::init(int colour, int property) {
    if (!Sprite::init(pictureOf(colour))) return false;
    SetColorAndProperty(colour, property);
    return true;
}

void CColorSquare::SetColorAndPropertyByRand() {
    const int colour = randomColour();
    SetColorAndProperty(colour, randomProperty());
}

void CColorSquare::SetColorAndProperty(int colour, int property) {
    _colour = colour;
    _property = property;
    SetIconByColorAndProperty(colour, property);
}

void CColorSquare::SetIconByColorAndProperty(int colour, int) {
    setTexture(pictureOf(colour));
    const float width = getContentSize().width;
    // A picture 148 wide gets scale 0.5; one without width keeps its scale.
    if (width > 0) setScale(g_SizeColorSquare.width / width);
}

void CColorSquare::SetProperty(int property) {
    SetIconByColorAndProperty(_colour, property);
    _property = property;
}
