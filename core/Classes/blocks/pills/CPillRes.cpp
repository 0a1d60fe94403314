/*
 * Turns a kind, colour and part into the sprite of one cell. init looks the picture up through
 * pictureOf, while later changes of colour or part swap the texture on the same sprite. The
 * picture tables are indexed by colour, so knownColour guards each lookup.
 */
#include "pills/CPillRes.h"

#include <string>

#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/AnimationCache.h"

namespace {
const char* const kVirus[3] = {"PillGame/RedVirus.png", "PillGame/GreenVirus.png", "PillGame/BlueVirus.png"};
const char* const kVirus2[3] = {"PillGame/RedVirus2.png", "PillGame/GreenVirus2.png", "PillGame/BlueVirus2.png"};
const char* const kLeft[3] = {"PillGame/RedHalfL.png", "PillGame/GreenHalfL.png", "PillGame/BlueHalfL.png"};
const char* const kRight[3] = {"PillGame/RedHalfR.png", "PillGame/GreenHalfR.png", "PillGame/BlueHalfR.png"};
const char* const kSingle[3] = {"PillGame/RedSingle.png", "PillGame/GreenSingle.png", "PillGame/BlueSingle.png"};

bool knownColour(int colour) {
    return colour >= 0 && colour <= 2;
}
}  // namespace

const char* CPillRes::pictureOf(int kind, int colour, int part) {
    if (!knownColour(colour)) return nullptr;
    if (kind == 0) return kVirus[colour];
    if (kind == 1 && part == 1) return kLeft[colour];
    if (kind == 1 && part == 2) return kRight[colour];
    if ((kind == 1 && part == 0) || kind == 2) return kSingle[colour];
    return nullptr;
}

// A combination without a picture, such as kind 1 with part 3, still gives a sprite, only without
// an image; init fails only when Sprite::init does.
bool CPillRes::init(int kind, int colour, int part) {
    const char* picture = pictureOf(kind, colour, part);
    if (!(picture ? Sprite::init(std::string(picture)) : Sprite::init())) return false;
    setAnchorPoint({0.5f, 0.5f});
    _kind = kind;
    _colour = colour;
    _part = part;
    return true;
}

// The copy starts with a remove mark of 0, whatever this one carries.
CPillRes* CPillRes::clone() const {
    CPillRes* copy = create(_kind, _colour, _part);
    if (copy) copy->setCell(_row, _col);
    return copy;
}

void CPillRes::SetColor(int colour) {
    _colour = colour;
    if (knownColour(colour)) setTexture(std::string(kVirus[colour]));
}

// The kind stays as it is: pictureOf gives the same single picture for kind 1 with part 0, so a
// later clone looks alike.
void CPillRes::ModifyToSingleIcon() {
    _part = 0;
    if (knownColour(_colour)) setTexture(std::string(kSingle[_colour]));
}

void CPillRes::PlayAni(int colour) {
    if (!knownColour(colour)) return;
    const std::string name = "VirusAni_" + std::to_string(colour);
    engine::AnimationCache& cache = engine::AnimationCache::instance();
    engine::Animation* animation = cache.get(name);
    // The first call for a colour builds the animation; later calls find it in the cache.
    if (!animation) {
        animation = engine::Animation::create({}, 0.3f);
        animation->addFrameWithFile(kVirus[colour]);
        animation->addFrameWithFile(kVirus2[colour]);
        animation->setRestoreOriginalFrame(true);
        cache.add(name, animation);
    }
    runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}
