#pragma once

#include <optional>
#include <string>

#include "render/Texture.h"
#include "scene/Node.h"
#include "scene/SpriteFrame.h"

namespace engine {

/// A textured quad, its content size that of its texture rectangle, anchored at its centre. A file that is missing
/// or damaged leaves an empty sprite (one log line) rather than none; `hasTexture` tells the caller.
class Sprite : public Node {
public:
    /// An empty sprite; `image` stays null in the scene dump.
    static Sprite* create() { return make<Sprite>(); }
    /// From a file along the search paths; empty (see `hasTexture`) when it is missing or damaged.
    static Sprite* create(const std::string& path) { return make<Sprite>(path); }
    static Sprite* createWithTexture(Texture* texture) { return make<Sprite>(texture); }
    static Sprite* createWithTexture(Texture* texture, const Rect& pixels) { return make<Sprite>(texture, pixels); }
    static Sprite* createWithSpriteFrame(SpriteFrame* frame) { return make<Sprite>(frame); }
    /// By sprite frame name (see `SpriteFrameCache`).
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool init(const std::string& path);
    virtual bool init(Texture* texture);
    virtual bool init(Texture* texture, const Rect& pixels);
    virtual bool init(SpriteFrame* frame);

    /// Loads a new picture; false, with the old one left, when it fails.
    bool setTexture(const std::string& path);
    /// The whole texture (null empties the sprite).
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture; }
    bool hasTexture() const { return _texture != nullptr; }
    /// The part of the texture shown, in pixels from the top left; the content size follows it. The whole of a
    /// picture saved without its clear borders takes the whole picture's size, its pixels where they were cut from.
    void setTextureRect(const Rect& pixels);
    const Rect& getTextureRect() const { return _rect; }
    void setSpriteFrame(SpriteFrame* frame);
    void setFlippedX(bool flipped) { _flipX = flipped; }
    void setFlippedY(bool flipped) { _flipY = flipped; }
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }

    std::optional<std::string> describedImage() const override;
    void draw(Renderer& renderer, const Transform& transform) override;
    Sprite() = default;

private:
    Handle<Texture> _texture;
    Rect _rect;
    /// Set when the pixels are a trimmed picture shown whole: where they lie in it, from its top left.
    std::optional<TrimmedBorders> _trim;
    bool _flipX = false;
    bool _flipY = false;
    std::string _askedPath;
};

}  // namespace engine
