#pragma once

#include <optional>
#include <string>

#include "scene/Sprite.h"
#include "ui/Widget.h"

namespace engine::ui {

/// A panel: a box placed by its corner (anchor 0, 0) with an optional background colour or picture, and optional
/// clipping of its children (what lies outside is neither drawn nor touched).
class Layout : public Widget {
public:
    static Layout* create() { return make<Layout>(); }
    bool init() override;

    /// A solid colour behind the children; `opacity` is the colour's own.
    void setBackgroundColor(const Color3B& color, unsigned char opacity = 255);
    void clearBackgroundColor() { _backgroundColor.reset(); }
    /// A picture centred behind the children, at its own size. False, with one log line, when it cannot be loaded.
    bool setBackgroundImage(const std::string& path);
    /// The picture's size, or zero.
    Size getBackgroundImageSize() const;
    bool hasBackgroundImage() const { return _background && _background->hasTexture(); }

    void setClippingEnabled(bool clip) { _clipping = clip; }
    bool isClippingEnabled() const { return _clipping; }
    bool clipsChildren() const override { return _clipping; }

    std::optional<std::string> describedImage() const override;
    void visit(Renderer& renderer, const Transform& parent) override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    Layout() = default;

private:
    std::optional<Color4B> _backgroundColor;
    Handle<Sprite> _background;
    std::string _backgroundPath;
    bool _clipping = false;
};

}  // namespace engine::ui
