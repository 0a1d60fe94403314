#pragma once

#include "base/Ref.h"
#include "math/Geometry.h"
#include "render/Texture.h"

namespace engine {

/// A rectangle of a texture (in pixels, from the top left), with the texture kept alive.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& pixels) { return make<SpriteFrame>(texture, pixels); }
    bool init(Texture* texture, const Rect& pixels);

    Texture* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    SpriteFrame() = default;

private:
    Handle<Texture> _texture;
    Rect _rect;
};

}  // namespace engine
